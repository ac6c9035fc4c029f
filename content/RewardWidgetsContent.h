#pragma once
// The reward widgets' templates, built in code and registered under their addresses:
//   UI_RewardTip       the bubble listing a reward's content (icon template, pointer)
//   UI_CommonResPage   one resource offered for a rewarded advert ("BtnAdsGetRes", "BtnClose")
//   the map pictures   a skeleton picture under every level row's MapImage, which the level
//                      card makes under itself
// and builders of the item widget and the level card for the pages that show them.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace KorvoContent {

// The map pictures registered (every MapImage of the level table is among them).
const std::vector<std::string>& MapPictureAddresses();

// The item table's pictures (icons and quality backgrounds), as sprites.
const std::vector<std::string>& ItemPictureAddresses();

// The language keys these templates show.
const std::vector<std::string>& RewardWidgetLanguageKeys();

// A UIItem (large: with a tween) or a UIItem_Small under `parent`.
engine::GameObject* MakeItemWidget(engine::GameObject* parent, bool large);
// A level card (UI_LvImageWeight) with its three reward boxes ("RewardBox0".."RewardBox2").
engine::GameObject* MakeLevelCard(engine::GameObject* parent);

void RegisterRewardWidgetsContent();

}  // namespace KorvoContent
