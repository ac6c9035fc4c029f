#pragma once
// The runtime task and the rules that compute its progress.
//
// BaseRuntimeTaskInfo: one task of a table row: its id, condition type, progress and target,
// claim flag, progress listeners and updater. Progress is kept within the target: a change is
// clamped before anything is stored or shown, and a stored count above the target (records
// of older builds) reads as complete. A task given back to its pool forgets everything
// (listeners, row, progress, claim), so a reused object starts clean.
//
// Updaters: CommonAdditiveTaskUpdater adds the event's amount and records it (stored with the
// frame's other changes at the save module's next update);
// LoginDaysTaskUpdater reads the game record's total login days; ItemAmountUpdater reads the
// player's amount of one currency; SharedProgressTaskUpdater reads a count that several
// tasks share (the carnival daily tasks of one type: the task system advances that count
// once per event, unclamped, and each task shows and claims its own clamped view);
// AutoFinishTaskUpdater sets the target.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ResSave.h"
#include "config/gen/Tables.h"
#include "framework/foundation/pools/IPoolObject.h"
#include "game/core/TaskSaveData.h"
#include "lang/Delegate.h"

enum class E_TaskState : int32_t { Complete = 0, Uncomplete = 1, Rewarded = 2 };

// What a kind's OnUpdateProgress does for a change that leaves the task on the same side of
// its target: anything (it runs for every change), only announcing the change
// (DailyTaskUpdateProgress with the task's id), or nothing.
enum class E_BetweenCrossings : int32_t { Anything = 0, Announce = 1, Nothing = 2 };

class BaseRuntimeTaskInfo;

// A task's progress. The task system may hold counts back (TaskSaveData::foldPendingCounts):
// reading the value, or setting it, folds them in first, so whoever reads sees every event
// counted. Raw() is the value as it stands, for the task system's own counting.
class TaskProgressValue {
public:
    TaskProgressValue() = default;
    TaskProgressValue(const TaskProgressValue& other) : value_(other) {}
    TaskProgressValue& operator=(const TaskProgressValue& other) { return *this = static_cast<int32_t>(other); }
    TaskProgressValue& operator=(int32_t value) {
        TaskSaveData::FoldPendingCounts();
        value_ = value;
        return *this;
    }
    operator int32_t() const {
        TaskSaveData::FoldPendingCounts();
        return value_;
    }
    int32_t Raw() const { return value_; }
    void SetRaw(int32_t value) { value_ = value; }

private:
    int32_t value_ = 0;
};

class BaseRuntimeTaskUpdater {
public:
    virtual ~BaseRuntimeTaskUpdater() = default;
    virtual void UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) = 0;
};

template <class T>
class BaseRuntimeTaskUpdaterSingleton : public BaseRuntimeTaskUpdater {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

template <class T, class TEnum>
class BaseRuntimeTaskUpdaterMultiEnum : public BaseRuntimeTaskUpdater {
public:
    int32_t Id = 0;
    static T& GetInstance(int32_t id) {
        static std::map<int32_t, std::unique_ptr<T>> instances;
        auto& slot = instances[id];
        if (!slot) {
            slot = std::make_unique<T>();
            slot->Id = id;
        }
        return *slot;
    }
};

class CommonAdditiveTaskUpdater : public BaseRuntimeTaskUpdaterSingleton<CommonAdditiveTaskUpdater> {
public:
    void UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) override;
};

class LoginDaysTaskUpdater : public BaseRuntimeTaskUpdaterSingleton<LoginDaysTaskUpdater> {
public:
    void UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) override;
};

class ItemAmountUpdater : public BaseRuntimeTaskUpdaterMultiEnum<ItemAmountUpdater, cfg::E_ResType> {
public:
    void UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) override;
};

class SharedProgressTaskUpdater : public BaseRuntimeTaskUpdaterSingleton<SharedProgressTaskUpdater> {
public:
    void UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) override;
};

class AutoFinishTaskUpdater : public BaseRuntimeTaskUpdaterSingleton<AutoFinishTaskUpdater> {
public:
    void UpdateProgress(BaseRuntimeTaskInfo& info, int32_t num) override;
};

