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
    static CameraState state;
    return state;
}
void Prune() {
    auto& list = State().enabled;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& c) { return !c; }), list.end());
}
}  // namespace

void Camera::SetPixelSize(int32_t width, int32_t height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
}

float Camera::aspect() const {
    if (aspect_ > 0.f) return aspect_;
    const int32_t h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Vector3 position = t->position();
    const Quaternion rotation = t->rotation();
    if (view_.valid && view_.position.Equals(position) && view_.rotation.x == rotation.x &&
        view_.rotation.y == rotation.y && view_.rotation.z == rotation.z && view_.rotation.w == rotation.w)
        return view_.matrix;
    const Matrix4x4 world = Matrix4x4::TRS(position, rotation, Vector3::one);
    view_ = ViewCache{true, position, rotation, Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse()};
    return view_.matrix;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
    const float distance = -view.z;
    float halfH = orthographicSize_;
    if (!orthographic_) halfH = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * distance;
    const float halfW = halfH * aspect();
    if (halfH == 0.f || halfW == 0.f) return Vector3(0.5f, 0.5f, distance);
    return Vector3(view.x / halfW * 0.5f + 0.5f, view.y / halfH * 0.5f + 0.5f, distance);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    const float distance = position.z;
    float halfH = orthographicSize_;
    if (!orthographic_) halfH = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * distance;
    const float halfW = halfH * aspect();
    const Vector3 view((position.x * 2.f - 1.f) * halfW, (position.y * 2.f - 1.f) * halfH, -distance);
    return cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    return Vector3(position.x / static_cast<float>(pixelWidth()),
                   position.y / static_cast<float>(pixelHeight()), position.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    return Vector3(position.x * static_cast<float>(pixelWidth()),
                   position.y * static_cast<float>(pixelHeight()), position.z);
}

void Camera::OnEnable() {
    Prune();
    State().enabled.emplace_back(this);
}

void Camera::OnDisable() {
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
    return pixelWidth_ > 0 ? pixelWidth_ : Screen::width();
}
int32_t Camera::pixelHeight() const {
    return pixelHeight_ > 0 ? pixelHeight_ : Screen::height();
}
bool Camera::usesReversedZBuffer() {
    return State().reversedZ;
}
void Camera::SetUsesReversedZBuffer(bool value) {
    State().reversedZ = value;
}

}  // namespace engine
