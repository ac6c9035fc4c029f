/*
 * Collects the child transforms on first use and answers positions from that list; children added
 * later are not seen, and a node that no longer exists reads as the zero vector.
 */
#include "game/battle/RoadLine.h"

const std::vector<engine::Ref<engine::Transform>>& RoadLine::Nodes() {
    if (!collected_) {
        collected_ = true;
        engine::Transform* t = transform();
        for (int32_t i = 0; i < t->childCount(); ++i)
            nodes_.emplace_back(t->GetChild(i));
    }
    return nodes_;
}

engine::Vector3 RoadLine::Position(int32_t index) {
    const auto& nodes = Nodes();
    if (index < 0 || index >= static_cast<int32_t>(nodes.size())) return engine::Vector3::zero;
    engine::Transform* node = nodes[static_cast<std::size_t>(index)].Get();
    return node ? node->position() : engine::Vector3::zero;
}
