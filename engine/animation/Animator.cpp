/*
 * Ties a playback to the component's life: enabling registers the animator with the
 * AnimatorSystem, whose frame step then moves it until disabling takes it out.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorSystem.h"

namespace engine {

// The copy shares the controller but starts from its defaults, not from the source's current
// states or parameters.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      playback_(other.playback_.controller()),
      speed_(other.speed_) {}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    playback_ = AnimatorPlayback(std::move(controller));
}

void Animator::OnEnable() {
    if (!keepAnimatorStateOnDisable) playback_.Rebind();
    AnimatorSystem::Get().Register(this);
}

void Animator::OnDisable() {
    // Find, not Get, so that disabling never creates a system.
    if (AnimatorSystem* system = AnimatorSystem::Find()) system->Unregister(this);
}

}  // namespace engine
