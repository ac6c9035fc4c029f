/*
 * Sends the pass reset through the coin setter, so a reset is announced like other coin changes.
 */
#include "game/core/GamePlayDatabase.h"

#include <algorithm>
#include <cstdint>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"

void GamePlayDatabase::SetPassID(int32_t value) {
    if (value == passID) return;
    passID = value;
    auto& tables = cfg::Tables::Instance();
    SetCoinNumber(tables.TblGameLevel1().GetOrDefault(value) ? tables.TblGlobal().InitCoin() : 0);
}

void GamePlayDatabase::SetCoinNumber(int32_t value) {
    if (value == coinNumber) return;
    // Taken in 64 bits because two ints can differ by more than an int holds: -2000000000 to
    // 2000000000 is emitted as 2147483647.
    const int64_t difference = static_cast<int64_t>(value) - coinNumber;
    coinNumber = value;
    KorvoEventSystem::Emit(E_CustomEvent::RespondCrystalNumberChanged,
                           static_cast<int32_t>(std::clamp<int64_t>(difference, INT32_MIN, INT32_MAX)));
}
