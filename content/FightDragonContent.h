#pragma once
// The dragon fight's content: the mode object "GameMode_FightDragon" (the battle systems and
// the camera switch with its shop and battle cameras), the pipe map "FightDragonMap" (tiles
// laid as the hole map's, plain board-game cells, DragonMapX × DragonMapY), the dragon's path
// above the map, the head ("Units/FightDragon/Head") and the three body units (each three segments along the path and
// a whole-unit mover), and the pages. Registered by RegisterRuntimeContent.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/runtime/E_UIPageType.h"

class EnemyTrackConfig;

namespace KorvoContent {

inline const std::string kFightDragonModeAddress = "GameMode_FightDragon";
inline const std::string kFightDragonMapAddress = "FightDragonMap";
// The map's tile templates, each cell a plain BonusGrid (corner, border, normal, start).
inline const std::array<std::string, 4> kFightDragonTiles = {"FightDragon/Tiles/Corner", "FightDragon/Tiles/Border",
                                                             "FightDragon/Tiles/Normal", "FightDragon/Tiles/Start"};

void RegisterFightDragonContent();
// The page types of the mode.
const std::vector<E_UIPageType>& FightDragonPageTypes();
// The path the dragon follows (left to right and back, three rows above the pipe map).
std::shared_ptr<const EnemyTrackConfig> FightDragonPath();

}  // namespace KorvoContent
