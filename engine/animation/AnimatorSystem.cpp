/*
 * Keeps the animators and animations to play in two lists of plain pointers and moves both on once
 * per frame, animators first. Registering twice has no effect, and unregistering an absent
 * component does nothing. The lists own nothing, so a component has to leave its list before it is
 * destroyed.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Get() {
    if (AnimatorSystem* found = Find()) return *found;
    return *Engine::AddSystem<AnimatorSystem>(0);
}

AnimatorSystem* AnimatorSystem::Find() {
    return Engine::GetSystem<AnimatorSystem>();
}

void AnimatorSystem::OnAfterUpdate() {
    const float dt = Time::deltaTime();
    // Playback runs no game code, so the lists cannot change while they are walked;
    // clip events, which do run game code, are delivered after the walk.
    for (Animator* a : animators_)
        a->Update(dt);
    // Holds a Ref and copies of the clip name and events, because a handler may remove an
    // animation whose own events are still waiting; the Ref is tested again before each delivery.
    struct Fired {
        Ref<Animation> animation;
        std::string clip;
        std::vector<AnimationEvent> events;
    };
    std::vector<Fired> fired;
    std::vector<AnimationEvent> events;
    std::string clip;
    for (Animation* a : animations_) {
        a->Step(dt, events, clip);
        if (!events.empty()) {
            fired.push_back({Ref<Animation>(a), clip, std::move(events)});
            // A moved-from vector has no promised contents, so it is emptied before the next Step
            // uses it.
            events.clear();
        }
    }
    for (const Fired& f : fired)
        if (Animation* a = f.animation.Get()) a->Deliver(f.clip, f.events);
}

void AnimatorSystem::OnEngineReset() {
    animators_.clear();
    animations_.clear();
}

void AnimatorSystem::Register(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}
void AnimatorSystem::Unregister(Animator* animator) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), animator), animators_.end());
}
void AnimatorSystem::Register(Animation* animation) {
    if (std::find(animations_.begin(), animations_.end(), animation) == animations_.end())
        animations_.push_back(animation);
}
void AnimatorSystem::Unregister(Animation* animation) {
    animations_.erase(std::remove(animations_.begin(), animations_.end(), animation), animations_.end());
}

}  // namespace engine
