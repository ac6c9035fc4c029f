/*
 * Each frame this code moves the registered skeletons forward by the scaled frame time, then
 * raises the completions that produced. Components add and remove themselves through the two
 * detail functions, which reach the system held by the engine. The player methods below rebuild a
 * skeleton's pose and tracks from its data, so that the frame step has something to advance.
 */
#include "engine/animation/SkeletonSystem.h"

#include <algorithm>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonSystem& SkeletonSystem::Get() {
    if (SkeletonSystem* found = Find()) return *found;
    return *Engine::AddSystem<SkeletonSystem>(0);
}

SkeletonSystem* SkeletonSystem::Find() {
    return Engine::GetSystem<SkeletonSystem>();
}

void SkeletonSystem::OnAfterUpdate() {
    const float dt = Time::deltaTime();
    // Advancing runs no game code, so it walks the list itself; the completions, which do
    // (a handler may enable, disable or destroy skeletons), come after the walk, from a
    // borrowed list (kept for its capacity) of the skeletons that have any.
    detail::ScratchVector<Entry> completing;
    for (const Entry& e : entries_) {
        // The reference guards the raw player pointer, which belongs to the same object: once the
        // component is gone, the player must not be touched.
        if (!e.component) continue;
        e.player->Advance(dt);
        if (e.player->state().HasCompletions()) completing->push_back(e);
    }
    // Tested again because an earlier handler in this loop may have destroyed a later skeleton.
    for (const Entry& e : *completing)
        if (e.component) e.player->state().DeliverEvents();
}

void SkeletonSystem::Register(Component* component, SkeletonPlayer* player) {
    for (const Entry& e : entries_)
        if (e.player == player) return;
    entries_.push_back({Ref<Component>(component), player});
}

void SkeletonSystem::Unregister(SkeletonPlayer* player) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [player](const Entry& e) { return e.player == player; }),
                   entries_.end());
}

// ---- SkeletonPlayer ----

SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other)
    : startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      initialSkinName(other.initialSkinName),
      timeScale(other.timeScale),
      data_(other.data_) {
    // Only the colour is carried over; the copy's skeleton has no data or skin until Initialize
    // runs.
    skeleton_.SetColor(other.skeleton_.color());
}

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    data_ = std::move(data);
    Initialize();
}

// Order matters: SetData puts the default skin back, so the initial skin follows it, and
// SetAnimation looks its name up in the data the state was just given.
void SkeletonPlayer::Initialize() {
    skeleton_.SetData(data_);
    if (!initialSkinName.empty()) skeleton_.SetSkin(initialSkinName);
    state_->SetData(data_);
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

std::string_view SkeletonPlayer::AnimationName() const {
    // The empty animation is filtered out because its entry would otherwise report the name
    // "<empty>".
    const TrackEntry* entry = state_->GetCurrent(0);
    return entry != nullptr && !entry->IsEmptyAnimation() ? entry->AnimationName() : std::string_view();
}

namespace detail {

void RegisterSkeleton(Component* component, SkeletonPlayer* player) {
    SkeletonSystem::Get().Register(component, player);
}

void UnregisterSkeleton(SkeletonPlayer* player) {
    // Uses Find, not Get, so that destroying a skeleton never adds a system to the engine.
    if (SkeletonSystem* system = SkeletonSystem::Find()) system->Unregister(player);
}

}  // namespace detail

}  // namespace engine
