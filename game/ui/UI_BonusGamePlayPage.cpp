/*
 * Arms the gameplay page's three counted boosts and its settings button. InitButton gives each
 * boost button a plain function and a count from the global table. The button calls that function
 * through OnSuccess, and the function looks up the system it acts on at that moment, changing
 * nothing when the system is absent.
 */
#include "game/ui/UI_BonusGamePlayPage.h"

#include "config/gen/Tables.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "game/modes/Bonus_GameData.h"
#include "game/ui/AnalyticsManager.h"

namespace {

void FreezeEnemies() {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    if (units == nullptr) return;
    // A copy: a buff's start may change the list.
    const auto enemies = units->GetAllUnitsByPlayer(Korvo::E_Player::P2);
    // A guid whose Actor() is null is skipped; each of the others gets the buff once.
    for (const auto& guid : enemies)
        if (UnitActor* unit = guid.Actor()) unit->buffCmpt.AddBuff(std::string("BF_Ice_Ad"), 1);
}

void DoubleSpeed() {
    Korvo::Analytics::Manager::SendLunvikVideoEvent("time_up");
    if (World* world = World::Current()) world->SetTimeScale(2.0F);
}

void BallOverLimit() {
    Korvo::Analytics::Manager::SendLunvikVideoEvent("speedup");
    if (Bonus_GameData* data = Bonus_GameData::Instance())
        data->SetBallOverTime(cfg::Tables::Instance().TblGlobal().BonusAdBallOverTime());
}

}  // namespace

void UI_BonusGamePlayPage::InitButton() {
    const cfg::TblGlobal& global = cfg::Tables::Instance().TblGlobal();
    if (btn_freeze) {
        btn_freeze->OnSuccess = lang::Action<>(&FreezeEnemies);
        btn_freeze->SetCount(global.BonusAdFreezeCount());
    }
    if (btn_doubleSpeed) {
        btn_doubleSpeed->OnSuccess = lang::Action<>(&DoubleSpeed);
        btn_doubleSpeed->SetCount(global.BonusAdDoubleSpeedCount());
    }
    if (btn_ballOverLimit) {
        btn_ballOverLimit->OnSuccess = lang::Action<>(&BallOverLimit);
        btn_ballOverLimit->SetCount(global.BonusAdBallOverCount());
    }
    if (btn_setting) {
        const lang::Action<> click(this, &UI_BonusGamePlayPage::OnClickSettingButton);
        // Remove comes before Add so that reopening the page does not leave two handlers on the
        // button. The boosts need no such step, because assigning OnSuccess replaces the old
        // function.
        btn_setting->onClick().Remove(click);
        btn_setting->onClick().Add(click);
    }
}

void UI_BonusGamePlayPage::OnClickSettingButton() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_InnerSettingsPage).Forget();
}
