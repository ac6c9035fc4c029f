/*
 * Takes the object's own rectangle once in Awake and answers each raycast query by inverting a
 * contains test on it.
 */
#include "framework/runtime/ui/UIMask.h"

#include "engine/ui/RectTransformUtility.h"

void UIMask::Awake() {
    engine::Transform* t = transform();
    if (t != nullptr && t->isRectTransform()) rectTransform = static_cast<engine::RectTransform*>(t);
}

bool UIMask::IsRaycastLocationValid(const engine::Vector2& screenPoint, engine::Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    const engine::RectTransform* rect = rectTransform.Get();
    // With no rectangle there is no hole, so every point is caught.
    if (rect == nullptr) return true;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}
