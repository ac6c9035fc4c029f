#pragma once
// The battle camera and the small scene aids of the battle view:
//   CameraController     the battle camera's access point: its brain, a "Follow"
//                        object, and the impulse sources that shake it;
//   CameraFit            widens the virtual camera for screens narrower than the design;
//   BindingToGameObject  makes one object follow another after every update;
//   Cmpt_WaveInfo        the wave counter label ("wave/waves");
//   BackGroundPage       the empty background page.

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/VirtualCamera.h"
#include "framework/runtime/ui/UIPageBase.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine
struct CurrentWaveInfo;

class CameraController : public engine::MonoBehaviour {
public:
    CameraController() = default;
    CameraController(const CameraController& other);
    ~CameraController() override;

    // The last controller made (null once it is destroyed).
    static CameraController* Instance() { return instance_.Get(); }

    // Set on the object: one impulse source per shake index.
    std::vector<engine::Ref<engine::ImpulseSource>> ShakeSources;
    float baseOrthSize = 0.0F;
    engine::Vector3 followPosition;
    engine::Ref<engine::Transform> follow;

    // The main camera (looked up on first use).
    engine::Camera* camera();
    // The brain's active virtual camera, or null.
    engine::VirtualCamera* virtualCamera() const;
    // Shake `index` emits one impulse; nothing for an index without a source.
    void PlayerShake(int32_t index);

protected:
    void Awake() override;

private:
    engine::Ref<engine::CameraBrain> brain_;
    engine::Ref<engine::Camera> _camera;
    static inline engine::Ref<CameraController> instance_{};
};

class CameraFit : public engine::MonoBehaviour {
public:
    CameraFit() = default;
    CameraFit(const CameraFit& other)
        : engine::MonoBehaviour(other), camera(other.camera), design(other.design) {}

    engine::Ref<engine::VirtualCamera> camera;
    engine::Vector2 design{1080.0F, 1920.0F};

    // On a screen narrower than the design the lens grows by the ratio of the aspects.
    void Fit();

protected:
    void Start() override { Fit(); }
};

class BindingToGameObject : public engine::MonoBehaviour {
public:
    BindingToGameObject() = default;
    BindingToGameObject(const BindingToGameObject& other)
        : engine::MonoBehaviour(other),
          binding(other.binding),
          bindingPostion(other.bindingPostion),
          bindingRotation(other.bindingRotation),
          bindingScale(other.bindingScale) {}

    engine::Ref<engine::GameObject> binding;
    bool bindingPostion = true;
    bool bindingRotation = false;
    bool bindingScale = false;

    // Copies what is bound from the followed object (when it differs).
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
};

class Cmpt_WaveInfo : public engine::MonoBehaviour {
public:
    Cmpt_WaveInfo() = default;
    Cmpt_WaveInfo(const Cmpt_WaveInfo& other) : engine::MonoBehaviour(other), textWave(other.textWave) {}

    engine::Ref<engine::Text> textWave;

    // "{wave + 1}/{waves}" from the main loop (nothing without one).
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    void OnWaveInfoChange(CurrentWaveInfo info);
    bool listening_ = false;
};

class BackGroundPage : public UIPageBase<> {
public:
    BackGroundPage() = default;
    BackGroundPage(const BackGroundPage& other) : UIPageBase<>(other) {}
    E_UIPageType PageType() const override { return E_UIPageType::UI_BackGround; }
    void OnOpen() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}
};
