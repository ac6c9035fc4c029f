#pragma once
// The components that prepare pooled template objects when they are shown or
// enabled:
//   ModelBase              Show reads and sets whether its object is active;
//   ModelCmpt              a part of a shown model, told BeforeShow;
//   TrailModel             a part whose trail is cleared before each show;
//   PrefabModel            the visual root of a pooled bullet: showing it tells
//                          its parts (found once, also inactive ones) and then
//                          activates it;
//   SpinePlayOnEnable      restarts its skeleton's starting animation (track 0,
//                          not looping, from its start) whenever enabled;
//   ParticleResetOnEnable  stops and plays its particle system whenever enabled.
// A part left unset is looked up on the component's own object the first time
// it is needed; with none there, the next time tries again.

#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

class ModelBase : public engine::MonoBehaviour {
public:
    ModelBase() = default;
    ModelBase(const ModelBase&) = default;

    // Whether its own object is active.
    bool Show() const;
    virtual void SetShow(bool value);
};

class ModelCmpt : public engine::MonoBehaviour {
public:
    // Called before the model it belongs to is shown (nothing by default).
    virtual void BeforeShow() {}

protected:
    ModelCmpt() = default;
    ModelCmpt(const ModelCmpt&) = default;
};

class TrailModel : public ModelCmpt {
public:
    TrailModel() = default;
    // A copy looks its trail up again.
    TrailModel(const TrailModel& other) : ModelCmpt(other), trailRenderer(other.trailRenderer) {}

    engine::Ref<engine::TrailRenderer> trailRenderer;
    bool inited = false;

    // Clears the trail (found on its object the first time).
    void BeforeShow() override;
};

class PrefabModel : public ModelBase {
public:
    PrefabModel() = default;
    // A copy collects its own parts.
    PrefabModel(const PrefabModel& other) : ModelBase(other) {}

    std::vector<engine::Ref<ModelCmpt>> cmptList;
    bool inited = false;

    // Showing: the first time, collects the ModelCmpt parts of its object and
    // its children; every time, tells each BeforeShow, then activates its
    // object. Hiding deactivates it.
    void SetShow(bool value) override;
};

class SpinePlayOnEnable : public engine::MonoBehaviour {
public:
    SpinePlayOnEnable() = default;
    SpinePlayOnEnable(const SpinePlayOnEnable& other)
        : engine::MonoBehaviour(other), skeleton(other.skeleton) {}

    engine::Ref<engine::SkeletonAnimation> skeleton;
    bool inited = false;

protected:
    void OnEnable() override;
};

class ParticleResetOnEnable : public engine::MonoBehaviour {
public:
    ParticleResetOnEnable() = default;
    ParticleResetOnEnable(const ParticleResetOnEnable& other)
        : engine::MonoBehaviour(other), particle(other.particle) {}

    engine::Ref<engine::ParticleSystem> particle;
    bool inited = false;

protected:
    void OnEnable() override;
};
