#pragma once
// The framework runtime's content: what start-up (and every test that drives
// the runtime) registers with the engine after it is reset.
//   - the game-mode table asset kind (assets/Config/GameModeConfig.json lists
//     the template address of each mode);
//   - the scenes of the scene chain, "Loading", "MainMenu" and "GamePlay"
//     (empty until the game fills them);
//   - the UI content, the tutorial pages' templates and the models' built-in materials
//     (UIContent.h, TeachContent.h, ModelContent.h).

#include <string>

namespace KorvoContent {

// The address of the game-mode table asset.
inline const std::string kGameModeConfigAddress = "Config/GameModeConfig";

// Registers the runtime's asset kinds and scenes. Call after engine::Engine::Reset.
void RegisterRuntimeContent();

}  // namespace KorvoContent
