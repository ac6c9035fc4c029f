#pragma once
// The templates of the level's shop, choose, settlement and score pages and of the no-attack
// tip, built in code and registered under their page types' names:
//   UI_BonusGameShop      three offers in a row, refresh / all free / extra ball / start
//                         buttons, the sell bin
//   UI_BonusChoosePage    three card places, the card template, the two advert buttons with
//                         their counts, the choose-level widget
//   UI_SettlementPage     win and loss panels, the award grid and its cell, double and confirm
//   UI_ScorePage          the rating question, its reward widget, later and rate buttons
//   UI_NoneAttackGearTip  the tip and its two buttons
// Every text the templates show is a language key of tbllanguage (LevelShopPageTextKeys).

#include <string>
#include <vector>

#include "framework/runtime/E_UIPageType.h"

class BonusUIBoard;
class UI_BonusGameShopPage;
namespace engine {
class GameObject;
}

namespace KorvoContent {

// The picture of a board (background, icon, a pick mark on each side) on a "Board" child
// that fills `parent`: the offers' and the overlay's dragged board.
BonusUIBoard* MakeBoardView(engine::GameObject* parent);
// The board shop's offers, buttons and sell bin on a page root (the board game's shop and the
// side modes' shops that derive from it).
void FillBoardShopPage(engine::GameObject* root, UI_BonusGameShopPage* page);

// The page types these templates serve.
const std::vector<E_UIPageType>& LevelShopPageTypes();
// The language keys the templates show.
const std::vector<std::string>& LevelShopPageTextKeys();
// The store address of the score page (a template setting).
inline const std::string kScoreStoreUrl = "https://play.google.com/store/apps/details?id=com.korvo.game";

// Registers every template above that is not registered yet.
void RegisterLevelShopPagesContent();

}  // namespace KorvoContent
