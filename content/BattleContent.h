#pragma once
// The battle's content: the named collision layers, the unit templates (one per
// unit template address the unit table names, with their weapon slots), the unit
// shadow, the four bullet templates with their trigger colliders, the bullets'
// models, placeholder effect templates for the effect addresses, the map templates
// and sprites of the levels, and the gameplay mode object "GameMode_GamePlay" with
// its battle systems, road lines and snake paths. Registered by RegisterRuntimeContent after every engine
// reset.

#include <string>
#include <vector>

namespace engine {
class GameObject;
struct Color;
}

namespace KorvoContent {

inline const std::string kGamePlayModeAddress = "GameMode_GamePlay";
inline const std::string kUnitShadowAddress = "Battle/UnitShadow";
// The four bullet templates of the bullet system: no collider, circle, beam, rectangle.
inline const std::string kBulletNoneAddress = "Battle/Bullet_None";
inline const std::string kBulletCircleAddress = "Battle/Bullet_Circle";
inline const std::string kBulletLaserAddress = "Battle/Bullet_Laser";
inline const std::string kBulletRectAddress = "Battle/Bullet_Rect";

// The template addresses of the units, the effects, the bullets' models and the levels' maps.
const std::vector<std::string>& UnitTemplateAddresses();
const std::vector<std::string>& EffectTemplateAddresses();
const std::vector<std::string>& BulletModelAddresses();
const std::vector<std::string>& MapAddresses();

// Adds the battle systems (in their required order) and the road lines to a
// playing mode's template object; the derived playing modes build on it.
void AddBattleSystems(engine::GameObject* modeObject);
// A unit template of the battle's kind (body, colliders, weapon slots, model, hit-point
// text) at `address`, for the side modes' own units.
// Its model draws the picture "Sprites/" + address (see RegisterUnitSprite), tinted `color`.
engine::GameObject* BuildUnitTemplate(const std::string& address, float radius, const engine::Color& color);
// The catalogue entry of a unit's picture: a square two radii wide, at 100 pixels a unit.
void RegisterUnitSprite(const std::string& address, float radius);

void RegisterBattleContent();

}  // namespace KorvoContent
