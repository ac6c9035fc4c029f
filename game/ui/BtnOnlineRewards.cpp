#include "game/ui/BtnOnlineRewards.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/UIUtil.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GetResPage.h"
#include "library/DataTimeUtil.h"

int64_t& BtnOnlineRewards::getRewardTime() {
    static int64_t value = 0;
    return value;
}

int64_t& BtnOnlineRewards::lastLoginTime() {
    static int64_t value = 0;
    return value;
}

int64_t BtnOnlineRewards::Now() {
    return Korvo::DataTimeUtil::GetTimeStamp();
}

void BtnOnlineRewards::Init(const GameSaveData& record) {
    getRewardTime() = Now();
    lastLoginTime() = std::max<int64_t>(record.onlineRewardLastLoginTime, 0);
}

void BtnOnlineRewards::BeforeSave(GameSaveData& record) {
    record.onlineRewardLastLoginTime = TotalPassTime();
}

int64_t BtnOnlineRewards::TotalPassTime() {
    const int64_t now = Now();
    // A clock put back: what was gathered stays, the time it went back counts nothing.
    if (now < getRewardTime()) {
        lastLoginTime() = std::min(lastLoginTime(), maxTime);
        getRewardTime() = now;
    }
    return std::min(lastLoginTime() + now - getRewardTime(), maxTime);
}

bool BtnOnlineRewards::canADClai() {
    const GameSaveData* game = SaveDataModule::GameSave();
    return game && game->canClaimAdOnlineReward && TotalPassTime() < maxTime;
}

void BtnOnlineRewards::OnEnable() {
    RefreshActive();
    RefreshTimer();
    nextTimer_ = engine::Time::unscaledTimeAsDouble() + kTimerInterval;
}

void BtnOnlineRewards::Update() {
    if (engine::Time::unscaledTimeAsDouble() + 1e-6 < nextTimer_) return;
    nextTimer_ = engine::Time::unscaledTimeAsDouble() + kTimerInterval;
    RefreshTimer();
}

void BtnOnlineRewards::RefreshActive() {
    const int64_t passed = TotalPassTime();
    if (redDot) redDot->SetActive(passed > maxTime - 1);
    bool grey = false;
    bool ad = false;
    if (passed < maxTime) {
        ad = canADClai();
        grey = !ad;
    }
    greyed_ = grey;
    if (iconImage) UIUtil::SetGrayColor(grey, iconImage.Get());
    if (adImage) adImage->SetActive(ad);
}

void BtnOnlineRewards::RefreshTimer() {
    const int64_t rest = maxTime - TotalPassTime();
    if (timer) timer->SetText(rest <= 0 ? std::string() : Korvo::DataTimeUtil::FormatTime(rest));
    if (rest == 0) RefreshActive();
}

void BtnOnlineRewards::Click() {
    Press(lang::Action<>(this, &BtnOnlineRewards::RefreshActive));
}

void BtnOnlineRewards::Press(const lang::Action<>& changed) {
    GameSaveData* game = SaveDataModule::GameSave();
    if (!game || cfg::Tables::Instance().TblGlobal().OnlineRewards().empty()) return;
    if (canClai()) {
        getRewardTime() = Now();
        lastLoginTime() = 0;
        game->canClaimAdOnlineReward = true;
        GiveOnlineRewards();
        if (changed) changed();
    } else if (canADClai()) {
        LevelPageUtil::OpenRewardAd(kAdvert, kAdvert, lang::Action<bool>::Lambda([changed](bool success) {
            GameSaveData* record = SaveDataModule::GameSave();
            if (!success || !record || !canADClai()) return;
            Korvo::Analytics::Manager::SendLunvikVideoEvent("idle_reward");
            record->canClaimAdOnlineReward = false;
            GiveOnlineRewards();
            if (changed) changed();
        }));
    }
}

void BtnOnlineRewards::GiveOnlineRewards() {
    GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    GetResInitParam param;
    param.resList = game->AddRes(cfg::Tables::Instance().TblGlobal().OnlineRewards(), false, true);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
    SaveRecordNow(game);
}
