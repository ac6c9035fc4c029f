#pragma once
// Physics2D: the static face of 2D physics: settings, the collision matrix and
// queries over the world that the engine steps (PhysicsSystem2D). Queries first
// bring bodies up to date with transforms moved since the last step.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;
class PhysicsWorld2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    float fraction = 0.0f;
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    Physics2D() = delete;

    // The world (made with the physics system on first use).
    static PhysicsWorld2D& world();

    static Vector2 gravity();
    static void SetGravity(const Vector2& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
    static int32_t GetLayerCollisionMask(int32_t layer);
    static void SetLayerCollisionMask(int32_t layer, int32_t layerMask);

    // Brings bodies up to date with their transforms.
    static void SyncTransforms();

    // The colliders containing `point` on layers in `layerMask`, into `results`;
    // returns how many were written (at most its size).
    static int32_t OverlapPointNonAlloc(const Vector2& point, std::span<Collider2D*> results,
                                        int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // The first such collider, or null.
    static Collider2D* OverlapPoint(const Vector2& point,
                                    int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                    int32_t layerMask = LayerMask::kDefaultRaycastLayers);

    // The nearest hit of a ray, or an empty hit.
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = 1.0e6f,
                                int32_t layerMask = LayerMask::kDefaultRaycastLayers);
    // Every hit, nearest first, into `results`; returns how many were written.
    static int32_t RaycastNonAlloc(const Vector2& origin, const Vector2& direction,
                                   std::span<RaycastHit2D> results, float distance = 1.0e6f,
                                   int32_t layerMask = LayerMask::kDefaultRaycastLayers);
};

}  // namespace engine
