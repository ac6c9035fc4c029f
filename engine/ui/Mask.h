#pragma once
// Mask: clips the UI below its object to its own rectangle. Drawing is
// headless; for input it is a raycast filter: while enabled on an active
// object, the graphics below it (and its own) can be hit only inside its
// rectangle.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Mask : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    // Whether the mask's own graphic is drawn (true by default).
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
