#pragma once
// The main menu's shop pages, built in code and registered under their page types' names:
//   UI_ShopPage          the daily shop (offer cards, advert re-roll, countdown), the two box
//                        cards with the box level and its contents panel, the gold shop, and
//                        the box opening overlay
//   UI_ShopBoxLevelPage  the contents of both boxes at a box level just reached
// Every button is a named child ("SeeAdsUpdateShopBtn", "FreeBtn", "CurrencyBtn", ...) and a
// public member of its card or page, so tests reach it with pointer input.

#include <string>
#include <vector>

#include "framework/runtime/E_UIPageType.h"

namespace KorvoContent {

// The language keys these templates show (labels and the texts the pages format).
const std::vector<std::string>& ShopPageLanguageKeys();
const std::vector<E_UIPageType>& ShopPageTypes();

// Registers the templates above (an address already registered is left as it is).
void RegisterShopContent();

}  // namespace KorvoContent
