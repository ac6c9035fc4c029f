#pragma once
// Physics2DRaycaster: the raycaster of a camera for world objects that carry a
// 2D collider (put it on the camera's object; without a camera there it uses
// the main camera). A pointer's screen point becomes a ray of the camera; where
// the ray meets the 2D world's plane (z 0) the colliders holding the point are
// the hits, on layers both the raycaster's and the camera's event masks let
// through (triggers as Physics2D::queriesHitTriggers says). Each hit's sorting
// order comes from a renderer on the collider's object (0 without one; sorting
// layers all count as one, as the engine keeps no order of their names) and its
// distance is from the camera to the point at the collider's depth, so that the
// event system orders world hits by sorting order, then nearness; hits of screen
// overlays stay in front of them (see EventSystem::RaycastComparer).
// Orthographic and perspective cameras both work.

#include <cstdint>
#include <vector>

#include "engine/input/BaseRaycaster.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;

class Physics2DRaycaster : public BaseRaycaster {
public:
    // Hits kept for one point at most.
    static constexpr int32_t kMaxHits = 32;

    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster& other) : BaseRaycaster(other), eventMask_(other.eventMask_) {}

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;

    // The layers this raycaster reports (every layer by default).
    int32_t eventMask() const { return eventMask_; }
    void SetEventMask(int32_t value) { eventMask_ = value; }
    // What is reported: the raycaster's mask and the event camera's.
    int32_t finalEventMask() const;

private:
    int32_t eventMask_ = LayerMask::kAllLayers;
    std::vector<Collider2D*> hits_;
};

}  // namespace engine
