#pragma once
// SkeletonSystem: advances every enabled skeleton component on an active
// object by the frame's scaled time, after the behaviours' Update and
// routines, then delivers the completions (game code) once all have moved.
// It joins the engine when the first skeleton is enabled (again after Engine::Reset).

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class SkeletonPlayer;

class SkeletonSystem : public EngineSystem {
public:
    static SkeletonSystem& Get();
    static SkeletonSystem* Find();

    void OnAfterUpdate() override;
    void OnEngineReset() override { entries_.clear(); }

    void Register(Component* component, SkeletonPlayer* player);
    void Unregister(SkeletonPlayer* player);
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

private:
    struct Entry {
        Ref<Component> component;
        SkeletonPlayer* player = nullptr;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
