#include <gtest/gtest.h>

#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/battle/UnitMovement.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class UnitMovement : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        unit = Spawn("E_Orc", Korvo::E_Player::P2, {0, 5, 0});
        ASSERT_TRUE(unit.IsValid());
        unit->fsmMgr.Clear();
        move = unit->movementCmpt();
        Frames(1);  // what the walk asked for before it was cleared
        origin = unit->transform()->position();
    }
    // The position relative to where the test began.
    engine::Vector3 Pos() const { return unit->transform()->position() - origin + engine::Vector3(0, 5, 0); }
    void Frames(int n, float dt = 0.1F, float timeScale = 1.0F) {
        for (int i = 0; i < n; ++i)
            move->ApplyFrameMovement(dt, timeScale);
    }
    ActorGuid<UnitActor> unit;
    UnitCmpt_Movement* move = nullptr;
    engine::Vector3 origin;
};

TEST_F(UnitMovement, AnOverlappingHitBackSuppressesNormalMovesWhileItLasts) {
    move->DurationMove({1, 0, 0}, 10, E_MovePriority::NormalMove, false);
    move->DurationMove({0, -5, 0}, 0.45F, E_MovePriority::BeHitMove, true);
    Frames(5);
    EXPECT_NEAR(Pos().x, 0.0F, 1e-5F);
    EXPECT_NEAR(Pos().y, 2.5F, 1e-4F);
    Frames(5);  // the hit-back is over: walking resumes
    EXPECT_NEAR(Pos().x, 0.5F, 1e-4F);
    EXPECT_NEAR(Pos().y, 2.5F, 1e-4F);
}

TEST_F(UnitMovement, SuperArmorIgnoresHitsAndHitFly) {
    unit->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::SuperArmor, true);
    move->DurationMove({1, 0, 0}, 10, E_MovePriority::NormalMove, false);
    move->DurationMove({0, -5, 0}, 10, E_MovePriority::BeHitMove, true);
    move->HitFly({1, 0, 0}, 3, 2, 1);
    EXPECT_FALSE(move->HitFlying());
    Frames(5);
    EXPECT_NEAR(Pos().x, 0.5F, 1e-4F);
    EXPECT_NEAR(Pos().y, 5.0F, 1e-5F);
}

TEST_F(UnitMovement, RequestsAgeByTheFrameAndStopAtTimeScaleZero) {
    move->Move({0.5F, 0, 0}, E_MovePriority::NormalMove, false);         // once
    move->DurationMove({1, 0, 0}, 0.25F, E_MovePriority::Skill, false);  // 0.15, 0.05, then gone
    Frames(2, 0.1F, 0.0F);  // a paused world: nothing applied, nothing aged
    EXPECT_EQ(move->RequestCount(), 2);
    EXPECT_NEAR(Pos().x, 0.0F, 1e-6F);
    Frames(1);
    EXPECT_EQ(move->RequestCount(), 1);
    Frames(3);
    EXPECT_EQ(move->RequestCount(), 0);
    EXPECT_NEAR(Pos().x, 0.5F + 0.3F, 1e-5F);
}

TEST_F(UnitMovement, AHitFlyPeaksHalfwayAndLandsOnTheTarget) {
    const engine::Vector3 start = Pos();
    move->Move({9, 9, 0}, E_MovePriority::All, true);  // overridden while flying
    move->HitFly({1, 0, 0}, 4, 2, 1);
    Frames(5);
    EXPECT_NEAR(Pos().x, start.x + 2.0F, 1e-4F);
    EXPECT_NEAR(Pos().y, start.y + 2.0F, 1e-4F);
    Frames(5);
    EXPECT_EQ(Pos(), start + engine::Vector3(4, 0, 0));
    EXPECT_FALSE(move->HitFlying());
}

TEST_F(UnitMovement, TheFightAreaHoldsUnitsButNotFakeOnes) {
    BattleFightArea::Set(engine::Rect::MinMaxRect(-1, -1, 1, 6));
    move->Move({5, 0, 0}, E_MovePriority::NormalMove, false);
    Frames(1);
    EXPECT_FLOAT_EQ(unit->transform()->position().x, 1.0F);
    unit->isFakeActor = true;
    move->Move({5, 0, 0}, E_MovePriority::NormalMove, false);
    Frames(1);
    EXPECT_FLOAT_EQ(unit->transform()->position().x, 6.0F);
}

