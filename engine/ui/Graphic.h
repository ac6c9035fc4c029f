#pragma once
// Graphic: the base of drawn UI elements (images, texts): a colour, whether
// the element takes part in pointer ray casts, and its registration with the
// root canvas above it (while it is enabled on an active object). State only.
//
// A ray cast hits a graphic when the screen point lies in its rectangle and
// every raycast filter on its object and its parents lets it through (see
// Raycast); the event system then orders the hits.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public MonoBehaviour {
public:
    ~Graphic() override;

    // The vertex colour (white by default); its alpha is the element's alpha.
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float alpha() const { return color_.a; }
    void SetAlpha(float value) { color_.a = value; }
    // Whether pointer ray casts can hit this element (true by default).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The object's transform as a UI rectangle, or null when it is a plain transform.
    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object, or null.
    Canvas* canvas() const;
    // The root canvas this graphic is registered with (null while disabled or outside any canvas).
    Canvas* registeredCanvas() const { return registeredCanvas_; }

    // Whether a ray cast at `screenPoint` may hit this graphic, by its filters:
    // walking from its object up through its parents, every ICanvasRaycastFilter
    // component is asked (canvas groups only while enabled, and none above a
    // group with ignoreParentGroups); the walk stops after a canvas with
    // overrideSorting; a disabled canvas on the way hides the graphic. The
    // rectangle test is the raycaster's.
    virtual bool Raycast(const Vector2& screenPoint, Camera* eventCamera) const;
    // Sizes the rectangle to the content's own size (nothing by default).
    virtual void SetNativeSize() {}

    // Registers with the root canvas above it now (after a hierarchy change the
    // engine does not report, such as a canvas added above).
    void RefreshCanvas();

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // A derived graphic that overrides these calls them first.
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class Canvas;
    void Unregister();

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    Canvas* registeredCanvas_ = nullptr;
    int32_t canvasIndex_ = -1;
};

}  // namespace engine
