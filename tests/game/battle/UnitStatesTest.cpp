#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "engine/core/Time.h"
#include "game/battle/UnitOrders.h"
#include "game/battle/UnitStates.h"
#include "library/StaticSimplePool.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using cfg::E_PropertyType;

template <class S>
S* As(const ActorGuid<UnitActor>& unit) {
    return dynamic_cast<S*>(unit->fsmMgr.FSM());
}

// Records the shots of weapon group 0.
class WeaponsStandIn : public IUnitWeapons {
public:
    std::vector<UnitActor*> shots;
    bool HasActiveEmitters(int32_t index) const override { return index == 0; }
    void Fire(int32_t, UnitActor* target) override { shots.push_back(target); }
};

class UnitStates : public battletest::BattleTest {};

TEST_F(UnitStates, AFrozenEnemyKeepsItsRoadOrderAndWalksOnWhenThawed) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, BattleSys_SpawnEnemy::Instance()->StartPos());
    Step(5, 0.05F);
    goblin->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Frozen, true);
    Step(1, 0.05F);
    ASSERT_NE(As<UnitFrozenFsm>(goblin), nullptr);
    const engine::Vector3 held = goblin->transform()->position();
    Step(10, 0.05F);
    EXPECT_EQ(goblin->transform()->position(), held);
    EXPECT_NE(dynamic_cast<MoveToPointOrder*>(goblin->fsmMgr.CurrentOrder()), nullptr);
    goblin->propertyCmpt.ChangeBattleFlag(E_BattleFlagType::Frozen, false);
    Step(1, 0.05F);  // the frozen state ends...
    Step(1, 0.05F);  // ...and the order issues a new move
    EXPECT_NE(As<MoveToPointFSM>(goblin), nullptr);
    Step(5, 0.05F);
    EXPECT_LT(goblin->transform()->position().y, held.y);
}

TEST_F(UnitStates, AStepLongerThanTheSegmentSnapsToItsEnd) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    goblin->fsmMgr.Clear();
    auto move = TakePooled<MoveToPointFSM>();
    move->Init({0, 5, 0}, {0, 4.99F, 0});
    goblin->fsmMgr.ChangeFSM(std::move(move), E_FsmInterruptPriority::Always);
    Step(1, 0.1F);
    EXPECT_EQ(goblin->transform()->position(), engine::Vector3(0, 4.99F, 0));
    EXPECT_EQ(goblin->fsmMgr.FSM(), nullptr);
}

TEST_F(UnitStates, AShortJumpLandsOneUnitAside) {
    struct Case {
        float endX, landX;
    };
    for (const Case c : {Case{0.5F, 1.5F}, Case{-0.5F, -1.5F}, Case{0.0F, 1.0F}, Case{3.0F, 3.0F}}) {
        UnitJumpToBattleFsm jump;
        jump.Init({0, 0, 0}, {c.endX, 3, 0});
        EXPECT_FLOAT_EQ(jump.TargetPos().x, c.landX) << c.endX;
        // The duration uses the end as given: (distance + height) / velocity.
        const float dist = std::sqrt(c.endX * c.endX + 9.0F);
        EXPECT_FLOAT_EQ(jump.JumpDuration(), (dist + 1.5F) / 6.0F) << c.endX;
    }
}

TEST_F(UnitStates, SharedAndNewStatesNeverReachAPool) {
    auto unit = Spawn("U_Archer", Korvo::E_Player::P1);
    auto& handles = Korvo::StaticSimplePool<SharedFsmHandle<WoGuaWatchFSM>>::Pool();
    const int32_t idle = handles.Count();
    WoGuaWatchFSM* shared = &SharedFsmHandle<WoGuaWatchFSM>::Shared();
    unit->fsmMgr.ChangeFSM(SharedFsm<WoGuaWatchFSM>(), E_FsmInterruptPriority::Always);
    unit->fsmMgr.ChangeFSM(MakeNewFsm<UnitDanceFSM>(), E_FsmInterruptPriority::Always);
    unit->fsmMgr.ChangeFSM(MakeNewFsm<UnitNoneFSM>(), E_FsmInterruptPriority::Always);
    unit->fsmMgr.Clear();
    EXPECT_EQ(handles.Count(), idle + 1);                          // the handle is pooled...
    EXPECT_EQ(&SharedFsmHandle<WoGuaWatchFSM>::Shared(), shared);  // ...the shared state stays where it was
    for (const std::type_info* t : {&typeid(WoGuaWatchFSM), &typeid(UnitDanceFSM), &typeid(UnitNoneFSM)})
        EXPECT_FALSE(Korvo::StaticSimplePool<>::IsRegistered(*t)) << t->name();
}