class BaseRuntimeTaskInfo : public KorvoCommon::IPoolObject {
public:
    std::string TaskId;
    bool hideDetail = false;
    TaskProgressValue m_currentProgress;
    int32_t m_targetProgress = 0;
    bool rewarded = false;
    lang::Event<> onUpdateProgress;
    cfg::E_AllTaskType TaskType{};
    bool Active = true;
    BaseRuntimeTaskUpdater* updater = nullptr;

    ~BaseRuntimeTaskInfo() override = default;

    int32_t CurrentProgress() const;
    void SetCurrentProgress(int32_t value) {
        m_currentProgress = value;
        Touch();
    }
    int32_t TargetProgress() const { return hideDetail ? 1 : m_targetProgress; }
    void SetTargetProgress(int32_t value) {
        Touch();
        m_targetProgress = value;
    }
    E_TaskState TaskState() const;

    void GetFromPool() override {}
    // Back in the pool: nothing of the task it was stays.
    void ReleaseToPool() override { Clear(); }
    void CreateByPool() override {}
    void DisposeByPool() override {}

    // Writes the task's progress and claim into the "TaskData" record and stores it now.
    virtual void Record();
    // The same for a change of progress alone: the record is stored by the save module's next
    // update, with every other change of the frame.
    void RecordProgress();
    virtual void LoadRecord();
    virtual void RemoveRecord();
    virtual void OnTaskInit() {}
    virtual void OnTaskFinish() {}
    virtual void OnTaskRewarded() = 0;
    virtual void OnUpdateProgress() = 0;
    virtual E_BetweenCrossings BetweenCrossings() const { return E_BetweenCrossings::Anything; }
    virtual TaskRecordData GetTaskRecord() { return {}; }

    // The row's values the pages show.
    virtual const std::vector<ResSave>& Rewards() const = 0;
    virtual int32_t RefreshDays() const { return 0; }
    virtual std::string Description() const { return {}; }
    virtual bool AdsFinish() const { return false; }

    // Runs the updater; a change is clamped to the target and, when the event counted
    // (modifiedNum > 0), announced.
    void UpdateProgress(int32_t modifiedNum);
    // Claims once: the kind's grant, then the stored claim.
    void GetReward();
    void TaskStart();
    void TaskFinish() { OnTaskFinish(); }
    // A listener added or removed moves the epoch on: the task system counts a task whose
    // changes are heard at once.
    void AddListener(const lang::Action<>& listener) {
        Touch();
        onUpdateProgress.Add(listener);
    }
    void RemoveListener(const lang::Action<>& listener) {
        Touch();
        onUpdateProgress.Remove(listener);
    }

    // The task's entry of the "TaskData" record, written now with its progress and claim:
    // where the stored count lies (null without a record). It stays there while the entries
    // table keeps its version.
    int32_t* StoredCount() {
        const TaskSaveData* save = WriteRecord();
        return save ? &entry_->CurrentProgress : nullptr;
    }

    // Moves on whenever a task's progress, target, record or listeners may have changed other
    // than by counting (loaded, recorded, set, reset, given back to its pool): the task
    // system's index of the tasks an event can still advance is then built again. The counts
    // held back are folded in first.
    static std::uint64_t ProgressEpoch() { return progressEpoch_; }

protected:
    virtual void Clear();
    static void Touch() {
        TaskSaveData::FoldPendingCounts();
        ++progressEpoch_;
    }
    // The task's entry of the record, written in memory; the record, or null without one.
    TaskSaveData* WriteRecord();
    // In OnUpdateProgress: the change moved the progress across the target (complete or not).
    bool StateChanged() const { return stateChanged_; }

private:
    void ForgetWritten();

    // What this task last wrote into its entry (false: unknown, the entry is written again),
    // and where: the entry of that table as it was at that version.
    const lang::Dictionary<std::string, TaskRecordData>* entryTable_ = nullptr;
    std::int32_t entryVersion_ = 0;
    TaskRecordData* entry_ = nullptr;
    bool written_ = false;
    int32_t writtenProgress_ = 0;
    bool writtenRewarded_ = false;
    bool stateChanged_ = false;
    inline static std::uint64_t progressEpoch_ = 0;

protected:
    // Keeps the progress within [0, target].
    void ClampProgress();
};
