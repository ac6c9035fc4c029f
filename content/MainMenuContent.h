#pragma once
// The main menu's content, registered by RegisterGameCoreContent:
//   "GameMode_MainMenu"                     the main-menu mode;
//   the scene "MainMenu"                    its main camera (orthographic, tagged
//                                           "MainCamera");
//   "UI_MainTopMenu"                        the top bar (PlayerInfoPage: level and experience,
//                                           power, the gold and silver counters);
//   "UI_MainBottomMenu"                     the bottom tab bar (UIMainBottomMenuPage, "BottomMenu"
//                                           with "Tab<i>On" / "Tab<i>Off": shop, bag, battle,
//                                           more games) and the skin button ("SkinBtn": SkinBtn,
//                                           its "ADtip" and "AdCount");
//   "UI_StartPage"                          the start page (UIStartPage: "BtnStart", "TaskBtn",
//                                           "CarnivalBtn", the new-gear tip's "BtnNewGear")
//                                           with the level carousel
//                                           ("LevelsChoose": LevelsChoose and its level card;
//                                           "LevelButtons": "LeftBtn", "RightBtn", the reward
//                                           buttons and markers) and the plot buttons
//                                           ("LeftButtons", "PlotButton");
//   "UI_PlotPage"                           the plot page;
//   the bag pages                           RegisterBagPagesContent (content/BagPagesContent.h).
// All are listed in assets/Config/UIConfig.json.

#include <string>
#include <vector>

namespace KorvoContent {

// The language keys the main-menu templates show (the bag pages list theirs).
const std::vector<std::string>& MainMenuLanguageKeys();
// The plot rows' icons and pictures, registered as catalogue entries.
const std::vector<std::string>& PlotPictureAddresses();

// Also fills the game system module's game-over slot (GameSystem_GameOver).
void RegisterMainMenuContent();

}  // namespace KorvoContent
