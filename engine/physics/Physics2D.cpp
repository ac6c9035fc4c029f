/*
 * Forwards settings and queries to the world of the physics system and keeps no state itself. The
 * queries share one path: sync the transforms, let the world fill a temporary buffer, then pass on
 * the owners that are colliders. The single-result and list forms call the NonAlloc ones. As
 * world() goes through PhysicsSystem2D::Get, even reading a setting creates the system if there is
 * none.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Rigidbody2D* RaycastHit2D::rigidbody() const {
    // Null on a miss, but also for a collider without a Rigidbody2D, so test the hit itself to
    // tell whether anything was struck.
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

PhysicsWorld2D& Physics2D::world() {
    return PhysicsSystem2D::Get().world();
}

Vector2 Physics2D::gravity() {
    return world().gravity();
}
void Physics2D::SetGravity(const Vector2& value) {
    world().SetGravity(value);
}
bool Physics2D::queriesHitTriggers() {
    return world().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool value) {
    world().queriesHitTriggers = value;
}

void Physics2D::IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore) {
    world().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
    return world().GetIgnoreLayerCollision(layer1, layer2);
}
int32_t Physics2D::GetLayerCollisionMask(int32_t layer) {
    return world().GetLayerCollisionMask(layer);
}
void Physics2D::SetLayerCollisionMask(int32_t layer, int32_t layerMask) {
    world().SetLayerCollisionMask(layer, layerMask);
}

void Physics2D::SyncTransforms() {
    PhysicsSystem2D::Get().SyncTransforms();
}

int32_t Physics2D::OverlapPointNonAlloc(const Vector2& point, std::span<Collider2D*> results,
                                        int32_t layerMask) {
    auto& system = PhysicsSystem2D::Get();
    // Comes before the empty check, so a call with no room for results still syncs the transforms.
    system.SyncTransforms();
    if (results.empty()) return 0;
    std::vector<FixtureOwner2D*> owners(results.size());
    system.HeldBodiesSynced();  // the world's point test brings them to their places first
    const int32_t n = system.world().OverlapPoint(point, layerMask, owners);
    int32_t written = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Owners that are no Collider2D are skipped and the rest close up: of 3 owners with the
        // second skipped, results 0 and 1 are written and 2 is returned. A skipped owner still
        // took up a place in the buffer.
        if (auto* c = dynamic_cast<Collider2D*>(owners[static_cast<std::size_t>(i)]))
            results[static_cast<std::size_t>(written++)] = c;
    }
    return written;
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int32_t layerMask) {
    std::array<Collider2D*, 1> one{};
    return OverlapPointNonAlloc(point, one, layerMask) > 0 ? one[0] : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int32_t layerMask) {
    // Room for 256 colliders, the most this returns; the resize then cuts the list to the number
    // written.
    std::vector<Collider2D*> all(256);
    all.resize(static_cast<std::size_t>(OverlapPointNonAlloc(point, all, layerMask)));
    return all;
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                int32_t layerMask) {
    std::array<RaycastHit2D, 1> one{};
    // Room for one hit is enough, as the nearest comes first.
    return RaycastNonAlloc(origin, direction, one, distance, layerMask) > 0 ? one[0] : RaycastHit2D{};
}

int32_t Physics2D::RaycastNonAlloc(const Vector2& origin, const Vector2& direction,
                                   std::span<RaycastHit2D> results, float distance, int32_t layerMask) {
    auto& system = PhysicsSystem2D::Get();
    system.SyncTransforms();
    if (results.empty()) return 0;
    std::vector<RaycastHit2DData> hits(results.size());
    // The world's ray cast brings them to their places first, unless it casts nothing.
    if (direction.magnitude() > 0.0f && distance > 0.0f) system.HeldBodiesSynced();
    const int32_t n = system.world().Raycast(origin, direction, distance, layerMask, hits);
    int32_t written = 0;
    for (int32_t i = 0; i < n; ++i) {
        const auto& h = hits[static_cast<std::size_t>(i)];
        auto* c = dynamic_cast<Collider2D*>(h.owner);
        // Leaves `written` alone, so the hits stay packed and in the world's order.
        if (!c) continue;
        results[static_cast<std::size_t>(written++)] =
            RaycastHit2D{c, h.point, h.normal, h.distance, h.fraction};
    }
    return written;
}

}  // namespace engine
