/*
 * Builds the daily, activity and carnival tasks from the config tables, counts game events into
 * them, and pays out and resets them. An event handler turns an event into a task type and an
 * amount for UpdateTaskProgressByTaskType, which either holds the amount back per type or applies
 * it at once. Tasks sit both in a list per kind and in allTaskDic by type; a count index over the
 * latter points straight into the save record. Whatever changes those lists must first call
 * FoldPendingCounts and then mark the index stale. Claims come back in as DailyTaskRewarded
 * events, which move the activity tasks.
 */
#include "game/tasks/GameSystem_TaskSystem.h"

#include <algorithm>
#include <limits>

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/pools/GenericObjectPool.h"
#include "framework/runtime/DataStrategy.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/UnitActor.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/ShopItemData.h"
#include "game/gears/SettlementInfo.h"
#include "game/shop/TimeUtil.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/UI_GetResPage.h"

using KorvoCommon::GenericObjectPool;
using Task = GameSystem_TaskSystem;
using cfg::E_AllTaskType;

namespace {

// Grants a row's rewards (stored) and shows them on the get-resources page.
void GrantAndShow(const std::vector<ResSave>& rewards) {
    // Without a game save nothing is granted and no page opens. The page shows the list AddRes
    // returns, not the configured rewards.
    GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    GetResInitParam param;
    param.resList = game->AddRes(rewards, false, true);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param);
}

// A null refreshDays leaves task_type out of the event altogether; the carnival activity claim
// uses this.
void SendClaim(const std::string& eventName, const std::string& taskId, const int32_t* refreshDays) {
    Korvo::Analytics::Manager::AddCommonParams();
    Korvo::Analytics::Manager::AddParam("task_id", taskId);
    if (refreshDays) Korvo::Analytics::Manager::AddParam("task_type", *refreshDays);
    Korvo::Analytics::Manager::SendCustomEvent(eventName);
}

void SetRedPoint(E_RedPoint root, E_RedPoint node, int32_t child, bool show) {
    if (GameSystem_RedPoint* red = GameSystem_RedPoint::Instance())
        red->SetState(root, node, child, show ? ERedPointState::Show : ERedPointState::Hide, 0);
}

// The list is static so that Rewards() can return a reference that outlives the call when a task
// has no config.
const std::vector<ResSave>& NoRewards() {
    static const std::vector<ResSave> none;
    return none;
}

// Returns the first match in list order, sharing ownership with the list, or null. CreateTasks and
// CreatCarnivalTask use it to skip rows that already have a task, which is what lets them run
// again after a reset.
template <class T>
std::shared_ptr<T> FindIn(const Task::List<T>& list, const std::string& id) {
    for (const auto& task : list)
        if (task->TaskId == id) return task;
    return nullptr;
}

template <class T>
void EraseFrom(Task::List<T>& list, const std::string& id) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& task) { return task->TaskId == id; }),
               list.end());
}

}  // namespace

// ---- the four kinds ----

void Task::RuntimeDailyTaskInfo::OnTaskRewarded() {
    // The grant comes before the event, so listeners find the rewards already in the save. This
    // system listens to DailyTaskRewarded too: OnDailyTaskRewarded then updates the activity tasks
    // of both families, nested inside this claim.
    if (!config) return;
    GrantAndShow(config->RewardsList);
    if (Task* system = Task::Instance()) system->Update_TaskRedpoint();
    KorvoEventSystem::Emit(E_CustomEvent::DailyTaskRewarded, config->Id);
    SendClaim("daily_ui_reward", config->Id, &config->RefreshDays);
}

void Task::RuntimeDailyTaskInfo::OnUpdateProgress() {
    // Only this task's red point can change, and only when the change crossed its target.
    if (StateChanged())
        SetRedPoint(E_RedPoint::Task_Root, E_RedPoint::Task_Daily_List, GameSystem_RedPoint::ChildKeyOf(TaskId),
                    TaskState() == E_TaskState::Complete);
    // Sent on each call, whether or not the state changed, so listeners can follow the progress
    // between crossings.
    KorvoEventSystem::Emit(E_CustomEvent::DailyTaskUpdateProgress, TaskId);
}

const std::vector<ResSave>& Task::RuntimeDailyTaskInfo::Rewards() const {
    return config ? config->RewardsList : NoRewards();
}

void Task::RuntimeActivityTaskInfo::OnTaskRewarded() {
    if (!config) return;
    GrantAndShow(config->RewardsList);
    if (Task* system = Task::Instance()) system->Update_TaskRedpoint();
    KorvoEventSystem::Emit(E_CustomEvent::DailyActivityTaskReward, config->Id);
    SendClaim("daily_ui_activity_reward", config->Id, &config->RefreshDays);
}

// Sets the red point on a crossing and sends no progress event, unlike the daily kind.
void Task::RuntimeActivityTaskInfo::OnUpdateProgress() {
    if (StateChanged())
        SetRedPoint(E_RedPoint::Task_Root, E_RedPoint::Task_Activity_Reward_List,
                    GameSystem_RedPoint::ChildKeyOf(TaskId), TaskState() == E_TaskState::Complete);
}

const std::vector<ResSave>& Task::RuntimeActivityTaskInfo::Rewards() const {
    return config ? config->RewardsList : NoRewards();
}

// A carnival task is stored in two places: its claim under its own id in taskRecordDataDic, its
// progress under the task type in carnivalTaskRecordDataDic. This method writes the claim half;
// AddSharedCount writes the other.
void Task::RuntimeCarnivalDailyTaskInfo::Record() {
    Touch();
    TaskSaveData* save = SaveDataModule::TaskSave();
    if (!save) return;
    // The claim by id; the progress is the shared count of the type, which the system keeps.
    if (TaskRecordData* record = save->taskRecordDataDic.Find(TaskId)) {
        // In an existing entry the claim flag alone is changed, so the entry's own progress value
        // must not be read as this task's progress.
        record->rewarded = rewarded;
    } else {
        TaskRecordData fresh = GetTaskRecord();
        fresh.TaskId = TaskId;
        fresh.rewarded = rewarded;
        save->taskRecordDataDic.TryAdd(TaskId, fresh);
    }
    save->SaveData();
}

