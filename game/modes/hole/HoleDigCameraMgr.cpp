/*
 * Keeps one of two virtual cameras enabled according to the phase announced by the hole mode.
 * Set-up fills a map from phase to camera and subscribes; each announcement then looks up the new
 * phase and swaps cameras. Release unsubscribes before it forgets the cameras.
 */
#include "game/modes/hole/HoleDigCameraMgr.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"

HoleDigCameraMgr::~HoleDigCameraMgr() {
    StopListening();
}

void HoleDigCameraMgr::OnInit() {
    phaseCamera_[E_Phase::Main] = mainCamera;
    phaseCamera_[E_Phase::Battle] = battleCamera;
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::HoleDigPhaseChange,
                             lang::Action<E_Phase, E_Phase>(this, &HoleDigCameraMgr::RefreshCamera));
        listening_ = true;
    }
    if (engine::VirtualCamera* camera = mainCamera.Get()) camera->SetEnabled(true);
    if (engine::VirtualCamera* camera = battleCamera.Get()) camera->SetEnabled(false);
    curCameraPhase_ = E_Phase::Main;
}

void HoleDigCameraMgr::RefreshCamera(E_Phase, E_Phase current) {
    const auto next = phaseCamera_.find(current);
    // A phase without a camera returns before curCameraPhase_ is touched, so Battle, Choose,
    // Battle ends with the battle camera still on and nothing switched.
    if (next == phaseCamera_.end() || current == curCameraPhase_) return;
    if (const auto last = phaseCamera_.find(curCameraPhase_); last != phaseCamera_.end())
        if (engine::VirtualCamera* camera = last->second.Get()) camera->SetEnabled(false);
    if (engine::VirtualCamera* camera = next->second.Get()) camera->SetEnabled(true);
    curCameraPhase_ = current;
}

void HoleDigCameraMgr::OnRelease() {
    StopListening();
    curCameraPhase_ = E_Phase::None;
    phaseCamera_.clear();
}

void HoleDigCameraMgr::StopListening() {
    if (!listening_) return;
    listening_ = false;
    // The delegate is built from the same object and method as in OnInit, which is what identifies
    // the subscription.
    KorvoEventSystem::Off(E_CustomEvent::HoleDigPhaseChange,
                          lang::Action<E_Phase, E_Phase>(this, &HoleDigCameraMgr::RefreshCamera));
}
