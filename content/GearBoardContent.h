#pragma once
// The gear board's content: the templates of a cell (with its drop highlights and a trigger
// collider for pointer presses), of the driven gear (wheel, icon, shadow, ice, lock, speed
// text, can-upgrade mark), the power gear (wheel, shadow, high-speed effect) and the advert
// gear; the belt's backdrop, the player wall's view with its blood anchor, and the wall's
// hit-point bar; and the pictures the gear rows and the levels name for the gear mode.
// AddGearBoard puts the gear manager with these templates on the plain gameplay mode's
// template. Registered by RegisterRuntimeContent after every engine reset.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace KorvoContent {

inline const std::string kGearGridAddress = "GearBoard/Grid";
inline const std::string kGearDrivenAddress = "GearBoard/GearDriven";
inline const std::string kGearPowerAddress = "GearBoard/GearPower";
inline const std::string kGearAdsAddress = "GearBoard/GearAds";
inline const std::string kBeltBattleSceneAddress = "GearBoard/BattleScene";
inline const std::string kUnitWallViewAddress = "GearBoard/UnitWallView";
inline const std::string kPlayerWallHpAddress = "GearBoard/PlayerWallHp";

// The pictures of the gear rows and of the levels' belts and walls.
const std::vector<std::string>& GearPictureAddresses();

// Adds the gear manager, with the cell and gear templates, to a mode's template object.
void AddGearBoard(engine::GameObject* modeObject);

void RegisterGearBoardContent();

}  // namespace KorvoContent
