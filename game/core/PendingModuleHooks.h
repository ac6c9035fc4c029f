#pragma once
// PendingModuleHooks: the one place where the game core reaches modules that other areas
// build (the tutorial module, the emitter and formation data, the card manager, the shop
// system). Each hook is a plain function slot: until its area fills it at start-up, the
// stand-in below runs, so the loading sequence and the red points work without it.
//
//   initTeachModule       adds the tutorial module to the game instance (reusing one) and
//                         enables it. Stand-in: nothing (there is no tutorial module).
//   teachModuleEnabled    the tutorial module exists and is enabled. Stand-in: false, so
//                         loading always enters the main menu.
//   prewarmEmitters       loads the emitter data ("Config/Emitters") and calls its argument
//                         once done. Stand-in: calls it at once.
//   prewarmFormations     the same for the enemy formations ("Config/Formations").
//   cardList              the card manager's list of carried cards (true) or of the other
//                         cards (false), a copy. Stand-in: the lists of the "CardsData"
//                         record (empty while it is not loaded).
//   shopCanGetReward      the shop system has a reward to collect. Stand-in: false.
//
// Start-up (or the area's content registration) sets them once; ResetForTests puts the
// stand-ins back. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "lang/Delegate.h"

struct PendingModuleHooks {
    std::function<void()> initTeachModule;
    std::function<bool()> teachModuleEnabled;
    std::function<void(const lang::Action<>& onComplete)> prewarmEmitters;
    std::function<void(const lang::Action<>& onComplete)> prewarmFormations;
    std::function<std::vector<int32_t>(bool isCarry)> cardList;
    std::function<bool()> shopCanGetReward;

    // The hooks in use (the stand-ins until an area sets one).
    static PendingModuleHooks& Current();
    // The stand-ins.
    static PendingModuleHooks StandIns();
    static void ResetForTests() { Current() = StandIns(); }
};
