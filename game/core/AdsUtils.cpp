/*
 * Runs the adverts by static state and handlers subscribed to the platform adapters. OpenAds takes
 * the pause, the music and the click block, then hands the adapter a success and a fail action;
 * these answer the caller and report the result, while OnRewardFinish, reached through
 * onShowFinish, gives everything back. s_AdsName holds the request's name until it is reported,
 * and s_lastShowADTime is shared by both kinds of advert to space out interstitials.
 */
#include "game/core/AdsUtils.h"

#include <exception>

#include "channel/RewardAdAdapter.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/LoadingBlock.h"
#include "framework/runtime/SoundModule.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/sound/SoundSettings.h"
#include "game/ui/AnalyticsManager.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"

using Korvo::Channel::InsertAdAdapter;
using Korvo::Channel::RewardAdAdapter;

namespace {

bool HasRewardId(const Korvo::Channel::AdConfig& config) {
    // Only the first id counts, because OpenAds falls back on exactly that one: a list of an empty
    // id followed by a filled one is treated as having none.
    return !config.reward.empty() && !config.reward.front().empty();
}

// Whether the music plays now. Until the setting record owns the switches, both it (when
// loaded) and the stored switch the sound module applies must say on.
bool MusicOn() {
    const SettingSaveData* setting = SaveDataModule::SettingSave();
    // While the setting record is not loaded, the stored switch decides alone.
    return SoundSettings::MusicEnabled() && (setting == nullptr || setting->enableMusic);
}

// The caller's callbacks run inside the advert's end; a failing one is logged so that the
// pause, the music and the click block are still restored.
void Call(const lang::Action<bool>& callback, bool value) {
    if (callback.IsEmpty()) return;
    try {
        callback.Invoke(value);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("广告回调出错: ") + e.what());
    }
}

void Call(const lang::Action<>& callback) {
    if (callback.IsEmpty()) return;
    try {
        callback.Invoke();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("广告回调出错: ") + e.what());
    }
}

// A null `isComplete` leaves the parameter out of the event. The parameters must be added before
// the send, which empties the pending set.
void SendAdsPv(const std::string& adEvent, const bool* isComplete) {
    Korvo::Analytics::Manager::AddCommonParams();
    Korvo::Analytics::Manager::AddParam("ad_event", adEvent);
    if (isComplete) Korvo::Analytics::Manager::AddParam("is_complete", *isComplete);
    Korvo::Analytics::Manager::SendCustomEvent("show_ads_pv");
}

}  // namespace

float AdsUtils::Now() {
    return engine::Time::time();
}

void AdsUtils::ShowFailTip() {
    KorvoEventSystem::Emit(FrameEvent::ShowTips, LanguageUtil::GetText(kFailTipKey), kFailTipSeconds);
}

void AdsUtils::InitAdsUtil() {
    const Korvo::Channel::ChannelConfig& config = Korvo::Channel::ChannelConfig::Instance();
    // This copy is also the sign that set-up has run: OpenAds and ShowInsertAD refuse to go on
    // while it is empty.
    adConfig = config.adConfig;
    if (!HasRewardId(*adConfig)) {
        engine::Debug::LogError("激励视频广告ID为空");
    } else if (RewardAdAdapter* reward = RewardAdAdapter::Instance()) {
        // Once per adapter, however often the start-up runs.
        reward->onShowFinish.Remove(lang::Action<>(&AdsUtils::OnRewardFinish));
        reward->onShowFinish.Add(lang::Action<>(&AdsUtils::OnRewardFinish));
        reward->onLoadFail.Remove(lang::Action<>(&AdsUtils::OnRewardLoadFail));
        reward->onLoadFail.Add(lang::Action<>(&AdsUtils::OnRewardLoadFail));
        reward->InitRewardAd(adConfig->reward);
    } else {
        engine::Debug::LogError("激励视频广告模块不存在");
    }
    // Interstitials are set up on their own, so a missing rewarded id or adapter does not keep
    // them off.
    if (adConfig->insert.empty()) {
        engine::Debug::LogError("插屏广告ID为空");
    } else if (InsertAdAdapter* insert = InsertAdAdapter::Instance()) {
        insert->onClose.Remove(lang::Action<>(&AdsUtils::OnInsertClose));
        insert->onClose.Add(lang::Action<>(&AdsUtils::OnInsertClose));
        insert->onOpen.Remove(lang::Action<>(&AdsUtils::OnInsertOpen));
        insert->onOpen.Add(lang::Action<>(&AdsUtils::OnInsertOpen));
        insert->InitInsertAd(adConfig->insert);
        s_lastShowADTime = Now();
    } else {
        engine::Debug::LogError("插频广告模块不存在");
    }
    _freeAd = config.FreeAd;
}

