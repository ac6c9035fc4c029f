#pragma once
// BtnOnlineRewards: the online-reward button's timer as the game record carries it across
// runs. Init (when the record is loaded) records the current time stamp and restores the
// last-login time from the record's onlineRewardLastLoginTime; BeforeSave (when the record is
// stored) writes the total passed time back: the restored time plus the whole seconds since
// Init. A record never loaded keeps what it holds. The timer lives in the record's unstored
// members, so each record has its own.

#include <cstdint>

class GameSaveData;

class BtnOnlineRewards {
public:
    BtnOnlineRewards() = delete;

    static void Init(GameSaveData& save);
    static void BeforeSave(GameSaveData& save);
    // The restored time plus the whole seconds since Init.
    static int64_t TotalPassedTime(const GameSaveData& save);
};
