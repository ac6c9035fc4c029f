#pragma once
// AnimatorSystem: advances every enabled Animator and Animation on an active
// object by the frame's scaled time, after the behaviours' Update and routines.
// It joins the engine when the first animator is enabled (again after Engine::Reset).

#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;
class Animation;

class AnimatorSystem : public EngineSystem {
public:
    static AnimatorSystem& Get();
    static AnimatorSystem* Find();

    void OnAfterUpdate() override;
    void OnEngineReset() override;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Register(Animation* animation);
    void Unregister(Animation* animation);

private:
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
};

}  // namespace engine
