#pragma once
// Player sides, teams and relations: the fixed table that says how two sides relate,
// which team each side is on and which colour marks it. Relation numbers are bit sets
// stored in configuration data (aura masks match a relation by a shared bit).

#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "lang/EnumNames.h"

namespace Korvo {

enum class E_Player : int32_t {
    None = 0,
    P1 = 1,
    P2 = 2,
    Max = 3,  // the count of sides, not a side
    LocalPlayer = 1,
    LocalEnemy = 2,
};

enum class E_Team : int32_t { T0 = 0, T1 = 1, T2 = 2 };

enum class E_Relation : int32_t {
    None = 0,
    Self = 1,
    Ally = 2,
    Enemy = 4,
    Friendly = 3,  // Self and Ally
};
KORVO_ENUM_NAMES(E_Relation, None, Self, Ally, Enemy, Friendly)

class PlayerConfig {
public:
    PlayerConfig() = delete;

    // The relation of side p1 to side p2 (a side's relation to itself is Ally). Only
    // None, P1 and P2 are sides: any other value raises ArgumentOutOfRangeException.
    static E_Relation GetRelation(E_Player p1, E_Player p2);
    // Whether p1 and p2 relate as enemies; the same range rule as GetRelation.
    static bool IsEnemy(E_Player p1, E_Player p2) { return GetRelation(p1, p2) == E_Relation::Enemy; }
    // The side's colour; the all-zero colour for a value outside None ... P2.
    static engine::Color GetColor(E_Player player);
    // The side's team (no game rule reads it); T0 outside None ... P2.
    static E_Team GetTeam(E_Player player);
};

}  // namespace Korvo
