#pragma once
// The gear mode's gameplay page (UI_GamePlay, 20000): the wave bar and label, the battle gold,
// the settings button, the resource panel with the gold-gear and silver-gear counts, the
// effects' start and end points with the wave-success and cargo-conversion effects (kept
// inactive on the page as the pools' templates), and the belt speed-up button
// (UI_BeltAndExportsAds). Registered by RegisterRuntimeContent after every engine reset.

namespace engine {
class GameObject;
}

namespace KorvoContent {

engine::GameObject* BuildGearGamePlayPage();
void RegisterGearPagesContent();

}  // namespace KorvoContent