// Needs TaskType, the key of the shared count, and the target, which the clamp works against, to
// be set already; CreateTaskInfo fills both before it calls this. With a shared count of 12, a
// task with target 5 shows 5 while one with target 20 shows 12.
void Task::RuntimeCarnivalDailyTaskInfo::LoadRecord() {
    Touch();
    const TaskSaveData* save = SaveDataModule::TaskSave();
    if (!save) return;
    if (const TaskRecordData* shared = save->carnivalTaskRecordDataDic.Find(static_cast<int32_t>(TaskType))) {
        m_currentProgress = shared->CurrentProgress;
        ClampProgress();
    }
    // With no entry for the id the flag stays as it was, which is false for a task fresh from
    // CreateTaskInfo.
    if (const TaskRecordData* claim = save->taskRecordDataDic.Find(TaskId)) rewarded = claim->rewarded;
}

// Sends the same DailyTaskRewarded event as the daily kind, so a claim in either family updates
// both the ActivityAmount and the CarnivalActivityAmount tasks.
void Task::RuntimeCarnivalDailyTaskInfo::OnTaskRewarded() {
    if (!config) return;
    GrantAndShow(config->RewardsList);
    if (Task* system = Task::Instance()) system->Update_CarnivalTaskRedPoint();
    KorvoEventSystem::Emit(E_CustomEvent::DailyTaskRewarded, config->Id);
    SendClaim("daily_ui_reward", config->Id, &config->RefreshDays);
}

// Refreshes the whole carnival set rather than one point, because a day tab's point depends on all
// the tasks of that day.
void Task::RuntimeCarnivalDailyTaskInfo::OnUpdateProgress() {
    if (Task* system = Task::Instance()) system->Update_CarnivalTaskRedPoint();
    KorvoEventSystem::Emit(E_CustomEvent::DailyTaskUpdateProgress, TaskId);
}

const std::vector<ResSave>& Task::RuntimeCarnivalDailyTaskInfo::Rewards() const {
    return config ? config->RewardsList : NoRewards();
}

void Task::RuntimeCarnivalActivityTaskInfo::OnTaskRewarded() {
    if (!config) return;
    GrantAndShow(config->RewardsList);
    if (Task* system = Task::Instance()) system->Update_CarnivalTaskRedPoint();
    KorvoEventSystem::Emit(E_CustomEvent::DailyActivityTaskReward, config->Id);
    SendClaim("daily_ui_activity_reward", config->Id, nullptr);
}

void Task::RuntimeCarnivalActivityTaskInfo::OnUpdateProgress() {
    if (Task* system = Task::Instance()) system->Update_CarnivalTaskRedPoint();
}

const std::vector<ResSave>& Task::RuntimeCarnivalActivityTaskInfo::Rewards() const {
    return config ? config->RewardsList : NoRewards();
}

// ---- the sub-system ----

GameSystem_TaskSystem::~GameSystem_TaskSystem() {
    // The counts must be folded before the object goes: pendingOwner_ may still point to it, and
    // the held amounts exist nowhere else. After ReleaseSystem both calls find nothing left to do.
    FoldPendingCounts();
    Listen(false);
}

void GameSystem_TaskSystem::InitSystem() {
    BaseSubSystem<GameSystem_TaskSystem>::InitSystem();
    Listen(true);
}

void GameSystem_TaskSystem::ReleaseSystem() {
    FoldPendingCounts();
    Listen(false);
}

// Adds or removes all handlers through one list, so a handler entered here is also taken off
// again. The flag makes a repeated call with the same value do nothing, which keeps handlers from
// being bound twice. Each action holds this object's address, so Listen(false) has to run before
// the object is destroyed.
void GameSystem_TaskSystem::Listen(bool on) {
    if (on == _listening) return;
    _listening = on;
    auto bind = [on](const auto& event, const auto& action) {
        if (on)
            KorvoEventSystem::On(event, action);
        else
            KorvoEventSystem::Off(event, action);
    };
    bind(E_CustomEvent::GameDataLoaded, lang::Action<>(this, &Task::GameDataLoaded));
    bind(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &Task::OnUnitDead));
    bind(E_CustomEvent::OnLevelStart, lang::Action<int32_t>(this, &Task::OnLevelStart));
    bind(E_CustomEvent::OnLevelQuit, lang::Action<int32_t>(this, &Task::OnLevelQuit));
    bind(E_CustomEvent::OnLevelSettlement, lang::Action<SettlementInfo>(this, &Task::OnLevelSettlement));
    bind(E_CustomEvent::BuyShopItem, lang::Action<ShopItemData*>(this, &Task::OnBuyShopItem));
    bind(E_CustomEvent::OpenShopBox, lang::Action<cfg::E_ShopType, int32_t>(this, &Task::OnOpenShopBox));
    bind(E_CustomEvent::AddCurrency, lang::Action<ResSave, int32_t>(this, &Task::OnAddCurrency));
    bind(E_CustomEvent::ReduceCurrency, lang::Action<ResSave, int32_t>(this, &Task::OnReduceCurrency));
    bind(E_CustomEvent::AdsGetResource, lang::Action<cfg::E_Currency>(this, &Task::OnAdsGetResource));
    bind(E_CustomEvent::playerGearLevelUpEvent, lang::Action<ResSave>(this, &Task::OnGearLevelUp));
    bind(E_CustomEvent::OnAdShowSuccess, lang::Action<bool>(this, &Task::OnAdShowSuccess));
    bind(E_CustomEvent::DailyTaskRewarded, lang::Action<std::string>(this, &Task::OnDailyTaskRewarded));
}

