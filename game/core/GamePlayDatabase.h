#pragma once
// GamePlayDatabase: the values of the level being played (wave, pass, coins, lives).
// Changing the pass resets the coins to the global InitCoin when the level table has a row
// for the new pass, else to 0; every change of the coins emits RespondCrystalNumberChanged
// with the difference (new - old). Writing a value a field already holds does nothing.

#include <cstdint>

#include "framework/foundation/SingletonCSharp.h"

class GamePlayDatabase : public KorvoCommon::SingletonCSharp<GamePlayDatabase> {
public:
    int32_t WaveIndex() const { return waveIndex; }
    void SetWaveIndex(int32_t value) { waveIndex = value; }
    int32_t PassID() const { return passID; }
    void SetPassID(int32_t value);
    int32_t CoinNumber() const { return coinNumber; }
    void SetCoinNumber(int32_t value);
    int32_t PlayerLiveNumber() const { return playerLiveNumber; }
    void SetPlayerLiveNumber(int32_t value) { playerLiveNumber = value; }
    bool IsExitGame() const { return isExitGame; }
    void SetIsExitGame(bool value) { isExitGame = value; }

    int32_t CombineTowerCount = 0;

private:
    int32_t waveIndex = 0;
    int32_t passID = 0;
    int32_t playerLiveNumber = 0;
    bool isExitGame = false;
    int32_t coinNumber = 0;
};
