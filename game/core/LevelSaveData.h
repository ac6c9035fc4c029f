#pragma once
// LevelSaveData ("LevelData"): the reward marks of the level pages, one entry per reward id.

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"

enum class E_LvRewardType : int32_t { None = 0, CanReward = 1, Rewarded = 2 };

struct LvRewardData {
    int32_t RewardId = 0;
    E_LvRewardType RewardType = E_LvRewardType::None;

    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(LvRewardData, RewardId),
                          KORVO_SAVE_FIELD(LvRewardData, RewardType)};
    }
};

class LevelSaveData : public ISaveData {
public:
    std::vector<LvRewardData> lvRewardDatas;

    void InitData() override {}
    void AfterLoadData() override {}
    void BeforeSave() override {}

    // The last entry with that id, or null.
    LvRewardData* GetRewardData(int32_t rewardId);
    // The first entry with that id takes `rewardType` unless it is Rewarded already (a
    // rewarded mark never changes); with none, a new entry is appended. The entry is returned.
    LvRewardData& SetRewardData(int32_t rewardId, E_LvRewardType rewardType);
    // (found, page): from the end, the first claimable entry below (left) or above (right)
    // `curRewardId`, and its page id / 3 + 1; (false, 1) when none, and always for id 1.
    std::pair<bool, int32_t> HasLeftReward(int32_t curRewardId) const;
    std::pair<bool, int32_t> HasRightReward(int32_t curRewardId) const;

    static constexpr auto SaveMembers() { return std::tuple{KORVO_SAVE_FIELD(LevelSaveData, lvRewardDatas)}; }
};
