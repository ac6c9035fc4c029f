#pragma once
// The level's pages of part A, built in code and registered under their page types' names:
//   UI_BonusGamePlay      the gameplay page: gold counter, gold advert, the three boosts, the
//                         settings button, the wall bar, the test ball and its track
//   UI_Template           the overlay: the dragged picture, the board picture, the sell tag,
//                         coin and victory effects, the "can upgrade" marker template
//   UI_InnerSettingsPage  the settings dialog
//   UI_RevivePage         the revive dialog
//   UI_GetRes             the granted-resources page and its resource widget
// Every button is a named child ("BtnFreeze", "BtnSetting", "BtnAdsRevive", ...) and a
// public member of its page, so tests can reach it with pointer input.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace KorvoContent {

// The language keys these templates show (labels and the texts the pages format).
const std::vector<std::string>& LevelPageLanguageKeys();

// The material of the wall bar's two sprites (a float "_Progress").
inline const std::string kWallHpMaterialPath = "Materials/WallHpBar";

// The pictures and sounds these pages load by address that no template carries: the
// currency icons the resource widget shows (every icon of the currency table) and the
// template page's drag sound.
const std::vector<std::string>& LevelPageAssetAddresses();

// A resource widget (CmptRes: background, two icons, count, chip mark) under `parent`.
engine::GameObject* MakeResWidget(engine::GameObject* parent);

// Registers the templates above (an address already registered is left as it is).
void RegisterLevelPagesContent();

}  // namespace KorvoContent