// Tasks come first, then the kills: KillMonster and KillBoss may still hold kills from a battle
// that never reached its quit or settlement, and they need tasks to be counted into.
void GameSystem_TaskSystem::GameDataLoaded() {
    GenericObjectPool<RuntimeDailyTaskInfo>::CreatePool();
    GenericObjectPool<RuntimeActivityTaskInfo>::CreatePool();
    CreateTasks();
    UpdateKillTask();
}

// The two login types get the login updater and all the others the plain additive one. The choice
// matters beyond the counting itself, as the count index takes in only tasks whose updater is
// CommonAdditiveTaskUpdater.
BaseRuntimeTaskUpdater& GameSystem_TaskSystem::GetRuntimeUpdaterByType(E_AllTaskType taskType, bool recordTogether) {
    (void)recordTogether;
    if (taskType == E_AllTaskType::DailyLogin || taskType == E_AllTaskType::CarnivalLoginDay)
        return LoginDaysTaskUpdater::Instance();
    return CommonAdditiveTaskUpdater::Instance();
}

// Takes a task from the pool and resets it, since a pooled object may carry values of its last
// use. It is listed in allTaskDic here, while the caller sets the config, calls TaskStart and adds
// it to the list of its kind.
template <class T>
std::shared_ptr<T> GameSystem_TaskSystem::CreateTaskInfo(const std::string& taskId, E_AllTaskType taskType,
                                                         int32_t targetProgress, bool autoLoadRecord,
                                                         bool recordTogether) {
    FoldPendingCounts();  // the lists change
    std::shared_ptr<T> task = GenericObjectPool<T>::CreatePool()->Get();
    task->TaskId = taskId;
    task->TaskType = taskType;
    task->m_currentProgress = 0;
    task->m_targetProgress = targetProgress;
    task->updater = &GetRuntimeUpdaterByType(taskType, recordTogether);
    task->rewarded = false;
    // Comes after id, type and target are set, because loading looks records up by them and clamps
    // to the target. The config is still null at this point, so no LoadRecord may depend on it.
    if (autoLoadRecord) task->LoadRecord();
    allTaskDic[taskType].push_back(task);
    countIndexStale_ = true;
    return task;
}

void GameSystem_TaskSystem::CreateTasks() {
    FoldPendingCounts();  // the lists change
    auto& tables = cfg::Tables::Instance();
    // A row whose id is already listed keeps its task and progress. After a reset, only the rows
    // that were taken out are built anew.
    for (const auto& row : tables.TblDailyTaskConfig().DataList()) {
        if (FindIn(dailyTaskInfos, row->Id)) continue;
        auto task = CreateTaskInfo<RuntimeDailyTaskInfo>(row->Id, row->CompleteConditions, row->ConditionValues,
                                                         true, false);
        task->config = row;
        task->TaskStart();
        dailyTaskInfos.push_back(task);
    }
    for (const auto& row : tables.TblActivityTaskConfig().DataList()) {
        if (FindIn(dailyActivityTaskInfos, row->Id)) continue;
        auto task = std::make_shared<RuntimeActivityTaskInfo>();
        task->TaskId = row->Id;
        task->config = row;
        task->TaskType = E_AllTaskType::ActivityAmount;
        task->m_targetProgress = row->Number;
        // The updater is chosen by item id, so these tasks follow an item's amount rather than an
        // added count. They are therefore not plain tasks for the count index and go into its
        // others list.
        task->updater = &ItemAmountUpdater::GetInstance(row->ItemId);
        task->TaskStart();
        task->LoadRecord();
        allTaskDic[E_AllTaskType::ActivityAmount].push_back(task);
        countIndexStale_ = true;
        dailyActivityTaskInfos.push_back(task);
    }
    CreatCarnivalTask();
    Update_TaskRedpoint();
    Update_CarnivalTaskRedPoint();
}

void GameSystem_TaskSystem::CreatCarnivalTask() {
    FoldPendingCounts();  // the lists change
    auto& tables = cfg::Tables::Instance();
    for (const auto& row : tables.TblCarnivalDailyTaskConfig().DataList()) {
        if (FindIn(carnivalDailyTaskInfos, row->Id)) continue;
        auto task = CreateTaskInfo<RuntimeCarnivalDailyTaskInfo>(row->Id, row->CompleteConditions,
                                                                 row->ConditionValues, true, true);
        // Only the additive updater is swapped for the shared one; a carnival login task keeps its
        // login updater. The swap comes after CreateTaskInfo has marked the index stale, so the
        // index is built with the final updater.
        if (task->updater == &CommonAdditiveTaskUpdater::Instance())
            task->updater = &SharedProgressTaskUpdater::Instance();
        task->config = row;
        task->TaskStart();
        carnivalDailyTaskInfos.push_back(task);
    }
    for (const auto& row : tables.TblCarnivalActivityTaskConfig().DataList()) {
        if (FindIn(carnivalActivityTaskInfos, row->Id)) continue;
        auto task = std::make_shared<RuntimeCarnivalActivityTaskInfo>();
        task->TaskId = row->Id;
        task->config = row;
        task->TaskType = E_AllTaskType::CarnivalActivityAmount;
        task->m_targetProgress = row->Number;
        task->updater = &ItemAmountUpdater::GetInstance(row->ItemId);
        task->TaskStart();
        task->LoadRecord();
        allTaskDic[E_AllTaskType::CarnivalActivityAmount].push_back(task);
        countIndexStale_ = true;
        carnivalActivityTaskInfos.push_back(task);
    }
}

