// The road walk pass of the battle unit system: a walking enemy is stepped by the
// pass while its state manager sleeps, and everything that may interrupt or change
// the walk still reaches it.

#include <gtest/gtest.h>

#include <vector>

#include <cmath>

#include "game/battle/ActorCmpt_View.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/UnitOrders.h"
#include "game/battle/UnitStates.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

constexpr float kDt = 0.05F;

template <class S>
S* As(const ActorGuid<UnitActor>& unit) {
    return dynamic_cast<S*>(unit->fsmMgr.FSM());
}

// A state and an order that count their updates (and never end).
class CountingFsm final : public UnitFsm {
public:
    int* updates = nullptr;
    bool Update(UnitFsmMgr*, float) override {
        ++*updates;
        return false;
    }
};
class CountingOrder final : public UnitOrder {
public:
    int* updates = nullptr;
    bool Update(UnitFsmMgr*) override {
        ++*updates;
        return false;
    }
};

// Casts once asked `readyAfter` times.
class SpellsStandIn : public IUnitSpells {
public:
    int asked = 0;
    int readyAfter = 0;
    bool TryCastSkill() override { return ++asked > readyAfter; }
    bool ScriptEnded() const override { return false; }
};

class WalkPass : public battletest::BattleTest {
protected:
    // An enemy on the road, walking in the pass with its state manager asleep.
    ActorGuid<UnitActor> Walker() {
        auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, BattleSys_SpawnEnemy::Instance()->StartPos());
        Step(3, kDt);
        EXPECT_NE(As<MoveToPointFSM>(goblin), nullptr);
        EXPECT_TRUE(goblin->fsmMgr.Asleep());
        return goblin;
    }
    // A walk of the unit along a straight segment (its orders cleared), at 1 a second.
    void WalkAlong(UnitActor* unit, const engine::Vector3& from, const engine::Vector3& to) {
        unit->fsmMgr.Clear();
        unit->propertyCmpt.SetBaseProperty(3, 1.0F, true);
        unit->transform()->SetPosition(from);
        auto move = TakePooled<MoveToPointFSM>();
        move->Init(from, to);
        unit->fsmMgr.ChangeFSM(std::move(move), E_FsmInterruptPriority::Always);
        Step(1, kDt);
    }
    static engine::Vector3 At(const ActorGuid<UnitActor>& unit) { return unit->transform()->position(); }
};

TEST_F(WalkPass, AWalkingEnemySleepsAndArrivesAsTheStateWould) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    WalkAlong(goblin, {0, 5, 0}, {0, 4.9F, 0});
    EXPECT_TRUE(goblin->fsmMgr.Asleep());
    EXPECT_EQ(Units()->WalkerCount(), 1);
    EXPECT_NEAR(At(goblin).y, 5.0F - kDt, 1e-5F);
    EXPECT_NEAR(goblin->MoveProgress(), 0.0F, 1e-6F);  // measured before the step, as the state did
    Step(1, kDt);
    EXPECT_EQ(At(goblin), engine::Vector3(0, 4.9F, 0));  // the last step snaps to the end
    EXPECT_EQ(goblin->fsmMgr.FSM(), nullptr);            // and the state is over
    EXPECT_FALSE(goblin->fsmMgr.Asleep());
    EXPECT_EQ(Units()->WalkerCount(), 0);
}

// Each half second of game time the road order is asked again: short of the segment's
// end the unit walks on in the same state, its manager awake for the one update that
// asks (the walk animation starts again there), and no frame goes without a step.
TEST_F(WalkPass, AfterHalfASecondTheOrderWalksTheSegmentAgainWithoutAStandingFrame) {
    auto goblin = Walker();
    const MoveToPointFSM* walk = As<MoveToPointFSM>(goblin);
    std::vector<int> woken;  // the frames after which the manager was awake
    for (int frame = 1; frame <= 25; ++frame) {
        const engine::Vector3 before = At(goblin);
        Step(1, kDt);
        EXPECT_NE(At(goblin), before) << "frame " << frame;
        if (!goblin->fsmMgr.Asleep()) woken.push_back(frame);
    }
    EXPECT_EQ(As<MoveToPointFSM>(goblin), walk);
    // Started on the frame of the spawn's first update: 0.5 s is ten frames of 0.05.
    ASSERT_EQ(woken.size(), 2U);
    EXPECT_GE(woken[0], 6);
    EXPECT_LE(woken[0], 10);
    // The new half second counts from the update that asked, the frame after.
    EXPECT_EQ(woken[1] - woken[0], 11);
    EXPECT_EQ(Units()->WalkerCount(), 1);
}

