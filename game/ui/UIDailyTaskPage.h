#pragma once
// UIDailyTaskPage (22100): the daily and weekly tasks in two tabs: the tab's task rows, sorted
// claimable first, then unfinished, then claimed (by condition type within a state); the
// tab's activity chests along the bar, each at its share of the largest chest's points; the
// player's points; and the countdown to the tab's next reset. The daily reset rebuilds the
// lists from the task system, so the page never holds a task the reset removed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/KorvoButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "game/ui/TaskElements.h"

class UIDailyTaskPage : public UIPageBase<> {
public:
    static inline const std::string kCountdownKey = "1125";

    UIDailyTaskPage() = default;
    UIDailyTaskPage(const UIDailyTaskPage& other)
        : UIPageBase<>(other),
          DailyRootObj(other.DailyRootObj),
          dailyTaskRoot(other.dailyTaskRoot),
          activityTaskRoot(other.activityTaskRoot),
          tabDaily(other.tabDaily),
          tabWeekly(other.tabWeekly),
          activityElement(other.activityElement),
          dailyTaskElement(other.dailyTaskElement),
          activityBar(other.activityBar),
          titleText(other.titleText),
          txtActiveCount(other.txtActiveCount),
          RefreshTimeText(other.RefreshTimeText),
          titleTextArray(other.titleTextArray) {}

    engine::Ref<engine::GameObject> DailyRootObj;
    engine::Ref<engine::RectTransform> dailyTaskRoot;
    engine::Ref<engine::RectTransform> activityTaskRoot;
    engine::Ref<KorvoButton> tabDaily;
    engine::Ref<KorvoButton> tabWeekly;
    engine::Ref<UIDailyActivityElement> activityElement;
    engine::Ref<UIDailyTaskElement> dailyTaskElement;
    engine::Ref<engine::Image> activityBar;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> txtActiveCount;
    engine::Ref<engine::Text> RefreshTimeText;
    std::vector<std::string> titleTextArray;

    E_UIPageType PageType() const override { return E_UIPageType::UI_DailyTaskPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void OnTabClick(int32_t tabIdx);
    void RefreshDailyTask();
    void SortDailyTask();
    void OnActivityRefresh();
    void OnUpdateRewardNextTimeCallback();
    void OnTaskRefresh();
    void OnDailyTaskStateChange(std::string taskId);

    // The x of a chest needing `number` points on a bar of `width` whose full value is `max`.
    static float ChestX(int32_t number, int32_t max, float width);
    // Seconds to the tab's next reset: to the next reset hour, plus the whole days left of
    // the refresh period.
    static int64_t SecondsToRefresh(int64_t secondsToResetHour, int32_t refreshDays, int32_t timePass);

    int32_t RefreshDays() const { return refreshDays; }
    const std::vector<engine::Ref<UIDailyActivityElement>>& Chests() const { return activityEles; }
    const std::vector<engine::Ref<UIDailyTaskElement>>& Rows() const { return dailyEles; }

private:
    void Listen(bool on);
    void ReleaseLists();

    int32_t refreshDays = 1;
    int32_t timePass = -1;
    int32_t maxActivity = 0;
    int32_t m_ResId = 0;
    std::vector<engine::Ref<UIDailyActivityElement>> activityEles;
    std::vector<engine::Ref<UIDailyTaskElement>> dailyEles;
    std::vector<std::shared_ptr<BaseRuntimeTaskInfo>> dailyTaskInfos;
    bool _listening = false;
};