// Takes the task out of allTaskDic, gives it back to its pool and deletes its stored record, so
// that a task built later with this id starts from nothing. The per-kind list is left alone: the
// caller erases the task there first. The result is true even when no task matched, and the record
// is removed in that case too.
bool GameSystem_TaskSystem::RemoveTaskInfoById(const std::string& taskId, E_AllTaskType allTaskType) {
    FoldPendingCounts();  // into the task while it is still listed
    countIndexStale_ = true;
    if (auto it = allTaskDic.find(allTaskType); it != allTaskDic.end()) {
        auto& list = it->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& task) { return task->TaskId == taskId; });
        if (found != list.end()) {
            // A copy of the pointer, so the object outlives its erasure from the list.
            std::shared_ptr<BaseRuntimeTaskInfo> task = *found;
            list.erase(found);
            // The index and the walk buffers hold raw pointers, so a dispatch further up the stack
            // may still reach this task. This reference keeps it alive until then.
            if (dispatchDepth_ > 0) removedWhileDispatching_.push_back(task);
            if (auto daily = std::dynamic_pointer_cast<RuntimeDailyTaskInfo>(task))
                GenericObjectPool<RuntimeDailyTaskInfo>::CreatePool()->Release(daily);
            else if (auto activity = std::dynamic_pointer_cast<RuntimeActivityTaskInfo>(task))
                GenericObjectPool<RuntimeActivityTaskInfo>::CreatePool()->Release(activity);
            else
                task->ReleaseToPool();
        }
    }
    if (TaskSaveData* save = SaveDataModule::TaskSave()) save->taskRecordDataDic.Remove(taskId);
    return true;
}

// Gives the unclamped count of the type, which can exceed the target of any single task; 0 without
// a save or before the first counted event.
int32_t GameSystem_TaskSystem::SharedProgress(E_AllTaskType taskType) {
    const TaskSaveData* save = SaveDataModule::TaskSave();
    const TaskRecordData* shared = save ? save->carnivalTaskRecordDataDic.Find(static_cast<int32_t>(taskType)) : nullptr;
    return shared ? shared->CurrentProgress : 0;
}

namespace {

// Adds an event's amount to the shared count of a carnival type (kept unclamped, within int).
void AddSharedCount(E_AllTaskType taskType, int32_t modifiedNum) {
    if (modifiedNum == 0) return;
    TaskSaveData* save = SaveDataModule::TaskSave();
    if (!save) return;
    const int32_t key = static_cast<int32_t>(taskType);
    TaskRecordData* record = save->carnivalTaskRecordDataDic.Find(key);
    // The entry is made on the first event of the type, then looked up again because the change
    // has to go into the stored copy, not into the local one.
    if (!record) {
        TaskRecordData fresh;
        fresh.TaskType = key;
        save->carnivalTaskRecordDataDic.TryAdd(key, fresh);
        record = save->carnivalTaskRecordDataDic.Find(key);
    }
    // Summed in 64 bits so the addition cannot overflow before the clamp. A count of 3 with an
    // amount of -5 ends at 0, and a count near the int limit stops there.
    const int64_t sum = static_cast<int64_t>(record->CurrentProgress) + modifiedNum;
    record->CurrentProgress = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
    SaveDataModule::dirty = true;  // stored with the frame's other changes
}

}  // namespace

// The index holds raw task pointers and pointers into the record's entries, so it counts as
// current only while all of these match: no list change, no new progress epoch, the same save
// object and the same version of its dictionary. Without a save there is no version to compare.
bool GameSystem_TaskSystem::CountIndexCurrent(const TaskSaveData* save) const {
    return !countIndexStale_ && countIndexEpoch_ == BaseRuntimeTaskInfo::ProgressEpoch() && save == countIndexSave_ &&
           (!save || save->taskRecordDataDic.Version() == countIndexVersion_);
}

// Sorts the tasks of each type into those a plain add can count and those needing their whole
// update, and works out how far the type can move before any plain task reaches its target. Must
// not run during a dispatch, because a dispatch walks these same vectors.
void GameSystem_TaskSystem::RebuildCountIndex() {
    FoldPendingCounts();  // through the index they were counted by
    for (CountedType& type : countIndex_) {
        // The capacity stays: a rebuild allocates nothing once the lists have grown.
        type.plain.clear();
        type.stored.clear();
        type.others.clear();
        type.shared = false;
        type.later = false;
        type.announces = false;
        type.headroom = std::numeric_limits<int64_t>::max();
    }
    // A plain task is active, not hidden, counted additively, and does at most an announcement
    // while its progress stays below the target. Anything else needs UpdateProgress for each
    // event.
    const auto plainCount = [](const BaseRuntimeTaskInfo& task) {
        return task.Active && !task.hideDetail && task.updater == &CommonAdditiveTaskUpdater::Instance() &&
               task.BetweenCrossings() != E_BetweenCrossings::Anything;
    };
    // First every entry written (one written now may move the others), then where each lies.
    for (const auto& [taskType, list] : allTaskDic)
        for (const auto& task : list)
            if (plainCount(*task)) task->RecordProgress();  // at its target: the entry holds the clamped count
    // Fetched after the writes above; the version stamped at the end must include them, or the
    // index would be out of date at once.
    const TaskSaveData* save = SaveDataModule::TaskSave();
    for (const auto& [taskType, list] : allTaskDic) {
        // The index is a vector addressed by the type's value, so a negative type cannot have a
        // place in it. Such types go through UpdateEveryTask.
        if (static_cast<int32_t>(taskType) < 0) continue;
        const auto at = static_cast<std::size_t>(taskType);
        if (countIndex_.size() <= at) countIndex_.resize(at + 1);
        // Taken after the resize, which can move the elements.
        CountedType& type = countIndex_[at];
        // Walked from the back like UpdateEveryTask, so within each of the two groups the newest
        // task is still updated first.
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            BaseRuntimeTaskInfo* task = it->get();
            type.shared = type.shared || (task->updater == &SharedProgressTaskUpdater::Instance() && task->Active);
            const int32_t progress = task->m_currentProgress.Raw();
            if (!plainCount(*task) || progress < 0) {
                type.others.push_back(task);
                continue;
            }
            // A plain task at its target goes into neither list: the index serves only positive
            // amounts, which cannot move it further. A zero or negative amount reaches it through
            // UpdateEveryTask.
            if (progress >= task->m_targetProgress) continue;
            // Points to the count inside the record's entry. With a save but no entry the task
            // needs its whole update; with no save at all it stays plain and the pointer is null,
            // hence the null checks where it is written.
            int32_t* stored = save ? task->StoredCount() : nullptr;
            if (save && !stored) {
                type.others.push_back(task);
                continue;
            }
            type.plain.push_back(task);
            type.stored.push_back(stored);
            // The headroom is the smallest distance to a target among the plain tasks. With tasks
            // at 7 of 10 and 4 of 20 it is min(3, 16) = 3.
            type.headroom = std::min<int64_t>(type.headroom, static_cast<int64_t>(task->m_targetProgress) - progress);
            type.announces = type.announces || task->BetweenCrossings() == E_BetweenCrossings::Announce;
        }
        // Held back only where every task the event reaches is counted by a plain add and
        // none of them is heard.
        type.later = !type.plain.empty() && type.others.empty() && !type.shared &&
                     std::none_of(type.plain.begin(), type.plain.end(),
                                  [](const BaseRuntimeTaskInfo* task) { return !task->onUpdateProgress.IsEmpty(); });
    }
    countIndexStale_ = false;
    countIndexEpoch_ = BaseRuntimeTaskInfo::ProgressEpoch();
    countIndexSave_ = save;
    countIndexVersion_ = save ? save->taskRecordDataDic.Version() : 0;
}

