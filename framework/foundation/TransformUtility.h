#pragma once
// Transform helpers of the framework: resetting, re-parenting, searching and
// clearing transforms. A component class used only for its static operations.
// Absent transforms are ignored, except by FindChild and FindParent, which throw
// lang::ArgumentNullException("tran"). Main thread only.

#include <cstdint>
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "lang/Delegate.h"

namespace KorvoCommon {

class TransformUtility : public engine::MonoBehaviour {
public:
    // A UI rectangle gets anchored position (0, 0) and both offsets (0, 0); any
    // other transform local position (0, 0, 0). Then local rotation identity and
    // local scale (1, 1, 1).
    static void ResetTransform(engine::Transform* tran);
    // Re-parents (null: the scene root) only when the parent differs, keeping the
    // local values; then resets the transform when asked.
    static void SetParent(engine::Transform* tran, engine::Transform* parent, bool resetTransform);
    // With `targetTran`: moves every child, last first, under it keeping world
    // values, resetting each when asked. Without it and without reset: detaches
    // every child to the scene root. Without it but with reset: nothing.
    static void ReparentChildren(engine::Transform* tran, engine::Transform* targetTran, bool resetTransform);
    // Sets the object's layer, and every descendant's when asked. A layer outside
    // 0..31 changes nothing.
    static void ChangeLayer(engine::Transform* tran, int32_t layer, bool includeChildren);
    // The child at `childName` (a name or a path) directly below `tran`; when
    // absent and `recursive`, the first match depth-first through the children.
    static engine::Transform* FindChild(engine::Transform* tran, std::string_view childName, bool recursive);
    // The parent when it has that name; when `recursive`, the nearest such ancestor.
    static engine::Transform* FindParent(engine::Transform* tran, std::string_view parentName,
                                         bool recursive);
    // Among the transforms of the 3D colliders of `layerMask` that a sphere of
    // `radius` at `origin` touches (swept 0.01 upwards) and `filterFunc` accepts
    // (all when it is empty), the one nearest `origin` (the first on a tie), or null.
    static engine::Transform* FindNearestTransform(
        const engine::Vector3& origin, float radius, int32_t layerMask,
        const lang::Func<bool, engine::Transform*>& filterFunc = nullptr);
    // World space: position and rotation (not scale); local space: local
    // position, rotation and scale.
    static void SyncTransform(engine::Transform* srcTran, engine::Transform* dstTran, bool worldSpace);
    // Destroys every child's object at the end of the frame, last child first.
    static void DestroyAllChilds(engine::Transform* trans);
    // Destroys the first child's object at once until none is left.
    static void DestroyAllChildsImmediately(engine::Transform* trans);
};

}  // namespace KorvoCommon
