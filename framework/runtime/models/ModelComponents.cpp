/*
 * Prepares pooled objects for reuse, so that a trail, animation or particle effect starts afresh.
 * PrefabModel passes each show on to its parts before activating the object; the two OnEnable
 * components act on activation itself.
 */
#include "framework/runtime/models/ModelComponents.h"

#include "engine/core/GameObject.h"

namespace {

// Takes the component from the object when the field is unset; true once there is one.
template <class T>
bool Resolve(engine::Ref<T>& field, engine::GameObject* owner) {
    if (!field) field = owner->GetComponent<T>();
    return static_cast<bool>(field);
}

}  // namespace

bool ModelBase::Show() const {
    return gameObject()->activeSelf();
}

void ModelBase::SetShow(bool value) {
    gameObject()->SetActive(value);
}

void TrailModel::BeforeShow() {
    // Stays false while no trail is found, so the next show looks again.
    if (!inited) inited = Resolve(trailRenderer, gameObject());
    if (engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
}

void PrefabModel::SetShow(bool value) {
    if (value) {
        if (!inited) {
            // Set once, so parts added after the first show are not collected.
            inited = true;
            cmptList.clear();
            for (ModelCmpt* part : gameObject()->GetComponentsInChildren<ModelCmpt>(true))
                cmptList.emplace_back(part);
        }
        // A part whose reference has become empty is skipped.
        for (const engine::Ref<ModelCmpt>& part : cmptList)
            if (ModelCmpt* p = part.Get()) p->BeforeShow();
    }
    // Comes last, so the parts are ready before the object turns active.
    ModelBase::SetShow(value);
}

void SpinePlayOnEnable::OnEnable() {
    if (!inited) {
        if (!Resolve(skeleton, gameObject())) return;
        inited = true;
    }
    engine::SkeletonAnimation* s = skeleton.Get();
    if (s == nullptr || s->startingAnimation.empty()) return;
    s->state().SetAnimation(0, s->startingAnimation, false);
}

void ParticleResetOnEnable::OnEnable() {
    if (!inited) {
        if (!Resolve(particle, gameObject())) return;
        inited = true;
    }
    if (engine::ParticleSystem* p = particle.Get()) {
        // Stopping first makes Play a restart even if the system was still running.
        p->Stop();
        p->Play();
    }
}
