/*
 * Runs the carnival page: it builds the day tabs, the task rows of the chosen day and the chests
 * with their activity bar. Choosing a tab does not call the page directly; the tab emits
 * TabToggleChanged with a day number from 1, and the page answers by marking the tabs and
 * rebuilding the rows. Tabs and rows come from object pools, so they are wired again on each use
 * and old ones are handed back first. Task, item and reward events then update the existing views
 * without building new rows.
 */
#include "game/ui/UICarnivalTaskPage.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/pools/GameObjectPoolUtility.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"

using KorvoCommon::GameObjectPoolUtility;

// ---- the row ----

void UICarnivalTaskElement::BuildRewards() {
    // The icons of the previous task go back to the pool before new ones are taken, otherwise a
    // reused row would show both sets.
    for (engine::Ref<CmptRes>& icon : Items)
        GameObjectPoolUtility::SafeReleaseToPool(icon);
    Items.clear();
    // A row reused for a task that gives no carnival points shows none.
    if (ActivityAmount) ActivityAmount->SetText({});
    for (const ResSave& reward : m_dailyRuntimeInfo->Rewards()) {
        // Carnival points become text and take no icon. If a task listed them twice, the later
        // count would replace the earlier one, as nothing is summed.
        if (reward.type == cfg::E_ResType::Currency && reward.id == kCarnivalPointsId) {
            if (ActivityAmount) ActivityAmount->SetText(std::to_string(reward.count));
            continue;
        }
        if (!inventoryPref) continue;
        CmptRes* icon = GameObjectPoolUtility::GetFromPool(inventoryPref.Get());
        if (!icon) continue;
        if (rewardRoot) icon->transform()->SetParent(rewardRoot->transform(), false);
        icon->transform()->SetLocalScale(engine::Vector3(0.7F, 0.7F, 0.7F));
        icon->transform()->SetLocalPosition(engine::Vector3::zero);
        icon->gameObject()->SetActive(true);
        icon->Init(ResInfo(reward, -1));
        Items.emplace_back(icon);
    }
}

// A row without a task ignores the click. The advert's result returns to OnCarnivalAdClosed, which
// sends the analytics event and passes on to OnAdClosed only after a success.
void UICarnivalTaskElement::OnAds() {
    if (!m_dailyRuntimeInfo) return;
    LevelPageUtil::OpenRewardAd(kAdName, kAdName, lang::Action<bool>(this, &UICarnivalTaskElement::OnCarnivalAdClosed));
}

void UICarnivalTaskElement::OnCarnivalAdClosed(bool success) {
    if (!success) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("task_carnival");
    OnAdClosed(true);
}

// ---- the tab ----

void UICarnivalDailyTab::InitTab(int32_t index, int32_t dayIndex) {
    m_TabIndex = index;
    if (TabBtn) {
        // index counts from 0 and dayIndex from 1, so on day 3 the tabs 0 to 2 are open and 3 to 6
        // are covered. Locked() reads this same active flag, so hiding the cover is what unlocks
        // the tab.
        TabBtn->gameObject()->SetActive(index >= dayIndex);
        // A pooled tab may still carry listeners from earlier use; without removing them one click
        // would be handled several times.
        TabBtn->onClick().RemoveAllListeners();
        TabBtn->onClick().AddListener(lang::Action<>(this, &UICarnivalDailyTab::OnTabBtnClick));
    }
    if (Tab) {
        Tab->onClick.Clear();
        Tab->onClick.Add(lang::Action<>(this, &UICarnivalDailyTab::OnTabClick));
    }
    if (redPointUI) {
        // The key changes between Unbind and Bind, so the red point lets go of its old key before
        // it takes the new one.
        redPointUI->Unbind();
        redPointUI->childKey = index;
        redPointUI->Bind();
    }
    // Tab 0 reads the text CTKJM1003 and tab 6 reads CTKJM1009.
    const std::string label = LanguageUtil::GetText("CTKJM" + std::to_string(index + 1003));
    if (TabText1) TabText1->SetText(label);
    if (TabText2) TabText2->SetText(label);
    _chosen = false;
    SetChosen(false);
    // Opens the current day: with dayIndex 3 it is tab 2 that emits day 3. With dayIndex 0 no tab
    // matches, so none is chosen here and no rows are requested.
    if (index + 1 == dayIndex) OnTabValueChanged(true);
}

