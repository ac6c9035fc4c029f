#pragma once
// BonusBattleScene: the backdrop of the battle scene: when it starts it shows the current
// level's LevelImage sprite on `Level` (nothing for an empty address or a sprite that does not
// load).

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class BonusBattleScene : public engine::MonoBehaviour {
public:
    BonusBattleScene() = default;
    BonusBattleScene(const BonusBattleScene& other) : engine::MonoBehaviour(other), Level(other.Level) {}

    // Set on the scene.
    engine::Ref<engine::SpriteRenderer> Level;

    void Start() override;
};
