#pragma once
// Physics: 3D queries over the enabled 3D colliders (see Collider). Results are
// written into the caller's buffer, nearest first; the count is returned.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider;
class Transform;

enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Transform* transform() const;
};

class Physics {
public:
    Physics() = delete;

    // Whether queries that say UseGlobal report trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // Every collider on the ray from `origin` along `direction` within
    // `maxDistance`, on layers in `layerMask`, into `results`.
    static int32_t RaycastNonAlloc(
        const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
        float maxDistance = 1.0e6f, int32_t layerMask = LayerMask::kDefaultRaycastLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);
    // Every collider touched by a sphere of `radius` swept from `origin` along
    // `direction` over `maxDistance`; colliders it overlaps at the start are hit
    // at distance 0, with the point zero and the normal against the sweep.
    static int32_t SphereCastNonAlloc(
        const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> results,
        float maxDistance = 1.0e6f, int32_t layerMask = LayerMask::kDefaultRaycastLayers,
        QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal);

    // Engine use: the colliders that answer queries.
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
};

}  // namespace engine