// A half second that runs out within 0.05 of the segment's end, short of it: the order
// puts the unit on the end and its next order runs in that same update, as when the
// state ended there.
TEST_F(WalkPass, AHalfSecondEndingNearTheSegmentsEndHandsOnToTheNextOrder) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    goblin->fsmMgr.Clear();
    goblin->propertyCmpt.SetBaseProperty(3, 0.08F, true);  // 0.04 in the half second
    goblin->transform()->SetPosition({0, 5, 0});
    const int32_t line = goblin->MoveLine();
    int next = 0;
    auto order = TakePooled<MoveToPointOrder>();
    order->Init({0, 5, 0}, {0.07F, 5, 0});
    goblin->fsmMgr.AddOrder(std::move(order));
    auto counting = std::make_unique<CountingOrder>();
    counting->updates = &next;
    goblin->fsmMgr.AddOrder(std::move(counting));
    ASSERT_NE(As<MoveToPointFSM>(goblin), nullptr);
    int frames = 0;
    while (next == 0 && frames < 20) {
        Step(1, kDt);
        ++frames;
    }
    ASSERT_EQ(next, 1);
    EXPECT_EQ(At(goblin), engine::Vector3(0.07F, 5, 0));
    EXPECT_EQ(goblin->MoveLine(), line + 1);
    EXPECT_EQ(goblin->fsmMgr.FSM(), nullptr);
    EXPECT_EQ(Units()->WalkerCount(), 0);
}

// Every way of interrupting or changing a sleeping walk takes effect on the next frame.
TEST_F(WalkPass, WhatInterruptsAWalkWakesItsStateManager) {
    {  // the frozen flag
        auto goblin = Walker();
        goblin->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Frozen, true);
        Step(1, kDt);
        EXPECT_NE(As<UnitFrozenFsm>(goblin), nullptr);
        const engine::Vector3 held = At(goblin);
        Step(2, kDt);
        EXPECT_EQ(At(goblin), held);
        goblin->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Frozen, false);
        Units()->DestroyUnit(goblin);
    }
    {  // a state from outside
        auto goblin = Walker();
        int updates = 0;
        auto counting = std::make_unique<CountingFsm>();
        counting->updates = &updates;
        goblin->fsmMgr.ChangeFSM(std::move(counting), E_FsmInterruptPriority::Always);
        const engine::Vector3 held = At(goblin);
        Step(3, kDt);
        EXPECT_EQ(updates, 3);
        EXPECT_EQ(At(goblin), held);
        goblin->fsmMgr.Clear();
        Units()->DestroyUnit(goblin);
    }
    {  // an order from outside
        auto goblin = Walker();
        int updates = 0;
        auto counting = std::make_unique<CountingOrder>();
        counting->updates = &updates;
        goblin->fsmMgr.SetOrder(std::move(counting));  // runs at once, then every frame
        Step(3, kDt);
        EXPECT_EQ(updates, 4);
        goblin->fsmMgr.Clear();
        Units()->DestroyUnit(goblin);
    }
    {  // health reaching 0
        auto goblin = Walker();
        goblin->SetHealth(0.0F);
        Step(3, kDt);
        EXPECT_FALSE(goblin.IsValid());  // the death state ran and the unit is gone
        EXPECT_EQ(Units()->WalkerCount(), 0);
    }
    {  // a property change: the speed is read again
        auto goblin = Walker();
        const engine::Vector3 a = At(goblin);
        Step(1, kDt);
        const float before = (At(goblin) - a).magnitude();
        goblin->propertyCmpt.SetBaseProperty(3, goblin->MoveSpeed() * 2.0F, true);
        const engine::Vector3 b = At(goblin);
        Step(1, kDt);
        EXPECT_NEAR((At(goblin) - b).magnitude(), 2.0F * before, 1e-4F);
        Units()->DestroyUnit(goblin);
    }
}

TEST_F(WalkPass, AUnitWithSkillsIsAskedToCastEveryFrame) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    SpellsStandIn spells;
    spells.readyAfter = 4;
    goblin->spells = &spells;
    WalkAlong(goblin, {0, 5, 0}, {0, 0, 0});
    for (int i = 0; i < 8 && !As<UnitSkillFsm>(goblin); ++i)
        Step(1, kDt);
    EXPECT_NE(As<UnitSkillFsm>(goblin), nullptr);  // the skill became ready mid-walk
    EXPECT_EQ(spells.asked, 5);
    goblin->spells = nullptr;
    Units()->DestroyUnit(goblin);
}

