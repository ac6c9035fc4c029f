#pragma once
// The models' built-in materials: the gray material of images, sprites and UI
// skeletons ("Korvo/Mat/UIGray", also read by the template-backed UI skeleton
// as "Korvo/Mat/UIGray.mat") and the default sprite material
// ("Korvo/Mat/DefaultSprite"), put in the engine's built-in resources.

namespace KorvoContent {

// Registers the materials (again after a reset of the resources; idempotent).
void RegisterModelContent();

}  // namespace KorvoContent
