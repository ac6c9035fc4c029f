#pragma once
// TeachSaveData ("TeachData"): the tutorial states, by tutorial id, and the guide-step marks.
// A tutorial without a stored state has state 0; 100 is complete.
//
// The tutorial module (game/teach/TeachModule.h) owns this record's rules: it writes the
// states, marks the records changed so that the next update saves them, and the guide-step
// report (TeachReportData) saves the record at once.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"

class TeachSaveData : public ISaveData {
public:
    static constexpr int32_t CompleteState = 100;

    int32_t GetReward = 0;
    int32_t GetBag = 0;
    int32_t GetTalent = 0;
    // The guide-step marks: 21 when the record is made; a stored record's array replaces them
    // whatever its length (a mark is set only where its element exists).
    std::vector<int32_t> Guide = std::vector<int32_t>(21, 0);
    std::map<int32_t, int32_t> states;

    static bool NotComplete(int32_t state) { return state >= 0 && state < CompleteState; }
    int32_t GetState(int32_t id) const;
    bool StateNotComplete(int32_t id) const { return NotComplete(GetState(id)); }
    // Stores the state of tutorial `id` (adds or replaces), in memory only: the record
    // reaches storage with the next save of "TeachData".
    void SetState(int32_t id, int32_t value) { states[id] = value; }

    void InitData() override;
    void AfterLoadData() override;
    void BeforeSave() override;

    static constexpr auto SaveMembers() {
        using S = TeachSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, GetReward), KORVO_SAVE_FIELD(S, GetBag),
                          KORVO_SAVE_FIELD(S, GetTalent), KORVO_SAVE_FIELD(S, Guide),
                          KORVO_SAVE_FIELD(S, states)};
    }
};
