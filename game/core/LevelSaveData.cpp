/*
 * Keeps one reward mark per reward id and searches the marks for the nearest page with something
 * to claim. SetRewardData appends only when no entry has the id, so marks added through it stay
 * unique, and GetRewardData, searching from the other end, then finds the same entry.
 */
#include "game/core/LevelSaveData.h"

LvRewardData* LevelSaveData::GetRewardData(int32_t rewardId) {
    for (auto it = lvRewardDatas.rbegin(); it != lvRewardDatas.rend(); ++it)
        if (it->RewardId == rewardId) return &*it;
    return nullptr;
}

LvRewardData& LevelSaveData::SetRewardData(int32_t rewardId, E_LvRewardType rewardType) {
    for (auto& entry : lvRewardDatas) {
        if (entry.RewardId != rewardId) continue;
        if (entry.RewardType != E_LvRewardType::Rewarded) entry.RewardType = rewardType;
        return entry;
    }
    // Appending can move the vector's storage, so pointers and references handed out earlier by
    // GetRewardData or SetRewardData may dangle afterwards.
    lvRewardDatas.push_back(LvRewardData{rewardId, rewardType});
    return lvRewardDatas.back();
}

namespace {

template <class Test>
std::pair<bool, int32_t> FindClaimable(const std::vector<LvRewardData>& list, int32_t curRewardId,
                                       Test beyond) {
    if (curRewardId == 1) return {false, 1};
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (beyond(it->RewardId) && it->RewardType == E_LvRewardType::CanReward)
            return {true, it->RewardId / 3 + 1};
    return {false, 1};
}

}  // namespace

std::pair<bool, int32_t> LevelSaveData::HasLeftReward(int32_t curRewardId) const {
    return FindClaimable(lvRewardDatas, curRewardId, [curRewardId](int32_t id) { return id < curRewardId; });
}

std::pair<bool, int32_t> LevelSaveData::HasRightReward(int32_t curRewardId) const {
    return FindClaimable(lvRewardDatas, curRewardId, [curRewardId](int32_t id) { return id > curRewardId; });
}
