#pragma once
// MoreGamePage (MoreGamePage, 22000): the main menu's entry to the side modes, the dragon
// fight and the hole-digging game, both open once the player has unlocked level 4 (the lock
// overlays show below it). The dragon fight also needs a card bag that allows a start. Each
// entry changes the world's game mode and closes the page.
//
// MoreGameBtn: the main-menu button that opens it.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/runtime/ui/UIPageBase.h"

class MoreGamePage : public UIPageBase<> {
public:
    // The level to unlock before the side modes open.
    static constexpr int32_t kUnlockLevel = 4;
    static inline const std::string kLockedTip = "Tips_FightDragon";
    static inline const std::string kCardsTip = "Tips_EquipCards";
    static constexpr float kTipSeconds = 1.0F;

    MoreGamePage() = default;
    MoreGamePage(const MoreGamePage& other)
        : UIPageBase<>(other),
          closeBtn(other.closeBtn),
          FirstGameBtn(other.FirstGameBtn),
          holeGame(other.holeGame),
          FirstGameMask(other.FirstGameMask),
          holeGameGameMask(other.holeGameGameMask) {}

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> FirstGameBtn;
    engine::Ref<engine::Button> holeGame;
    engine::Ref<engine::GameObject> FirstGameMask;
    engine::Ref<engine::GameObject> holeGameGameMask;

    E_UIPageType PageType() const override { return E_UIPageType::MoreGamePage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    // The dragon fight: the card bag first, then the level.
    void GoToFirstGame();
    // The hole-digging game: the level only.
    void OpenDigHoleGame();
    void Close();

private:
    void Bind(bool on);
    static int32_t UnlockedLevel();
};

class MoreGameBtn : public engine::MonoBehaviour {
public:
    MoreGameBtn() = default;
    MoreGameBtn(const MoreGameBtn&) = default;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Open();
};
