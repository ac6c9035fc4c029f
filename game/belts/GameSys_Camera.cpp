/*
 * Keeps a phase-to-camera table built at init and, at each phase change event, gives the live
 * priority to the camera of the phase the main loop reports. OnInitEnd fills the table and the
 * list of distinct cameras before calling SelectCamera, which reads both, then fits the lenses to
 * the belt and subscribes last. OnRelease drops the subscription.
 */
#include "game/belts/GameSys_Camera.h"

#include <algorithm>

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "lang/Format.h"

namespace {

// Built anew for On and for Off from the same object and method, so that both calls name the same
// handler.
lang::Action<E_Phase, E_Phase> PhaseHandler(GameSys_Camera* self) {
    return lang::Action<E_Phase, E_Phase>(self, &GameSys_Camera::OnPhaseChange);
}

}  // namespace

void GameSys_Camera::OnInitEnd() {
    _phaseCamera.clear();
    _allCameras.clear();
    for (const PhaseCameraParam& pair : phaseCameraParams) {
        if (std::any_of(_phaseCamera.begin(), _phaseCamera.end(),
                        [&](const auto& entry) { return entry.first == pair.phase; })) {
            engine::Debug::LogError(
                lang::Format("GameSys_Camera: phase {0} is listed twice in phaseCameraParams; the "
                             "first camera stays",
                             ToString(pair.phase)));
            continue;
        }
        // An entry without a camera still takes its phase; CameraOf then yields null and
        // SelectCamera leaves the priorities alone.
        _phaseCamera.emplace_back(pair.phase, pair.camera);
        const bool known = std::any_of(_allCameras.begin(), _allCameras.end(),
                                       [&](const auto& c) { return c.Get() == pair.camera.Get(); });
        if (pair.camera.Get() && !known) _allCameras.push_back(pair.camera);
    }
    SelectCamera();
    AdjustOrthSize();
    KorvoEventSystem::On(E_CustomEvent::PhaseChange, PhaseHandler(this));
}

void GameSys_Camera::OnRelease() {
    GameModeMonoCmpt<GameSys_Camera>::OnRelease();
    KorvoEventSystem::Off(E_CustomEvent::PhaseChange, PhaseHandler(this));
}

engine::VirtualCamera* GameSys_Camera::CameraOf(E_Phase phase) const {
    for (const auto& [type, camera] : _phaseCamera)
        if (type == phase) return camera.Get();
    return nullptr;
}

// The event's arguments go unused; SelectCamera asks the main loop for the phase.
void GameSys_Camera::OnPhaseChange(E_Phase, E_Phase) {
    SelectCamera();
}

void GameSys_Camera::SelectCamera() {
    engine::VirtualCamera* live = CameraOf(GameSys_GearMainLoop::CurPhase());
    if (!live) return;
    for (const auto& ref : _allCameras)
        if (engine::VirtualCamera* camera = ref.Get()) camera->Priority = camera == live ? 10 : 1;
}

void GameSys_Camera::AdjustOrthSize() {
    const BattleSys_ConveyBelt* belt = BattleSys_ConveyBelt::Instance();
    if (!belt) return;
    // With the default minimum of 8.6, a belt size of 7 gives 8.6 and one of 10 gives 10.
    const float size = std::max(belt->GetOrthSize(), MinOrthSize);
    for (const PhaseCameraParam& pair : phaseCameraParams)
        if (engine::VirtualCamera* camera = pair.camera.Get(); camera && camera->m_Lens.Orthographic)
            camera->m_Lens.OrthographicSize = size;
}
