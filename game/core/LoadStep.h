/*
 * Identifies the steps that LoadNode::Add and LoadNode::Find compare. The numbers do not set the
 * running order, which comes from the shape of the tree; the name list below repeats the
 * enumerators in the same order.
 */
#pragma once
// The steps of the loading sequence (LoadNode.h, GameMode_Loading.h).

#include <cstdint>

#include "lang/EnumNames.h"

enum class LoadStep : int32_t {
    Start = 0,
    LoadUI = 1,
    LoadTables = 2,
    LoadChannelData = 3,
    LoadGameData = 4,
    LoadSettingData = 5,
    InitLang = 6,
    InitRedPointModule = 7,
    LoadTeachData = 8,
    InitTeachModule = 9,
    PrewarmScripts = 10,
    PrewarmSoCfg = 11,
    InitRedPoint = 12,
    CardData = 13,
};
KORVO_ENUM_NAMES(LoadStep, Start, LoadUI, LoadTables, LoadChannelData, LoadGameData, LoadSettingData,
                 InitLang, InitRedPointModule, LoadTeachData, InitTeachModule, PrewarmScripts, PrewarmSoCfg,
                 InitRedPoint, CardData)