TEST_F(UnitStates, ABattleOrderWaitsForTheCooldownThenAttacks) {
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 4, 0});
    goblin->fsmMgr.Clear();
    WeaponsStandIn weapons;
    archer->weapons = &weapons;
    archer->attackTime = engine::Time::time() + 1.0F;
    archer->fsmMgr.AddOrder(TakePooled<UnitBattleOrder>());
    Step(10, 0.05F);
    EXPECT_EQ(archer->fsmMgr.FSM(), nullptr);  // in range, on cooldown: no state
    EXPECT_TRUE(weapons.shots.empty());
    Step(12, 0.05F);
    ASSERT_FALSE(weapons.shots.empty());
    EXPECT_EQ(weapons.shots[0], goblin.Actor());
    EXPECT_NEAR(archer->attackTime, engine::Time::time() + archer->Get(E_PropertyType::ATK_CD), 0.11F);
    archer->weapons = nullptr;
}

TEST_F(UnitStates, TheFrogCrushesOnceThenDies) {
    struct Case {
        const char* prey;
        bool boss;
    };
    for (const Case c : {Case{"E_Goblin", false}, Case{"B_OgreKing", true}}) {
        auto frog = Spawn("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
        auto prey = Spawn(c.prey, Korvo::E_Player::P2, {0, 2.5F, 0});
        frog->fsmMgr.Clear();
        prey->fsmMgr.Clear();
        auto charge = MakeNewFsm<WoGuaChargeFSM>();
        charge->Init(prey);
        frog->fsmMgr.ChangeFSM(std::move(charge), E_FsmInterruptPriority::Always);
        const float max = prey->MaxHealth();
        // The frog's own frames, long ones (the engine would cap a frame's length).
        frog->fsmMgr.OnUpdate(0.6F);  // waits, then starts the attack
        frog->fsmMgr.OnUpdate(1.3F);  // crosses 1.2 s of attack in one frame
        if (c.boss) {
            EXPECT_FLOAT_EQ(prey->Health(), max - 0.2F * max) << c.prey;
        } else {
            EXPECT_FALSE(UnitActor::IsAlive(prey)) << c.prey;
            EXPECT_EQ(prey.IsValid() ? prey->deathReson : E_PropertyChangeReason::Crushed,
                      E_PropertyChangeReason::Crushed);
        }
        EXPECT_TRUE(UnitActor::IsAlive(frog)) << c.prey;
        frog->fsmMgr.OnUpdate(0.2F);  // past 1.433 s: the frog dies
        EXPECT_FALSE(UnitActor::IsAlive(frog)) << c.prey;
        Step(2);
    }
}

// The road move walks straight at its end (wherever the unit stands), reports its
// progress along the segment, and a pooled state taken again for another segment
// walks that one.
TEST_F(UnitStates, ARoadMoveHeadsForItsEndAndAReusedOneTakesItsNewSegment) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {3, 5, 0});
    goblin->fsmMgr.Clear();
    goblin->propertyCmpt.SetBaseProperty(3, 1.0F, true);  // 1 unit a second
    goblin->transform()->SetPosition({3, 5, 0});
    auto move = TakePooled<MoveToPointFSM>();
    const MoveToPointFSM* first = move.get();
    move->Init({0, 5, 0}, {0, 0, 0});  // the unit stands 3 to the side of the segment's start
    goblin->fsmMgr.ChangeFSM(std::move(move), E_FsmInterruptPriority::Always);
    Step(1, 0.1F);  // asks for 0.1 toward (0, 0), applied after the updates
    Step(1, 0.1F);  // progress from there: its projection on the segment, squared, over 25
    const engine::Vector3 p = goblin->transform()->position();
    const float back = std::sqrt(3.0F * 3.0F + 5.0F * 5.0F);
    EXPECT_NEAR(p.x, 3.0F - 0.2F * 3.0F / back, 2e-3F);
    EXPECT_NEAR(p.y, 5.0F - 0.2F * 5.0F / back, 2e-3F);
    const float along = 0.1F * 5.0F / back;
    EXPECT_NEAR(goblin->MoveProgress(), along * along / 25.0F, 1e-4F);

    goblin->fsmMgr.ChangeFSM(nullptr, E_FsmInterruptPriority::Always);
    Step(1, 0.1F);  // the ended state is back in its pool
    auto again = TakePooled<MoveToPointFSM>();
    EXPECT_EQ(again.get(), first);
    const engine::Vector3 from = goblin->transform()->position();
    again->Init(from, from + engine::Vector3(-4, 0, 0));
    goblin->fsmMgr.ChangeFSM(std::move(again), E_FsmInterruptPriority::Always);
    Step(3, 0.1F);
    const engine::Vector3 now = goblin->transform()->position();
    EXPECT_NEAR(now.x - from.x, -0.3F, 2e-3F);
    EXPECT_NEAR(now.y, from.y, 1e-4F);
    EXPECT_NEAR(goblin->MoveProgress(), 0.2F * 0.2F / 16.0F, 1e-4F);
    EXPECT_EQ(goblin->Facing, -1);  // faces the new segment
}

}  // namespace
