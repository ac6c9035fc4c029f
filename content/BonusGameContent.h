#pragma once
// The board game's content: the mode object "GameMode_BonusGame" (the mode with the battle
// systems of the gameplay mode), the battle scene "GamePlay" with its backdrop, the levels'
// backdrop sprites and music (assets/Catalog/BonusGame.json), and the pages the level loop
// opens: the built level pages (content/LevelPagesContent: gameplay, overlay, settings,
// revive), and for the others pages of their type that show nothing until they are built:
//   UI_BonusGameShop, UI_BonusChoosePage  (placeholder pages),
//   UI_SettlementPage  (ShowAwardItem; the last call kept).
// Registered by RegisterRuntimeContent after every engine reset.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/ui/UIPageBase.h"
#include "game/modes/ISettlementAwards.h"

namespace KorvoContent {

inline const std::string kBonusGameModeAddress = "GameMode_BonusGame";

// The page types the level loop opens, each registered as a page of that type.
const std::vector<E_UIPageType>& LevelPageTypes();

void RegisterBonusGameContent();

}  // namespace KorvoContent

