#pragma once
// The skeletal-animation components of the stand-in (nothing is drawn):
//   SkeletonAnimation  a skeleton in the world (a Behaviour);
//   SkeletonGraphic    a skeleton in the UI (a Graphic: colour, material).
// Both are a SkeletonPlayer: skeleton data (an asset, shared), the posed
// Skeleton (skin, colour), the AnimationState of its tracks, a time scale, and
// the starting animation that (re)initialising plays on track 0.
//
// While enabled on an active object a component is advanced by SkeletonSystem
// after the behaviours' Update with the frame's scaled time × its time scale;
// completions are delivered after every skeleton has been advanced. A copy
// (Instantiate) shares the data and starts over from the starting animation.

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Skeleton.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonPlayer {
public:
    SkeletonPlayer() = default;
    // The settings, data and skeleton colour; a fresh state.
    SkeletonPlayer(const SkeletonPlayer& other);
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;
    virtual ~SkeletonPlayer() = default;

    // Played on track 0 by Initialize, when the data has it.
    std::string startingAnimation;
    bool startingLoop = false;
    // The skin Initialize puts on (the data's default when empty or unknown).
    std::string initialSkinName;
    // Multiplies the time this skeleton is advanced by.
    float timeScale = 1.0F;

    const std::shared_ptr<SkeletonData>& skeletonData() const { return data_; }
    // Takes the data (none clears it) and initialises.
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    void ClearSkeletonData() { SetSkeletonData(nullptr); }
    bool valid() const { return data_ != nullptr; }

    // Starts over from the data: default or initial skin, empty tracks, then
    // the starting animation.
    void Initialize();

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return *state_; }
    const AnimationState& state() const { return *state_; }
    // The name of the animation current on track 0 (empty for none or the empty animation).
    std::string_view AnimationName() const;

    // Advances the state by `delta` × timeScale (the system calls this).
    void Advance(float delta) { state_->Update(delta * timeScale); }

private:
    std::shared_ptr<SkeletonData> data_;
    Skeleton skeleton_;
    std::unique_ptr<AnimationState> state_ = std::make_unique<AnimationState>();
};

namespace detail {
void RegisterSkeleton(Component* component, SkeletonPlayer* player);
void UnregisterSkeleton(SkeletonPlayer* player);
}  // namespace detail

// The component side shared by both kinds: initialise on Awake, advance while enabled.
template <class Base>
class SkeletonComponent : public Base, public SkeletonPlayer {
public:
    ~SkeletonComponent() override { detail::UnregisterSkeleton(this); }

protected:
    SkeletonComponent() = default;
    SkeletonComponent(const SkeletonComponent& other) : Base(other), SkeletonPlayer(other) {}

    void Awake() override {
        if (valid()) Initialize();
    }
    void OnEnable() override {
        Base::OnEnable();
        detail::RegisterSkeleton(this, this);
    }
    void OnDisable() override {
        Base::OnDisable();
        detail::UnregisterSkeleton(this);
    }
};

class SkeletonAnimation : public SkeletonComponent<Behaviour> {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation&) = default;
};

class SkeletonGraphic : public SkeletonComponent<Graphic> {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic&) = default;
};

}  // namespace engine
