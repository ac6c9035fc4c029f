#pragma once
// The hole-digging game's content: the mode object "GameMode_HoleDigging" (the battle systems,
// the camera switch with its shop and battle cameras, the shaft and column templates), the
// shaft "Hole/BackGround", the enemy column "Hole/EnemyFactory" with its break smoke, the
// pipe map "Map_Customize.prefab" with its four tile templates, and the units of the player's
// board, the blocks, the monsters and the boss. Registered by RegisterRuntimeContent.

#include <string>
#include <vector>

#include "framework/runtime/E_UIPageType.h"

namespace KorvoContent {

inline const std::string kHoleDigModeAddress = "GameMode_HoleDigging";
inline const std::string kHoleBackAddress = "Hole/BackGround";
inline const std::string kHoleFactoryAddress = "Hole/EnemyFactory";
inline const std::string kHoleSmokeAddress = "Hole/BreakSmoke";
inline const std::string kHoleMapAddress = "Map_Customize.prefab";

void RegisterHoleDigContent();
// The page types of the mode.
const std::vector<E_UIPageType>& HoleDigPageTypes();

}  // namespace KorvoContent
