#pragma once
// GameSystem_TaskSystem: the sub-system of the player's tasks in four families: daily and
// weekly tasks, the activity chests of the daily page, the seven-day carnival tasks and the
// carnival chests. It builds one runtime task per table row once the game data is loaded,
// advances every task of a condition type on the game events below, stores progress and
// claims in the "TaskData" record, grants a claimed task's rewards through the get-resources
// page and keeps the task red points in step.
//
// Events: a level's start (EnterBattle); kills and boss kills are counted in the record during
// a level (enemies only, not the player's own side, not units removed by the level) and applied
// on the level's settlement or quit; a won level (CarnivalLevelFinish); a daily-shop purchase
// (the gold shop excluded); a super gear box; coins gained, diamonds spent; power bought by an
// advert; a gear level-up; a watched advert (a failed one counts nothing); a claimed daily
// task (both activity bars re-read their points).
//
// Dispatch: an event reaches only the tasks of its condition type, through an index built
// from the task lists (again whenever a list changes or a task's progress or listeners are
// set other than by counting). A task of the additive updater at its target is left out of
// it (an increase cannot change it); one below its target is advanced by a plain add that
// writes its record entry, and only the change that reaches the target runs the task's whole
// update (clamp, red point). A decrease, or a nested event while the index is stale, walks
// every task of the type as before.
//
// Counts held back: where nothing would see a change at once (every task the event reaches
// is counted by a plain add, none is heard, none would reach its target), the event only adds
// to its type's pending count. The pending counts are folded into the tasks and their record
// entries before anything reads a task's progress or the task record, or saves it
// (TaskSaveData::foldPendingCounts), before a list, a task or the index changes, and before
// any event that takes the whole update; an event that would take a task to its target folds
// first and runs that update at once, as before.
//
// The carnival daily tasks of one condition type share one stored count: it is advanced once
// per event and kept unclamped, and each task shows and claims its own target's share of it.
//
// Resets (OnNewDayReset): the days are counted from the record's taskStartDay (the first reset
// sets it: n = 0, nothing resets). A row of interval d belongs to period n / d; it resets when
// that period has moved past the period of its last reset, so a reset day spent with the game
// closed resets on the next day the game runs. Daily, weekly and activity rows follow the same
// rule; an activity row's reset also zeroes its points currency. Carnival tasks never reset.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseSubSystem.h"
#include "game/core/GameSaveData.h"
#include "game/tasks/RuntimeTaskInfo.h"

class UnitActor;
struct SettlementInfo;
struct ShopItemData;

class GameSystem_TaskSystem : public BaseSubSystem<GameSystem_TaskSystem> {
public:
    class RuntimeDailyTaskInfo : public BaseRuntimeTaskInfo {
    public:
        std::shared_ptr<const cfg::DailyTaskConfig> config;
        void OnTaskRewarded() override;
        void OnUpdateProgress() override;
        E_BetweenCrossings BetweenCrossings() const override { return E_BetweenCrossings::Announce; }
        const std::vector<ResSave>& Rewards() const override;
        int32_t RefreshDays() const override { return config ? config->RefreshDays : 0; }
        std::string Description() const override { return config ? config->Description : std::string(); }
        bool AdsFinish() const override { return config && config->AdsFinish; }

    protected:
        void Clear() override {
            BaseRuntimeTaskInfo::Clear();
            config.reset();
        }
    };

    class RuntimeActivityTaskInfo : public BaseRuntimeTaskInfo {
    public:
        std::shared_ptr<const cfg::ActivityTaskConfig> config;
        void OnTaskRewarded() override;
        void OnUpdateProgress() override;
        E_BetweenCrossings BetweenCrossings() const override { return E_BetweenCrossings::Nothing; }
        const std::vector<ResSave>& Rewards() const override;
        int32_t RefreshDays() const override { return config ? config->RefreshDays : 0; }

    protected:
        void Clear() override {
            BaseRuntimeTaskInfo::Clear();
            config.reset();
        }
    };

    class RuntimeCarnivalDailyTaskInfo : public BaseRuntimeTaskInfo {
    public:
        std::shared_ptr<const cfg::tbl::CarnivalDailyTaskConfig> config;
        void Record() override;
        void LoadRecord() override;
        void OnTaskRewarded() override;
        void OnUpdateProgress() override;
        const std::vector<ResSave>& Rewards() const override;
        int32_t RefreshDays() const override { return config ? config->RefreshDays : 0; }
        std::string Description() const override { return config ? config->Description : std::string(); }
        bool AdsFinish() const override { return config && config->AdsFinish; }

    protected:
        void Clear() override {
            BaseRuntimeTaskInfo::Clear();
            config.reset();
        }
    };

    class RuntimeCarnivalActivityTaskInfo : public BaseRuntimeTaskInfo {
    public:
        std::shared_ptr<const cfg::tbl::CarnivalActivityTaskConfig> config;
        void OnTaskRewarded() override;
        void OnUpdateProgress() override;
        const std::vector<ResSave>& Rewards() const override;

    protected:
        void Clear() override {
            BaseRuntimeTaskInfo::Clear();
            config.reset();
        }
    };

    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    static constexpr int32_t kCarnivalDays = 7;

    GameSystem_TaskSystem() = default;
    ~GameSystem_TaskSystem() override;

    void InitSystem() override;
    void ReleaseSystem() override;
    void OnDataTableLoaded() override {}
    void OnNewDayReset() override;
    bool Enabled() const { return true; }

