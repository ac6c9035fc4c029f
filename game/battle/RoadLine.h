#pragma once
// RoadLine: a polyline given by the transforms of its children, in child order
// (collected once, when it is first asked).

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class RoadLine : public engine::MonoBehaviour {
public:
    RoadLine() = default;
    RoadLine(const RoadLine& other) : engine::MonoBehaviour(other) {}

    const std::vector<engine::Ref<engine::Transform>>& Nodes();
    int32_t Count() { return static_cast<int32_t>(Nodes().size()); }
    // The world position of node `index` (the zero vector outside the line).
    engine::Vector3 Position(int32_t index);

protected:
    void Awake() override { Nodes(); }

private:
    std::vector<engine::Ref<engine::Transform>> nodes_;
    bool collected_ = false;
};