// Tries to hold an amount back as one addition per type, without touching a task. Returns false
// when the caller has to do the update itself. Amounts of zero or less and events raised inside a
// dispatch are not held back.
bool GameSystem_TaskSystem::CountLater(E_AllTaskType taskType, int32_t modifiedNum) {
    if (modifiedNum <= 0 || dispatchDepth_ > 0 || static_cast<int32_t>(taskType) < 0) return false;
    const TaskSaveData* save = SaveDataModule::TaskSaveUnfolded();
    if (!CountIndexCurrent(save)) {
        RebuildCountIndex();  // outside any dispatch, as the whole update would
        // Read again, because the rebuild writes progress and may have changed which record is
        // current or its version.
        save = SaveDataModule::TaskSaveUnfolded();
        if (!CountIndexCurrent(save)) return false;
    }
    const auto at = static_cast<std::size_t>(taskType);
    if (at >= countIndex_.size()) return false;
    CountedType& type = countIndex_[at];
    // A task that would reach its target takes the whole update now (its red point, its
    // announcement), and so does a change somebody hears.
    if (!type.later || type.pending + modifiedNum >= type.headroom) return false;
    if (type.announces && KorvoEventSystem::HandlerCount(E_CustomEvent::DailyTaskUpdateProgress) > 0) return false;
    // One system at a time may hold counts back, as the hook in TaskSaveData is a single one. The
    // former owner's counts are folded before the hook changes hands, otherwise nobody would fold
    // them through it.
    if (pendingOwner_ != this) {
        if (pendingOwner_) pendingOwner_->FoldPendingCounts();
        pendingOwner_ = this;
        TaskSaveData::foldPendingCounts = &FoldPendingOfOwner;
    }
    // A type enters the list with its first held amount only, so the fold handles it once.
    if (type.pending == 0) pendingTypes_.push_back(at);
    type.pending += modifiedNum;
    SaveDataModule::dirty = true;  // stored with the frame's other changes, folded in first
    return true;
}

// A static function, because the hook carries no object; pendingOwner_ tells it whose counts to
// fold.
void GameSystem_TaskSystem::FoldPendingOfOwner() {
    if (pendingOwner_) pendingOwner_->FoldPendingCounts();
}

// Applies the held amounts to the tasks and to their stored counts. Must run before the lists or
// the index change, since the amounts belong to the plain tasks as indexed. It needs no clamp, red
// point or event: CountLater held back nothing that would have called for one.
void GameSystem_TaskSystem::FoldPendingCounts() {
    if (pendingTypes_.empty()) return;
    // Ownership is given up before the work starts, so the hook is set only while counts are
    // waiting.
    if (pendingOwner_ == this) {
        pendingOwner_ = nullptr;
        TaskSaveData::foldPendingCounts = nullptr;
    }
    // The entries the index holds while the record is the one it was built on; a record
    // changed since gets the count where the task's entry is now, one read again none.
    TaskSaveData* save = SaveDataModule::TaskSaveUnfolded();
    const bool sameRecord = save && save == countIndexSave_;
    const bool inPlace = sameRecord && save->taskRecordDataDic.Version() == countIndexVersion_;
    for (const std::size_t at : pendingTypes_) {
        CountedType& type = countIndex_[at];
        const auto pending = static_cast<int32_t>(type.pending);  // below every headroom
        type.pending = 0;
        // The tasks move closer to their targets by the same amount, so the headroom stays exact
        // without a rebuild. For a task at 7 of 10 with 2 pending, progress becomes 9 and the
        // headroom goes from 3 to 1.
        type.headroom -= pending;
        for (std::size_t i = 0; i < type.plain.size(); ++i) {
            BaseRuntimeTaskInfo* task = type.plain[i];
            const int32_t progress = task->m_currentProgress.Raw() + pending;
            task->m_currentProgress.SetRaw(progress);
            if (inPlace) {
                if (int32_t* stored = type.stored[i]) *stored = progress;
            } else if (sameRecord) {
                // The stored pointers may dangle once the dictionary has changed, so the entry is
                // looked up by id. A task whose entry has gone gets its progress in memory only.
                if (TaskRecordData* entry = save->taskRecordDataDic.Find(task->TaskId)) entry->CurrentProgress = progress;
            }
        }
    }
    pendingTypes_.clear();
}

