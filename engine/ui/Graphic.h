#pragma once
// Graphic: the base of drawn UI elements (images, texts): a colour, whether
// the element takes part in pointer ray casts, and its registration with the
// root canvas above it (while it is enabled on an active object). State only.
//
// A ray cast hits a graphic when the screen point lies in its rectangle and
// every raycast filter on its object and its parents lets it through (see
// Raycast); the event system then orders the hits.
//
// The mesh: a graphic builds the vertices it would be drawn with in its mesh
// hook, OnPopulateMesh, when the mesh is read (mesh()) while it is out of date.
// Changing the colour or the rectangle's size, or calling SetVerticesDirty,
// puts it out of date; nothing is drawn headless, so the mesh is built on
// demand rather than by the canvas every frame.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public MonoBehaviour {
public:
    ~Graphic() override;

    // The vertex colour (white by default); its alpha is the element's alpha.
    const Color& color() const { return color_; }
    void SetColor(const Color& value) {
        color_ = value;
        SetVerticesDirty();
    }
    float alpha() const { return color_.a; }
    void SetAlpha(float value) {
        color_.a = value;
        SetVerticesDirty();
    }
    // The material drawn with; null means the default UI material.
    Material* material() const { return material_.Get(); }
    void SetMaterial(Material* value) { material_ = value; }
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

    // Marks the mesh out of date; the next mesh() rebuilds it.
    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    // The mesh, rebuilt first through OnPopulateMesh when it is out of date.
    const VertexHelper& mesh();
    // The rectangle the mesh is built in: the rectangle of its own transform
    // (the headless canvas does no pixel snapping); empty on a plain transform.
    Rect GetPixelAdjustedRect() const;

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    // The mesh hook: fills `vh` (already cleared) with the graphic's mesh. The
    // default is the quad of GetPixelAdjustedRect in the colour, with texture
    // coordinates from (0, 0) to (1, 1): bottom left, top left, top right,
    // bottom right.
    virtual void OnPopulateMesh(VertexHelper& vh);

    // A derived graphic that overrides these calls them first.
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class Canvas;
    void Unregister();

    Color color_ = Color::white;
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    Ref<Material> material_;
    VertexHelper mesh_;
    Canvas* registeredCanvas_ = nullptr;
    int32_t canvasIndex_ = -1;
};

}  // namespace engine