// Changes only the flag and the look and emits nothing, so the page can mark tabs while it handles
// TabToggleChanged without setting off another event.
void UICarnivalDailyTab::SetChosen(bool chosen) {
    _chosen = chosen;
    if (Tab) Tab->ChangeButtonState(chosen ? 0 : 1);
}

void UICarnivalDailyTab::OnTabClick() {
    if (!Locked()) OnTabValueChanged(true);
}

void UICarnivalDailyTab::OnTabValueChanged(bool isOn) {
    if (!isOn) return;
    KorvoEventSystem::Emit(E_CustomEvent::TabToggleChanged, m_TabIndex + 1);
}

void UICarnivalDailyTab::OnTabBtnClick() {
    UITipsModule::ShowDictTips(kLockedTipKey, 3.F);
}

// ---- the page ----

void UICarnivalTaskPage::Listen(bool on) {
    // Makes repeated calls harmless: a second OnOpen does not subscribe twice. The delegates are
    // built alike for both directions, so Off names the same object and methods as On.
    if (on == _listening) return;
    _listening = on;
    const lang::Action<int32_t> tab(this, &UICarnivalTaskPage::OnTabToggleChanged);
    const lang::Action<> refresh(this, &UICarnivalTaskPage::OnTaskRefresh);
    const lang::Action<ResSave> item(this, &UICarnivalTaskPage::OnActivityRefresh);
    const lang::Action<std::string> rewarded(this, &UICarnivalTaskPage::OnDailyTaskStateChange);
    if (on) {
        KorvoEventSystem::On(E_CustomEvent::TabToggleChanged, tab);
        KorvoEventSystem::On(E_CustomEvent::TaskRefresh, refresh);
        KorvoEventSystem::On(E_CustomEvent::ItemUpdate, item);
        KorvoEventSystem::On(E_CustomEvent::DailyTaskRewarded, rewarded);
    } else {
        KorvoEventSystem::Off(E_CustomEvent::TabToggleChanged, tab);
        KorvoEventSystem::Off(E_CustomEvent::TaskRefresh, refresh);
        KorvoEventSystem::Off(E_CustomEvent::ItemUpdate, item);
        KorvoEventSystem::Off(E_CustomEvent::DailyTaskRewarded, rewarded);
    }
}

void UICarnivalTaskPage::OnOpen() {
    // Listening has to start before the tabs are made, because initialising the current day's tab
    // emits the event that builds the first rows.
    Listen(true);
    // The clamp keeps later days usable: day 9 becomes 7, which opens all seven tabs and chooses
    // the last.
    InitCarnivalDailyTabs(std::clamp(GameSystem_TaskSystem::CarnivalDay(), 0, k_DailyCount));
    InitCarnivalActivity();
}

void UICarnivalTaskPage::OnClose() {
    Listen(false);
    ReleaseRows();
}

void UICarnivalTaskPage::InitCarnivalDailyTabs(int32_t dayIndex) {
    // OnClose hands back only the rows, so tabs from an earlier opening are returned here.
    for (engine::Ref<UICarnivalDailyTab>& tab : m_DailyTabs)
        GameObjectPoolUtility::SafeReleaseToPool(tab);
    m_DailyTabs.clear();
    if (!TabElement) return;
    for (int32_t index = 0; index < k_DailyCount; ++index) {
        UICarnivalDailyTab* tab = GameObjectPoolUtility::GetFromPool(TabElement.Get());
        if (!tab) continue;
        if (TabRoot) tab->transform()->SetParent(TabRoot.Get(), false);
        tab->transform()->SetLocalScale(engine::Vector3::one);
        tab->gameObject()->SetActive(true);
        m_DailyTabs.emplace_back(tab);
    }
    // Made first, initialised after: choosing a tab marks the others.
    for (std::size_t i = 0; i < m_DailyTabs.size(); ++i)
        m_DailyTabs[i]->InitTab(static_cast<int32_t>(i), dayIndex);
}

void UICarnivalTaskPage::InitCarnivalActivity() {
    const auto& rows = cfg::Tables::Instance().TblCarnivalActivityTaskConfig().DataList();
    if (rows.empty()) return;
    // The last table row sets the currency and the full length of the bar, so the order of the
    // table matters.
    m_ResId = rows.back()->ItemId;
    maxActivity = rows.back()->Number;
    GameSystem_TaskSystem* tasks = GameSystem_TaskSystem::Instance();
    // Chests are already placed on the page and are paired with table rows by position. The loop
    // stops at the shorter list, and the task for each pair is found by its id.
    for (std::size_t i = 0; i < rows.size() && i < ActivityElements.size(); ++i) {
        if (!ActivityElements[i] || !tasks) continue;
        for (const auto& task : tasks->CarnivalActivityTasks())
            if (task->TaskId == rows[i]->Id) ActivityElements[i]->Init(task, rows[i]->Number, rows[i]->SuperReward);
        ActivityElements[i]->transform()->SetLocalScale(engine::Vector3::one);
    }
    RefreshOnActivity();
}

