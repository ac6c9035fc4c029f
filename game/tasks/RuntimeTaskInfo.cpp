/*
 * Changes a task's progress through its updater, claims its reward once and keeps both in the task
 * record. Events come in through UpdateProgress: the updater sets the new value, the value is
 * clamped to the target, and only then do the kind's hook and the listeners hear of it. A task
 * remembers which record entry it wrote last and at which table version, so a repeated write can
 * skip the lookup or the whole write. Loading, removing and clearing call Touch first, which folds
 * in held-back counts while the old state still stands.
 */
#include "game/tasks/RuntimeTaskInfo.h"

#include <algorithm>

#include "framework/runtime/DataStrategy.h"
#include "game/core/SaveDataModule.h"

namespace {

TaskRecordData* RecordOf(const std::string& taskId) {
    TaskSaveData* save = SaveDataModule::TaskSave();
    return save ? save->taskRecordDataDic.Find(taskId) : nullptr;
}

}  // namespace

// ---- updaters ----

void CommonAdditiveTaskUpdater::UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) {
    // Summed in 64 bits so a large amount cannot overflow before the clamp: at 4 of 5, an event of
    // 3 gives 7 and is kept as 5. The std::max stops the upper bound from falling below 0, which
    // std::clamp requires.
    const int64_t sum = static_cast<int64_t>(info.CurrentProgress()) + num;
    info.m_currentProgress = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::max(info.m_targetProgress, 0)));
    info.RecordProgress();
}

void LoginDaysTaskUpdater::UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) {
    (void)num;
    if (const GameSaveData* game = SaveDataModule::GameSave()) info.m_currentProgress = game->totalLoginDay;
}

void ItemAmountUpdater::UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) {
    (void)num;
    if (const GameSaveData* game = SaveDataModule::GameSave()) info.m_currentProgress = game->GetCurrency(Id, 0).count;
}

void SharedProgressTaskUpdater::UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) {
    (void)num;
    // UpdateProgress clamps this value afterwards for the task at hand: a shared count of 12
    // becomes 5 for a target of 5 and stays 12 for a target of 20.
    const TaskSaveData* save = SaveDataModule::TaskSave();
    const TaskRecordData* shared =
        save ? save->carnivalTaskRecordDataDic.Find(static_cast<int32_t>(info.TaskType)) : nullptr;
    info.m_currentProgress = shared ? shared->CurrentProgress : 0;
}

void AutoFinishTaskUpdater::UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) {
    (void)num;
    info.m_currentProgress = info.TargetProgress();
}

// ---- the runtime task ----

int32_t BaseRuntimeTaskInfo::CurrentProgress() const {
    // With hidden detail a task is a single step: 7 of 10 reads as 0 of 1, and 10 of 10 as 1 of 1.
    if (hideDetail) return m_currentProgress >= m_targetProgress ? 1 : 0;
    return m_currentProgress;
}

E_TaskState BaseRuntimeTaskInfo::TaskState() const {
    if (rewarded) return E_TaskState::Rewarded;
    return CurrentProgress() < TargetProgress() ? E_TaskState::Uncomplete : E_TaskState::Complete;
}

void BaseRuntimeTaskInfo::ClampProgress() {
    m_currentProgress = std::clamp(static_cast<int32_t>(m_currentProgress), 0, std::max(m_targetProgress, 0));
}

void BaseRuntimeTaskInfo::UpdateProgress(int32_t modifiedNum) {
    if (!Active || !updater) return;
    const int32_t before = CurrentProgress();
    updater->UpdateProgress(*this, modifiedNum);
    ClampProgress();
    if (CurrentProgress() == before) return;
    // A call with 0, as from TaskStart, or a decrease changes the value silently: neither hook nor
    // listeners run, and stateChanged_ keeps its old value.
    if (modifiedNum <= 0) return;
    stateChanged_ = (before < TargetProgress()) != (CurrentProgress() < TargetProgress());
    OnUpdateProgress();
    onUpdateProgress.Invoke();
}

void BaseRuntimeTaskInfo::GetReward() {
    if (rewarded) return;
    // The grant and the claim reach the device together.
    DataStrategySaveBatch batch;
    // Set before the grant, so a second call made while OnTaskRewarded runs returns at the check
    // above.
    rewarded = true;
    OnTaskRewarded();
    Record();
}

void BaseRuntimeTaskInfo::TaskStart() {
    OnTaskInit();
    UpdateProgress(0);
}

void BaseRuntimeTaskInfo::Record() {
    Touch();
    if (TaskSaveData* save = WriteRecord()) save->SaveData();
}

void BaseRuntimeTaskInfo::RecordProgress() {
    // The entry this task wrote last holds these values and the table has not changed since:
    // nothing to write.
    const TaskSaveData* save = SaveDataModule::TaskSave();
    if (written_ && save && entryTable_ == &save->taskRecordDataDic &&
        entryVersion_ == save->taskRecordDataDic.Version() && writtenProgress_ == CurrentProgress() &&
        writtenRewarded_ == rewarded)
        return;
    // Any number of events in one frame cost the record one save, at the save module's update.
    if (WriteRecord()) SaveDataModule::dirty = true;
}

TaskSaveData* BaseRuntimeTaskInfo::WriteRecord() {
    TaskSaveData* save = SaveDataModule::TaskSave();
    if (!save) return nullptr;
    auto& entries = save->taskRecordDataDic;
    // The entry found last time stays where it was while the table has not changed.
    TaskRecordData* record =
        entryTable_ == &entries && entryVersion_ == entries.Version() ? entry_ : entries.Find(TaskId);
    if (!record) {
        TaskRecordData fresh = GetTaskRecord();
        fresh.TaskId = TaskId;
        entries.TryAdd(TaskId, fresh);
        record = entries.Find(TaskId);
    }
    record->CurrentProgress = CurrentProgress();
    record->rewarded = rewarded;
    entryTable_ = &entries;
    // Read after a possible insert, so that entry_ is paired with the table as it stands now.
    entryVersion_ = entries.Version();
    entry_ = record;
    written_ = true;
    writtenProgress_ = CurrentProgress();
    writtenRewarded_ = rewarded;
    return save;
}

void BaseRuntimeTaskInfo::ForgetWritten() {
    written_ = false;
    entryTable_ = nullptr;
    entry_ = nullptr;
}

void BaseRuntimeTaskInfo::LoadRecord() {
    // Comes before the lookup, so counts still held back are in the entry about to be read.
    Touch();
    ForgetWritten();  // the entry may hold what another build or a reset wrote
    if (const TaskRecordData* record = RecordOf(TaskId)) {
        m_currentProgress = record->CurrentProgress;
        rewarded = record->rewarded;
        // A count stored above the target (older builds) is complete, not corrupt.
        ClampProgress();
    }
}

void BaseRuntimeTaskInfo::RemoveRecord() {
    // Held-back counts are folded in before the entry is removed, not after.
    Touch();
    ForgetWritten();
    if (TaskSaveData* save = SaveDataModule::TaskSave()) save->taskRecordDataDic.Remove(TaskId);
}

void BaseRuntimeTaskInfo::Clear() {
    Touch();
    TaskId.clear();
    hideDetail = false;
    m_currentProgress = 0;
    m_targetProgress = 0;
    rewarded = false;
    onUpdateProgress.Clear();
    TaskType = {};
    Active = true;
    updater = nullptr;
    ForgetWritten();
    stateChanged_ = false;
}
