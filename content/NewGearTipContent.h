#pragma once
// The new-gear tips' templates, built in code and registered under their page types' names:
//   UI_NewGearTip         the next gear: its icon ("Icon") under the filled mask ("Mask"), the
//                         experience counter ("LockText"), the lock ("Lock"), and the unlock
//                         ("Unlock", with "BtnUnlock") and close ("Close", with "BtnClose")
//                         groups;
//   UI_NewGearTip_Reward  one resource widget and a close button.
// Called by RegisterRuntimeContent.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace KorvoContent {

// The language keys these templates show.
const std::vector<std::string>& NewGearTipLanguageKeys();

// The button that opens the new-gear tip ("BtnNewGear": OpenPageBtn, NewBounceGetButton and
// its "RedPoint") under `parent`; the start page places it under its task button.
engine::GameObject* MakeNewGearButton(engine::GameObject* parent);

void RegisterNewGearTipContent();

}  // namespace KorvoContent
