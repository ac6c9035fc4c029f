/*
 * Gives the battle scene its camera access and shake, fits the lens to narrow screens, mirrors one
 * object's transform onto another and keeps a wave label current. The shake, fit, follow and label
 * methods return without effect when a reference they need is empty. The label's event
 * subscription lasts from Start to OnDestroy.
 */
#include "game/battle/CameraController.h"

#include <string>

#include "config/gen/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSeams.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/CurrentWaveInfo.h"

// ---- CameraController ----

CameraController::CameraController(const CameraController& other)
    : engine::MonoBehaviour(other), ShakeSources(other.ShakeSources), baseOrthSize(other.baseOrthSize) {}

CameraController::~CameraController() = default;

// The latest controller to awake replaces the shared instance; `follow` is empty until this has
// run.
void CameraController::Awake() {
    instance_ = engine::Ref<CameraController>(this);
    brain_ = engine::Ref<engine::CameraBrain>(gameObject()->GetComponent<engine::CameraBrain>());
    auto* followObject = engine::GameObject::Create("Follow");
    follow = engine::Ref<engine::Transform>(followObject->transform());
}

engine::Camera* CameraController::camera() {
    if (!_camera) _camera = engine::Ref<engine::Camera>(engine::Camera::main());
    return _camera.Get();
}

engine::VirtualCamera* CameraController::virtualCamera() const {
    engine::CameraBrain* brain = brain_.Get();
    return brain ? brain->ActiveVirtualCamera() : nullptr;
}

void CameraController::PlayerShake(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ShakeSources.size()) return;
    if (engine::ImpulseSource* source = ShakeSources[static_cast<std::size_t>(index)].Get())
        source->GenerateImpulse();
}

// ---- CameraFit ----

void CameraFit::Fit() {
    engine::VirtualCamera* vcam = camera.Get();
    // Both divisors below must be non-zero; a zero screen width passes here and is stopped by the
    // `screenAspect > 0` test.
    if (!vcam || design.y == 0.0F || engine::Screen::height() == 0) return;
    const float designAspect = design.x / design.y;
    const float screenAspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // With the default design (0.5625) a 1080x2400 screen (0.45) gives a factor of 1.25, so size 8
    // becomes 10 and the design width stays visible. The current size is multiplied, so each
    // further call widens it again.
    if (screenAspect < designAspect && screenAspect > 0.0F)
        vcam->m_Lens.OrthographicSize *= designAspect / screenAspect;
}

// ---- BindingToGameObject ----

void BindingToGameObject::Follow() {
    engine::GameObject* target = binding.Get();
    if (!target) return;
    engine::Transform* self = transform();
    engine::Transform* other = target->transform();
    // Compares squared distances, so offsets under 0.00001 units are not written.
    if (bindingPostion && (self->position() - other->position()).sqrMagnitude() >= 1e-10F)
        self->SetPosition(other->position());
    // The dot is the cosine of half the angle between the rotations, so differences under about
    // 0.16 degrees are skipped.
    if (bindingRotation && engine::Quaternion::Dot(self->rotation(), other->rotation()) <= 0.999999F)
        self->SetRotation(other->rotation());
    if (bindingScale && !self->localScale().Equals(other->localScale()))
        self->SetLocalScale(other->localScale());
}

// ---- Cmpt_WaveInfo ----

void Cmpt_WaveInfo::Start() {
    if (listening_) return;
    listening_ = true;
    KorvoEventSystem::On(E_CustomEvent::OnGameWaveInfoChange,
                         lang::Action<CurrentWaveInfo>(this, &Cmpt_WaveInfo::OnWaveInfoChange));
    Refresh();
}

void Cmpt_WaveInfo::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    // Without this the event system would keep a callback into a destroyed object.
    KorvoEventSystem::Off(E_CustomEvent::OnGameWaveInfoChange,
                          lang::Action<CurrentWaveInfo>(this, &Cmpt_WaveInfo::OnWaveInfoChange));
}

void Cmpt_WaveInfo::OnWaveInfoChange(CurrentWaveInfo) {
    Refresh();
}

void Cmpt_WaveInfo::Refresh() {
    engine::Text* label = textWave.Get();
    IBattleMainLoop* loop = IBattleMainLoop::Current();
    if (!label || !loop) return;
    const auto level = loop->LevelConfig();
    const std::size_t waves = level ? level->EnemyList.size() : 0;
    // The index counts from zero: index 0 of 12 waves shows "1/12", and without a level the total
    // is 0.
    label->SetText(std::to_string(loop->CurWaveIdx() + 1) + "/" + std::to_string(waves));
}
