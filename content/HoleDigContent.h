#pragma once
// The hole-digging game's content: the mode object "GameMode_HoleDigging" (the battle systems,
// the camera switch with its shop and battle cameras, the shaft and column templates), the
// shaft "Hole/BackGround", the enemy column "Hole/EnemyFactory" with its break smoke, the
// pipe map "Map_Customize.prefab" with its four tile templates, and the units of the player's
// board, the blocks, the monsters and the boss. Registered by RegisterRuntimeContent.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/ContentLayout.h"
#include "engine/math/Vector2.h"
#include "framework/runtime/E_UIPageType.h"

namespace engine {
class GameObject;
class Text;
class Button;
class Image;
class VirtualCamera;
}  // namespace engine
class BonusGrid;
class HoleDigMap;
class UI_SideModeShop;
class UI_SideModeChoose;

namespace KorvoContent {

inline const std::string kHoleDigModeAddress = "GameMode_HoleDigging";
inline const std::string kHoleBackAddress = "Hole/BackGround";
inline const std::string kHoleFactoryAddress = "Hole/EnemyFactory";
inline const std::string kHoleSmokeAddress = "Hole/BreakSmoke";
inline const std::string kHoleMapAddress = "Map_Customize.prefab";
inline const std::string kHoleBoardAddress = "Hole/Board";

void RegisterHoleDigContent();

// What the side modes' content shares (the dragon fight builds on it).
// The addresses of a pipe map's four tile templates: corner, border, normal, start.
using SideModeTiles = std::array<std::string, 4>;
// The hole's tiles, each cell a HoleGrid.
inline const SideModeTiles kHoleTiles = {"Hole/Tiles/Corner", "Hole/Tiles/Border", "Hole/Tiles/Normal",
                                         "Hole/Tiles/Start"};
// Adds a map cell (a BonusGrid or one derived from it) to a tile template's root.
using AddCell = std::function<BonusGrid*(engine::GameObject*)>;
// Registers the four tile templates: pipes at the corners, the border and the start, a board
// cell inside, each cell added by `addCell`.
void RegisterSideModeTiles(const SideModeTiles& tiles, const AddCell& addCell);
// A pipe map template of mapX × mapY cells from the four tile templates `tiles`, its map
// component added by `addMap` (a HoleDigMap or a map derived from it).
engine::GameObject* BuildSideModeMap(const std::string& address, int32_t mapX, int32_t mapY, const SideModeTiles& tiles,
                                     const std::function<HoleDigMap*(engine::GameObject*)>& addMap);
// The shop and battle cameras of a side mode's object (added after its battle systems): both
// where the battle view's virtual camera stands, with its lens.
struct SideModeCameras {
    engine::VirtualCamera* shop = nullptr;
    engine::VirtualCamera* battle = nullptr;
};
SideModeCameras AddSideModeCameras(engine::GameObject* root);
// The board shop page's controls and the ball price label.
void FillSideModeShopPage(engine::GameObject* root, UI_SideModeShop* page);
// Three card places, the card template and the take-all and new-deal buttons (under
// `buttonParent` when given, a full-page object of the page).
void FillSideModeChoosePage(engine::GameObject* root, UI_SideModeChoose* page,
                            engine::GameObject* buttonParent = nullptr);
// A label, a button (with its picture of `look`) and a picture of a page, anchored in their parent.
engine::Text* SideLabel(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size);
engine::Button* SideButton(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 size, layout::ButtonLook look = layout::ButtonLook::Primary);
engine::Image* SideFill(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size);
// The page types of the mode.
const std::vector<E_UIPageType>& HoleDigPageTypes();

}  // namespace KorvoContent