    void GameDataLoaded();
    void CreateTasks();
    void CreatCarnivalTask();
    bool RemoveTaskInfoById(const std::string& taskId, cfg::E_AllTaskType allTaskType);
    void UpdateTaskProgressByTaskType(cfg::E_AllTaskType taskType, int32_t modifiedNum);
    void UpdateKillTask();
    void Update_TaskRedpoint();
    void Update_CarnivalTaskRedPoint();
    static BaseRuntimeTaskUpdater& GetRuntimeUpdaterByType(cfg::E_AllTaskType taskType, bool recordTogether);
    // Writes the counts held back into the tasks and their record entries (nothing when none
    // wait).
    void FoldPendingCounts();

    // The carnival day (1 on the registration day).
    static int32_t CarnivalDay();
    // The shared count of the carnival daily tasks of a type (0 without a record).
    static int32_t SharedProgress(cfg::E_AllTaskType taskType);

    const List<RuntimeDailyTaskInfo>& DailyTasks() const { return dailyTaskInfos; }
    const List<RuntimeActivityTaskInfo>& ActivityTasks() const { return dailyActivityTaskInfos; }
    const List<RuntimeCarnivalDailyTaskInfo>& CarnivalDailyTasks() const { return carnivalDailyTaskInfos; }
    const List<RuntimeCarnivalActivityTaskInfo>& CarnivalActivityTasks() const { return carnivalActivityTaskInfos; }
    // The first live task of an id in any family, or null.
    BaseRuntimeTaskInfo* Find(const std::string& taskId) const;
    const std::map<cfg::E_AllTaskType, std::vector<std::shared_ptr<BaseRuntimeTaskInfo>>>& AllTasks() const {
        return allTaskDic;
    }

private:
    template <class T>
    std::shared_ptr<T> CreateTaskInfo(const std::string& taskId, cfg::E_AllTaskType taskType, int32_t targetProgress,
                                      bool autoLoadRecord, bool recordTogether);
    void Listen(bool on);
    // The index of the tasks each condition type can still advance, built again when stale.
    void RebuildCountIndex();
    // The old walk over every task of the type, on a copy (a stale index in a nested dispatch,
    // or a change that is not an increase).
    void UpdateEveryTask(cfg::E_AllTaskType taskType, int32_t modifiedNum);
    // Holds an increase back in its type's pending count when nothing would see it at once;
    // false when the event must be dispatched now.
    bool CountLater(cfg::E_AllTaskType taskType, int32_t modifiedNum);
    static void FoldPendingOfOwner();

    // Event handlers.
    void OnUnitDead(UnitActor* unit);
    void OnLevelStart(int32_t level);
    void OnLevelQuit(int32_t level);
    void OnLevelSettlement(SettlementInfo info);
    void OnBuyShopItem(ShopItemData* item);
    void OnOpenShopBox(cfg::E_ShopType type, int32_t count);
    void OnAddCurrency(ResSave res, int32_t count);
    void OnReduceCurrency(ResSave res, int32_t count);
    void OnAdsGetResource(cfg::E_Currency currency);
    void OnGearLevelUp(ResSave res);
    void OnAdShowSuccess(bool success);
    void OnDailyTaskRewarded(std::string taskId);

    List<RuntimeDailyTaskInfo> dailyTaskInfos;
    List<RuntimeActivityTaskInfo> dailyActivityTaskInfos;
    List<RuntimeCarnivalDailyTaskInfo> carnivalDailyTaskInfos;
    List<RuntimeCarnivalActivityTaskInfo> carnivalActivityTaskInfos;
    std::map<cfg::E_AllTaskType, std::vector<std::shared_ptr<BaseRuntimeTaskInfo>>> allTaskDic;
    // The copies UpdateTaskProgressByTaskType walks, one per depth of nested dispatch (a deque:
    // a deeper buffer added leaves the outer ones in place).
    std::deque<std::vector<BaseRuntimeTaskInfo*>> dispatchBuffers_;
    std::size_t dispatchDepth_ = 0;
    std::vector<std::shared_ptr<BaseRuntimeTaskInfo>> removedWhileDispatching_;

    // Per condition type (by its value), the tasks an increase can change. `plain`: the tasks
    // of the additive updater below their target whose kind does at most announce a change
    // between crossings, counted by a plain add into their progress and their stored count
    // (`stored`, the entries of `countIndexSave_` at `countIndexVersion_`); `others`: every
    // other task but those of the additive updater at their target, which an increase cannot
    // change. Both in dispatch order (the last task of the type's list first). `shared`: the
    // type's carnival tasks share a stored count.
    // `later`: the type's increases may be held back (only plain tasks, none with listeners,
    // no shared count); `announces`: some plain task announces its changes while
    // DailyTaskUpdateProgress has handlers; `headroom`: the least distance of a plain task to
    // its target; `pending`: what is held back.
    struct CountedType {
        std::vector<BaseRuntimeTaskInfo*> plain;
        std::vector<int32_t*> stored;
        std::vector<BaseRuntimeTaskInfo*> others;
        bool shared = false;
        bool later = false;
        bool announces = false;
        int64_t headroom = std::numeric_limits<int64_t>::max();
        int64_t pending = 0;
    };
    std::vector<CountedType> countIndex_;
    // Where in a type's plain tasks those that reached their target in the outermost dispatch
    // sit (in order), and their removal.
    std::vector<std::size_t> leaving_;
    void LeaveIndex(CountedType& type);
    // The types with a pending count, and the system whose counts wait (one at a time).
    std::vector<std::size_t> pendingTypes_;
    inline static GameSystem_TaskSystem* pendingOwner_ = nullptr;
    bool countIndexStale_ = true;
    std::uint64_t countIndexEpoch_ = 0;
    const TaskSaveData* countIndexSave_ = nullptr;
    std::int32_t countIndexVersion_ = 0;
    // The index stands for the lists, the tasks' progress and the record as they are now.
    bool CountIndexCurrent(const TaskSaveData* save) const;
    bool _listening = false;
};
