#pragma once
// The hole-digging game's pages:
//   UI_HoleDiggingGame (UI_GameMode_HoleDig, 6021)  gold, energy and experience bars, choose
//                       level, one mark per life, the jump and settings buttons; the jump
//                       button looks usable exactly when a jump is possible (more than 1 energy);
//   UI_HoleDigShop      (UI_HoleDigBonusShop, 30150) the board shop with balls for gold and no
//                       adverts; the ball price is bounded to the price list and the button is
//                       hidden once no ball can be bought;
//   UI_HoleBonusChoose  (UI_HoleChoosePage, 30151)   one card per choice dealt (a short deal
//                       makes fewer cards); take-all and a new batch cost gold;
//   UI_HoleSettle       (UI_HoleSettlement, 20920)   the win or loss panel and the way back to
//                       the main menu;
//   BossBloodBar        (UI_HoleBossBloodBar, 20930) the boss's bars: each bar lost while three
//                       remain pays the last hole row's gold and opens the shop.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/gen/Modes.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/E_Phase.h"
#include "game/core/actor/ActorGuid.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/hole/HoleBossBar.h"
#include "game/ui/UI_BonusChoosePage.h"
#include "game/ui/UI_BonusGameShopPage.h"

class HoleDiggingGameData;
class UnitActor;
class Flash;
namespace engine {
class RectTransform;
class Sprite;
}  // namespace engine

// GameProgressSlider: the hole page's progress bar: its fill follows the blocks broken of the
// total; a marker per monster row of the hole-enemy table where that row stands in the column
// (GetSliderPos), the boss's at the bottom.
class GameProgressSlider : public engine::MonoBehaviour {
public:
    GameProgressSlider() = default;
    GameProgressSlider(const GameProgressSlider& other)
        : engine::MonoBehaviour(other),
          progressFill(other.progressFill),
          spawnMonsterTrans(other.spawnMonsterTrans),
          monsterIcon(other.monsterIcon),
          bossIcon(other.bossIcon) {}

    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::RectTransform> spawnMonsterTrans;
    std::shared_ptr<engine::Sprite> monsterIcon;
    std::shared_ptr<engine::Sprite> bossIcon;

    float sliderTotalLength = 0.0F;
    float boardTotalLength = 0.0F;
    float spacing = 0.0F;

    // The bar's length, the column's, the markers, the run data.
    void Init();
    // (0, L/2 − L × clamp01(spacing × index / boardTotalLength), 0), L the bar's length.
    engine::Vector3 GetSliderPos(int32_t index) const;
    void SetValue(float value);
    const std::vector<engine::Ref<engine::Image>>& Markers() const { return markers_; }

protected:
    void Update() override;

private:
    HoleDiggingGameData* data_ = nullptr;
    std::vector<engine::Ref<engine::Image>> markers_;
};

class UI_HoleDiggingGame : public UIPageBase<> {
public:
    UI_HoleDiggingGame() = default;
    UI_HoleDiggingGame(const UI_HoleDiggingGame& other)
        : UIPageBase<>(other),
          goldText(other.goldText),
          lvText(other.lvText),
          powerFill(other.powerFill),
          expSliderFillImage(other.expSliderFillImage),
          hpGridsTrans(other.hpGridsTrans),
          hpPre(other.hpPre),
          jumpBtn(other.jumpBtn),
          settingBtn(other.settingBtn),
          jumpButton(other.jumpButton),
          progressSlider(other.progressSlider),
          hurtFlash(other.hurtFlash),
          bossFlash(other.bossFlash) {}

    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Image> powerFill;
    engine::Ref<engine::Image> expSliderFillImage;
    engine::Ref<engine::Transform> hpGridsTrans;
    engine::Ref<engine::GameObject> hpPre;
    engine::Ref<engine::Button> jumpBtn;
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::Image> jumpButton;
    engine::Ref<GameProgressSlider> progressSlider;
    engine::Ref<Flash> hurtFlash;
    engine::Ref<Flash> bossFlash;

    E_UIPageType PageType() const override { return E_UIPageType::UI_GameMode_HoleDig; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    int32_t UiHp() const { return uiHp_; }
    bool JumpLooksActive() const { return curJumpState_; }
    // The marks follow the lives one by one (new ones at the end, the oldest go first, each
    // with the hurt flash).
    void RefreshHp();
    void OnCoinChange();
    void OnPhaseChange(E_Phase previous, E_Phase current);
    void JumpBtnClick();
    void BossComing();
    void Setting();

protected:
    void Update() override;

private:
    void Bind(bool on);
    HoleDiggingGameData* gameData_ = nullptr;
    std::vector<engine::GameObject*> hphurts_;
    int32_t uiHp_ = 0;
    bool curJumpState_ = true;
    bool listening_ = false;
};

// The shop page of a side mode: balls for gold at the mode's next price (the button hidden
// once none can be bought, the price label written on every refresh), a gold refresh and no
// adverts.
class UI_SideModeShop : public UI_BonusGameShopPage {
public:
    UI_SideModeShop() = default;
    UI_SideModeShop(const UI_SideModeShop& other) : UI_BonusGameShopPage(other), buyBallSpend(other.buyBallSpend) {}

