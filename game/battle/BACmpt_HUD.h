#pragma once
// The small companions of a unit's view:
//   BACmpt_HUD             the unit's health display: an enemy's UnitHUD from the
//                          game view's monster template (its mode by tag; the
//                          display follows its unit itself), or the unit's own
//                          "HPRoot" and "HP" children;
//   BaCmpt_ChargeProgess   the measure of a charge bar (half its sprite's width);
//   ActorColliderComp      marks the object that carries an actor's collider;
//   ActorModelBase         a skeletal-model adapter (XXXSkeletonModel).

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "game/battle/UnitHUD.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine
class UnitActor;

class BACmpt_HUD : public ActorMonoCmpt<UnitActor> {
public:
    BACmpt_HUD() = default;
    BACmpt_HUD(const BACmpt_HUD& other) : ActorMonoCmpt<UnitActor>(other) {}

    engine::Ref<UnitHUD> hud;
    engine::Ref<engine::Transform> HPRoot;
    engine::Ref<engine::Text> HPText;

    // The mode an enemy's display takes for a tag.
    static UnitHUD::E_Mode ModeOf(int32_t tag);

protected:
    void OnInit() override;
    void OnRelease() override;
};

class BaCmpt_ChargeProgess : public ActorMonoCmpt<UnitActor> {
public:
    BaCmpt_ChargeProgess() = default;
    BaCmpt_ChargeProgess(const BaCmpt_ChargeProgess& other)
        : ActorMonoCmpt<UnitActor>(other), fill(other.fill) {}

    engine::Ref<engine::SpriteRenderer> fill;
    float rate = 0.0F;

protected:
    void Awake() override;
};

class ActorColliderComp : public ActorMonoCmpt<> {
public:
    ActorColliderComp() = default;
    ActorColliderComp(const ActorColliderComp& other) : ActorMonoCmpt<>(other) {}
};

enum class E_ActorModelType : int32_t { None = 0, Skeleton = 1 };

struct XXXAnimationParam {
    int32_t trackIndex = 0;
    std::string name;
    bool loop = false;
};

class ActorModelBase {
public:
    virtual ~ActorModelBase() = default;
    virtual E_ActorModelType Type() const = 0;
    virtual void PlayAnimation(const XXXAnimationParam& param) = 0;
};

class XXXSkeletonModel : public ActorModelBase {
public:
    engine::Ref<engine::SkeletonAnimation> skeleton;
    E_ActorModelType Type() const override { return E_ActorModelType::Skeleton; }
    // Track 0, whatever the parameter's track.
    void PlayAnimation(const XXXAnimationParam& param) override;
};
