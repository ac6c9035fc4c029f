/*
 * Runs engine physics queries into fixed static buffers, then reads the answers back out of them.
 * The raycast overloads share one hit buffer, which GetRaycastResult reads later, so results last
 * until the next cast. The 2D overlap test has its own buffer and leaves ray hits untouched.
 */
#include "framework/foundation/PhysicsUtility.h"

#include "engine/physics/Physics2D.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

int32_t PhysicsUtility::RaycastAllNonAlloc(const engine::Vector3& pos, const engine::Vector3& dir,
                                           float distance, int32_t layerMask, bool ignoreTrigger) {
    return engine::Physics::RaycastNonAlloc(
        pos, dir, s_CachedHitInfoReuse, distance, layerMask,
        ignoreTrigger ? engine::QueryTriggerInteraction::Ignore : engine::QueryTriggerInteraction::Collide);
}

engine::RaycastHit PhysicsUtility::RaycastAllNonAlloc(const engine::Vector3& pos, const engine::Vector3& dir,
                                                      float distance, int32_t layerMask, bool ignoreTrigger,
                                                      const lang::Func<bool, engine::RaycastHit>& predicate) {
    const int32_t count = RaycastAllNonAlloc(pos, dir, distance, layerMask, ignoreTrigger);
    // Tested after the cast, so GetRaycastResult sees fresh hits even without a predicate.
    if (predicate.IsEmpty()) return s_NoHit;
    for (int32_t i = 0; i < count; ++i) {
        // A reference into the shared buffer: a predicate that casts again would change the hit
        // under test.
        const engine::RaycastHit& hit = s_CachedHitInfoReuse[static_cast<std::size_t>(i)];
        if (predicate.Invoke(hit)) return hit;
    }
    return s_NoHit;
}

engine::RaycastHit PhysicsUtility::GetRaycastResult(int32_t index) {
    if (index < 0) throw lang::IndexOutOfRangeException();
    if (index >= kBufferSize) return s_NoHit;
    return s_CachedHitInfoReuse[static_cast<std::size_t>(index)];
}

bool PhysicsUtility::IsCollider2DOverlapPoint(const engine::Vector2& point,
                                              const engine::Collider2D* theTestCollider) {
    const int32_t count = engine::Physics2D::OverlapPointNonAlloc(point, s_Collider2DReuse);
    // Stops at count because later slots keep colliders from earlier queries; a null test collider
    // matches nothing.
    for (int32_t i = 0; i < count; ++i)
        if (s_Collider2DReuse[static_cast<std::size_t>(i)] == theTestCollider && theTestCollider) return true;
    return false;
}

}  // namespace KorvoCommon
