#pragma once
// PendingModuleHooks: the one place where the game core reaches modules that other areas
// build (the tutorial module, the emitter and formation data, the card manager, the shop
// system). Each hook is a plain function slot with a default; tests replace them to drive
// the loading sequence and the red points without those modules.
//
//   initTeachModule       adds the tutorial module to the game instance (reusing one) and
//                         enables it (TeachModule::InitTeachModule).
//   teachModuleEnabled    the tutorial module is there and enabled: with the first tutorial
//                         not complete, loading then enters the gameplay mode (first play).
//   prewarmEmitters       loads the emitter data ("Config/Emitters") and calls its argument
//                         once done; throws, naming the fault, for a list or file that does
//                         not read.
//   prewarmFormations     the same for the enemy formations ("Config/Formations",
//                         EnemyFormationConfig::LoadNow, each file read once; it completes
//                         for an empty list too), and throws for a list or file that does
//                         not read.
//   checkContent          runs when every loading line is done; throws, naming table, row
//                         and field, for what one line's data names that another's lacks (an
//                         emitter no file has, a sound the audio catalogue lacks:
//                         CheckEmitterNames, CheckSoundNames). A test whose prewarm hooks
//                         load no data clears it.
//   cardList              the card manager's list of carried cards (true) or of the other
//                         cards (false), a copy; empty before the "CardsData" record loads.
//   shopCanGetReward      the shop system has a reward to collect (GameSystem_Shop::
//                         CanGetReward); false while there is no shop system.
//
// The game uses Game(). ResetForTests puts back the game's hooks without the tutorial module
// (initTeachModule does nothing, teachModuleEnabled answers false), so that a test's fresh
// start enters the main menu as a returning player's does; a test of the first play installs
// Game(). Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "lang/Delegate.h"

struct PendingModuleHooks {
    std::function<void()> initTeachModule;
    std::function<bool()> teachModuleEnabled;
    std::function<void(const lang::Action<>& onComplete)> prewarmEmitters;
    std::function<void(const lang::Action<>& onComplete)> prewarmFormations;
    std::function<void()> checkContent;
    std::function<std::vector<int32_t>(bool isCarry)> cardList;
    std::function<bool()> shopCanGetReward;

    // The hooks in use.
    static PendingModuleHooks& Current();
    // The game's hooks.
    static PendingModuleHooks Game();
    // The game's hooks without the tutorial module.
    static PendingModuleHooks WithoutTutorial();
    static void ResetForTests() { Current() = WithoutTutorial(); }
    // Throws, naming table, row and field, for an emitter of the emitter-group table that no
    // emitter file has.
    static void CheckEmitterNames();
    // The same for a sound of the bullet and effect tables that the audio catalogue lacks.
    static void CheckSoundNames();
};
