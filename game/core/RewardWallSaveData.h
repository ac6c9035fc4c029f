#pragma once
// RewardWallSaveData ("RewardWallSaveData"): the reward wall: the rows on the wall, claims
// per row since the last reset, and the next refresh (milliseconds on the UTC+8 clock). The
// reward-wall page owns its rules.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"
#include "lang/Dictionary.h"

class RewardWallSaveData : public ISaveData {
public:
    static constexpr int32_t DISPLAY_NUMBER = 6;

    std::vector<int32_t> displayQueue;
    lang::Dictionary<int32_t, int32_t> claimRecord;
    int64_t NextRefreshTime = 0;

    // The rules (game/ui/UI_RewardWallPage.cpp), on the record the save module holds.
    static void SaveData();
    // The row was claimed since the last reset.
    static bool HaveReceived(int32_t id);
    // Some row of the table is not claimed yet.
    static bool HaveReward();
    // Fills an empty wall with the first six rows (claims cleared, next refresh set); resets a
    // wall whose queue is not six known rows, and one whose refresh time has come.
    static void Init();
    // Today 00:00 on the UTC+8 clock plus RewardWallRefreshInterval days and the
    // RewardWallRefreshTime hour and minute; stored.
    static void UpdateNextRefreshTime();
    // Now on the UTC+8 clock is at or after NextRefreshTime. A stored time further ahead than
    // one period from now (a clock moved back after it was set) is re-anchored first.
    static bool CheckRefresh();
    static void Reset();
    // Counts the first card's row as claimed and shifts the queue: the first id leaves, the
    // row after the last one (the first row after the table's last, or for an unknown id)
    // enters; stored. Nothing unless the queue holds six ids.
    static void Fill();
    static void FillData(RewardWallSaveData& record);

    void InitData() override;
    void AfterLoadData() override;
    void BeforeSave() override;

    static constexpr auto SaveMembers() {
        using S = RewardWallSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, displayQueue), KORVO_SAVE_FIELD(S, claimRecord),
                          KORVO_SAVE_FIELD(S, NextRefreshTime)};
    }
};
