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

    void InitData() override;
    void AfterLoadData() override;
    void BeforeSave() override;

    static constexpr auto SaveMembers() {
        using S = RewardWallSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, displayQueue), KORVO_SAVE_FIELD(S, claimRecord),
                          KORVO_SAVE_FIELD(S, NextRefreshTime)};
    }
};
