#pragma once
// Camera: what a view sees: orthographic (by half-height) or perspective (by vertical
// field of view), its clip planes, its target size in pixels and aspect, the view and
// projection matrices, and conversions between world, viewport and screen points.
// Viewport points are fractions of the view (0..1) with z the distance in front of
// the camera in world units; screen points are pixels from the bottom left.
// Headless: nothing is rendered.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera&) = default;

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value);
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float value);
    // Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float value);
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value);
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value);
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    // The layers whose objects take pointer events through this camera (bits; all by default).
    int32_t eventMask() const { return eventMask_; }
    void SetEventMask(int32_t value) { eventMask_ = value; }

    // The target size in pixels: the screen's unless set for this camera.
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    void SetPixelSize(int32_t width, int32_t height);
    // Width over height of the target, unless set explicitly.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect();

    // World to the camera's view space (x right, y up, looking down -z); ignores scale.
    Matrix4x4 worldToCameraMatrix() const { return View().worldToCamera; }
    Matrix4x4 cameraToWorldMatrix() const { return View().cameraToWorld; }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;

    // The first enabled camera tagged "MainCamera" on an active object, or null.
    static Camera* main();
    // Every enabled camera on an active object, in enabling order.
    static std::vector<Camera*> allCameras();
    // A count that moves whenever any camera is enabled or disabled (so destroyed while
    // enabled) or any camera's lens changes (projection, size, field of view, clip planes,
    // aspect, pixel size). With StructureChanges (a retag) and the screen's size standing,
    // main() is the camera it was and every camera's conversions depend only on its
    // transform (its world stamp): a cache over them compares a few numbers.
    static uint64_t Changes() { return changes_; }

    // Whether depth buffers are reversed (near 1, far 0) on this device.
    static bool usesReversedZBuffer();
    static void SetUsesReversedZBuffer(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Changed() { ++changes_; }
    static inline uint64_t changes_ = 0;

    // The view matrices and the world stamp of the camera's transform they were built at:
    // screen conversions of many points in one frame invert the camera's placement once,
    // and a conversion with the camera unmoved checks one stamp.
    struct ViewCache {
        uint64_t stamp = 0;  // 0: never built (stamps start above)
        Matrix4x4 worldToCamera;
        Matrix4x4 cameraToWorld;
    };
    struct PixelSize {
        int32_t width;
        int32_t height;
    };
    const ViewCache& View() const;
    // Both sides of the target in one read of the screen.
    PixelSize Pixels() const;
    float AspectFor(PixelSize pixels) const;
    // Half the view's height at `distance` in front of the camera.
    float HalfHeightAt(float distance) const;
    Vector3 WorldToViewport(const Vector3& position, PixelSize pixels) const;
    Vector3 ViewportToWorld(const Vector3& position, PixelSize pixels) const;
    static Vector3 ScreenToViewport(const Vector3& position, PixelSize pixels);
    static Vector3 ViewportToScreen(const Vector3& position, PixelSize pixels);

    mutable ViewCache view_;
    // tan(fieldOfView / 2) and the field of view it was taken of (perspective conversions).
    mutable float tanHalfFov_ = 0.f;
    mutable float tanHalfFovOf_ = -1.f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.f;
    float fieldOfView_ = 60.f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.f;
    float depth_ = 0.f;
    int32_t eventMask_ = -1;
    float aspect_ = 0.f;
    int32_t pixelWidth_ = 0;
    int32_t pixelHeight_ = 0;
};

}  // namespace engine
