#pragma once
// The main menu's content, registered by RegisterGameCoreContent:
//   "GameMode_MainMenu"                     the main-menu mode;
//   the scene "MainMenu"                    its main camera (orthographic, tagged
//                                           "MainCamera");
//   "UI_MainTopMenu", "UI_MainBottomMenu"   the menu pages, pages of their type
//                                           (UIPlaceholderPage) until the game's interface
//                                           registers the real ones (listed in
//                                           assets/Config/UIConfig.json on "BaseLayer");
//                                           the bottom one carries the skin button
//                                           ("SkinBtn": SkinBtn, its "ADtip" and "AdCount").

namespace KorvoContent {

void RegisterMainMenuContent();

}  // namespace KorvoContent
