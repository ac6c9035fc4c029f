#pragma once
// TaskSaveData ("TaskData"): task progress. The maps are the working index; the lists are
// what is read back (both are stored). The task system changes the records and saves this
// record at once (SaveData). Counts the task system holds back are folded in before the
// record is saved (BeforeSave) or handed out (SaveDataModule::TaskSave).

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"
#include "lang/Dictionary.h"

struct TaskRecordData {
    std::string TaskId;
    int32_t TaskType = 0;
    int32_t CurrentProgress = 0;
    bool rewarded = false;

    static constexpr auto SaveMembers() {
        using S = TaskRecordData;
        return std::tuple{KORVO_SAVE_FIELD(S, TaskId), KORVO_SAVE_FIELD(S, TaskType),
                          KORVO_SAVE_FIELD(S, CurrentProgress), KORVO_SAVE_FIELD(S, rewarded)};
    }
};

class TaskSaveData : public ISaveData {
public:
    std::optional<TaskRecordData> mainTaskRecord;
    int32_t taskStartDay = -1;
    lang::Dictionary<std::string, TaskRecordData> taskRecordDataDic;
    std::vector<TaskRecordData> taskRecordDatas;
    lang::Dictionary<int32_t, TaskRecordData> carnivalTaskRecordDataDic;
    std::vector<TaskRecordData> carnivalTaskRecordDatas;
    int32_t KillMonster = 0;
    int32_t KillBoss = 0;
    // The refresh period (days since taskStartDay / the row's interval) of each daily and
    // activity row's last reset; a row without an entry was last reset in period 0.
    lang::Dictionary<std::string, int32_t> resetPeriods;

    void InitData() override {}
    // Rebuilds the maps from the lists (daily by TaskId, carnival by TaskType). A key listed
    // twice keeps its first entry and logs a warning naming it.
    void AfterLoadData() override;
    // Rebuilds the lists from the maps, in the maps' order.
    void BeforeSave() override;

    // Saves the record now.
    void SaveData() const;

    // Counts the task system has taken in but not yet written into its tasks and this record
    // (set only while some wait): whatever reads the tasks' progress or this record, or saves
    // it, folds them in first.
    static inline void (*foldPendingCounts)() = nullptr;
    static void FoldPendingCounts() {
        if (foldPendingCounts) foldPendingCounts();
    }

    static constexpr auto SaveMembers() {
        using S = TaskSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, mainTaskRecord),
                          KORVO_SAVE_FIELD(S, taskStartDay),
                          KORVO_SAVE_FIELD(S, taskRecordDataDic),
                          KORVO_SAVE_FIELD(S, taskRecordDatas),
                          KORVO_SAVE_FIELD(S, carnivalTaskRecordDataDic),
                          KORVO_SAVE_FIELD(S, carnivalTaskRecordDatas),
                          KORVO_SAVE_FIELD(S, KillMonster),
                          KORVO_SAVE_FIELD(S, KillBoss),
                          KORVO_SAVE_FIELD(S, resetPeriods)};
    }
};