// A unit without a movement collider is moved only by a hit-fly.
TEST_F(UnitMovement, WithoutACapsuleOnlyAHitFlyMoves) {
    engine::AssetDatabase::RegisterTemplate("Test/NoCapsule", [] {
        auto* root = engine::GameObject::CreateTemplate("Test/NoCapsule");
        root->AddComponent<UnitActor>();
        root->AddComponent<UnitCmpt_Model>();
        root->AddComponent<UnitCmpt_Movement>();
        return root;
    });
    auto row = std::make_shared<cfg::UnitConfig>(*Row("E_Orc"));
    row->ResPath = "Test/NoCapsule";
    auto bare = Spawn("E_Orc", Korvo::E_Player::P2, {0, 0, 0}, 1, [&](UnitSpawnArgs& a) { a.config = row; });
    ASSERT_TRUE(bare.IsValid());
    bare->fsmMgr.Clear();
    UnitCmpt_Movement* m = bare->movementCmpt();
    m->Move({1, 0, 0}, E_MovePriority::NormalMove, false);
    m->ApplyFrameMovement(0.1F, 1.0F);
    EXPECT_FLOAT_EQ(bare->transform()->position().x, 0.0F);
    m->HitFly({1, 0, 0}, 2, 1, 0.1F);
    m->ApplyFrameMovement(0.1F, 1.0F);
    EXPECT_FLOAT_EQ(bare->transform()->position().x, 2.0F);
}

// Requests that run out leave the others where they are, and a mask ages only the
// requests it lets through.
TEST_F(UnitMovement, EndedRequestsLeaveTheOthersAndAMaskAgesOnlyItsOwn) {
    move->DurationMove({1, 0, 0}, 10, E_MovePriority::NormalMove, false);
    move->Move({0, 1, 0}, E_MovePriority::NormalMove, false);  // ends after one frame, between two
    move->DurationMove({0, 0, 1}, 0.15F, E_MovePriority::Skill, false);
    engine::Vector3 total = move->GetTotalMovement(0.1F, E_MovePriority::NormalMove);
    EXPECT_NEAR(total.x, 0.1F, 1e-6F);
    EXPECT_NEAR(total.y, 1.0F, 1e-6F);
    EXPECT_EQ(total.z, 0.0F);                  // the skill request is masked out...
    EXPECT_EQ(move->RequestCount(), 2);        // ...and neither aged nor dropped
    for (int frame = 0; frame < 2; ++frame) {  // 0.15 s of skill: two frames, then gone
        total = move->GetTotalMovement(0.1F, E_MovePriority::All);
        EXPECT_NEAR(total.x, 0.1F, 1e-6F);
        EXPECT_NEAR(total.z, 0.1F, 1e-6F);
    }
    EXPECT_EQ(move->RequestCount(), 1);
    total = move->GetTotalMovement(0.1F, E_MovePriority::All);
    EXPECT_NEAR(total.x, 0.1F, 1e-6F);
    EXPECT_EQ(total.z, 0.0F);
}

// The unit system's pass moves and clamps every unit in the fight area read for
// the pass, also units that asked for no move; a paused world moves nothing.
TEST_F(UnitMovement, ThePassClampsStandingUnitsAndStopsAtTimeScaleZero) {
    BattleSys_Unit* system = BattleSys_Unit::Instance();
    ASSERT_NE(system, nullptr);
    unit->transform()->SetPosition({4, 5, 0});
    BattleFightArea::Set(engine::Rect::MinMaxRect(-1, -1, 1, 6));
    system->ApplyUnitMovement(0.1F, 0.0F);
    EXPECT_EQ(unit->transform()->position(), engine::Vector3(4, 5, 0));
    system->ApplyUnitMovement(0.1F, 1.0F);
    EXPECT_EQ(unit->transform()->position(), engine::Vector3(1, 5, 0));
    move->Move({-0.5F, 3, 0}, E_MovePriority::NormalMove, false);  // moved, then held at the top
    system->ApplyUnitMovement(0.1F, 1.0F);
    EXPECT_EQ(unit->transform()->position(), engine::Vector3(0.5F, 6, 0));
}

}  // namespace
