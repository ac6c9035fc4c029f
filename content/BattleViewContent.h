#pragma once
// The battle's presentation content: the hit-point bar templates of both sides,
// the health displays, one pop-up text template per text kind and the combat
// feedback configuration that lists them, the camera rig and the screen canvas of
// the battle view, the snake's template and its head, the aura templates, and a
// preview emitter for authoring. Registering it also installs the snakes' and
// the curved bullets' factories.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class CombatFeedbackConfig;

namespace KorvoContent {

inline const std::string kPlayerHpBarAddress = "Battle/HpBar_P1";
inline const std::string kEnemyHpBarAddress = "Battle/HpBar_P2";
inline const std::string kPlayerHudAddress = "Battle/UnitHUD_Player";
inline const std::string kMonsterHudAddress = "Battle/UnitHUD_Monster";
inline const std::string kSnakeAddress = "Battle/Snake";
inline const std::string kSnakeHeadAddress = "Battle/SnakeHead";
inline const std::string kPreviewEmitterAddress = "Battle/PreviewEmitter";

// The pop-up text templates, one per kind the configuration lists.
const std::vector<std::string>& PopTextAddresses();
// The aura object templates (one per aura row's ResPath).
const std::vector<std::string>& AuraTemplateAddresses();

// The feedback configuration over the registered templates.
std::shared_ptr<const CombatFeedbackConfig> MakeCombatFeedbackConfig();

// The camera rig, the canvas and the battle view on a playing mode's object.
void AddBattleView(engine::GameObject* modeObject);

void RegisterBattleViewContent();

}  // namespace KorvoContent
