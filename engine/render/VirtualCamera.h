#pragma once
// Virtual cameras: the stand-in for a camera rig that drives the real camera
// from prioritised virtual cameras and shakes it with impulses.
//
//   VirtualCamera   a placement (its object's position) and a lens (orthographic
//                   size, field of view), with a priority;
//   CameraBrain     on the real camera's object: each late update the camera takes
//                   the active virtual camera's placement and lens, plus the sum of
//                   the impulses in flight;
//   ImpulseSource   emits an impulse: a shake of `amplitude` world units along
//                   `direction` that decays linearly to nothing over `duration`.
//
// The active virtual camera is the enabled one on an active object with the
// highest priority; on a tie the one enabled last. Headless: nothing is drawn,
// the camera's state is what tests and views read.

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

struct LensSettings {
    // An orthographic lens uses OrthographicSize, a perspective one FieldOfView.
    bool Orthographic = true;
    float OrthographicSize = 5.0F;
    float FieldOfView = 60.0F;
};

class VirtualCamera : public Behaviour {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other)
        : Behaviour(other), Priority(other.Priority), m_Lens(other.m_Lens) {}

    int32_t Priority = 10;
    LensSettings m_Lens;

    // The active virtual camera, or null.
    static VirtualCamera* Active();

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enabledSerial_ = 0;
};

class ImpulseSource : public Behaviour {
public:
    ImpulseSource() = default;
    ImpulseSource(const ImpulseSource& other)
        : Behaviour(other),
          amplitude(other.amplitude),
          duration(other.duration),
          direction(other.direction) {}

    float amplitude = 0.2F;
    float duration = 0.2F;
    Vector3 direction{0.0F, -1.0F, 0.0F};

    // Starts one impulse now (engine time).
    void GenerateImpulse();
    // Impulses emitted by this source since it was made.
    int32_t ImpulseCount() const { return count_; }

    // The summed offset of every impulse in flight at engine time `time`.
    static Vector3 OffsetAt(float time);
    // Impulses still in flight at `time`.
    static int32_t ActiveImpulses(float time);

private:
    int32_t count_ = 0;
};

class CameraBrain : public MonoBehaviour {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other) : MonoBehaviour(other) {}

    VirtualCamera* ActiveVirtualCamera() const { return VirtualCamera::Active(); }

protected:
    // Places the camera on its object (see the top of this file).
    void LateUpdate() override;
};

}  // namespace engine
