#pragma once
// The game core's content: what start-up registers after the runtime's content (and again
// after every engine reset), and the start of the game.
//   - the game system module's sub-systems (red points);
//   - the channel configuration's asset kinds (assets/Korvo/ChannelConfig), the host facade
//     (ChannelUtil's factory for the Tessaly platform) and the channel's debug advert pages;
//   - the template "GMTool" (the debug tool, only in builds with debug tools), the loading
//     mode's content (LoadingContent.h) and the main menu's (MainMenuContent.h);
//   - the start scene "Loading": the object "GameInstance" with its gameplay module set to
//     start in the loading mode with the game-mode table, and the debug-tool template.

namespace KorvoContent {

// The address of the start scene.
inline constexpr const char* kStartScene = "Loading";

// Registers the game core's asset kinds, templates and the start scene. Call after
// RegisterRuntimeContent (it fills the start scene the runtime left empty).
void RegisterGameCoreContent();

// Loads the start scene, which starts the game instance.
void StartGame();

}  // namespace KorvoContent