void AdsUtils::OpenAds(const std::string& adsEventName, const std::string& adsID,
                       const lang::Action<bool>& closeCallback, const std::string&,
                       const lang::Action<>& onComplete) {
    // Tested before the configuration and the adapter, so the reward is granted even where neither
    // exists.
    if (_freeAd) {
        Call(closeCallback, true);
        return;
    }
    if (rewardAdShowing_) {
        Call(closeCallback, false);
        return;
    }
    // A request that cannot start is answered at once and leaves nothing on.
    RewardAdAdapter* adapter = RewardAdAdapter::Instance();
    if (!adConfig) {
        engine::Debug::LogError("广告配置不存在");
        Call(closeCallback, false);
        return;
    }
    if (!HasRewardId(*adConfig)) {
        engine::Debug::LogError("激励视频广告ID为空");
        Call(closeCallback, false);
        return;
    }
    if (adapter == nullptr) {
        engine::Debug::LogError("激励视频广告模块不存在");
        Call(closeCallback, false);
        return;
    }
    if (!adapter->onShowFinish.Contains(lang::Action<>(&AdsUtils::OnRewardFinish))) {
        // An adapter made after the start-up: it must end the request like the first one.
        adapter->onShowFinish.Add(lang::Action<>(&AdsUtils::OnRewardFinish));
        adapter->onLoadFail.Add(lang::Action<>(&AdsUtils::OnRewardLoadFail));
    }

    // From here on the request holds the pause, the silence and the block, and OnRewardFinish must
    // release them; the checks that can refuse it all come earlier.
    rewardAdShowing_ = true;
    if (World* world = World::Current()) world->Pause(kPauseReason);
    // Read before the music is switched off, since OnRewardFinish restores it from this value.
    isBGMBeforeShowAD = MusicOn();
    if (SoundModule* sound = SoundModule::Instance()) sound->SetBGMEnable(false);
    LoadingBlock::AddBlock(kBlockReason);

    const std::string id = adsID.empty() ? adConfig->reward.front() : adsID;
    _onComplete = onComplete;
    // Before the show, so that an adapter that ends the request at once is reported too.
    s_lastShowADTime = Now();
    s_AdsName = adsEventName;

    // closeCallback is captured by value because the adapter may call these actions after OpenAds
    // has returned. The caller is answered first, then the result is reported, and the event goes
    // out after that.
    const lang::Action<> success = lang::Action<>::Lambda([closeCallback] {
        Call(closeCallback, true);
        ShowRewardComplete(true);
        engine::Debug::Log("观看视频成功");
        KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, true);
    });
    const lang::Action<> fail = lang::Action<>::Lambda([closeCallback] {
        Call(closeCallback, false);
        ShowRewardComplete(false);
        KorvoEventSystem::Emit(E_CustomEvent::OnAdShowSuccess, false);
        ShowFailTip();
        engine::Debug::Log("展示视频失败");
    });
    adapter->ShowRewardAd(id, success, fail);
}

void AdsUtils::OnRewardFinish() {
    // The callback is taken out of the field before it runs, so a second finish event cannot run
    // it again.
    const lang::Action<> complete = _onComplete;
    _onComplete = nullptr;
    Call(complete);
    if (World* world = World::Current()) world->Resume(kPauseReason);
    if (isBGMBeforeShowAD)
        if (SoundModule* sound = SoundModule::Instance()) sound->SetBGMEnable(true);
    LoadingBlock::RemoveBlock(kBlockReason);
    s_lastShowADTime = Now();
    // Cleared last: a request made from inside the completion callback still finds an advert
    // running and is answered false.
    rewardAdShowing_ = false;
}

void AdsUtils::OnRewardLoadFail() {
    // Gives the tip only; the pause, the music and the block wait for OnRewardFinish.
    ShowFailTip();
}

void AdsUtils::ShowRewardComplete(bool isComplete) {
    // An empty name means that there is nothing left to report, so a repeated call neither counts
    // nor sends twice.
    if (s_AdsName.empty()) return;
    // Failed adverts count as well. Without a loaded record the count is skipped, but the event is
    // still sent.
    if (GameSaveData* game = SaveDataModule::GameSave()) ++game->totalIPU;
    engine::Debug::Log("广告" + s_AdsName + " Complete " + (isComplete ? "True" : "False"));
    const std::string name = s_AdsName;
    s_AdsName.clear();
    SendAdsPv(name, &isComplete);
}

void AdsUtils::ShowInsertAD() {
    if (!adConfig || adConfig->insert.empty()) return;
    InsertAdAdapter* adapter = InsertAdAdapter::Instance();
    if (adapter == nullptr) return;
    // The limit itself still refuses: after an event at 100 s, a call at 130 s is turned down and
    // one just after it passes.
    if (Now() - s_lastShowADTime <= INSERTAD_PERIOD) {
        engine::Debug::Log("插屏广告处于冷却中");
        return;
    }
    // The wait starts again even when CheckInsertAd then says no, so the next attempt is a full
    // period away.
    s_lastShowADTime = Now();
    if (adapter->CheckInsertAd()) {
        adapter->ShowInsertAd();
        engine::Debug::Log("展示插屏广告");
    }
}

void AdsUtils::OnInsertOpen() {
    if (s_AdsName.empty()) return;
    s_AdsName.clear();
    SendAdsPv("insertAD", nullptr);
}

// Handlers already subscribed to the adapters stay; InitAdsUtil removes them before adding them
// again.
void AdsUtils::ResetForTests() {
    adConfig.reset();
    _freeAd = false;
    s_lastShowADTime = 25.0F;
    s_AdsName.clear();
    isBGMBeforeShowAD = false;
    rewardAdShowing_ = false;
    _onComplete = nullptr;
}
