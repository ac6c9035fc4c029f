#pragma once
// The template of the gear mode's shop page (UI_GameShop), built in code and registered under
// the page type's name: three slots along the bottom of the screen (each a wheel picture with
// its icon child, the price group, the discount badge and the advert badge), the shop-type
// badge with its two titles, the refresh button with its three variants (gold, all free by
// advert, senior refresh by advert), the start button, the recycle area and the advert gold
// button. Every text it shows is a language key of tbllanguage (GearShopPageTextKeys); the
// badge pictures are sprites of the catalogue (GearShopPageSprites).

#include <string>
#include <vector>

namespace KorvoContent {

const std::vector<std::string>& GearShopPageTextKeys();
const std::vector<std::string>& GearShopPageSprites();

// Registers the template (unless registered) and the badge sprites.
void RegisterGearShopPageContent();

}  // namespace KorvoContent
