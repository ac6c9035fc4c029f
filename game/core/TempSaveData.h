#pragma once
// TempSaveData ("TempData"): the run in progress. A run counts (IsValid) once its level,
// wave and hit points are set; StartLevel and Clear save the record at once.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "config/gen/Battle.h"
#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"
#include "lang/Dictionary.h"

struct FieldCardParam {
    int32_t index = 0;
    int32_t id = 0;
    int32_t level = 0;
    int32_t exCount = 0;
    int32_t friendlyDeadNum = 0;

    static constexpr auto SaveMembers() {
        using S = FieldCardParam;
        return std::tuple{KORVO_SAVE_FIELD(S, index), KORVO_SAVE_FIELD(S, id), KORVO_SAVE_FIELD(S, level),
                          KORVO_SAVE_FIELD(S, exCount), KORVO_SAVE_FIELD(S, friendlyDeadNum)};
    }
};

class TempSaveData : public ISaveData {
public:
    int32_t level = -1;
    cfg::E_TagType race = cfg::E_TagType::None;
    int32_t wave = -1;
    std::vector<FieldCardParam> field;
    std::vector<int32_t> hand;
    std::map<int32_t, int32_t> relic;
    int32_t playerHp = 0;
    int32_t playerHpMax = 0;
    lang::Dictionary<std::string, int32_t> buff;
    lang::Dictionary<std::string, float> var;

    // level and wave from 0, hit points and their maximum above 0.
    bool IsValid() const { return level >= 0 && wave >= 0 && playerHp > 0 && playerHpMax > 0; }
    // IsValid; a run that is not valid is cleared first.
    bool CheckValid();
    // Back to no run; saves.
    void Clear();
    // A new run of `level` against `race` at wave 1 (not valid until its hit points are set);
    // saves.
    void StartLevel(int32_t level, cfg::E_TagType race);

    void InitData() override {}
    void AfterLoadData() override { CheckValid(); }
    void BeforeSave() override {}

    // Saves the record now.
    void SaveData() const;

    static constexpr auto SaveMembers() {
        using S = TempSaveData;
        return std::tuple{
            KORVO_SAVE_FIELD(S, level),    KORVO_SAVE_FIELD(S, race),        KORVO_SAVE_FIELD(S, wave),
            KORVO_SAVE_FIELD(S, field),    KORVO_SAVE_FIELD(S, hand),        KORVO_SAVE_FIELD(S, relic),
            KORVO_SAVE_FIELD(S, playerHp), KORVO_SAVE_FIELD(S, playerHpMax), KORVO_SAVE_FIELD(S, buff),
            KORVO_SAVE_FIELD(S, var),      KORVO_SAVE_PROPERTY(S, IsValid)};
    }

private:
    void Reset();
};
