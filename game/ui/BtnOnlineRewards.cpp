/*
 * Counts the time towards the online reward and pays it out. The gathered time is a restored part
 * plus the clock time since an anchor stamp, both kept in the game record, and TotalPassTime is
 * the one place that adds them up. A press either claims a full period or starts an advert whose
 * callback claims early; both end in GiveOnlineRewards, which grants, stores and redraws.
 */
#include "game/ui/BtnOnlineRewards.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/GameSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/UIUtil.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GetResPage.h"
#include "library/DataTimeUtil.h"

namespace {

constexpr float kRefreshInterval = 0.5F;

}  // namespace

void BtnOnlineRewards::Init(GameSaveData& save) {
    save.onlineRewardLoginStamp = Korvo::DataTimeUtil::GetTimeStamp();
    save.onlineRewardRestoredTime = save.onlineRewardLastLoginTime;
}

// A negative stamp marks a record that Init never anchored, so its stored time is left alone. Only
// the stored total is written here; the anchor and the restored part stay, so saving twice does
// not count the same time twice.
void BtnOnlineRewards::BeforeSave(GameSaveData& save) {
    if (save.onlineRewardLoginStamp >= 0) save.onlineRewardLastLoginTime = TotalPassTime(save);
}

int64_t BtnOnlineRewards::TotalPassTime(GameSaveData& save) {
    if (save.onlineRewardLoginStamp < 0) return std::min(save.onlineRewardLastLoginTime, maxTime);
    const int64_t now = Korvo::DataTimeUtil::GetTimeStamp();
    if (now < save.onlineRewardLoginStamp) {
        // The clock went back: keep what was gathered and count from now.
        save.onlineRewardRestoredTime =
            std::min(std::max<int64_t>(save.onlineRewardRestoredTime, 0), maxTime);
        save.onlineRewardLoginStamp = now;
    }
    // With 600000 ms restored and an anchor 300000 ms ago the total is 900000, half a period.
    const int64_t total = save.onlineRewardRestoredTime + (now - save.onlineRewardLoginStamp);
    return std::clamp<int64_t>(total, 0, maxTime);
}

bool BtnOnlineRewards::canClai() const {
    GameSaveData* game = SaveDataModule::GameSave();
    // The total is capped at maxTime, so this is true exactly when the period is full.
    return game && TotalPassTime(*game) > maxTime - 1;
}

bool BtnOnlineRewards::canADClai() const {
    GameSaveData* game = SaveDataModule::GameSave();
    return game && game->canClaimAdOnlineReward && TotalPassTime(*game) < maxTime;
}

void BtnOnlineRewards::OnEnable() {
    sinceRefresh_ = 0.F;
    RefreshActive();
    RefreshTimer();
}

void BtnOnlineRewards::Update() {
    // Unscaled time keeps the timer going while game time is paused or slowed.
    sinceRefresh_ += engine::Time::unscaledDeltaTime();
    if (sinceRefresh_ < kRefreshInterval) return;
    // Subtracting instead of zeroing carries the remainder over: 0.62 leaves 0.12 for the next
    // round.
    sinceRefresh_ -= kRefreshInterval;
    RefreshTimer();
}

// Without a record the total is 0 and no advert claim is offered, so the icon turns grey.
void BtnOnlineRewards::RefreshActive() {
    GameSaveData* game = SaveDataModule::GameSave();
    const int64_t total = game ? TotalPassTime(*game) : 0;
    if (redDot) redDot->SetActive(total > maxTime - 1);
    bool gray = false;
    bool advert = false;
    if (total < maxTime) {
        advert = canADClai();
        gray = !advert;
    }
    UIUtil::SetGrayColor(gray, iconImage.Get());
    if (adImage) adImage->SetActive(advert);
}

void BtnOnlineRewards::RefreshTimer() {
    GameSaveData* game = SaveDataModule::GameSave();
    const int64_t rest = maxTime - (game ? TotalPassTime(*game) : 0);
    if (timer) timer->SetText(rest <= 0 ? std::string() : Korvo::DataTimeUtil::FormatTime(rest));
    // The period filled up while the button was on screen: the red dot and the icon must change
    // now too. RefreshActive does not call back here, so there is no loop.
    if (rest == 0) RefreshActive();
}

void BtnOnlineRewards::Click() {
    GameSaveData* game = SaveDataModule::GameSave();
    if (!game || cfg::Tables::Instance().TblGlobal().OnlineRewards().empty()) return;
    if (TotalPassTime(*game) > maxTime - 1) {
        // The new period is set up before the grant, because GiveOnlineRewards stores the record
        // and redraws from it. Only this free claim makes the advert claim available again.
        game->onlineRewardLoginStamp = Korvo::DataTimeUtil::GetTimeStamp();
        game->onlineRewardRestoredTime = 0;
        game->canClaimAdOnlineReward = true;
        GiveOnlineRewards();
    } else if (canADClai()) {
        LevelPageUtil::OpenRewardAd(kAdvert, kAdvert,
                                    lang::Action<bool>(this, &BtnOnlineRewards::OnSeeAdsCompleted));
    }
}

void BtnOnlineRewards::OnSeeAdsCompleted(bool completed) {
    GameSaveData* game = SaveDataModule::GameSave();
    // An advert that ends after the early claim was used (a second one running) grants nothing.
    if (!completed || !game || !game->canClaimAdOnlineReward) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("idle_reward");
    // The early claim is used up, but the anchor and the gathered time stay: the current period
    // goes on filling towards its free claim.
    game->canClaimAdOnlineReward = false;
    GiveOnlineRewards();
}

void BtnOnlineRewards::GiveOnlineRewards() {
    GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    GetResInitParam param;
    // AddRes gets param.resList to fill, so it has to run before the page that receives param is
    // opened.
    game->AddRes(cfg::Tables::Instance().TblGlobal().OnlineRewards(), param.resList, false, true);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
    SaveRecordNow(game);
    RefreshActive();
    RefreshTimer();
}
