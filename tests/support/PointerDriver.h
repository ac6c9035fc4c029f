#pragma once
// Drives the game as a player's finger does: screen points of world objects
// through the engine's own camera, and presses, drags and releases fed through
// simulated touch input, each processed by the event system in frames of its
// own. Header only, without a test framework, so bench programs may use it too.

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace pointer {

// Seconds of one frame the driver steps.
inline constexpr float kFrame = 1.0F / 60.0F;

// The pixel of `world` seen through `camera` (the main camera when null; zero without one).
inline engine::Vector2 ScreenOf(const engine::Vector3& world, const engine::Camera* camera = nullptr) {
    if (camera == nullptr) camera = engine::Camera::main();
    if (camera == nullptr) return engine::Vector2::zero;
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}
inline engine::Vector2 ScreenOf(const engine::GameObject& go, const engine::Camera* camera = nullptr) {
    return ScreenOf(go.transform()->position(), camera);
}

// A finger goes down at `at`, then up, each in a frame of its own.
inline void Tap(engine::Vector2 at, int32_t finger = 0, float frame = kFrame) {
    engine::Input::SimulateTouchDown(finger, at);
    engine::Engine::Step(frame);
    engine::Input::SimulateTouchUp(finger);
    engine::Engine::Step(frame);
}

// A finger goes down at `from`, moves to `to` in `moves` frames and is lifted there.
inline void Drag(engine::Vector2 from, engine::Vector2 to, int32_t finger = 0, int32_t moves = 4,
                 float frame = kFrame) {
    engine::Input::SimulateTouchDown(finger, from);
    engine::Engine::Step(frame);
    for (int32_t i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        engine::Input::SimulateTouchMove(finger, from + (to - from) * t);
        engine::Engine::Step(frame);
    }
    engine::Input::SimulateTouchUp(finger);
    engine::Engine::Step(frame);
}

}  // namespace pointer
