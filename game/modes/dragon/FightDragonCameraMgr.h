#pragma once
// FightDragonCameraMgr: the dragon fight's camera switch (shop camera in the shop, battle
// camera in the battle), hearing FightDragonPhaseChange. Its release stops listening and keeps
// its cameras.

#include "game/modes/hole/HoleDigCameraMgr.h"

class FightDragonCameraMgr : public PhaseCameraMgr<FightDragonCameraMgr> {
public:
    FightDragonCameraMgr() = default;
    FightDragonCameraMgr(const FightDragonCameraMgr&) = default;
    static const GameEvent<E_Phase, E_Phase>& PhaseEvent() { return E_CustomEvent::FightDragonPhaseChange; }

    // Not read: the lenses are set on the cameras.
    float MinOrthSize = 10.0F;

protected:
    void OnRelease() override { Release(false); }
};
