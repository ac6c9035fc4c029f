#pragma once
// The stored form of a resource entry inside save records: {"type":..,"id":..,"lv":..,
// "count":..,"guid":..}. Include it wherever a record holding ResSave is written or read.

#include <tuple>

#include "config/ResSave.h"
#include "config/gen/Shared.h"
#include "framework/runtime/DataStrategyText.h"

template <>
struct DataStrategyText::ExternalMembers<ResSave> {
    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(ResSave, type), KORVO_SAVE_FIELD(ResSave, id),
                          KORVO_SAVE_FIELD(ResSave, lv), KORVO_SAVE_FIELD(ResSave, count),
                          KORVO_SAVE_FIELD(ResSave, guid)};
    }
};
