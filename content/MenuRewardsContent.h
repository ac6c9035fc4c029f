#pragma once
// The main menu's reward pages, built in code and registered under their page types' names:
//   UI_SignInPage   the five sign-in steps ("Day1" .. "Day5", each a tap area with its title,
//                   claimed mark and item) and the close button
//   UI_CdkeyPag     the gift-code page: the input line and the confirm button
//   UI_RewardWallPage  the six reward cards ("Card1" .. "Card6", free or advert button each),
//                   the countdown and the close button
//   UI_SettingPage  the music, sound and vibration switches, the player's id, back to the
//                   menu (in a level) and close
//   UI_ByteSideBar  the side-bar rewards, the finger, the take and the go-to-side-bar buttons
// Every button is a named child and a public member, so tests reach it with pointer input.

#include <string>
#include <vector>

#include "framework/runtime/E_UIPageType.h"

namespace KorvoContent {

const std::vector<std::string>& MenuRewardsLanguageKeys();
const std::vector<E_UIPageType>& MenuRewardsPageTypes();

// Registers the templates above (an address already registered is left as it is).
void RegisterMenuRewardsContent();

}  // namespace KorvoContent
