#pragma once
// GameSys_Camera: the battle modes' phase camera switch, a game-mode component. Each phase
// may name a virtual camera: at every phase change the named camera gets priority 10 and
// every other camera of the list priority 1 (a phase without a camera changes nothing). With
// a conveyor belt in the mode, every orthographic lens of the list gets the larger of the
// belt's orthographic size and MinOrthSize, so the road always fills the screen's width.

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/core/E_Phase.h"

struct PhaseCameraParam {
    E_Phase phase = E_Phase::None;
    engine::Ref<engine::VirtualCamera> camera;
};

class GameSys_Camera final : public GameModeMonoCmpt<GameSys_Camera> {
public:
    GameSys_Camera() = default;
    GameSys_Camera(const GameSys_Camera& other)
        : GameModeMonoCmpt<GameSys_Camera>(other),
          MinOrthSize(other.MinOrthSize),
          phaseCameraParams(other.phaseCameraParams) {}

    float MinOrthSize = 8.6F;
    std::vector<PhaseCameraParam> phaseCameraParams;

    // The camera of the current loop's phase goes live.
    void SelectCamera();
    void AdjustOrthSize();
    const std::vector<engine::Ref<engine::VirtualCamera>>& AllCameras() const { return _allCameras; }
    void OnPhaseChange(E_Phase previous, E_Phase current);

protected:
    void OnInitEnd() override;
    void OnRelease() override;

private:
    engine::VirtualCamera* CameraOf(E_Phase phase) const;

    std::vector<engine::Ref<engine::VirtualCamera>> _allCameras;
    std::vector<std::pair<E_Phase, engine::Ref<engine::VirtualCamera>>> _phaseCamera;
};