// The entry point for all counting. An amount that CountLater refuses is applied here at once: by
// the index when it is current and the amount is positive, otherwise task by task through
// UpdateEveryTask.
void GameSystem_TaskSystem::UpdateTaskProgressByTaskType(E_AllTaskType taskType, int32_t modifiedNum) {
    if (CountLater(taskType, modifiedNum)) return;
    FoldPendingCounts();  // what was held back comes first
    TaskSaveData* save = SaveDataModule::TaskSave();
    // The index is built again only outside any dispatch: a dispatch in progress walks it.
    if (dispatchDepth_ == 0 && !CountIndexCurrent(save)) RebuildCountIndex();
    // False when the index is out of date inside a nested dispatch, where it may not be rebuilt,
    // or when the type is negative.
    const bool indexed = CountIndexCurrent(save) && static_cast<int32_t>(taskType) >= 0;
    // A task removed meanwhile is kept alive until the outermost dispatch ends.
    ++dispatchDepth_;
    // A guard object, so the depth goes down on each of the returns below.
    struct Leave {
        GameSystem_TaskSystem& system;
        ~Leave() {
            if (--system.dispatchDepth_ == 0) system.removedWhileDispatching_.clear();
        }
    } leave{*this};
    if (modifiedNum <= 0 || !indexed) {
        UpdateEveryTask(taskType, modifiedNum);
        return;
    }
    const auto at = static_cast<std::size_t>(taskType);
    if (at >= countIndex_.size()) return;  // no task counts the type
    CountedType& type = countIndex_[at];
    // Added once per event and ahead of the tasks, not once per task, or a type with three tasks
    // would count each event three times.
    if (type.shared) AddSharedCount(taskType, modifiedNum);
    // A task below its target is counted by a plain add into its progress and its stored
    // count; only the change that reaches the target goes through the task's whole update
    // (clamp, red point), and the task leaves the index. A listener may change the record:
    // from then on each task writes its own entry.
    const bool heard = KorvoEventSystem::HandlerCount(E_CustomEvent::DailyTaskUpdateProgress) > 0;
    // The stored pointers are valid only while the record is the one the index was built on;
    // checked again after each call that can run other code.
    const auto inPlace = [&] {
        return save == countIndexSave_ && (!save || save->taskRecordDataDic.Version() == countIndexVersion_);
    };
    bool entriesInPlace = true;
    bool counted = false;
    const std::size_t plain = type.plain.size();
    for (std::size_t i = 0; i < plain; ++i) {
        BaseRuntimeTaskInfo* task = type.plain[i];
        // Widened to 64 bits so that a large amount cannot overflow before it is compared with the
        // target.
        const int64_t next = static_cast<int64_t>(task->m_currentProgress.Raw()) + modifiedNum;
        if (next >= task->m_targetProgress || !entriesInPlace) {
            // A task that reaches its target in the outermost dispatch, with nothing else
            // changed meanwhile, only leaves the index; anything else builds it again.
            const bool reaches = entriesInPlace && next >= task->m_targetProgress;
            const std::uint64_t epoch = BaseRuntimeTaskInfo::ProgressEpoch();
            task->UpdateProgress(modifiedNum);
            entriesInPlace = inPlace();
            // The epoch is compared because a change of progress elsewhere would make more of the
            // index wrong than this one task. In that case marking it stale is the answer, and the
            // next outermost dispatch rebuilds it.
            if (reaches && entriesInPlace && dispatchDepth_ == 1 && epoch == BaseRuntimeTaskInfo::ProgressEpoch() &&
                task->m_currentProgress.Raw() >= task->m_targetProgress)
                leaving_.push_back(i);
            else
                countIndexStale_ = true;
            continue;
        }
        task->m_currentProgress.SetRaw(static_cast<int32_t>(next));
        if (int32_t* stored = type.stored[i]) *stored = static_cast<int32_t>(next);
        counted = true;
        const bool announce = heard && task->BetweenCrossings() == E_BetweenCrossings::Announce;
        if (!announce && task->onUpdateProgress.IsEmpty()) continue;
        if (announce) KorvoEventSystem::Emit(E_CustomEvent::DailyTaskUpdateProgress, task->TaskId);
        // The callback can change the lists or the record. The loop can go on because the index is
        // not rebuilt at this depth and removed tasks are kept alive; only the stored pointers
        // need checking again.
        task->onUpdateProgress.Invoke();
        entriesInPlace = inPlace();
    }
    if (counted) SaveDataModule::dirty = true;  // stored with the frame's other changes
    if (!countIndexStale_ && leaving_.empty()) {
        // Kept exact by subtraction: with a headroom of 5 and an amount of 2, the nearest task is
        // now 3 away.
        type.headroom -= modifiedNum;  // every plain task moved on by the same amount
    } else if (!countIndexStale_) {
        LeaveIndex(type);
    }
    leaving_.clear();
    for (BaseRuntimeTaskInfo* task : type.others)
        task->UpdateProgress(modifiedNum);
}

// Compacts the two parallel vectors in one pass. Relies on leaving_ holding ascending positions:
// with tasks A, B, C, D and leaving_ {1}, the result is A, C, D. Entry i of stored must keep
// belonging to entry i of plain.
void GameSystem_TaskSystem::LeaveIndex(CountedType& type) {
    // The tasks at their target go, the others keep their order; the headroom is taken anew.
    std::size_t kept = 0;
    std::size_t next = 0;
    type.headroom = std::numeric_limits<int64_t>::max();
    for (std::size_t i = 0; i < type.plain.size(); ++i) {
        if (next < leaving_.size() && leaving_[next] == i) {
            ++next;
            continue;
        }
        BaseRuntimeTaskInfo* task = type.plain[i];
        type.plain[kept] = task;
        type.stored[kept] = type.stored[i];
        ++kept;
        type.headroom = std::min<int64_t>(type.headroom,
                                          static_cast<int64_t>(task->m_targetProgress) - task->m_currentProgress.Raw());
    }
    type.plain.resize(kept);
    type.stored.resize(kept);
    // With no plain task left there is nothing to count later. A type that was not held back
    // before does not become so here; that takes a rebuild.
    type.later = type.later && kept > 0;
}

