#pragma once
// Physics queries with shared result buffers of 32 entries, so that frame code
// allocates nothing. The buffers make these operations non-reentrant: a second
// query overwrites the results of the first. Main thread only.

#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "lang/Delegate.h"

namespace engine {
class Collider2D;
}

namespace KorvoCommon {

class PhysicsUtility {
public:
    PhysicsUtility() = delete;

    static constexpr int32_t kBufferSize = 32;

    // Casts a 3D ray into the shared hit buffer (triggers ignored when
    // `ignoreTrigger`) and returns the number of hits, at most 32.
    static int32_t RaycastAllNonAlloc(const engine::Vector3& pos, const engine::Vector3& dir, float distance,
                                      int32_t layerMask, bool ignoreTrigger);
    // The same cast; the first hit in buffer order that `predicate` accepts, or
    // the empty hit when none does or no predicate is given.
    static engine::RaycastHit RaycastAllNonAlloc(const engine::Vector3& pos, const engine::Vector3& dir,
                                                 float distance, int32_t layerMask, bool ignoreTrigger,
                                                 const lang::Func<bool, engine::RaycastHit>& predicate);
    // The buffered hit at `index`; the empty hit from 32 on; a negative index
    // throws lang::IndexOutOfRangeException. Slots past the last cast's count
    // still hold older hits.
    static engine::RaycastHit GetRaycastResult(int32_t index);
    // Whether `theTestCollider` is among the first 32 2D colliders overlapping `point`.
    static bool IsCollider2DOverlapPoint(const engine::Vector2& point,
                                         const engine::Collider2D* theTestCollider);

private:
    static inline std::array<engine::RaycastHit, kBufferSize> s_CachedHitInfoReuse{};
    static inline std::array<engine::Collider2D*, kBufferSize> s_Collider2DReuse{};
    static inline const engine::RaycastHit s_NoHit{};
};

}  // namespace KorvoCommon
