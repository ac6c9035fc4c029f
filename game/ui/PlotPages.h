#pragma once
// The plot task: a timed side task whose reward is the plot rows' PlotRewards, one row after
// the other (the game record's plotTaskRewardNum counts the rewards taken).
//
//   GameSystem_GameOver  the sub-system that holds the "PlotTimer" timer, starts the task and
//                        closes it when the timer runs out;
//   PlotUtil             CanGetReward: a task runs (state 1 or 2) and the unlocked level is
//                        above the row's target;
//   UIPlotPage           the plot page (UI_PlotPage, 21600): description, time left, collect;
//   PlotBtn              the plot row's icon;
//   UIWidgetLeftButtons, UIWidgetPlotButton  the main menu's plot buttons.
//
// The task starts (state 1, a persistent "PlotTimer" of the row's PlotDuration seconds) when
// the main menu is entered with no task running, a plot row for the counter and the unlocked
// level above the row's PlotShowLevelAfterWin. Past the last row there is no task, the page
// describes nothing and grants nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/BaseSubSystem.h"
#include "game/ui/ETimer.h"

class GameSystem_GameOver : public BaseSubSystem<GameSystem_GameOver> {
public:
    static constexpr const char* kTimerName = "PlotTimer";

    bool _showPlotPage = false;
    bool canShowUnlockGear = false;
    std::shared_ptr<EasyTimer::ETimer> plotTimer;

    void InitSystem() override;
    void ReleaseSystem() override;
    void OnDataTableLoaded() override;

    // The plot row of the counter, or null.
    static std::shared_ptr<const cfg::PlotConfig> plotConfig();
    // The row of the counter, else row 0 (for its pictures), or null.
    static std::shared_ptr<const cfg::PlotConfig> PictureConfig();
    static int32_t ShowPageLevel();
    static int32_t TargetLevel();
    static int32_t Duration();

    void OnTimerFinish(EasyTimer::ETimer& timer);
    // The rule that starts a task (see the top of this file); true when one started.
    bool TryStartPlotTask();
    // Takes the timer anew from the timer service.
    void RefreshTimer();

private:
    void OnBackToMenu(EGameModeType previous, EGameModeType next);
    void WatchTimer();
    bool _listening = false;
};

class PlotUtil {
public:
    PlotUtil() = delete;
    static bool CanGetReward();
};

class UIPlotPage : public UIPageBase<> {
public:
    static constexpr const char* kNoTime = "-:-:-";

    UIPlotPage() = default;
    UIPlotPage(const UIPlotPage& other)
        : UIPageBase<>(other),
          desTxt(other.desTxt),
          getRewardBtn(other.getRewardBtn),
          confirmBtn(other.confirmBtn),
          closeBtn(other.closeBtn),
          plotImageComp(other.plotImageComp),
          redDot(other.redDot) {}

    engine::Ref<engine::Text> desTxt;
    engine::Ref<engine::Button> getRewardBtn;
    engine::Ref<engine::GameObject> confirmBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Image> plotImageComp;
    engine::Ref<engine::GameObject> redDot;

    E_UIPageType PageType() const override { return E_UIPageType::UI_PlotPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    void OnClickGetReward();
    void RefreshDescription();

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CloseSelfOnFinish() { CloseSelf(); }
    ImageModel plotImage;
    bool _listening = false;
};

class PlotBtn : public engine::MonoBehaviour {
public:
    PlotBtn() = default;
    PlotBtn(const PlotBtn& other) : engine::MonoBehaviour(other), plotImageComp(other.plotImageComp) {}
    engine::Ref<engine::Image> plotImageComp;

protected:
    void Start() override;

private:
    ImageModel plotImage;
};

// A development component: grants 2000 experience and logs the experience and level held.
class PlotTest : public engine::MonoBehaviour {
public:
    static constexpr int32_t kExp = 2000;
    void Testsadsad();
};

class UIWidgetLeftButtons : public engine::MonoBehaviour {
public:
    UIWidgetLeftButtons() = default;
    UIWidgetLeftButtons(const UIWidgetLeftButtons& other)
        : engine::MonoBehaviour(other),
          plotBtn(other.plotBtn),
          plotImageComp(other.plotImageComp),
          plotTimerTxt(other.plotTimerTxt),
          redDot(other.redDot) {}

    engine::Ref<UITweenButton> plotBtn;
    engine::Ref<engine::Image> plotImageComp;
    engine::Ref<engine::Text> plotTimerTxt;
    engine::Ref<engine::GameObject> redDot;

    void OnPlotStateChange();
    void StartTimer();
    void OnTimerFinish(EasyTimer::ETimer& timer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowPlotButton(bool shown);
    ImageModel plotImage;
};

class UIWidgetPlotButton : public engine::MonoBehaviour {
public:
    UIWidgetPlotButton() = default;
    UIWidgetPlotButton(const UIWidgetPlotButton& other)
        : engine::MonoBehaviour(other), btn(other.btn), timerTxt(other.timerTxt) {}

    engine::Ref<UITweenButton> btn;
    engine::Ref<engine::Text> timerTxt;

    void OnPlotStateChange();
    void StartTimer();
    void OnTimerFinish(EasyTimer::ETimer& timer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
