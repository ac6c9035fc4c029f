#pragma once
// The tutorial's page templates, built in code and registered under their addresses
// (the UI configuration, assets/Config/UIConfig.json, lists them on "TeachLayer"):
//   "UI_TeachMask"  the mask: the hole's rectangle ("MaskParent") with the hole image
//                   ("Mask", carrying the hole filter) over the full-screen dark
//                   background ("Block"), the clear touch listener covering the hole
//                   ("FakeButton") and the finger ("Finger"); a round hole sprite;
//   "UI_TeachTip"   the tutorial text: a dimming background ("Bg"), three places for
//                   the panel ("Place0" at the top, "Place1" in the middle, "Place2"
//                   at the bottom) and the panel ("Panel") with its text ("Content");
//   "UI_TeachDrag"  the drag tutorial's page: the start and end marks ("Start", "End"),
//                   clear images that take no touches.
// Called by RegisterRuntimeContent.

#include <string>

namespace KorvoContent {

inline const std::string kTeachMaskPageAddress = "UI_TeachMask";
inline const std::string kTeachTipPageAddress = "UI_TeachTip";
inline const std::string kTeachDragPageAddress = "UI_TeachDrag";

void RegisterTeachContent();

}  // namespace KorvoContent
