#pragma once
// ICanvasRaycastFilter: implemented by components that decide whether a
// pointer ray cast may hit the UI graphics on their object and below it
// (canvas groups, masks, images with an alpha threshold, the game's own
// filters). The filters of a graphic's object and of its parents are all
// asked, whether the filtering component is enabled or not: each filter says
// what its own state means.

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // Whether the screen point (pixels) may hit; `eventCamera` is null for
    // screen-overlay canvases.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const = 0;
};

}  // namespace engine
