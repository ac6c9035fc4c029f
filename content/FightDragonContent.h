#pragma once
// The dragon fight's content: the mode object "GameMode_FightDragon" (the battle systems and
// the camera switch with its shop and battle cameras), the pipe map "FightDragonMap" (the hole
// map's tiles, DragonMapX × DragonMapY), the dragon's path above the map, the head
// ("Units/FightDragon/Head") and the three body units (each three segments along the path and
// a whole-unit mover), and the pages. Registered by RegisterRuntimeContent.

#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/E_UIPageType.h"

class EnemyTrackConfig;

namespace KorvoContent {

inline const std::string kFightDragonModeAddress = "GameMode_FightDragon";
inline const std::string kFightDragonMapAddress = "FightDragonMap";

void RegisterFightDragonContent();
// The page types of the mode.
const std::vector<E_UIPageType>& FightDragonPageTypes();
// The path the dragon follows (left to right and back, three rows above the pipe map).
std::shared_ptr<const EnemyTrackConfig> FightDragonPath();

}  // namespace KorvoContent