// The path without the index: each task listed under the type gets its whole update, newest first.
// It also serves amounts of zero or less, for which tasks already at their target have to be
// reached.
void GameSystem_TaskSystem::UpdateEveryTask(E_AllTaskType taskType, int32_t modifiedNum) {
    auto it = allTaskDic.find(taskType);
    if (it == allTaskDic.end()) return;
    // Walked on a copy, as a progress callback may change the lists: one reused buffer per
    // depth of nested dispatch, so an event allocates nothing once the buffers have grown.
    if (dispatchBuffers_.size() < dispatchDepth_) dispatchBuffers_.resize(dispatchDepth_);
    std::vector<BaseRuntimeTaskInfo*>& tasks = dispatchBuffers_[dispatchDepth_ - 1];
    tasks.clear();
    for (const auto& task : it->second)
        tasks.push_back(task.get());
    const bool shared = std::any_of(tasks.begin(), tasks.end(), [](const BaseRuntimeTaskInfo* task) {
        return task->updater == &SharedProgressTaskUpdater::Instance() && task->Active;
    });
    if (shared) AddSharedCount(taskType, modifiedNum);
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task)
        (*task)->UpdateProgress(modifiedNum);
}

// Moves the kills gathered during a battle into the tasks in one update per type, instead of one
// per unit. With 12 kills of which one was a boss, the two kill types get 12 and the boss type
// gets 1.
void GameSystem_TaskSystem::UpdateKillTask() {
    TaskSaveData* save = SaveDataModule::TaskSave();
    if (!save) return;
    if (save->KillMonster > 0) {
        const int32_t kills = save->KillMonster;
        // Set to zero before the update, so that a listener leading back here cannot count the
        // same kills twice.
        save->KillMonster = 0;
        UpdateTaskProgressByTaskType(E_AllTaskType::KillMonster, kills);
        UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalKillMonster, kills);
    }
    if (save->KillBoss > 0) {
        const int32_t bosses = save->KillBoss;
        save->KillBoss = 0;
        UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalKillBoss, bosses);
    }
    save->SaveData();
}

// Gives 0 without a game save, which then opens no tab in Update_CarnivalTaskRedPoint.
int32_t GameSystem_TaskSystem::CarnivalDay() {
    const GameSaveData* game = SaveDataModule::GameSave();
    return game ? game->GetLoginDayPhysical() : 0;
}

void GameSystem_TaskSystem::Update_TaskRedpoint() {
    for (const auto& task : dailyTaskInfos)
        SetRedPoint(E_RedPoint::Task_Root, E_RedPoint::Task_Daily_List, GameSystem_RedPoint::ChildKeyOf(task->TaskId),
                    task->TaskState() == E_TaskState::Complete);
    for (const auto& task : dailyActivityTaskInfos)
        SetRedPoint(E_RedPoint::Task_Root, E_RedPoint::Task_Activity_Reward_List,
                    GameSystem_RedPoint::ChildKeyOf(task->TaskId), task->TaskState() == E_TaskState::Complete);
}

void GameSystem_TaskSystem::Update_CarnivalTaskRedPoint() {
    const int32_t day = CarnivalDay();
    constexpr E_RedPoint root = E_RedPoint::Carnival_Task_Root;
    for (const auto& task : carnivalDailyTaskInfos) {
        // Here RefreshDays is the carnival day a task belongs to. The break relies on the list,
        // filled in table order, being ascending by that day: a later day placed early would cut
        // off the tasks behind it.
        if (task->RefreshDays() > day) break;
        SetRedPoint(root, E_RedPoint::Carnival_Task_Daily_List, GameSystem_RedPoint::ChildKeyOf(task->TaskId),
                    task->TaskState() == E_TaskState::Complete);
    }
    for (const auto& task : carnivalActivityTaskInfos)
        SetRedPoint(root, E_RedPoint::Carnival_Activity_Reward_List, GameSystem_RedPoint::ChildKeyOf(task->TaskId),
                    task->TaskState() == E_TaskState::Complete);
    // Tabs count from 0 and days from 1. On day 3 the tabs 0, 1 and 2 are set from the tasks of
    // days 1, 2 and 3; the tabs of later days are not touched.
    for (int32_t tab = 0; tab < kCarnivalDays && tab < day; ++tab) {
        const bool claimable = std::any_of(carnivalDailyTaskInfos.begin(), carnivalDailyTaskInfos.end(),
                                           [tab](const auto& task) {
                                               return task->RefreshDays() == tab + 1 &&
                                                      task->TaskState() == E_TaskState::Complete;
                                           });
        SetRedPoint(root, E_RedPoint::Carnival_Task_Tab_List, tab, claimable);
    }
}

// Searches the four lists in this order, so the earlier kind wins if two share an id. The pointer
// is borrowed from the lists: it must not be kept across a reset, which returns tasks to the pool.
BaseRuntimeTaskInfo* GameSystem_TaskSystem::Find(const std::string& taskId) const {
    if (auto task = FindIn(dailyTaskInfos, taskId)) return task.get();
    if (auto task = FindIn(dailyActivityTaskInfos, taskId)) return task.get();
    if (auto task = FindIn(carnivalDailyTaskInfos, taskId)) return task.get();
    if (auto task = FindIn(carnivalActivityTaskInfos, taskId)) return task.get();
    return nullptr;
}

