#pragma once
// Fixture of the hole-digging tests: the game started into the main menu (the level fixture),
// helpers that enter the hole mode through the world's mode change and step its phases.

#include <array>

#include "engine/core/RectTransform.h"
#include "game/modes/hole/GameMode_HoleDiggingGame.h"
#include "game/modes/hole/HoleBackGround.h"
#include "game/modes/hole/HoleDigGameLoop.h"
#include "game/modes/hole/HoleDiggingGameData.h"
#include "game/modes/hole/HoleEnemies.h"
#include "tests/game/modes/LevelTestSupport.h"
#include "tests/support/WidgetTaps.h"

namespace holetest {

class HoleDigTest : public pointer::WidgetTaps<leveltest::LevelTest> {
protected:
    static HoleDigGameLoop* HoleLoop() { return HoleDigGameLoop::Instance(); }
    static HoleDiggingGameData* HoleData() { return HoleDiggingGameData::Current(); }
    static E_Phase HolePhase() { return HoleDigGameLoop::CurPhase(); }

    // The world's mode change to the hole game; returns once its map is in and it runs.
    void EnterHole() {
        TheWorld()->ChangeGameMode(EGameModeType::HoleDigging, false);
        for (int i = 0; i < 20 && !(GameMode_HoleDiggingGame::Instance() && !TheWorld()->IsPause()); ++i)
            Step();
        ASSERT_NE(GameMode_HoleDiggingGame::Instance(), nullptr);
        ASSERT_FALSE(TheWorld()->IsPause());
    }
    bool StepUntilHole(E_Phase phase, int frames = 300) {
        for (int i = 0; i < frames && HolePhase() != phase; ++i)
            Step();
        return HolePhase() == phase;
    }
    // From the shop into the battle, as the shop page's start button does.
    void StartHoleBattle() {
        ASSERT_TRUE(StepUntilHole(E_Phase::Main, 5));
        HoleLoop()->NextPhase();
        Step();
        ASSERT_EQ(HolePhase(), E_Phase::Battle);
    }
};

}  // namespace holetest
