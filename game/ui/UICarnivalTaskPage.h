#pragma once
// UICarnivalTaskPage (22200): the seven-day carnival: seven day tabs (the days after the
// carnival day locked behind a cover that shows "JNH_10001"), the chosen day's task rows
// sorted claimable first, and the carnival chests along the activity bar. The chosen tab is
// kept by the page (the tabs are buttons whose state 0 is the chosen look).
//
// UICarnivalTaskElement is the task row of the daily page with the carnival's rewards (the
// carnival points written as a number, the other rewards as pooled icons) and its own advert.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/KorvoButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/RedPointUIItem.h"
#include "game/tasks/GameSystem_TaskSystem.h"
#include "game/ui/TaskElements.h"

class UICarnivalTaskElement : public UIDailyTaskElement {
public:
    static constexpr int32_t kCarnivalPointsId = 6;
    static inline const std::string kAdName = "CarnivalAd";

    UICarnivalTaskElement() { closePage = E_UIPageType::UI_CarnivalTaskPage; }
    UICarnivalTaskElement(const UICarnivalTaskElement& other)
        : UIDailyTaskElement(other), ActivityAmount(other.ActivityAmount) {}

    engine::Ref<engine::Text> ActivityAmount;

    void OnAds() override;

protected:
    void BuildRewards() override;

private:
    void OnCarnivalAdClosed(bool success);
    std::vector<engine::Ref<CmptRes>> Items;
};

class UICarnivalTaskPage;

class UICarnivalDailyTab : public engine::MonoBehaviour {
public:
    static inline const std::string kLockedTipKey = "JNH_10001";

    UICarnivalDailyTab() = default;
    UICarnivalDailyTab(const UICarnivalDailyTab& other)
        : engine::MonoBehaviour(other),
          Tab(other.Tab),
          TabBtn(other.TabBtn),
          redPointUI(other.redPointUI),
          TabText1(other.TabText1),
          TabText2(other.TabText2) {}

    engine::Ref<KorvoButton> Tab;
    engine::Ref<engine::Button> TabBtn;
    engine::Ref<RedPointUIItem> redPointUI;
    engine::Ref<engine::Text> TabText1;
    engine::Ref<engine::Text> TabText2;

    void InitTab(int32_t index, int32_t dayIndex);
    void SetChosen(bool chosen);
    void OnTabValueChanged(bool isOn);
    void OnTabBtnClick();
    int32_t TabIndex() const { return m_TabIndex; }
    bool Locked() const { return TabBtn && TabBtn->gameObject()->activeSelf(); }
    bool Chosen() const { return _chosen; }

private:
    void OnTabClick();
    int32_t m_TabIndex = 0;
    bool _chosen = false;
};

class UICarnivalTaskPage : public UIPageBase<> {
public:
    static constexpr int32_t k_DailyCount = 7;

    UICarnivalTaskPage() = default;
    UICarnivalTaskPage(const UICarnivalTaskPage& other)
        : UIPageBase<>(other),
          TaskRoot(other.TaskRoot),
          TabRoot(other.TabRoot),
          TaskElement(other.TaskElement),
          TabElement(other.TabElement),
          ActivityElements(other.ActivityElements),
          ActivityBar(other.ActivityBar),
          txtActiveCount(other.txtActiveCount) {}

    engine::Ref<engine::RectTransform> TaskRoot;
    engine::Ref<engine::RectTransform> TabRoot;
    engine::Ref<UICarnivalTaskElement> TaskElement;
    engine::Ref<UICarnivalDailyTab> TabElement;
    std::vector<engine::Ref<UIDailyActivityElement>> ActivityElements;
    engine::Ref<engine::Image> ActivityBar;
    engine::Ref<engine::Text> txtActiveCount;

    E_UIPageType PageType() const override { return E_UIPageType::UI_CarnivalTaskPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void InitCarnivalDailyTabs(int32_t dayIndex);
    void InitCarnivalActivity();
    void InitCarnivalTask(int32_t dayIndex);
    void SortDailyTask();
    void RefreshOnActivity();
    void OnTabToggleChanged(int32_t dayIndex);
    void OnTaskRefresh();
    void OnActivityRefresh(ResSave res);
    void OnDailyTaskStateChange(std::string taskId);

    const std::vector<engine::Ref<UICarnivalDailyTab>>& Tabs() const { return m_DailyTabs; }
    const std::vector<engine::Ref<UICarnivalTaskElement>>& Rows() const { return m_TaskElements; }

private:
    void Listen(bool on);
    void ReleaseRows();

    int32_t maxActivity = 0;
    int32_t m_ResId = 0;
    std::vector<engine::Ref<UICarnivalTaskElement>> m_TaskElements;
    std::vector<engine::Ref<UICarnivalDailyTab>> m_DailyTabs;
    std::vector<std::shared_ptr<BaseRuntimeTaskInfo>> dailyTaskInfos;
    bool _listening = false;
};
