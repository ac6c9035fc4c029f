/*
 * Runs the task page with its daily and weekly tabs, the chests along the activity bar and the
 * countdown to the next reset. Choosing a tab sets refreshDays to 1 or 7, and that value then
 * selects the table rows and the length of the countdown. RefreshDailyTask rebuilds all the pooled
 * chests and rows, while SortDailyTask only assigns tasks again to the rows already there. Events
 * for the timer, a reset and a claimed reward are heard only between OnOpen and OnClose.
 */
#include "game/ui/UIDailyTaskPage.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/pools/GameObjectPoolUtility.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/shop/TimeUtil.h"

using KorvoCommon::GameObjectPoolUtility;

void UIDailyTaskPage::Listen(bool on) {
    // Calls that change nothing return here, so opening twice does not subscribe twice and closing
    // twice does no harm.
    if (on == _listening) return;
    _listening = on;
    const lang::Action<> tick(this, &UIDailyTaskPage::OnUpdateRewardNextTimeCallback);
    const lang::Action<> refresh(this, &UIDailyTaskPage::OnTaskRefresh);
    const lang::Action<std::string> rewarded(this, &UIDailyTaskPage::OnDailyTaskStateChange);
    if (on) {
        KorvoEventSystem::On(E_CustomEvent::UpdateRewardNextTime, tick);
        KorvoEventSystem::On(E_CustomEvent::TaskRefresh, refresh);
        KorvoEventSystem::On(E_CustomEvent::DailyTaskRewarded, rewarded);
    } else {
        KorvoEventSystem::Off(E_CustomEvent::UpdateRewardNextTime, tick);
        KorvoEventSystem::Off(E_CustomEvent::TaskRefresh, refresh);
        KorvoEventSystem::Off(E_CustomEvent::DailyTaskRewarded, rewarded);
    }
}

void UIDailyTaskPage::OnOpen() {
    Listen(true);
    if (tabDaily) {
        // The page can be opened repeatedly, so old handlers are dropped before the new one is
        // added.
        tabDaily->onClick.Clear();
        tabDaily->onClick.Add(lang::Action<>::Lambda([this] { OnTabClick(0); }));
    }
    if (tabWeekly) {
        tabWeekly->onClick.Clear();
        tabWeekly->onClick.Add(lang::Action<>::Lambda([this] { OnTabClick(1); }));
    }
    const TaskSaveData* save = SaveDataModule::TaskSave();
    const auto today = static_cast<int32_t>(TimeUtil::GetCurrentTime(ETimeUnit::DAYS));
    // Whole days since the task period began. Without a record, or with a negative start day, it
    // counts as day 0.
    timePass = save && save->taskStartDay >= 0 ? today - save->taskStartDay : 0;
    OnTabClick(0);
}

void UIDailyTaskPage::OnClose() {
    Listen(false);
    ReleaseLists();
}

void UIDailyTaskPage::OnTabClick(int32_t tabIdx) {
    if (titleText && tabIdx >= 0 && tabIdx < static_cast<int32_t>(titleTextArray.size()))
        titleText->SetText(LanguageUtil::GetText(titleTextArray[static_cast<std::size_t>(tabIdx)]));
    // Another index may still change the title above, but it leaves the lists and the countdown
    // alone.
    if (tabIdx != 0 && tabIdx != 1) return;
    refreshDays = tabIdx == 0 ? 1 : 7;
    if (tabDaily) tabDaily->ChangeButtonState(tabIdx == 0 ? 0 : 1);
    if (tabWeekly) tabWeekly->ChangeButtonState(tabIdx == 1 ? 0 : 1);
    RefreshDailyTask();
    OnUpdateRewardNextTimeCallback();
}

// Places a chest on a bar whose middle is x = 0. With max 100 and width 600, number 0 gives -300,
// 50 gives 0 and 100 gives 300. Numbers beyond the range are held at the ends, and a max of 0 puts
// the chest at the left end.
float UIDailyTaskPage::ChestX(int32_t number, int32_t max, float width) {
    const float share = max > 0 ? std::clamp(static_cast<float>(number) / static_cast<float>(max), 0.F, 1.F) : 0.F;
    return share * width - width / 2.F;
}

void UIDailyTaskPage::ReleaseLists() {
    // Chests and rows release their own contents first and only then return to the pool.
    for (engine::Ref<UIDailyActivityElement>& chest : activityEles) {
        if (!chest) continue;
        chest->Release();
        GameObjectPoolUtility::SafeReleaseToPool(chest);
    }
    activityEles.clear();
    for (engine::Ref<UIDailyTaskElement>& row : dailyEles) {
        if (!row) continue;
        row->Release();
        GameObjectPoolUtility::SafeReleaseToPool(row);
    }
    dailyEles.clear();
    dailyTaskInfos.clear();
}

