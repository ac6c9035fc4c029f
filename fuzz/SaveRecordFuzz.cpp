// Fuzzes the save-record reader: an input is one selector byte (which of the game's
// record kinds to read) followed by a stored text. A text that reads must write back
// to a text that reads again into the same record (the same text once more).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/runtime/DataStrategyText.h"
#include "game/core/CardsDataSave.h"
#include "game/core/ChannelSaveData.h"
#include "game/core/GameSaveData.h"
#include "game/core/LevelSaveData.h"
#include "game/core/ResSaveText.h"
#include "game/core/RewardWallSaveData.h"
#include "game/core/SettingSaveData.h"
#include "game/core/ShopSaveData.h"
#include "game/core/SignInSaveData.h"
#include "game/core/TaskSaveData.h"
#include "game/core/TeachSaveData.h"
#include "game/core/TempSaveData.h"
#include "lang/Exceptions.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    T first;
    try {
        DataStrategyText::Read(text, first);
    } catch (const lang::Exception&) {
        return;  // refused with a read error: what the loader keeps under ".corrupt"
    }
    const std::string written = DataStrategyText::ToText(first);
    T second;
    DataStrategyText::Read(written, second);  // a written text always reads
    if (DataStrategyText::ToText(second) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    switch (bytes[0] % 11) {
        case 0: RoundTrip<CardsDataSave>(text); break;
        case 1: RoundTrip<ChannelSaveData>(text); break;
        case 2: RoundTrip<GameSaveData>(text); break;
        case 3: RoundTrip<LevelSaveData>(text); break;
        case 4: RoundTrip<RewardWallSaveData>(text); break;
        case 5: RoundTrip<SettingSaveData>(text); break;
        case 6: RoundTrip<ShopSaveData>(text); break;
        case 7: RoundTrip<SignInSaveData>(text); break;
        case 8: RoundTrip<TaskSaveData>(text); break;
        case 9: RoundTrip<TeachSaveData>(text); break;
        default: RoundTrip<TempSaveData>(text); break;
    }
    return 0;
}
