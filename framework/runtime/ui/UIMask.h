#pragma once
// UIMask: a raycast filter that lets touches through one rectangle of a
// blocking overlay: while it is enabled on an active object, a point is valid
// (the overlay catches it) exactly when it lies outside its own rectangle; while
// it is disabled or inactive, no point is valid. The tutorial mask uses it for
// its hole.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/ICanvasRaycastFilter.h"

class UIMask : public engine::MonoBehaviour, public engine::ICanvasRaycastFilter {
public:
    UIMask() = default;
    // The rectangle is taken again by the copy when it is created.
    UIMask(const UIMask& other) : engine::MonoBehaviour(other) {}

    bool IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                engine::Camera* eventCamera) const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
};
