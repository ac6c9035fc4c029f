/*
 * Answers 3D ray and sphere casts by testing the registered colliders one after another, with no
 * spatial index. Colliders enter the shared list through Register and leave through Unregister;
 * both casts end in Sweep, which filters, collects, sorts and copies out the hits. The list and
 * the trigger setting have no lock, so a query must not overlap a change on another thread.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

struct State {
    std::vector<Collider*> colliders;
    bool queriesHitTriggers = true;
};

State& S() {
    static State* s = new State();
    return *s;
}

int32_t Sweep(const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> results,
              float maxDistance, int32_t layerMask, QueryTriggerInteraction qti) {
    const float length = direction.magnitude();
    // The negated comparisons reject NaN as well as a zero direction or a negative distance or
    // radius.
    if (results.empty() || !(length > 0.0f) || !(maxDistance >= 0.0f) || !(radius >= 0.0f)) return 0;
    const Vector3 unit = direction / length;
    const bool hitTriggers = qti == QueryTriggerInteraction::Collide ||
                             (qti == QueryTriggerInteraction::UseGlobal && S().queriesHitTriggers);
    // Holds all hits before any is dropped: with 5 hits and room for 2, the caller gets the 2
    // nearest, not the first 2 registered.
    std::vector<RaycastHit> hits;
    for (Collider* c : S().colliders) {
        if (c->isTrigger() && !hitTriggers) continue;
        if (!LayerMask(layerMask).Contains(c->gameObject()->layer())) continue;
        Collider::Hit h;
        if (!c->Cast(origin, unit, maxDistance, radius, h)) continue;
        hits.push_back(RaycastHit{c, h.point, h.normal, h.distance});
    }
    // Stable, so hits at equal distance, such as colliders overlapped at the start of a sphere
    // cast, keep their registration order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    const std::size_t n = std::min(hits.size(), results.size());
    std::copy(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(n), results.begin());
    return static_cast<int32_t>(n);
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

bool Physics::queriesHitTriggers() {
    return S().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    S().queriesHitTriggers = value;
}

int32_t Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction,
                                 std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                                 QueryTriggerInteraction qti) {
    return Sweep(origin, 0.0f, direction, results, maxDistance, layerMask, qti);
}

int32_t Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                    std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                                    QueryTriggerInteraction qti) {
    return Sweep(origin, radius, direction, results, maxDistance, layerMask, qti);
}

void Physics::Register(Collider* collider) {
    auto& list = S().colliders;
    // A duplicate entry would make each query report the collider twice.
    if (std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

// The list holds plain pointers, so a collider must leave it before it is destroyed.
void Physics::Unregister(Collider* collider) {
    auto& list = S().colliders;
    list.erase(std::remove(list.begin(), list.end(), collider), list.end());
}

}  // namespace engine
