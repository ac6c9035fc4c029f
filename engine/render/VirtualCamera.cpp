/*
 * Picks one virtual camera per late update and copies its position and lens to the real camera,
 * adding the current shake. The enabled cameras and running impulses sit in one engine system that
 * the components share. OnEnable and OnDisable maintain the camera list, GenerateImpulse adds
 * impulses, and CameraBrain combines the two through Active and OffsetAt.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// One shake: start and duration are in engine seconds, and shake is the offset at full strength,
// before any decay.
struct Impulse {
    float start = 0.0F;
    float duration = 0.0F;
    Vector3 shake;
};

// The enabled virtual cameras and the impulses in flight; emptied with the engine.
class VirtualCameraSystem final : public EngineSystem {
public:
    // Creates the system on first use, for callers that add to it. Find does not create it, so
    // queries and OnDisable treat a missing system as empty.
    static VirtualCameraSystem& Get() {
        if (auto* found = Engine::GetSystem<VirtualCameraSystem>()) return *found;
        return *Engine::AddSystem<VirtualCameraSystem>(0);
    }
    static VirtualCameraSystem* Find() { return Engine::GetSystem<VirtualCameraSystem>(); }
    void OnEngineReset() override {
        cameras.clear();
        impulses.clear();
    }

    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Impulse> impulses;
    uint64_t serial = 0;
};

}  // namespace

void VirtualCamera::OnEnable() {
    VirtualCameraSystem& system = VirtualCameraSystem::Get();
    // A later enable gets a higher serial, which Active uses to break ties. The counter is not
    // reset with the lists, so serials keep rising within one system.
    enabledSerial_ = ++system.serial;
    system.cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    if (VirtualCameraSystem* system = VirtualCameraSystem::Find()) {
        auto& list = system->cameras;
        // Also sweeps out references whose camera is gone.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const Ref<VirtualCamera>& c) { return !c || c.Get() == this; }),
                   list.end());
    }
}

VirtualCamera* VirtualCamera::Active() {
    VirtualCameraSystem* system = VirtualCameraSystem::Find();
    if (!system) return nullptr;
    VirtualCamera* best = nullptr;
    for (const auto& ref : system->cameras) {
        VirtualCamera* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // With priorities 10, 20 and 20, the choice is between the last two, and the higher serial
        // wins whatever the list order.
        if (!best || c->Priority > best->Priority ||
            (c->Priority == best->Priority && c->enabledSerial_ > best->enabledSerial_))
            best = c;
    }
    return best;
}

void ImpulseSource::GenerateImpulse() {
    ++count_;
    VirtualCameraSystem& system = VirtualCameraSystem::Get();
    const float now = Time::time();
    // Impulses that ended are dropped as new ones come.
    auto& list = system.impulses;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [now](const Impulse& i) { return now >= i.start + i.duration; }),
               list.end());
    // A negative duration becomes zero. Such an impulse is listed but adds no offset, and the next
    // GenerateImpulse removes it.
    list.push_back(Impulse{now, std::max(duration, 0.0F), direction.normalized() * amplitude});
}

Vector3 ImpulseSource::OffsetAt(float time) {
    VirtualCameraSystem* system = VirtualCameraSystem::Find();
    Vector3 sum;
    if (!system) return sum;
    for (const Impulse& i : system->impulses) {
        // The end time is exclusive, and the duration test guards the division below.
        if (time < i.start || time >= i.start + i.duration || i.duration <= 0.0F) continue;
        // Falls from 1 at the start towards 0 at the end. With amplitude 0.2 and duration 0.2,
        // after 0.05 seconds 0.75 is left, an offset of 0.15.
        const float left = 1.0F - (time - i.start) / i.duration;
        sum += i.shake * left;
    }
    return sum;
}

int32_t ImpulseSource::ActiveImpulses(float time) {
    VirtualCameraSystem* system = VirtualCameraSystem::Find();
    if (!system) return 0;
    int32_t n = 0;
    for (const Impulse& i : system->impulses)
        if (time >= i.start && time < i.start + i.duration) ++n;
    return n;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* active = VirtualCamera::Active();
    if (!active) return;
    // The position is set from the virtual camera rather than added to the old one, so shake does
    // not pile up over frames.
    transform()->SetPosition(active->transform()->position() + ImpulseSource::OffsetAt(Time::time()));
    if (Camera* camera = gameObject()->GetComponent<Camera>()) {
        camera->SetOrthographicSize(active->m_Lens.OrthographicSize);
        camera->SetFieldOfView(active->m_Lens.FieldOfView);
    }
}

}  // namespace engine
