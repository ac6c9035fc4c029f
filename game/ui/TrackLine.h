#pragma once
// TrackLine: a polyline of world points (the test ball's loop track). The engine layer draws
// nothing, so the points are what the line is.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

class TrackLine : public engine::MonoBehaviour {
public:
    TrackLine() = default;
    TrackLine(const TrackLine& other) : engine::MonoBehaviour(other), positions_(other.positions_) {}

    int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
    const std::vector<engine::Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<engine::Vector3> points) { positions_ = std::move(points); }

private:
    std::vector<engine::Vector3> positions_;
};