TEST_F(WalkPass, AMoveRequestOrHitFlyTakesTheWalkTheGeneralWay) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    WalkAlong(goblin, {0, 5, 0}, {0, 0, 0});
    UnitCmpt_Movement* movement = goblin->movementCmpt();
    // A hit-back overlapping the walk suppresses it while it lasts, then the walk goes on.
    movement->DurationMove({4, 0, 0}, 0.12F, E_MovePriority::BeHitMove, true);
    const engine::Vector3 from = At(goblin);
    Step(1, kDt);
    EXPECT_NEAR(At(goblin).x, from.x + 4.0F * kDt, 1e-5F);
    EXPECT_NEAR(At(goblin).y, from.y, 1e-6F);
    Step(3, kDt);  // the hit-back ran out after three frames
    const engine::Vector3 after = At(goblin);
    Step(1, kDt);
    EXPECT_NEAR(after.magnitude() - At(goblin).magnitude(), kDt, 1e-4F);  // a step toward (0, 0)
    // A hit-fly lands exactly, and the walk then goes on from there.
    const engine::Vector3 start = At(goblin);
    movement->HitFly({1, 0, 0}, 2.0F, 1.0F, 0.2F);
    Step(4, kDt);
    EXPECT_NEAR(At(goblin).x, start.x + 2.0F, 1e-4F);
    EXPECT_NEAR(At(goblin).y, start.y, 1e-4F);
}

TEST_F(WalkPass, AMoveOrTurnByAnythingElseIsSeenAtTheNextStep) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    WalkAlong(goblin, {0, 5, 0}, {10, 5, 0});
    EXPECT_EQ(goblin->Facing, 1);
    // A teleport: the pass steps from the new place, not from what it wrote.
    goblin->transform()->SetPosition({3, 2, 0});
    Step(1, kDt);
    EXPECT_GT(At(goblin).x, 3.0F);
    EXPECT_GT(At(goblin).y, 2.0F);
    // A turn: the walk faces along its segment again at its next step.
    goblin->FaceTo({-1, 0, 0});
    EXPECT_EQ(goblin->Facing, -1);
    Step(1, kDt);
    EXPECT_EQ(goblin->Facing, 1);
}

// Moves a transform once, late in the frame: after the walk pass (the unit system's
// late update) wrote it.
class LateMover final : public engine::MonoBehaviour {
public:
    engine::Transform* target = nullptr;
    engine::Vector3 to;
    void LateUpdate() override {
        if (!target) return;
        target->SetPosition(to);
        target = nullptr;
    }
};

TEST_F(WalkPass, AMoveByAnythingElseRightAfterThePassWroteIsSeenToo) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    WalkAlong(goblin, {0, 5, 0}, {10, 5, 0});
    auto* mover = engine::GameObject::Create("mover")->AddComponent<LateMover>();
    mover->target = goblin->transform();
    mover->to = {3, 2, 0};
    Step(1, kDt);  // the pass writes its step; then the mover
    Step(1, kDt);
    EXPECT_GT(At(goblin).x, 3.0F);
    EXPECT_LT(At(goblin).x, 3.5F);
    EXPECT_GT(At(goblin).y, 2.0F);
}

// The passes alone, nothing reading the unit between them: the pass's write leaves its
// transform stale, so a later write keeps the transform's stamp; a write of the unit or
// a move of its parent is still seen at the next step.
TEST_F(WalkPass, AMoveBetweenTwoPassesIsSeenThoughNothingReadTheUnit) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    WalkAlong(goblin, {0, 5, 0}, {10, 5, 0});
    engine::Transform* t = goblin->transform();
    const auto pass = [&] { Units()->ApplyUnitMovement(kDt, 1.0F); };
    (void)t->position();
    pass();
    t->SetPosition({3, 2, 0});  // a teleport, with no read since the pass wrote
    pass();
    EXPECT_GT(At(goblin).x, 3.0F);
    EXPECT_LT(At(goblin).x, 3.5F);
    EXPECT_GT(At(goblin).y, 2.0F);

    engine::Transform* holder = engine::GameObject::Create("holder")->transform();
    t->SetParent(holder, true);
    pass();
    const engine::Vector3 before = At(goblin);
    pass();
    holder->SetPosition({0, -1, 0});  // carries the unit down by one
    pass();
    EXPECT_NEAR(At(goblin).y, before.y - 1.0F, 0.2F);
    t->SetParent(nullptr, true);
}

TEST_F(WalkPass, NothingMovesAtTimeScale0OrWhilePaused) {
    auto goblin = Walker();
    world->SetTimeScale(0.0F);
    const engine::Vector3 held = At(goblin);
    Step(20, kDt);  // longer than the walk's half second: game time stands too
    EXPECT_EQ(At(goblin), held);
    EXPECT_NE(As<MoveToPointFSM>(goblin), nullptr);
    world->SetTimeScale(1.0F);
    world->SetIsPause(true);
    Step(20, kDt);
    EXPECT_EQ(At(goblin), held);
    world->SetIsPause(false);
    Step(1, kDt);
    EXPECT_NE(At(goblin), held);
}

