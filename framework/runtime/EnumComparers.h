#pragma once
// Key comparers of maps keyed by enumerations: two values are equal when their
// integer values are, and the hash is the integer value itself. Each comparer
// serves as both the hash and the equality of a lang::Dictionary
// (Dictionary<EGameModeType, V, GameModeTypeComparer, GameModeTypeComparer>).
//
// EGameModeState, ESkillActionType and EStarColor are declared here for their
// comparers; nothing else uses them.

#include <cstdint>

#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/E_UIPageType.h"

enum class EGameModeState : int32_t {
    None = 0,
    Init = 1,
    Pause = 2,
    Fail = 3,
    LaunchInit = 100,
    LaunchUpdateCatalog = 101,
    LaunchUpdateAsset = 102,
    LaunchLoginServer = 103,
    LaunchLoadPlayerData = 104,
    LaunchEnterGame = 105,
    GameMainInit = 200,
    GameMainBattle = 201,
    GameMainCyclicBattle = 202,
    GameMainBossBattle = 203,
    GameMainChangeLevel = 204,
    GameMainDiamondDungeon = 205,
    GameMainGoldDungeon = 206,
    DevelopInit = 900,
    DevelopSkillEditor = 901,
};

enum class ESkillActionType : int32_t {
    None = 0,
    Animation = 1,
    Damage = 2,
    Sound = 3,
    Gun = 4,
    SpawnObject = 5,
    Buff = 6,
    CameraShake = 7,
    SpawnSummoned = 8,
    ForceMove = 9,
    Movement = 10,
};

enum class EStarColor : int32_t { Gray = 0, Green = 1, Blue = 2, Purple = 3, Orange = 4 };

// The comparer of one enumeration E over its 32-bit integer value.
template <class E>
struct EnumIntComparer {
    bool Equals(E x, E y) const { return static_cast<int32_t>(x) == static_cast<int32_t>(y); }
    int32_t GetHashCode(E value) const { return static_cast<int32_t>(value); }
    // The functor forms a container asks for.
    int32_t operator()(E value) const { return GetHashCode(value); }
    bool operator()(E x, E y) const { return Equals(x, y); }
};

struct UIPageTypeComparer : EnumIntComparer<E_UIPageType> {};
struct GameModeTypeComparer : EnumIntComparer<EGameModeType> {};
struct GameModeStateComparer : EnumIntComparer<EGameModeState> {};
struct SkillActionTypeComparer : EnumIntComparer<ESkillActionType> {};
struct WeaponStarTypeComparer : EnumIntComparer<EStarColor> {};
