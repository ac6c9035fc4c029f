// FrozenGear on the board game's own map: the projectile picks a board that is not frozen,
// and the board's ice takes the layers on arrival.

#include "engine/assets/AssetDatabase.h"
#include "game/modes/BoardComponents.h"
#include "game/script/GameScriptModules.h"
#include "script/KorvoScript.h"
#include "script/ScriptUtil.h"
#include "tests/game/modes/BoardTestSupport.h"

namespace {

using namespace Korvo::Script;

// Each test starts with the game's script modules freshly installed on top of the board fixture;
// the runner plays scripts for a unit on that map.
class FrozenGearMap : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        ScriptUtil::ResetForTests();
        ScriptUtil::InitScriptAssemblies(GameScriptModules());
    }
    void TearDown() override {
        // The runner is cleared while the script store and the world it was started on still
        // exist; both are torn down next.
        runner.Clear();
        ScriptUtil::ResetForTests();
        BoardTest::TearDown();
    }
    KorvoScript<UnitActor> runner;
};

TEST_F(FrozenGearMap, TheProjectileFreezesTheBoardThatIsNotFrozen) {
    engine::AssetDatabase::RegisterTemplate("Test/Ice",
                                            [] { return engine::GameObject::CreateTemplate("Ice"); });
    for (const std::string& e :
         ScriptUtil::Prewarm({{"Freeze", "Freeze\n1\nFrozenGear \"Test/Ice\",20,3\n"}}))
        ADD_FAILURE() << e;
    BonusMap* map = BuildMap({"PPPP", "P..P", "SPPP"});
    // The two boards take the '.' cells of the middle row, "P..P", at columns 1 and 2.
    BonusBoard* frozen = Place(map, Param("BB_Speed"), {1, 1});
    BonusBoard* free = Place(map, Param("BB_Turn"), {2, 1});
    ASSERT_NE(frozen, nullptr);
    ASSERT_NE(free, nullptr);
    ASSERT_NE(frozen->cmptFreeze.Get(), nullptr);
    // One layer here against the script's three lets the final counts tell the two boards apart.
    frozen->cmptFreeze->Freeze(1);

    auto unit = Spawn("U_Archer", Korvo::E_Player::P1, engine::Vector3(0, -3, 0));
    ASSERT_TRUE(unit.IsValid());
    unit->fsmMgr.Clear();
    runner.Init(ScriptUtil::GetConfig("Freeze"), *unit.Actor(), UpdateType::Sync);
    runner.Update(0.0F);
    EXPECT_FALSE(runner.End());  // on its way
    // Step moves the world on while the zero-length update only lets the script notice the
    // arrival. The cap of 100 frames turns a projectile that never lands into a failure below
    // instead of a hang.
    for (int i = 0; i < 100 && !runner.End(); ++i) {
        Step();
        runner.Update(0.0F);
    }
    EXPECT_TRUE(runner.End());
    EXPECT_EQ(free->cmptFreeze->FreezeCount(), 3);
    EXPECT_EQ(frozen->cmptFreeze->FreezeCount(), 1);

    // Every board frozen now: the next one completes at once.
    runner.Init(ScriptUtil::GetConfig("Freeze"), *unit.Actor(), UpdateType::Sync);
    // The boards hold 3 and 1 layers, so no target is left. No Step runs between Init and the
    // check, so the script cannot have waited for a flight.
    runner.Update(0.0F);
    EXPECT_TRUE(runner.End());
}

}  // namespace
