#pragma once
// ChannelSaveData ("ChannelData"): the player's identity at the channel, the user group
// that selects the configuration-table set, and the side-bar time.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"

class ChannelSaveData : public ISaveData {
public:
    std::string guid;
    int32_t userGroup = -1;
    // A moment as the decimal text of its 64-bit binary date form (local kind).
    std::optional<std::string> SideTime;
    bool HasFirstSide = false;
    bool HasFirstCdkey = false;

    // A new identity; SideTime becomes the empty text.
    void InitData() override;
    void AfterLoadData() override {}
    void BeforeSave() override {}

    // SideTime becomes now.
    void SaveCurrentTime();
    // True when SideTime is empty, or at least 24 hours have passed since it. A SideTime
    // that is no moment counts as long ago.
    bool IsOverOneDay() const;

    static constexpr auto SaveMembers() {
        using S = ChannelSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, guid), KORVO_SAVE_FIELD(S, userGroup),
                          KORVO_SAVE_FIELD(S, SideTime), KORVO_SAVE_FIELD(S, HasFirstSide),
                          KORVO_SAVE_FIELD(S, HasFirstCdkey)};
    }
};
