#pragma once
// Rectangles as values (xMin, yMin, width, height; y grows upwards). AddRect, AddPoint
// and MulRate exist twice: returning a new rectangle, and changing the caller's
// rectangle in place (the pointer form, like a by-reference argument).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace Korvo::Engine {

class RectUtil {
public:
    RectUtil() = delete;

    // The smallest rectangle holding both.
    static engine::Rect AddRect(const engine::Rect& self, const engine::Rect& other);
    static void AddRect(engine::Rect* self, const engine::Rect& other);
    // The smallest rectangle holding `self` and the point.
    static engine::Rect AddPoint(const engine::Rect& self, engine::Vector2 point);
    static void AddPoint(engine::Rect* self, engine::Vector2 point);
    // x, y, width and height all times `rate`.
    static engine::Rect MulRate(const engine::Rect& self, float rate);
    static void MulRate(engine::Rect* self, float rate);
    // (xMin, yMax) and (xMax, yMin).
    static engine::Vector2 LeftTop(const engine::Rect& self) { return {self.xMin(), self.yMax()}; }
    static engine::Vector2 RightBottom(const engine::Rect& self) { return {self.xMax(), self.yMin()}; }
    // The rectangle of that size centred on the point.
    static engine::Rect CenterSizeRect(float x, float y, float w, float h) {
        return {x - w * 0.5f, y - h * 0.5f, w, h};
    }
    static engine::Rect CenterSizeRect(engine::Vector2 center, engine::Vector2 size) {
        return CenterSizeRect(center.x, center.y, size.x, size.y);
    }
    // The bounding rectangle of the four screen corners (z 0) converted to world points
    // by `camera` (the main camera when null); an empty rectangle without any camera.
    static engine::Rect ScreenToWorldRect(const engine::Rect& self, const engine::Camera* camera = nullptr);
    // The bounding rectangle of the four world corners (z 0) converted to screen points.
    static engine::Rect WorldToScreenRect(const engine::Rect& self, const engine::Camera* camera = nullptr);
    // x, y, width and height divided by the canvas's scale factor (any canvas type with
    // scaleFactor()); unchanged for a scale factor of 0.
    template <class Canvas>
    static engine::Rect ScreenToCanvasRect(const engine::Rect& self, const Canvas& canvas) {
        return ScreenToCanvasRect(self, static_cast<float>(canvas.scaleFactor()));
    }
    static engine::Rect ScreenToCanvasRect(const engine::Rect& self, float scaleFactor) {
        if (scaleFactor == 0.0f) return self;
        return {self.x() / scaleFactor, self.y() / scaleFactor, self.width() / scaleFactor,
                self.height() / scaleFactor};
    }
};

}  // namespace Korvo::Engine
