#pragma once
// Canvas: the root of a tree of UI graphics. A root canvas (no enabled canvas
// above it) in a screen mode drives its own RectTransform so that it covers
// the screen: its size is the screen size divided by scaleFactor and its scale
// is scaleFactor (screen overlay: world x and y are then screen pixels) or, in
// camera mode, what fits it into the camera's view at planeDistance. A canvas
// in world space is placed like any object.
//
// Graphics register with the root canvas above them while they are enabled;
// the canvas's GraphicRaycaster ray-casts them. A nested canvas with
// overrideSorting sorts its graphics by its own sortingOrder; without it, its
// graphics sort with the root canvas's. Nothing is drawn.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode value);
    // Drawing order among canvases: higher on top (0 by default).
    int32_t sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t value) { sortingOrder_ = value; }
    // A nested canvas sorts by its own sortingOrder only with this set.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Canvas units per screen pixel's inverse: 2 halves the canvas's size in units (1 by default;
    // values at or below 0 are refused and keep the old one).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float value);
    // The camera of camera mode and world space (null: camera mode behaves as an overlay).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Distance of a camera-mode canvas in front of its camera (100 by default).
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float value);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

    bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one (this one when it is a root).
    Canvas* rootCanvas() const;
    // The camera screen points are seen through: null for an overlay (and for
    // camera mode without a camera); in world space the world camera or the main camera.
    Camera* eventCamera() const;
    // The place of this root canvas among enabled root canvases (later enabled: higher).
    int32_t renderOrder() const { return renderOrder_; }

    // The graphics registered with this root canvas, in no particular order.
    const std::vector<Graphic*>& graphics() const { return graphics_; }

    // A screen-space box around a registered graphic's rectangle as a ray along the
    // view axis without a camera sees it (an overlay): a point outside the box cannot
    // hit the graphic; one inside it still takes the exact rectangle test. A graphic
    // on a plain transform has an empty box; one seen nearly edge-on, or with values
    // that are not finite, has an unbounded box (the exact test always decides).
    struct RaycastBox {
        float xMin, yMin, xMax, yMax;
    };
    // The boxes of graphics(), index for index. Kept between ray casts: a box is made
    // anew when its transform's world values (its stamp) or the layout may have changed
    // since; while no transform anywhere went stale and the layout and the graphics
    // stayed, the boxes are handed out as they are.
    const std::vector<RaycastBox>& OverlayRaycastBoxes();

    // Brings every root canvas's rectangle up to date with the screen and its
    // camera, then lays out the layout groups. The frame does it after LateUpdate;
    // the event system before it ray-casts.
    static void ForceUpdateCanvases();
    // The enabled canvases on active objects, in enabling order.
    static const std::vector<Canvas*>& allCanvases();
    // The topmost enabled canvas at or above `t`, or null.
    static Canvas* FindRootCanvas(const class Transform* t);
    // The nearest enabled canvas at or above `t`, or null.
    static Canvas* FindCanvas(const class Transform* t);

    // Sets this root canvas's rectangle from the screen (screen modes only).
    void UpdateRootRect();

    // A count that moves whenever any canvas's render mode or world camera is set: with
    // it standing, a canvas found earlier (and still alive) sees through the same camera.
    static uint64_t ViewChanges() { return viewChanges_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class Graphic;
    void AddGraphic(Graphic* graphic);
    void RemoveGraphic(Graphic* graphic);
    // Re-registers the enabled graphics at and below this canvas's object with their root canvas.
    void RehomeGraphicsBelow();

    static inline uint64_t viewChanges_ = 0;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int32_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.f;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.f;
    float referencePixelsPerUnit_ = 100.f;
    int32_t renderOrder_ = 0;
    std::vector<Graphic*> graphics_;
    // What each box was made from (parallel to graphics_, as the boxes are).
    struct BoxSource {
        const Transform* transform;  // the graphic's transform as of `stamp`
        uint64_t stamp;              // its world stamp when the box was made; 0: make it anew
    };
    void MakeBox(std::size_t index);
    std::vector<RaycastBox> boxes_;
    std::vector<BoxSource> boxSources_;
    uint64_t boxesEpoch_ = 0;         // the layout epoch the boxes' transforms were read at
    uint64_t boxesWorldChanges_ = 0;  // Transform::WorldChanges() when the boxes were last checked
    bool boxesChecked_ = false;       // no graphic came since they were last checked
};

}  // namespace engine
