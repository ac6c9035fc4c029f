#pragma once
// UnitCmpt_Model: a unit's model component: the animated model (from its base),
// the shadow made from the unit system's shadow template, the hurt tween, the
// health number and the optional box sprite of snake bodies.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "extensions/tween/TweenPlayer.h"
#include "game/core/actor/ActorCmpt_Model.h"

class UnitActor;

class UnitCmpt_Model : public ActorCmpt_Model<UnitActor> {
public:
    UnitCmpt_Model() = default;
    UnitCmpt_Model(const UnitCmpt_Model& other);

    // Set on the template.
    engine::Ref<engine::GameObject> trailFx;
    engine::Ref<EngineExtensions::Tween::TweenPlayer> hurtTween;
    engine::Ref<engine::Text> HPText;
    engine::Ref<engine::SpriteRenderer> BoxSprite;

    void PlayHurtAnimation();
    void ShowBox() { SetBoxActive(true); }
    void HideBox() { SetBoxActive(false); }
    // The unit's health was set: the health number shows it rounded (halves to even).
    void OnUnitDamage();
    engine::GameObject* Shadow() const { return _shadow.Get(); }

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    void SetBoxActive(bool active);
    engine::Ref<engine::GameObject> _shadow;
    engine::Ref<engine::Text> shownText_;
    int64_t shown_ = 0;
    bool hasShown_ = false;
};
