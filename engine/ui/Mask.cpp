/*
 * A mask that is not active and enabled, or that has no rectangle transform, lets every point
 * through; otherwise the hit test on its own rectangle decides.
 */
#include "engine/ui/Mask.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return true;
    const Transform* t = transform();
    if (t == nullptr || !t->isRectTransform()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*static_cast<const RectTransform*>(t),
                                                              screenPoint, eventCamera);
}

}  // namespace engine