TEST_F(WalkPass, AReleasedWalkerLeavesThePassAndItsReusedObjectWalksAgain) {
    auto goblin = Walker();
    UnitActor* object = goblin.Actor();
    Units()->DestroyUnit(goblin);
    Step(1, kDt);
    EXPECT_EQ(Units()->WalkerCount(), 0);
    auto again = Spawn("E_Goblin", Korvo::E_Player::P2, BattleSys_SpawnEnemy::Instance()->StartPos());
    ASSERT_EQ(again.Actor(), object);  // the pooled object back
    const engine::Vector3 start = At(again);
    Step(3, kDt);
    EXPECT_TRUE(again->fsmMgr.Asleep());
    EXPECT_EQ(Units()->WalkerCount(), 1);
    EXPECT_NE(At(again), start);
}

// A walking enemy's own frame step has nothing to do; what it reads still reaches it.
TEST_F(WalkPass, AnIdleUnitsStepSeesAHealPastTheMaximumAndANewBuff) {
    auto goblin = Walker();
    goblin->ReduceHealth(-goblin->MaxHealth());  // a heal past the maximum
    Step(1, kDt);
    EXPECT_FLOAT_EQ(goblin->Health(), goblin->MaxHealth());
    goblin->buffCmpt.AddBuff("BF_Burn", 1);  // no properties: only its ticks and end
    ASSERT_EQ(goblin->buffCmpt.Count(), 1);
    Step(70, kDt);  // its 3 seconds
    EXPECT_EQ(goblin->buffCmpt.Count(), 0);
}

// A walking enemy without skills has nothing awake: the world's frame walk passes it
// by, and each input of its own step brings it back for as long as it has work.
TEST_F(WalkPass, AnIdleWalkerIsOffTheWorldsWalkUntilAnInputOfItsStepChanges) {
    auto goblin = Walker();
    EXPECT_TRUE(goblin->OwnUpdateAsleep());
    EXPECT_FALSE(goblin->OnWorldWalk());
    const float unitScale = goblin->Get(cfg::E_PropertyType::UNIT_SCALE);

    goblin->SetAnimScale(1.5F);  // the jump's scale
    EXPECT_TRUE(goblin->OnWorldWalk());
    Step(1, kDt);
    EXPECT_FLOAT_EQ(goblin->ScaleTransform()->localScale().y, 1.5F * unitScale);
    EXPECT_FALSE(goblin->OnWorldWalk()) << "asleep again once the scale is written";

    // A turn by the view flips the scale's sign; the walk turns it back along its segment.
    const int32_t walking = goblin->Facing;
    goblin->gameObject()->GetComponent<ActorCmpt_View>()->SetDirection({-static_cast<float>(walking), 0, 0});
    Step(1, kDt);
    EXPECT_EQ(goblin->ScaleTransform()->localScale().x<0.0F, walking> 0);
    Step(2, kDt);  // the pass turns it back; the next step writes the scale
    EXPECT_EQ(goblin->ScaleTransform()->localScale().x > 0.0F, walking > 0);

    goblin->ReduceHealth(1.0F);
    EXPECT_TRUE(goblin->OnWorldWalk()) << "a hit wakes the step";
    Step(1, kDt);
    EXPECT_FALSE(goblin->OnWorldWalk());
    goblin->buffCmpt.AddBuff("BF_Burn", 1);
    EXPECT_TRUE(goblin->OnWorldWalk()) << "a buff wakes the step, which ticks it";
    Step(1, kDt);
    EXPECT_TRUE(goblin->OnWorldWalk());
}

TEST_F(WalkPass, EnemiesAreCountedByLineForTheWall) {
    const int32_t afraid = cfg::Tables::Instance().TblGlobal().BonusBaseAfraidLineCount();
    auto a = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 9, 0});
    auto b = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 9, 0});
    auto friendly = Spawn("E_Goblin", Korvo::E_Player::P1, {0, 9, 0});
    friendly->SetMoveLine(afraid);  // not an enemy
    EXPECT_EQ(Units()->EnemiesFromLine(afraid), 0);
    a->SetMoveLine(afraid);
    b->SetMoveLine(afraid + 1);
    EXPECT_EQ(Units()->EnemiesFromLine(afraid), 2);
    EXPECT_EQ(Units()->EnemiesFromLine(afraid + 1), 1);
    Step();
    EXPECT_EQ(BattleSys_PlayerWall::Instance()->State(), BattleSys_PlayerWall::E_State::Afraid);
    b->SetMoveLine(0);
    Units()->DestroyUnit(a);  // counted out at the line it had
    EXPECT_EQ(Units()->EnemiesFromLine(afraid), 0);
    EXPECT_EQ(Units()->EnemiesFromLine(0), 1);
    Step();
    EXPECT_EQ(BattleSys_PlayerWall::Instance()->State(), BattleSys_PlayerWall::E_State::Idle);
}

}  // namespace

