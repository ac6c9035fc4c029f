/*
 * Implements the dragon fight's pages as thin layers over shared shop and choice pages. The shop
 * and the choice page mostly supply prices and small reactions through overridden methods, while
 * their base classes run the flow. The settings and game-over pages bind their button on open and
 * unbind it on close. Prices come from the fight's current data or the global config table.
 */
#include "game/ui/UI_FightDragonPages.h"

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/modes/dragon/FightDragonGameData.h"
#include "game/ui/PageLayout.h"

using Korvo::Engine::GameObjUitl;

// ---- UI_FightDragon_Page ----

void UI_FightDragon_Page::OnOpen() {
    KorvoUI::BindClick(settingBtn.Get(), lang::Action<>(this, &UI_FightDragon_Page::OnClickSettingButton), true);
}

void UI_FightDragon_Page::OnClose() {
    // Passes the same object and method as OnOpen, with false to unbind.
    KorvoUI::BindClick(settingBtn.Get(), lang::Action<>(this, &UI_FightDragon_Page::OnClickSettingButton), false);
}

void UI_FightDragon_Page::OnClickSettingButton() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_InnerSettingsPage).Forget();
}

// ---- UI_FightDragonShop ----

void UI_FightDragonShop::OnShow() {
    // Set before the base OnShow, so the base already finds no all-free use left; the shared page
    // starts with one.
    SetAllFreeCount(0);
    UI_BonusGameShopPage::OnShow();
}

int32_t UI_FightDragonShop::NextBallPrice() const {
    const FightDragonGameData* data = FightDragonGameData::Current();
    // Without a running fight there is no price, and -1 says so.
    return data ? data->NextBallPrice() : -1;
}

void UI_FightDragonShop::OnClickStartBattle() {
    // The phase check makes a click outside the Main phase do nothing, so a repeated click can't
    // skip a later phase.
    if (GameSys_FightDragon* loop = GameSys_FightDragon::Current(); loop && GameSys_FightDragon::CurPhase() == E_Phase::Main)
        loop->NextPhase();
}

// ---- UI_FightDragonChoosePage ----

void UI_FightDragonChoosePage::OnTaken() {
    GameObjUitl::SetObjActive(buttonGroup.Get(), false);
}

int32_t UI_FightDragonChoosePage::GetAllCost() const {
    return cfg::Tables::Instance().TblGlobal().ChooseGetAllCost();
}

int32_t UI_FightDragonChoosePage::RefreshCost() const {
    return cfg::Tables::Instance().TblGlobal().ChooseRefeshCost();
}

// ---- UI_MoreGameOver ----

void UI_MoreGameOver::OnOpen() {
    KorvoUI::BindClick(closeBtn.Get(), lang::Action<>(this, &UI_MoreGameOver::ClosePage), true);
}

void UI_MoreGameOver::OnClose() {
    KorvoUI::BindClick(closeBtn.Get(), lang::Action<>(this, &UI_MoreGameOver::ClosePage), false);
}

void UI_MoreGameOver::ShowAwardItem(bool win) {
    // The two panels get opposite states, so one shown by an earlier result is hidden again.
    GameObjUitl::SetObjActive(successPanel.Get(), win);
    GameObjUitl::SetObjActive(failurePanel.Get(), !win);
    if (engine::Animation* animation = anims.Get()) animation->Play(win ? kWinAnim : kLoseAnim);
}

void UI_MoreGameOver::ClosePage() {
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(this);
    // Runs even when there is no UI module, so the player still gets back to the menu.
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::MainMenu, false);
}
