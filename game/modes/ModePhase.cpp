/*
 * Answers from the gear loop while one exists, otherwise from the hole loop.
 */
#include "game/modes/ModePhase.h"

#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/hole/HoleDigGameLoop.h"

E_Phase CurModePhase() {
    if (GameSys_GearMainLoop::Instance()) return GameSys_GearMainLoop::CurPhase();
    return HoleDigGameLoop::CurPhase();
}
