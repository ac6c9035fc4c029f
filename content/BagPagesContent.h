#pragma once
// The card bag's pages, built in code and registered under their page types' names:
//   UI_GameMode_GearBagMenu  the bag page: "Content" with "Slots/Slot1".."Slot8" (each with
//                            its back image), the grid "Others", the action panel
//                            "ButtonPanel" ("DesBtn", "UseBtn" and its "Label") resting on
//                            "ButtonHome", and the inactive card view template "CardTemplate";
//   UI_CardInfoPage          the details page: texts, the copies bar, "BtnUpgrade",
//                            "BtnClose" and the level-up effect "Effect".
// The card backgrounds ("Icons/CardBack/<rarity>") and the effect's skeleton are catalogue
// entries registered here.

#include <string>
#include <vector>

namespace KorvoContent {

// The language keys these pages show.
const std::vector<std::string>& BagPageLanguageKeys();
// The addresses these pages load that no row names: the four card backgrounds.
const std::vector<std::string>& BagPageAssetAddresses();

void RegisterBagPagesContent();

}  // namespace KorvoContent