// Removes the daily and activity tasks whose refresh period has ended and lets CreateTasks build
// them again. Carnival tasks are not reset here. Without both saves it does nothing.
void GameSystem_TaskSystem::OnNewDayReset() {
    TaskSaveData* save = SaveDataModule::TaskSave();
    GameSaveData* game = SaveDataModule::GameSave();
    if (!save || !game) return;
    DataStrategySaveBatch batch;  // the reset reaches the device as one write
    const auto today = static_cast<int32_t>(TimeUtil::GetCurrentTime(ETimeUnit::DAYS));
    // A negative start day means none has been set yet; the first run makes today the day from
    // which all periods are counted.
    if (save->taskStartDay < 0) save->taskStartDay = today;
    // A clock set back before the start day gives 0 and not a negative number of days.
    const int32_t n = std::max(today - save->taskStartDay, 0);
    // A row is due when its period has moved past the period of its last reset.
    auto due = [&](const std::string& id, int32_t days) {
        // With a start on day 100, RefreshDays of 7 and today 115, n is 15 and the period 2; a
        // stored period of 1 makes the row due, and 2 is stored. On day 106 the period is still 0,
        // so nothing is due. Several missed periods bring one reset, and the max keeps a
        // configured 0 from dividing by zero.
        const int32_t period = n / std::max(days, 1);
        if (period <= save->resetPeriods.GetValueOrDefault(id, 0)) return false;
        // Removed first because TryAdd does not replace an existing value.
        save->resetPeriods.Remove(id);
        save->resetPeriods.TryAdd(id, period);
        return true;
    };
    auto& tables = cfg::Tables::Instance();
    for (const auto& row : tables.TblDailyTaskConfig().DataList()) {
        if (!due(row->Id, row->RefreshDays)) continue;
        // Out of the family list first: the pool clears the object's id.
        EraseFrom(dailyTaskInfos, row->Id);
        RemoveTaskInfoById(row->Id, row->CompleteConditions);
    }
    for (const auto& row : tables.TblActivityTaskConfig().DataList()) {
        if (!due(row->Id, row->RefreshDays)) continue;
        // The task's progress follows this item, so the item is emptied before the task is built
        // again; otherwise the new period would start with the old amount.
        game->ClearCurrency(row->ItemId, 0);
        EraseFrom(dailyActivityTaskInfos, row->Id);
        RemoveTaskInfoById(row->Id, E_AllTaskType::ActivityAmount);
    }
    CreateTasks();
    // A new login day for the login tasks that were not rebuilt.
    UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalLoginDay, 1);
    // Sent after the rebuild, so listeners that look tasks up get the new objects.
    KorvoEventSystem::Emit(E_CustomEvent::TaskRefresh);
    SaveRecordNow(game);
    save->SaveData();
}

// ---- events ----

void GameSystem_TaskSystem::OnUnitDead(UnitActor* unit) {
    if (!unit || unit->deathReson == E_PropertyChangeReason::RemoveByLevel || unit->Player() == Korvo::E_Player::P1)
        return;
    TaskSaveData* save = SaveDataModule::TaskSave();
    if (!save) return;
    save->KillMonster += 1;
    // A boss counts in both fields, as a kill and as a boss.
    if ((unit->Tags() & cfg::E_TagType::Boss) != cfg::E_TagType::None) save->KillBoss += 1;
}

void GameSystem_TaskSystem::OnLevelStart(int32_t level) {
    (void)level;
    UpdateTaskProgressByTaskType(E_AllTaskType::EnterBattle, 1);
}

void GameSystem_TaskSystem::OnLevelQuit(int32_t level) {
    (void)level;
    UpdateKillTask();
}

// The kills count whether the level was won or lost; finishing a level counts only when won.
void GameSystem_TaskSystem::OnLevelSettlement(SettlementInfo info) {
    UpdateKillTask();
    if (info.winOrLose) UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalLevelFinish, 1);
}

// A golden item counts for neither the daily nor the carnival task.
void GameSystem_TaskSystem::OnBuyShopItem(ShopItemData* item) {
    if (!item || item->isGolden) return;
    UpdateTaskProgressByTaskType(E_AllTaskType::BuyShop, 1);
    UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalDailyShopBuy, 1);
}

// Each event counts as one opening, whatever its count, and only for the SuperGearBox shop.
void GameSystem_TaskSystem::OnOpenShopBox(cfg::E_ShopType type, int32_t count) {
    (void)count;
    if (type != cfg::E_ShopType::SuperGearBox) return;
    UpdateTaskProgressByTaskType(E_AllTaskType::OpenTowerBox, 1);
    UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalBoxShopBuy, 1);
}

namespace {

// The id is resolved through the currency table, as a resource names a row and not a currency
// kind. An id without a row matches no kind.
bool IsCurrencyOfType(const ResSave& res, cfg::E_Currency type) {
    if (res.type != cfg::E_ResType::Currency) return false;
    const auto row = cfg::Tables::Instance().TblCurrency().GetById(res.id);
    return row && row->Type == type;
}

}  // namespace

// Counts the amount of coins gained, not the number of gains: 50 coins add 50.
void GameSystem_TaskSystem::OnAddCurrency(ResSave res, int32_t count) {
    if (IsCurrencyOfType(res, cfg::E_Currency::Coin)) UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalGetCoin, count);
}

void GameSystem_TaskSystem::OnReduceCurrency(ResSave res, int32_t count) {
    if (IsCurrencyOfType(res, cfg::E_Currency::Diamond))
        UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalUseDiamond, count);
}

// Of the resources obtained through ads, only Power counts here.
void GameSystem_TaskSystem::OnAdsGetResource(cfg::E_Currency currency) {
    if (currency == cfg::E_Currency::Power) UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalBuyPower, 1);
}

void GameSystem_TaskSystem::OnGearLevelUp(ResSave res) {
    (void)res;
    UpdateTaskProgressByTaskType(E_AllTaskType::GearUp, 1);
    UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalGearUP, 1);
}

void GameSystem_TaskSystem::OnAdShowSuccess(bool success) {
    if (!success) return;
    UpdateTaskProgressByTaskType(E_AllTaskType::WatchAd, 1);
    UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalWatchAd, 1);
}

// Reached from within a claim. The activity tasks sit in the index's others list, so their
// ItemAmountUpdater runs on each claim and nothing is held back.
void GameSystem_TaskSystem::OnDailyTaskRewarded(std::string taskId) {
    (void)taskId;
    UpdateTaskProgressByTaskType(E_AllTaskType::ActivityAmount, 1);
    UpdateTaskProgressByTaskType(E_AllTaskType::CarnivalActivityAmount, 1);
}