void UIDailyTaskPage::RefreshDailyTask() {
    if (DailyRootObj) DailyRootObj->SetActive(true);
    GameSystem_TaskSystem* tasks = GameSystem_TaskSystem::Instance();
    auto& tables = cfg::Tables::Instance();
    maxActivity = 0;
    // The highest Number among the rows of this period is the full bar, and the same row names the
    // currency that is counted. It has to be known before the chests are placed, because ChestX
    // scales by it.
    for (const auto& row : tables.TblActivityTaskConfig().DataList())
        if (row->RefreshDays == refreshDays && row->Number > maxActivity) {
            maxActivity = row->Number;
            m_ResId = row->ItemId;
        }
    // Done before the check for the task system, so that without one the page is left empty
    // instead of showing old rows.
    ReleaseLists();
    if (!tasks) return;
    const float width = activityTaskRoot ? activityTaskRoot->rect().width() : 0.F;
    for (const auto& row : tables.TblActivityTaskConfig().DataList()) {
        if (row->RefreshDays != refreshDays) continue;
        std::shared_ptr<BaseRuntimeTaskInfo> task;
        for (const auto& t : tasks->ActivityTasks())
            if (t->TaskId == row->Id) task = t;
        // A table row whose task is not running gets no chest.
        if (!task || !activityElement) continue;
        UIDailyActivityElement* chest = GameObjectPoolUtility::GetFromPool(activityElement.Get());
        if (!chest) continue;
        if (activityTaskRoot) chest->transform()->SetParent(activityTaskRoot.Get(), false);
        // A copy from the pool keeps the template's size.
        static_cast<engine::RectTransform*>(chest->transform())
            ->SetSizeDelta(static_cast<engine::RectTransform*>(activityElement->transform())->sizeDelta());
        chest->gameObject()->SetActive(true);
        activityEles.emplace_back(chest);
        chest->Init(task, row->Number, false);
        chest->transform()->SetLocalPosition(engine::Vector3(ChestX(row->Number, maxActivity, width), 0.F, 0.F));
        chest->transform()->SetLocalScale(engine::Vector3::one);
    }
    for (const auto& row : tables.TblDailyTaskConfig().DataList()) {
        if (row->RefreshDays != refreshDays) continue;
        // Tasks and row objects are gathered independently and may differ in number; SortDailyTask
        // below matches them by position.
        for (const auto& t : tasks->DailyTasks())
            if (t->TaskId == row->Id) dailyTaskInfos.push_back(t);
        if (!dailyTaskElement) continue;
        UIDailyTaskElement* element = GameObjectPoolUtility::GetFromPool(dailyTaskElement.Get());
        if (!element) continue;
        if (dailyTaskRoot) element->transform()->SetParent(dailyTaskRoot.Get(), false);
        element->gameObject()->SetActive(true);
        element->transform()->SetLocalScale(engine::Vector3::one);
        dailyEles.emplace_back(element);
    }
    OnActivityRefresh();
    SortDailyTask();
}

void UIDailyTaskPage::SortDailyTask() {
    // Orders by state value, then by type. Tasks equal in both have no fixed order, since
    // std::sort is not stable.
    std::sort(dailyTaskInfos.begin(), dailyTaskInfos.end(), [](const auto& a, const auto& b) {
        if (a->TaskState() != b->TaskState()) return a->TaskState() < b->TaskState();
        return a->TaskType < b->TaskType;
    });
    for (std::size_t i = 0; i < dailyEles.size(); ++i) {
        if (!dailyEles[i]) continue;
        // Rows beyond the number of tasks are only hidden, so they remain available for the next
        // sort.
        if (i < dailyTaskInfos.size()) {
            dailyEles[i]->Init(dailyTaskInfos[i]);
            dailyEles[i]->gameObject()->SetActive(true);
        } else {
            dailyEles[i]->gameObject()->SetActive(false);
        }
    }
}

void UIDailyTaskPage::OnActivityRefresh() {
    const GameSaveData* game = SaveDataModule::GameSave();
    const int32_t count = game ? game->GetCurrency(m_ResId, 0).count : 0;
    // Without the cast the division would be between whole numbers, and 30 of 100 would fill 0.
    if (activityBar) activityBar->SetFillAmount(maxActivity > 0 ? static_cast<float>(count) / maxActivity : 0.F);
    if (txtActiveCount) txtActiveCount->SetText(std::to_string(count));
}

// Adds the full days left in the period to the seconds until the reset hour. For 7 days with
// timePass 9 and 3600 seconds, into is 2, four days remain and the result is 349200. A period of 1
// day returns the seconds unchanged.
int64_t UIDailyTaskPage::SecondsToRefresh(int64_t secondsToResetHour, int32_t refreshDays, int32_t timePass) {
    // At least 1, so the remainder below never divides by zero.
    const int32_t days = std::max(refreshDays, 1);
    // The second remainder keeps the result from 0 to days - 1 for a negative timePass as well: -1
    // of 7 gives 6.
    const int32_t into = ((timePass % days) + days) % days;
    return secondsToResetHour + static_cast<int64_t>(days - 1 - into) * 86400;
}

void UIDailyTaskPage::OnUpdateRewardNextTimeCallback() {
    const int64_t toHour =
        TimeUtil::GetSecondsToTargetTime(cfg::Tables::Instance().TblGlobal().GameSystemRefreshDate());
    const int64_t seconds = SecondsToRefresh(toHour, refreshDays, timePass);
    if (RefreshTimeText)
        RefreshTimeText->SetText(LanguageUtil::GetFormatText(kCountdownKey, TimeUtil::SecondToStringV2(seconds)));
}

void UIDailyTaskPage::OnTaskRefresh() {
    // The reset replaced the tasks: rebuild from the task system.
    const TaskSaveData* save = SaveDataModule::TaskSave();
    // The day count is worked out anew because the page may have stayed open while the day or the
    // start day changed. refreshDays is untouched, so the chosen tab stays.
    const auto today = static_cast<int32_t>(TimeUtil::GetCurrentTime(ETimeUnit::DAYS));
    timePass = save && save->taskStartDay >= 0 ? today - save->taskStartDay : 0;
    RefreshDailyTask();
}

void UIDailyTaskPage::OnDailyTaskStateChange(std::string taskId) {
    (void)taskId;
    // The id is not needed: all tasks are sorted again, and the bar is read again in case the
    // claim changed the points.
    SortDailyTask();
    OnActivityRefresh();
}
