#pragma once
// UI_BonusGamePlayPage (30000): the board game's gameplay page, opened by the mode when a
// level starts. Each opening arms the three counted boosts from the global table (freeze the
// enemies, double the world's speed, overload the balls) and binds the settings button, which
// opens the in-game settings page. The page carries the gold counter, the gold advert, the
// wall bar and the test ball as children.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/BonusGameWidgets.h"

class UI_BonusGamePlayPage : public UIPageBase<> {
public:
    UI_BonusGamePlayPage() = default;
    UI_BonusGamePlayPage(const UI_BonusGamePlayPage& other)
        : UIPageBase<>(other),
          btn_freeze(other.btn_freeze),
          btn_doubleSpeed(other.btn_doubleSpeed),
          btn_ballOverLimit(other.btn_ballOverLimit),
          btn_setting(other.btn_setting),
          top(other.top) {}

    engine::Ref<Btn_GameAds> btn_freeze;
    engine::Ref<Btn_GameAds> btn_doubleSpeed;
    engine::Ref<Btn_GameAds> btn_ballOverLimit;
    engine::Ref<UITweenButton> btn_setting;
    engine::Ref<engine::GameObject> top;

    E_UIPageType PageType() const override { return E_UIPageType::UI_BonusGamePlay; }
    void OnOpen() override { InitButton(); }
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    void InitButton();
    void OnClickSettingButton();
};
