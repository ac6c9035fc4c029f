#pragma once
// Fixture of the dragon-fight tests: the game started into the main menu (the level fixture),
// helpers that enter the fight through the world's mode change, step it and kill bodies.

#include <array>

#include "engine/core/RectTransform.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "game/modes/dragon/FightDragonGameData.h"
#include "game/modes/dragon/GameMode_FightDragon.h"
#include "game/modes/dragon/GameSys_FightDragon.h"
#include "tests/game/modes/LevelTestSupport.h"
#include "tests/support/WidgetTaps.h"

namespace dragontest {

class DragonTest : public pointer::WidgetTaps<leveltest::LevelTest> {
protected:
    static GameSys_FightDragon* DLoop() { return GameSys_FightDragon::Current(); }
    static FightDragonGameData* DData() { return FightDragonGameData::Current(); }

    // The world's mode change to the dragon fight; returns once it runs in its shop.
    void EnterDragon() {
        TheWorld()->ChangeGameMode(EGameModeType::FightDragon, false);
        for (int i = 0; i < 30 && !(DLoop() && Phase() == E_Phase::Main && !TheWorld()->IsPause()); ++i)
            Step();
        ASSERT_NE(GameMode_FightDragon::Instance(), nullptr);
        ASSERT_NE(DLoop(), nullptr);
        ASSERT_EQ(Phase(), E_Phase::Main);
        ASSERT_FALSE(TheWorld()->IsPause());
    }
    // Frames until `done` holds (at most `frames`).
    template <class F>
    bool StepUntilTrue(F done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }
    // The living body units, front first.
    static std::vector<UnitActor*> Bodies() {
        std::vector<UnitActor*> units;
        for (const auto& guid : DLoop()->DragonArray())
            if (UnitActor* unit = guid.Actor()) units.push_back(unit);
        return units;
    }
    // A body dies as a kill does (the unit system destroys it and announces the death).
    static void Kill(UnitActor* unit) { BattleSys_Unit::Instance()->DestroyUnit(unit); }

};

}  // namespace dragontest
