/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * World to screen applies the view matrix, divides by the half extents at the point's distance to
 * get viewport fractions, then scales by the pixel size; the way back reverses these steps. Each
 * camera caches its view matrices and the tangent of its half angle, rebuilding them when the
 * transform's stamp or the angle differs. OnEnable and OnDisable maintain the shared list that
 * main and allCameras read, and they move the same change counter as the lens setters.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
struct CameraState {
    std::vector<Ref<Camera>> enabled;
    bool reversedZ = false;
};
CameraState& State() {
    // Built on first call, so use during static initialization does not depend on the order of
    // source files.
    static CameraState state;
    return state;
}
// Drops references that test false. main dereferences the remaining entries unchecked, so this has
// to run first.
void Prune() {
    auto& list = State().enabled;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& c) { return !c; }), list.end());
}
}  // namespace

void Camera::SetOrthographic(bool value) {
    orthographic_ = value;
    Changed();
}

void Camera::SetOrthographicSize(float value) {
    orthographicSize_ = value;
    Changed();
}

void Camera::SetFieldOfView(float value) {
    fieldOfView_ = value;
    Changed();
}

void Camera::SetNearClipPlane(float value) {
    nearClipPlane_ = value;
    Changed();
}

void Camera::SetFarClipPlane(float value) {
    farClipPlane_ = value;
    Changed();
}

void Camera::SetAspect(float value) {
    aspect_ = value;
    Changed();
}

void Camera::ResetAspect() {
    // Zero stands for "not set": AspectFor takes only a positive value and otherwise derives the
    // ratio from the pixels.
    aspect_ = 0.f;
    Changed();
}

void Camera::SetPixelSize(int32_t width, int32_t height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
    Changed();
}

Camera::PixelSize Camera::Pixels() const {
    if (pixelWidth_ > 0 && pixelHeight_ > 0) return {pixelWidth_, pixelHeight_};
    const Screen::Size screen = Screen::size();
    // Each side falls back on its own: width 800 with height unset on a 1920x1080 screen gives
    // 800x1080.
    return {pixelWidth_ > 0 ? pixelWidth_ : screen.width, pixelHeight_ > 0 ? pixelHeight_ : screen.height};
}

float Camera::AspectFor(PixelSize pixels) const {
    if (aspect_ > 0.f) return aspect_;
    // A target without height gets a square aspect instead of a division by zero.
    return pixels.height > 0 ? static_cast<float>(pixels.width) / static_cast<float>(pixels.height) : 1.f;
}

float Camera::aspect() const {
    return AspectFor(Pixels());
}

const Camera::ViewCache& Camera::View() const {
    const Transform* t = transform();
    // Reading the position brings the world values up to date, so the stamp read next is theirs.
    const Vector3 position = t->position();
    if (view_.stamp == t->worldStamp()) return view_;
    const Matrix4x4 world = Matrix4x4::TRS(position, t->rotation(), Vector3::one);
    // The z flip comes after the inverse because the transform looks along +z and view space along
    // -z. For an unrotated camera at the origin, a point at z = 5 gets view z -5, which
    // WorldToViewport negates back to distance 5.
    view_.worldToCamera = Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
    view_.cameraToWorld = view_.worldToCamera.inverse();
    view_.stamp = t->worldStamp();
    return view_;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic_) return orthographicSize_;
    // The cached angle starts at -1, so the default of 60 degrees computes the tangent on first
    // use. That tangent is about 0.577, giving a half height of about 5.77 at distance 10.
    if (fieldOfView_ != tanHalfFovOf_) {
        tanHalfFov_ = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        tanHalfFovOf_ = fieldOfView_;
    }
    return tanHalfFov_ * distance;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewport(const Vector3& position, PixelSize pixels) const {
    const Vector3 view = View().worldToCamera.MultiplyPoint3x4(position);
    const float distance = -view.z;
    const float halfH = HalfHeightAt(distance);
    const float halfW = halfH * AspectFor(pixels);
    // A point in the plane of a perspective camera has distance 0 and so no extent to divide by;
    // it maps to the centre of the view.
    if (halfH == 0.f || halfW == 0.f) return Vector3(0.5f, 0.5f, distance);
    // Maps -half..half to 0..1: with orthographic size 5, view y 2.5 gives 0.75. Behind a
    // perspective camera the half extents turn negative with the distance, so x and y come out
    // mirrored, and only the negative z tells such points apart.
    return Vector3(view.x / halfW * 0.5f + 0.5f, view.y / halfH * 0.5f + 0.5f, distance);
}

Vector3 Camera::ViewportToWorld(const Vector3& position, PixelSize pixels) const {
    const float distance = position.z;
    const float halfH = HalfHeightAt(distance);
    const float halfW = halfH * AspectFor(pixels);
    // Undoes the mapping of WorldToViewport: y 0.75 with half height 5 gives 2.5. In perspective,
    // z = 0 collapses every x and y onto the camera's own position.
    const Vector3 view((position.x * 2.f - 1.f) * halfW, (position.y * 2.f - 1.f) * halfH, -distance);
    return View().cameraToWorld.MultiplyPoint3x4(view);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    return WorldToViewport(position, Pixels());
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    return ViewportToWorld(position, Pixels());
}

Vector3 Camera::ScreenToViewport(const Vector3& position, PixelSize pixels) {
    return Vector3(position.x / static_cast<float>(pixels.width),
                   position.y / static_cast<float>(pixels.height), position.z);
}

Vector3 Camera::ViewportToScreen(const Vector3& position, PixelSize pixels) {
    return Vector3(position.x * static_cast<float>(pixels.width),
                   position.y * static_cast<float>(pixels.height), position.z);
}

// The screen conversions read the target size once for both the aspect and the pixels.
Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    const PixelSize pixels = Pixels();
    return ViewportToScreen(WorldToViewport(position, pixels), pixels);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    const PixelSize pixels = Pixels();
    return ViewportToWorld(ScreenToViewport(position, pixels), pixels);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    return ScreenToViewport(position, Pixels());
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    return ViewportToScreen(position, Pixels());
}

void Camera::OnEnable() {
    Changed();
    Prune();
    // Appending means a camera that is disabled and enabled again moves to the back, which can
    // change which one main returns.
    State().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    Changed();
    auto& list = State().enabled;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<Camera>& c) { return !c || c.Get() == this; }),
               list.end());
}

Camera* Camera::main() {
    Prune();
    for (const Ref<Camera>& c : State().enabled)
        if (c->CompareTag("MainCamera")) return c.Get();
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Prune();
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : State().enabled)
        out.push_back(c.Get());
    return out;
}

int32_t Camera::pixelWidth() const {
    return Pixels().width;
}
int32_t Camera::pixelHeight() const {
    return Pixels().height;
}
bool Camera::usesReversedZBuffer() {
    return State().reversedZ;
}
void Camera::SetUsesReversedZBuffer(bool value) {
    // Shared by all cameras; it does not move the change counter, and projectionMatrix does not
    // read it.
    State().reversedZ = value;
}

}  // namespace engine