    engine::Ref<engine::Text> buyBallSpend;

    void RefreshButton() override;
    void RefreshBtnBuyBall() override;
    void OnClickBuyBall() override;
    void OnClickRefreshShop() override;

protected:
    // The next ball's price, −1 when none can be bought.
    virtual int32_t NextBallPrice() const = 0;
};

class UI_HoleDigShop : public UI_SideModeShop {
public:
    UI_HoleDigShop() = default;
    UI_HoleDigShop(const UI_HoleDigShop&) = default;

    E_UIPageType PageType() const override { return E_UIPageType::UI_HoleDigBonusShop; }
    void OnShow() override;
    void OnClickStartBattle() override;

protected:
    int32_t NextBallPrice() const override;
};

// The choose page of a side mode: one card per choice dealt (a short deal makes fewer cards);
// taking one takes a level of it and closes the page (the mode's choose phase decides what
// follows); take-all and a new deal cost gold.
class UI_SideModeChoose : public UIPageBase<> {
public:
    UI_SideModeChoose() = default;
    UI_SideModeChoose(const UI_SideModeChoose& other)
        : UIPageBase<>(other),
          cardTemplate(other.cardTemplate),
          itemParents(other.itemParents),
          getAll(other.getAll),
          changeABatch(other.changeABatch),
          getAllText(other.getAllText),
          changeABatchText(other.changeABatchText) {}

    engine::Ref<Cmpt_BonusChooseItem> cardTemplate;
    std::vector<engine::Ref<engine::Transform>> itemParents;
    engine::Ref<engine::Button> getAll;
    engine::Ref<engine::Button> changeABatch;
    engine::Ref<engine::Text> getAllText;
    engine::Ref<engine::Text> changeABatchText;

    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override {}

    // A new deal: one card per choice dealt.
    void Refresh();
    void GetAll();
    void ChangeABatch();
    // Takes choice j and closes the page.
    void Take(std::size_t j);
    // The cards showing now.
    std::vector<Cmpt_BonusChooseItem*> Cards() const;
    int32_t Dealt() const { return dealt_; }

protected:
    // After a choice was taken, before the page closes.
    virtual void OnTaken() {}
    virtual int32_t GetAllCost() const = 0;
    virtual int32_t RefreshCost() const = 0;

private:
    void Bind(bool on);
    std::vector<engine::Ref<Cmpt_BonusChooseItem>> chooseItems_;
    std::array<Bonus_ChooseSystem::Row, 3> cache_{};
    int32_t dealt_ = 0;
};

class UI_HoleBonusChoose : public UI_SideModeChoose {
public:
    UI_HoleBonusChoose() = default;
    UI_HoleBonusChoose(const UI_HoleBonusChoose&) = default;

    E_UIPageType PageType() const override { return E_UIPageType::UI_HoleChoosePage; }
protected:
    // The battle goes on.
    void OnTaken() override;
    int32_t GetAllCost() const override;
    int32_t RefreshCost() const override;
};

class UI_HoleSettle : public UIPageBase<> {
public:
    UI_HoleSettle() = default;
    UI_HoleSettle(const UI_HoleSettle& other)
        : UIPageBase<>(other),
          successPanel(other.successPanel),
          failurePanel(other.failurePanel),
          confettiFullscreen(other.confettiFullscreen),
          confirmButton(other.confirmButton) {}

    engine::Ref<engine::GameObject> successPanel;
    engine::Ref<engine::GameObject> failurePanel;
    engine::Ref<engine::GameObject> confettiFullscreen;
    engine::Ref<engine::Button> confirmButton;

    E_UIPageType PageType() const override { return E_UIPageType::UI_HoleSettlement; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;
    void ConfirmButtonClick();
};

class BossBloodBar : public UIPageBase<UnitActor*> {
public:
    BossBloodBar() = default;
    BossBloodBar(const BossBloodBar& other)
        : UIPageBase<UnitActor*>(other),
          fillNumText(other.fillNumText),
          imageFills(other.imageFills),
          colors(other.colors) {}

    engine::Ref<engine::Text> fillNumText;
    // 0 the top bar, 1 the bar under it.
    std::array<engine::Ref<engine::Image>, 2> imageFills;
    std::vector<engine::Color> colors;

    E_UIPageType PageType() const override { return E_UIPageType::UI_HoleBossBloodBar; }
    using UIPageBase<UnitActor*>::OnOpen;
    void OnOpen(UnitActor* const& boss) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

protected:
    void Update() override;

private:
    void UpdateBloodBar(float hp);
    void ChangeColor(int32_t bars);
    void BossLoseOneBlood();

    ActorGuid<UnitActor> boss_;
    std::optional<HoleBossBar> bar_;
    std::shared_ptr<const cfg::HoleEnemyConfig> bossConfig_;
};
