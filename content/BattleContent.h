#pragma once
// The battle's content: the named collision layers, the unit templates (one per
// unit template address the unit table names), the unit shadow, placeholder
// effect templates for the effect addresses, the map templates and sprites of the
// levels, and the gameplay mode object "GameMode_GamePlay" with its battle systems
// and road lines. Registered by RegisterRuntimeContent after every engine reset.

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace KorvoContent {

inline const std::string kGamePlayModeAddress = "GameMode_GamePlay";
inline const std::string kUnitShadowAddress = "Battle/UnitShadow";

// The template addresses of the units, the effects and the levels' maps.
const std::vector<std::string>& UnitTemplateAddresses();
const std::vector<std::string>& EffectTemplateAddresses();
const std::vector<std::string>& MapAddresses();

// Adds the battle systems (in their required order) and the road lines to a
// playing mode's template object; the derived playing modes build on it.
void AddBattleSystems(engine::GameObject* modeObject);

void RegisterBattleContent();

}  // namespace KorvoContent
