/*
 * Answers relation, colour and team queries from constant tables indexed by the numeric value of
 * the side. The tables share the order None, P1, P2, so a further side needs an entry in each and
 * a wider range check. Relation queries throw on other values, while colour and team queries fall
 * back to a default.
 */
#include "library/PlayerConfig.h"

#include <string>

#include "lang/Exceptions.h"
#include "library/ArrayUtil.h"

namespace Korvo {

namespace {

// Row is p1, column is p2; the table is symmetric, so argument order does not matter.
constexpr std::array<std::array<E_Relation, 3>, 3> kRelations{{
    {E_Relation::None, E_Relation::None, E_Relation::None},
    {E_Relation::None, E_Relation::Ally, E_Relation::Enemy},
    {E_Relation::None, E_Relation::Enemy, E_Relation::Ally},
}};

constexpr std::array<E_Team, 3> kTeams{E_Team::T0, E_Team::T1, E_Team::T2};

const std::array<engine::Color, 3> kColors{
    engine::Color(0.5f, 0.5f, 0.5f, 1.0f),
    engine::Color(0.0f, 0.0f, 1.0f, 1.0f),
    engine::Color(1.0f, 0.0f, 0.0f, 1.0f),
};

int32_t SideIndex(E_Player player, const char* paramName) {
    const auto index = static_cast<int32_t>(player);
    // Guards the unchecked table indexing in GetRelation; Max (3) is rejected too.
    if (index < 0 || index > 2)
        throw lang::ArgumentOutOfRangeException(paramName, "not a player side: " + std::to_string(index));
    return index;
}

}  // namespace

E_Relation PlayerConfig::GetRelation(E_Player p1, E_Player p2) {
    const int32_t a = SideIndex(p1, "p1");
    const int32_t b = SideIndex(p2, "p2");
    return kRelations[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

engine::Color PlayerConfig::GetColor(E_Player player) {
    engine::Color color;
    if (!ArrayUtil::TryGetItem(kColors, static_cast<int32_t>(player), color))
        return engine::Color(0, 0, 0, 0);
    return color;
}

E_Team PlayerConfig::GetTeam(E_Player player) {
    return ArrayUtil::GetItemOrDefault(kTeams, static_cast<int32_t>(player));
}

}  // namespace Korvo
