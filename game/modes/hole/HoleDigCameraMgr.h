#pragma once
// The side modes' camera switch: the shop camera in the shop phase, the battle camera in the
// battle; other phases (turn start and end, choose) keep the last one.
//   PhaseCameraMgr<T>   the switch, hearing the phases announced by T::PhaseEvent();
//   HoleDigCameraMgr    the hole mode's (HoleDigPhaseChange); its release clears the cameras;
//   FightDragonCameraMgr (game/modes/dragon) the dragon fight's (FightDragonPhaseChange).

#include <map>

#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/E_Phase.h"

template <class T>
class PhaseCameraMgr : public GameModeMonoCmpt<T> {
public:
    PhaseCameraMgr() = default;
    PhaseCameraMgr(const PhaseCameraMgr& other)
        : GameModeMonoCmpt<T>(other), mainCamera(other.mainCamera), battleCamera(other.battleCamera) {}
    ~PhaseCameraMgr() override { StopListening(); }

    engine::Ref<engine::VirtualCamera> mainCamera;
    engine::Ref<engine::VirtualCamera> battleCamera;

    E_Phase CurCameraPhase() const { return curCameraPhase_; }

    void RefreshCamera(E_Phase, E_Phase current) {
        const auto next = phaseCamera_.find(current);
        if (next == phaseCamera_.end() || current == curCameraPhase_) return;
        if (const auto last = phaseCamera_.find(curCameraPhase_); last != phaseCamera_.end())
            if (engine::VirtualCamera* camera = last->second.Get()) camera->SetEnabled(false);
        if (engine::VirtualCamera* camera = next->second.Get()) camera->SetEnabled(true);
        curCameraPhase_ = current;
    }

protected:
    void OnInit() override {
        phaseCamera_[E_Phase::Main] = mainCamera;
        phaseCamera_[E_Phase::Battle] = battleCamera;
        if (!listening_) {
            KorvoEventSystem::On(T::PhaseEvent(), lang::Action<E_Phase, E_Phase>(this, &PhaseCameraMgr::RefreshCamera));
            listening_ = true;
        }
        if (engine::VirtualCamera* camera = mainCamera.Get()) camera->SetEnabled(true);
        if (engine::VirtualCamera* camera = battleCamera.Get()) camera->SetEnabled(false);
        curCameraPhase_ = E_Phase::Main;
    }
    // Stops listening; `clear` also forgets the cameras.
    void Release(bool clear) {
        StopListening();
        curCameraPhase_ = E_Phase::None;
        if (clear) phaseCamera_.clear();
    }

private:
    void StopListening() {
        if (!listening_) return;
        listening_ = false;
        KorvoEventSystem::Off(T::PhaseEvent(), lang::Action<E_Phase, E_Phase>(this, &PhaseCameraMgr::RefreshCamera));
    }
    std::map<E_Phase, engine::Ref<engine::VirtualCamera>> phaseCamera_;
    E_Phase curCameraPhase_ = E_Phase::None;
    bool listening_ = false;
};

class HoleDigCameraMgr : public PhaseCameraMgr<HoleDigCameraMgr> {
public:
    HoleDigCameraMgr() = default;
    HoleDigCameraMgr(const HoleDigCameraMgr&) = default;
    static const GameEvent<E_Phase, E_Phase>& PhaseEvent() { return E_CustomEvent::HoleDigPhaseChange; }

protected:
    void OnRelease() override { Release(true); }
};