void UICarnivalTaskPage::RefreshOnActivity() {
    const GameSaveData* game = SaveDataModule::GameSave();
    const int32_t count = game ? game->GetCurrency(m_ResId, 0).count : 0;
    // The cast avoids integer division: 30 of 120 points fills 0.25, where whole numbers would
    // give 0. A maximum of 0 draws an empty bar.
    if (ActivityBar) ActivityBar->SetFillAmount(maxActivity > 0 ? static_cast<float>(count) / maxActivity : 0.F);
    if (txtActiveCount) txtActiveCount->SetText(std::to_string(count));
}

void UICarnivalTaskPage::ReleaseRows() {
    for (engine::Ref<UICarnivalTaskElement>& row : m_TaskElements) {
        if (!row) continue;
        // Each row lets go of its own contents before the pool takes it.
        row->Release();
        GameObjectPoolUtility::SafeReleaseToPool(row);
    }
    m_TaskElements.clear();
    dailyTaskInfos.clear();
}

void UICarnivalTaskPage::InitCarnivalTask(int32_t dayIndex) {
    for (const engine::Ref<UICarnivalDailyTab>& tab : m_DailyTabs)
        if (tab) tab->SetChosen(tab->TabIndex() + 1 == dayIndex);
    ReleaseRows();
    GameSystem_TaskSystem* tasks = GameSystem_TaskSystem::Instance();
    if (!tasks || !TaskElement) return;
    for (const auto& row : cfg::Tables::Instance().TblCarnivalDailyTaskConfig().DataList()) {
        if (row->RefreshDays != dayIndex) continue;
        // Tasks and row objects are collected separately, so a row is not tied to the table entry
        // that created it; SortDailyTask pairs them by position afterwards.
        for (const auto& task : tasks->CarnivalDailyTasks())
            if (task->TaskId == row->Id) dailyTaskInfos.push_back(task);
        UICarnivalTaskElement* element = GameObjectPoolUtility::GetFromPool(TaskElement.Get());
        if (!element) continue;
        if (TaskRoot) element->transform()->SetParent(TaskRoot.Get(), false);
        element->transform()->SetLocalScale(engine::Vector3::one);
        element->gameObject()->SetActive(true);
        m_TaskElements.emplace_back(element);
    }
    SortDailyTask();
}

void UICarnivalTaskPage::SortDailyTask() {
    // Lower state values come first, and equal states are ordered by type. Tasks equal in both may
    // swap places between calls, since std::sort is not stable.
    std::sort(dailyTaskInfos.begin(), dailyTaskInfos.end(), [](const auto& a, const auto& b) {
        if (a->TaskState() != b->TaskState()) return a->TaskState() < b->TaskState();
        return a->TaskType < b->TaskType;
    });
    for (std::size_t i = 0; i < m_TaskElements.size(); ++i) {
        if (!m_TaskElements[i]) continue;
        // With five rows and four tasks the fifth row is hidden, not released, so a later sort can
        // use it again.
        if (i < dailyTaskInfos.size()) {
            m_TaskElements[i]->Init(dailyTaskInfos[i]);
            m_TaskElements[i]->gameObject()->SetActive(true);
        } else {
            m_TaskElements[i]->gameObject()->SetActive(false);
        }
    }
}

void UICarnivalTaskPage::OnTabToggleChanged(int32_t dayIndex) {
    InitCarnivalTask(dayIndex);
}

void UICarnivalTaskPage::OnTaskRefresh() {
    for (const engine::Ref<UIDailyActivityElement>& chest : ActivityElements)
        if (chest) chest->RefreshView();
    SortDailyTask();
    RefreshOnActivity();
}

void UICarnivalTaskPage::OnActivityRefresh(ResSave res) {
    (void)res;
    // Runs for every ItemUpdate, whatever the resource, and simply reads the current count again
    // from the save.
    RefreshOnActivity();
}

void UICarnivalTaskPage::OnDailyTaskStateChange(std::string taskId) {
    (void)taskId;
    SortDailyTask();
}
