#pragma once
// HoleDigCameraMgr: the hole mode's camera switch: the shop camera in the shop phase, the
// battle camera in the battle; other phases (turn start and end, choose) keep the last one.

#include <map>

#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/core/E_Phase.h"

class HoleDigCameraMgr : public GameModeMonoCmpt<HoleDigCameraMgr> {
public:
    HoleDigCameraMgr() = default;
    HoleDigCameraMgr(const HoleDigCameraMgr& other)
        : GameModeMonoCmpt<HoleDigCameraMgr>(other), mainCamera(other.mainCamera), battleCamera(other.battleCamera) {}
    ~HoleDigCameraMgr() override;

    engine::Ref<engine::VirtualCamera> mainCamera;
    engine::Ref<engine::VirtualCamera> battleCamera;

    E_Phase CurCameraPhase() const { return curCameraPhase_; }
    void RefreshCamera(E_Phase previous, E_Phase current);

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    void StopListening();
    std::map<E_Phase, engine::Ref<engine::VirtualCamera>> phaseCamera_;
    E_Phase curCameraPhase_ = E_Phase::None;
    bool listening_ = false;
};
