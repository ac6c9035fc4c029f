#pragma once
// The two views of the gear mode's battle area that show the running level's pictures:
//   - TransmissionBelt::BattleScene, the belt's backdrop (the conveyor belt places the belt
//     under beltParent): when it joins the world it shows the level's LevelImage on Level;
//   - UnitWallView, the player wall's drawing: while enabled it shows the level's
//     LevelGateImage on its own sprite renderer and publishes its first child as BloodCenter,
//     the point the wall's hit-point bar (UI_PlayerWallHp) sits over.
// An empty address or a picture that loads nothing keeps the template's picture. Authored
// fields are copied by Instantiate.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/Actor.h"

namespace TransmissionBelt {

class BattleScene : public Actor {
public:
    BattleScene() = default;
    BattleScene(const BattleScene& other) : Actor(other), Level(other.Level), beltParent(other.beltParent) {}

    // Authored: the level picture and the belt's parent.
    engine::Ref<engine::SpriteRenderer> Level;
    engine::Ref<engine::Transform> beltParent;

protected:
    void OnInit() override;
};

}  // namespace TransmissionBelt

class UnitWallView : public engine::MonoBehaviour {
public:
    UnitWallView() = default;
    UnitWallView(const UnitWallView& other) : engine::MonoBehaviour(other) {}

    // The wall's blood anchor while a wall view is enabled, else null.
    static engine::Transform* BloodCenter() { return bloodCenter_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline engine::Ref<engine::Transform> bloodCenter_{};
};
