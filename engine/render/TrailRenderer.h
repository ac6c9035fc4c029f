#pragma once
// TrailRenderer: the trail a moving object leaves (state only): the points it
// holds, how long each stays, and Clear, which drops them all (pooled objects
// clear their trail before they are shown again, so it does not streak from
// where they were).

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {
public:
    TrailRenderer() = default;
    // A copy keeps the settings, not the points.
    TrailRenderer(const TrailRenderer& other) : Renderer(other), time(other.time), emitting(other.emitting) {}

    // Seconds a point stays.
    float time = 5.0F;
    bool emitting = true;

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // Adds a point at the end of the trail.
    void AddPosition(const Vector3& position) { positions_.push_back(position); }
    // Drops every point.
    void Clear() { positions_.clear(); }

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
