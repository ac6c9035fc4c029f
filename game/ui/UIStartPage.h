#pragma once
// The main menu's start page (UI_StartPage, 10000) and its level carousel:
//   UIStartPage    start (the card check, 5 power, the level entered through the world's mode
//                  change), the daily and carnival task buttons;
//   BtnStart       a start button of the menus: level 0 started as it is;
//   SettingBtn     opens the in-game settings page with the world paused meanwhile;
//   LevelsChoose   one level card at a time between level 1 and the highest unlocked level,
//                  moved by arrows, reward markers or a horizontal swipe of more than 100
//                  screen units; it writes the choice into playerSelectedLv only.
// Without a card template the carousel steps its selection, texts and markers alone.

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/tween/MotionHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/TweenButtonBase.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/UI_LvImageWeight.h"

class UIStartPage : public UIPageBase<> {
public:
    static constexpr int32_t kPowerCost = 5;
    static constexpr float kTipSeconds = 1.F;

    UIStartPage() = default;
    UIStartPage(const UIStartPage& other)
        : UIPageBase<>(other),
          btnStart(other.btnStart),
          TaskBtn(other.TaskBtn),
          CarnivalBtn(other.CarnivalBtn),
          digBtn(other.digBtn) {}

    engine::Ref<UITweenButton> btnStart;
    engine::Ref<UITweenButton> TaskBtn;
    engine::Ref<UITweenButton> CarnivalBtn;
    engine::Ref<UITweenButton> digBtn;

    E_UIPageType PageType() const override { return E_UIPageType::UI_StartPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    void OnClickStart();

protected:
    void Start() override;
};

class BtnStart : public TweenButtonBase {
public:
    BtnStart() = default;
    BtnStart(const BtnStart& other) : TweenButtonBase(other) {}
    void Click() override;
};

class SettingBtn : public engine::MonoBehaviour {
public:
    SettingBtn() = default;
    SettingBtn(const SettingBtn& other) : engine::MonoBehaviour(other), btnSetting(other.btnSetting) {}
    engine::Ref<UITweenButton> btnSetting;

protected:
    void Start() override;

private:
    void OpenSettings();
};

// A small level card with an icon and star fills; Init hides every star fill (the level is
// not used). Nothing calls it.
class LvImage : public engine::MonoBehaviour {
public:
    LvImage() = default;
    LvImage(const LvImage& other) : engine::MonoBehaviour(other), icon(other.icon), starFills(other.starFills) {}
    engine::Ref<engine::Image> icon;
    std::vector<engine::Ref<engine::GameObject>> starFills;
    void Init(int32_t level);
};

class LevelsChoose : public engine::MonoBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    // A swipe must travel more than this many screen units.
    static constexpr float kSwipe = 100.F;
    static constexpr float kSlideX = 1500.F;

    LevelsChoose() = default;
    LevelsChoose(const LevelsChoose& other);

    engine::Ref<UI_LvImageWeight> lvImage;
    engine::Ref<engine::Button> leftBtn, rightBtn, LeftRewardBtn, RightRewardBtn;
    engine::Ref<engine::Text> lvName, LevelProgress;
    engine::Ref<engine::GameObject> LeftRewardTip, RightRewardTip;
    engine::Ref<engine::Image> bgImage1Comp, bgImage2Comp;

    int32_t currentLv = 1;
    int32_t showLv = 1;
    float eventMoveX = 0.F;
    bool isPlayeAnim = false;
    engine::Ref<UI_LvImageWeight> currentLvImage;
    int32_t currentbgImage = 1;
    engine::Color bgImage1Color, bgImage2Color;
    float m_LevelChangeSpeed = 0.3F;

    void LeftMove();
    void RightMove();
    void OnLeftRewardBtnClick() { LeftMove(); }
    void OnRightRewardBtnClick() { RightMove(); }
    void RefreshLvInformation(int32_t level);
    void RefreshLvInfo();
    void SetRewardTip();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Move(int32_t step);
    void BgSwitch();
    UI_LvImageWeight* TakeCard();
    void ReturnCard(UI_LvImageWeight* card);
    void ShowArrows(bool left, bool right);
    void SetAlpha(int32_t layer, float alpha);

    ImageModel bgImage1, bgImage2;
    std::vector<UI_LvImageWeight*> _pool;
    engine::MotionHandle handle1, handle2, handle3, handle4;
    bool _started = false;
    bool _listening = false;
};
