#pragma once
// The dragon fight's pages:
//   UI_FightDragon_Page      (UI_GameMode_FightDragon, 6030) only a settings button;
//   UI_FightDragonShop       (UI_FightDragonBonusShop, 30160) the board shop with balls for
//                            gold (DragonBuyBallCost, bounded; hidden at BonusBallMax; the
//                            price label follows every purchase) and no adverts; its start
//                            button moves the shop phase on, with no damage check;
//   UI_FightDragonChoosePage (UI_FightDragonChoosePage, 30210) one card per choice dealt;
//                            the refresh (ChooseRefeshCost) and take-all (ChooseGetAllCost)
//                            cost gold; its closing returns the fight to its phase;
//   UI_MoreGameOver          (MoreGameOver, 22500) the win or loss panel and animation, and
//                            the way back to the main menu.

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/modes/dragon/GameSys_FightDragon.h"
#include "game/ui/UI_HoleDigPages.h"

class UI_FightDragon_Page : public UIPageBase<> {
public:
    UI_FightDragon_Page() = default;
    UI_FightDragon_Page(const UI_FightDragon_Page& other) : UIPageBase<>(other), settingBtn(other.settingBtn) {}

    engine::Ref<engine::Button> settingBtn;

    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_FightDragon; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;
    // The in-game settings page.
    void OnClickSettingButton();
};

class UI_FightDragonShop : public UI_SideModeShop {
public:
    UI_FightDragonShop() = default;
    UI_FightDragonShop(const UI_FightDragonShop&) = default;

    E_UIPageType PageType() const override { return E_UIPageType::UI_FightDragonBonusShop; }
    void OnShow() override;
    void OnClickStartBattle() override;

protected:
    int32_t NextBallPrice() const override;
};

class UI_FightDragonChoosePage : public UI_SideModeChoose {
public:
    UI_FightDragonChoosePage() = default;
    UI_FightDragonChoosePage(const UI_FightDragonChoosePage& other)
        : UI_SideModeChoose(other), buttonGroup(other.buttonGroup) {}

    // The refresh and take-all buttons' group, hidden once a choice is taken.
    engine::Ref<engine::GameObject> buttonGroup;

    E_UIPageType PageType() const override { return E_UIPageType::UI_FightDragonChoosePage; }

protected:
    void OnTaken() override;
    int32_t GetAllCost() const override;
    int32_t RefreshCost() const override;
};

class UI_MoreGameOver : public UIPageBase<>, public IMoreGameOver {
public:
    static constexpr const char* kWinAnim = "Anim_SettlementPage_A";
    static constexpr const char* kLoseAnim = "Anim_SettlementPage_B";

    UI_MoreGameOver() = default;
    UI_MoreGameOver(const UI_MoreGameOver& other)
        : UIPageBase<>(other),
          closeBtn(other.closeBtn),
          anims(other.anims),
          successPanel(other.successPanel),
          failurePanel(other.failurePanel) {}

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Animation> anims;
    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> failurePanel;

    E_UIPageType PageType() const override { return E_UIPageType::MoreGameOver; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void ShowAwardItem(bool win) override;
    // Closes the page and goes back to the main menu.
    void ClosePage();
};
