/*
 * Steps the battle unit system through frames and checks a unit's life from spawn request to
 * removal: template loading, spawn arguments, orders, death and reuse from the pool. A spawn can
 * finish at once or some frames later, so the unit is handed over through a callback and held by
 * an ActorGuid, which turns invalid once the unit is gone. Health reacts inside the setter, while
 * scale shows only after Step has run the frame step. Property numbers are entry indexes: 0 is
 * maximum health, 2 is regeneration a second and 13 scales the unit.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/models/SpineModel.h"
#include "game/battle/ActorCmpt_View.h"
#include "game/battle/BattleSys_GearSpawnUnit.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/battle/UnitOrders.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "library/ArrayUtil.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

using cfg::E_PropertyType;

// Adds nothing to the base fixture, which supplies Row, Spawn, Step, Units and Fighters; the
// separate name groups the spawn tests.
class UnitSpawn : public battletest::BattleTest {};

TEST_F(UnitSpawn, TwoSpawnsOfATemplateNotYetLoadedShareOneLoad) {
    const std::string address = Row("E_Orc")->ResPath;
    // Precondition of the whole test: with the template already loaded, both spawns would run
    // their callbacks at once and no shared load would be seen.
    ASSERT_FALSE(Units()->CheckPrefabLoad(address));
    std::vector<ActorGuid<UnitActor>> made;
    std::vector<float> xs;
    for (float x : {-1.0F, 1.0F}) {
        // Fresh arguments for each request, because SpawnUnit takes them by move.
        UnitSpawnArgs args;
        args.config = Row("E_Orc");
        args.player = Korvo::E_Player::P2;
        args.spawnPos = engine::Vector3(x, 9, 0);
        // The lambda holds made and xs by reference and runs later, inside Step, so both must
        // outlive the wait for the load.
        args.callback =
            lang::Action<const ActorGuid<UnitActor>&>::Lambda([&made, &xs](const ActorGuid<UnitActor>& u) {
                made.push_back(u);
                xs.push_back(u->transform()->localPosition().x);
            });
        Units()->SpawnUnit(std::move(args));
    }
    EXPECT_TRUE(made.empty());  // in no list until the template arrives
    EXPECT_TRUE(Units()->GetAllUnitsByPlayer(Korvo::E_Player::P2).empty());
    // No frame has run so far, so the second request was made while the first load was still
    // pending. Both callbacks must come within these two frames.
    Step(2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(engine::AssetDatabase::RequestCount(address), 1);
    EXPECT_NE(made[0], made[1]);
    // The order matters too: callbacks run in the order of the requests, -1 before 1. A record
    // shared by both spawns would give the same x twice.
    EXPECT_EQ(xs, (std::vector<float>{-1.0F, 1.0F}));  // each with its own record
    EXPECT_EQ(Units()->GetAllUnitsByPlayer(Korvo::E_Player::P2).size(), 2u);
    // Loaded now: the next spawn is built at once.
    bool now = false;
    UnitSpawnArgs args;
    args.config = Row("E_Orc");
    args.player = Korvo::E_Player::P2;
    args.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda(
        [&now](const ActorGuid<UnitActor>&) { now = true; });
    Units()->SpawnUnit(std::move(args));
    // No Step lies between the spawn and this check, so the callback must have run inside
    // SpawnUnit.
    EXPECT_TRUE(now);
}

TEST_F(UnitSpawn, AnEnemyWalksOneSegmentOfAThreePointRoadThenFights) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, BattleSys_SpawnEnemy::Instance()->StartPos());
    ASSERT_TRUE(goblin.IsValid());
    // The move along the first segment comes first and the battle order waits behind it. The
    // current order has already started its state, before any frame has run.
    EXPECT_EQ(goblin->fsmMgr.OrderCount(), 2);
    EXPECT_NE(dynamic_cast<MoveToPointOrder*>(goblin->fsmMgr.CurrentOrder()), nullptr);
    EXPECT_NE(dynamic_cast<MoveToPointFSM*>(goblin->fsmMgr.FSM()), nullptr);
    // It walks down the road and, past the segment, keeps only the battle order.
    const float y0 = goblin->transform()->position().y;
    // 20 frames of 0.05 make one second of walking; the 200 below add ten more, enough to finish
    // the segment.
    Step(20, 0.05F);
    EXPECT_LT(goblin->transform()->position().y, y0);
    Step(200, 0.05F);
    // Finishing the one segment raises the move line from 0 to 1. The move order is then dropped,
    // which leaves the battle order alone.
    EXPECT_EQ(goblin->MoveLine(), 1);
    EXPECT_EQ(goblin->fsmMgr.OrderCount(), 1);
    EXPECT_NE(dynamic_cast<UnitBattleOrder*>(goblin->fsmMgr.CurrentOrder()), nullptr);
}

TEST_F(UnitSpawn, LevelsAddUpgradeStepsAndHpSetsTheFirstEntry) {
    auto one = Spawn("U_Archer", Korvo::E_Player::P1, {}, 1);
    auto four = Spawn("U_Archer", Korvo::E_Player::P1, {}, 4);
    // The archer's steps: 12 maximum health and 3 attack a level.
    EXPECT_FLOAT_EQ(four->MaxHealth() - one->MaxHealth(), 36.0F);
    EXPECT_FLOAT_EQ(four->atk() - one->atk(), 9.0F);
    // A unit spawns with full health, the level steps included, not with the maximum of its base
    // row.
    EXPECT_FLOAT_EQ(four->Health(), four->MaxHealth());
    // The last argument of Spawn is a hook that edits the spawn arguments before they are used. An
    // hp other than 0 replaces the base value of entry 0, maximum health.
    auto hp = Spawn("U_Archer", Korvo::E_Player::P1, {}, 1, [](UnitSpawnArgs& a) { a.hp = 500; });
    EXPECT_FLOAT_EQ(hp->propertyCmpt.Entries()[0].baseValue, 500.0F);
    EXPECT_FLOAT_EQ(one->propertyCmpt.Entries()[0].baseValue, 160.0F);  // hp 0 leaves it
}

TEST_F(UnitSpawn, AMissingParentDropsTheSpawnSilently) {
    bool called = false;
    auto unit = Spawn("U_Archer", Korvo::E_Player::P1, {}, 1, [&](UnitSpawnArgs& a) {
        a.notUseWorldParent = true;
        // An id that no live actor is expected to have, so the parent lookup fails.
        a.parentGuid = 12345;
        a.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda(
            [&called](const ActorGuid<UnitActor>&) { called = true; });
    });
    EXPECT_FALSE(called);
    EXPECT_FALSE(unit.IsValid());
    EXPECT_TRUE(Fighters().empty());
    // Under a live parent it is placed there, keeping its local position.
    auto carrier = Spawn("U_Gunner", Korvo::E_Player::P1, {3, 3, 0});
    auto rider = Spawn("U_Archer", Korvo::E_Player::P1, {0, 1, 0}, 1, [&](UnitSpawnArgs& a) {
        a.notUseWorldParent = true;
        a.parentGuid = carrier->GUID();
    });
    ASSERT_TRUE(rider.IsValid());
    EXPECT_EQ(rider->transform()->parent(), carrier->transform());
    // The spawn position is read as local to the parent: the carrier stands at y 3 and the rider's
    // own y is 1, giving 4 in the world.
    EXPECT_FLOAT_EQ(rider->transform()->position().y, 4.0F);
}

TEST_F(UnitSpawn, DestroyTellsListenersWhileTheUnitIsStillListed) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    std::size_t listed = 0;
    int dead = 0;
    // Kept in a variable because Off needs the same action that On was given.
    auto onDead = lang::Action<UnitActor*>::Lambda([&](UnitActor* u) {
        ++dead;
        listed = Units()->GetAllUnitsByPlayer(u->Player()).size();
    });
    KorvoEventSystem::On(E_CustomEvent::UnitDead, onDead);
    // The event is emitted inside DestroyUnit, before the unit leaves its player's list. The
    // listener therefore still counts 1, and the list is empty once the call returns.
    Units()->DestroyUnit(goblin.Actor());
    EXPECT_EQ(dead, 1);
    EXPECT_EQ(listed, 1u);
    EXPECT_TRUE(Units()->GetAllUnitsByPlayer(Korvo::E_Player::P2).empty());
    Units()->DestroyUnit(goblin.Target());  // gone: nothing
    EXPECT_EQ(dead, 1);
    // The action refers to locals of this test, so it must be unregistered before they go out of
    // scope. The checks above are EXPECT, not ASSERT, so a failing one doesn't skip this line.
    KorvoEventSystem::Off(E_CustomEvent::UnitDead, onDead);
}

TEST_F(UnitSpawn, CargoBecomesJumpingPlayerUnits) {
    // One cargo describes a whole group: num units of the same row and level, each given the extra
    // properties and the triggers.
    CargoData cargo;
    cargo.num = 2;
    cargo.lv = 1;
    cargo.unitConfig = Row("U_Archer");
    cargo.props = {10.0F};  // +10 on entry 0 (maximum health)
    cargo.triggerConfigs = {cfg::Tables::Instance().TblTrigger().GetOrDefault("TR_Goblin_DropCoin")};
    KorvoEventSystem::Emit(E_CustomEvent::GearSpawnUnit, engine::Vector3(0, -2, 0), cargo);
    Step(2);
    const auto players = Fighters(Korvo::E_Player::P1);
    ASSERT_EQ(players.size(), 2u);
    for (const auto& ref : players) {
        UnitActor* unit = ref.Actor();
        // During the jump a unit is invincible and its collider is off; the landing must undo
        // both.
        EXPECT_NE(dynamic_cast<UnitJumpToBattleFsm*>(unit->fsmMgr.FSM()), nullptr);
        EXPECT_TRUE(unit->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible));
        EXPECT_FALSE(unit->movementCmpt()->Collider()->enabled());
        ASSERT_EQ(unit->triggers.size(), 1u);
        // The archer's base maximum health at level 1 is 160, and the cargo adds 10.
        EXPECT_FLOAT_EQ(unit->MaxHealth(), 170.0F);
    }
    // They land on the battle area's start line, vulnerable and solid again.
    Step(60, 0.05F);
    for (const auto& ref : players) {
        UnitActor* unit = ref.Actor();
        // The jump state has ended and, with no enemy on the field, no other state has taken its
        // place.
        EXPECT_EQ(unit->fsmMgr.FSM(), nullptr);
        EXPECT_NEAR(unit->transform()->position().y, 1.0F, 0.3F);
        EXPECT_FALSE(unit->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible));
        EXPECT_TRUE(unit->movementCmpt()->Collider()->enabled());
        // The jump changes the animation scale on the way, so the landing has to put it back to 1.
        EXPECT_FLOAT_EQ(unit->animScale(), 1.0F);
    }
    BattleSys_GearSpawnUnit::Instance()->stopSpawn = true;
    KorvoEventSystem::Emit(E_CustomEvent::GearSpawnUnit, engine::Vector3(0, -2, 0), cargo);
    Step(2);
    EXPECT_EQ(players.size(), 2u);
}

class UnitActors : public battletest::BattleTest {};

TEST_F(UnitActors, HealthClampsAndDiesOnce) {
    auto unit = Spawn("E_Goblin", Korvo::E_Player::P2);
    // Health is kept between 0 and the maximum: a million becomes the maximum, and -5 below
    // becomes 0.
    unit->SetHealth(1.0e6F);
    EXPECT_FLOAT_EQ(unit->Health(), unit->MaxHealth());
    unit->SetHealth(-5);
    EXPECT_FLOAT_EQ(unit->Health(), 0.0F);
    // The death state starts inside SetHealth, as soon as health reaches 0, without waiting for a
    // frame.
    UnitFsm* death = unit->fsmMgr.FSM();
    ASSERT_NE(dynamic_cast<UnitDeathFSM*>(death), nullptr);
    // The version tells whether the state was changed again. The pointer alone could mislead,
    // since a pooled state can come back at the same address.
    const int32_t version = unit->fsmMgr.version;
    unit->SetHealth(0);
    unit->ReduceHealth(5);
    EXPECT_EQ(unit->fsmMgr.version, version);
    // Death cannot be interrupted.
    EXPECT_FALSE(unit->fsmMgr.ChangeFSM(TakePooled<UnitFrozenFsm>(), E_FsmInterruptPriority::Death));
    EXPECT_EQ(unit->fsmMgr.FSM(), death);
    // It removes itself during its own update, safely, and leaves every list.
    Step(2);
    EXPECT_FALSE(unit.IsValid());
    EXPECT_TRUE(Fighters().empty());
    EXPECT_EQ(effects.spawned.back().key, "VFX_Death");
}

TEST_F(UnitActors, ANegativeRegenerationDrainsAndKills) {
    auto unit = Spawn("E_Goblin", Korvo::E_Player::P2);
    // Regeneration is counted a second: -1000 over a frame of 0.02 s takes 20 health. The ten
    // frames after the first drain the rest and leave time for the death state to remove the unit.
    unit->propertyCmpt.SetBaseProperty(2, -1000, true);
    Step(1, 0.02F);
    EXPECT_LT(unit->Health(), unit->MaxHealth());
    Step(10, 0.02F);
    EXPECT_FALSE(unit.IsValid());
}

TEST_F(UnitActors, ScaleAndFacingGoToTheScaleChild) {
    auto unit = Spawn("E_Orc", Korvo::E_Player::P2);
    unit->propertyCmpt.SetBaseProperty(13, 2, true);
    unit->FaceTo(engine::Vector3(-1, 0, 0));
    // Drops the road walk, which would turn the unit along its segment again before the scale is
    // read.
    unit->fsmMgr.Clear();
    Step();
    engine::Transform* scale = unit->transform()->Find("Scale");
    EXPECT_EQ(unit->ScaleTransform(), scale);
    // The sign of x carries the facing and its size the scale, so facing left at scale 2 gives -2.
    // The root keeps its scale of 1, checked below.
    EXPECT_FLOAT_EQ(scale->localScale().x, -2.0F);
    EXPECT_FLOAT_EQ(scale->localScale().y, 2.0F);
    EXPECT_FLOAT_EQ(unit->transform()->localScale().x, 1.0F);
}

// The frame step reads its properties again only when they change and writes the
// scale only when one of its inputs changes: every input, changed after a frame
// with no change, shows at the next frame.
TEST_F(UnitActors, TheFrameStepFollowsEveryChangeOfItsInputs) {
    auto unit = Spawn("E_Orc", Korvo::E_Player::P2);
    unit->fsmMgr.Clear();  // no walk turning it
    engine::Transform* scale = unit->transform()->Find("Scale");
    engine::Transform* face = unit->modelCmpt()->modelParent.Get();
    ASSERT_NE(scale, nullptr);
    ASSERT_NE(face, nullptr);
    // Lets the first frame settle, so each change below starts from a step that had nothing left
    // to do.
    Step();
    EXPECT_TRUE(scale->localScale().Equals(engine::Vector3::one));

    unit->SetHealth(unit->MaxHealth() / 2);
    const float half = unit->Health();
    Step(1, 0.02F);
    EXPECT_FLOAT_EQ(unit->Health(), half);  // no regeneration
    unit->propertyCmpt.SetBaseProperty(2, 100, false);
    Step(1, 0.02F);
    // 100 a second over 0.02 s adds 2.
    EXPECT_FLOAT_EQ(unit->Health(), half + 2.0F);
    // Regeneration goes back to 0 so that the next change of health comes from the heal alone.
    unit->propertyCmpt.SetBaseProperty(2, 0, false);
    // A negative reduction heals. From half the maximum plus 2, this asks for about one and a half
    // times the maximum, and the frame step must leave exactly the maximum.
    unit->ReduceHealth(-unit->MaxHealth());  // a heal past the maximum
    Step();
    EXPECT_FLOAT_EQ(unit->Health(), unit->MaxHealth());

    unit->propertyCmpt.SetBaseProperty(13, 2, false);
    Step();
    EXPECT_FLOAT_EQ(scale->localScale().y, 2.0F);
    unit->SetAnimScale(1.5F);
    Step();
    // The two scales multiply: 2 from the property times 1.5 from the animation gives 3.
    EXPECT_FLOAT_EQ(scale->localScale().y, 3.0F);
    unit->gameObject()->GetComponent<ActorCmpt_View>()->SetDirection(engine::Vector3(-1, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(scale->localScale().x, -3.0F);
    EXPECT_FLOAT_EQ(face->localScale().x, 1.0F);  // the view turns the unit, not its model

    // Facing: the model turns with each change of side, however often it is asked.
    unit->FaceTo(engine::Vector3(-1, 0, 0));
    // A second call to the same side must change nothing; a facing that merely flipped on each
    // call would be back at 1 here.
    unit->FaceTo(engine::Vector3(-2, 1, 0));
    EXPECT_FLOAT_EQ(face->localScale().x, -1.0F);
    unit->FaceTo(engine::Vector3(3, 0, 0));
    EXPECT_EQ(unit->Facing, 1);
    EXPECT_FLOAT_EQ(face->localScale().x, 1.0F);
    Step();
    // The later FaceTo to the right replaces the view's turn to the left, so x goes from -3 to 3
    // while its size stays.
    EXPECT_FLOAT_EQ(scale->localScale().x, 3.0F);
}

// The model comes from the first skeleton in the unit's children; without one the unit shows
// the shared empty model. Either way it plays "Idle", looping.
TEST_F(UnitActors, TheModelIsTheFirstSkeletonInTheChildren) {
    auto unit = Spawn("E_Goblin", Korvo::E_Player::P2);
    ASSERT_NE(unit->model(), nullptr);
    // The goblin's own object has no skeleton, which makes it fit for the empty case first.
    EXPECT_EQ(unit->model()->Type(), E_ModelType::None);
    engine::GameObject* object = unit->gameObject();
    auto* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(unit->transform()->Find("Scale"), false);
    auto* skeleton = body->AddComponent<engine::SkeletonAnimation>();
    // The model is chosen at spawn, so the skeleton added to the live unit counts only once the
    // object has gone through the pool and been spawned again.
    Units()->DestroyUnit(unit.Actor());
    Step();
    auto again = Spawn("E_Goblin", Korvo::E_Player::P2);  // the pooled object, with its skeleton
    // Without the same object back, the skeleton would be missing and the checks below would mean
    // nothing.
    ASSERT_EQ(again->gameObject(), object);
    auto* model = dynamic_cast<SpineModel*>(again->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->skeleton(), skeleton);
    EXPECT_EQ(model->animParam().animationName, "Idle");
    EXPECT_TRUE(model->animParam().loop);
}

TEST_F(UnitActors, HealthTextRoundsHalvesToEven) {
    auto unit = Spawn("E_Goblin", Korvo::E_Player::P2);
    engine::Text* text = unit->modelCmpt()->HPText.Get();
    ASSERT_NE(text, nullptr);
    // Both halves are needed: 12.5 gives 12 where rounding up would give 13, and 13.5 gives 14
    // where rounding down would give 13. Both values are exact in a float.
    unit->SetHealth(12.5F);
    EXPECT_EQ(text->text(), "12");
    unit->SetHealth(13.5F);
    EXPECT_EQ(text->text(), "14");
}

// A reused pooled unit is a new lifetime: old references are invalid and it starts clean.
TEST_F(UnitActors, AReusedUnitInvalidatesOldReferences) {
    auto first = Spawn("E_Goblin", Korvo::E_Player::P2);
    UnitActor* object = first.Actor();
    // Leaves a target and a move line behind, so the checks after the reuse can tell a reset from
    // values that were never set.
    first->attackTargetUnit = first;
    first->SetMoveLine(3);
    Units()->DestroyUnit(object);
    Step();
    auto second = Spawn("E_Goblin", Korvo::E_Player::P2, BattleSys_SpawnEnemy::Instance()->StartPos());
    ASSERT_EQ(second.Actor(), object);  // the same pooled object...
    EXPECT_FALSE(first.IsValid());      // ...in a new lifetime
    EXPECT_NE(first, second);
    EXPECT_EQ(second->MoveLine(), 0);
    EXPECT_FALSE(second->attackTargetUnit.IsValid());
    // Triggers left over from the first life would make this 2.
    EXPECT_EQ(second->triggers.size(), 1u);  // the row's only
    // Empty references are equal; the selector strips invalid ones.
    EXPECT_EQ(ActorGuid<UnitActor>(), ActorGuid<UnitActor>(nullptr));
    std::vector<ActorGuid<UnitActor>> refs{first, second, ActorGuid<UnitActor>()};
    Korvo::ArrayUtil::RemoveAllMatch(refs, ActorGuid<UnitActor>::NotValidSelector());
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0], second);
    ActorGuid<UnitActor> lost;
    // Only the id is filled in here, which is enough for the two references to compare equal.
    lost.guid = second.guid;
    EXPECT_EQ(lost, second);  // equality is by id
}

}  // namespace

namespace {

// The first level's first enemies and a player unit kind spawn, walk and die.
TEST_F(UnitSpawn, TheFirstLevelsEnemiesSpawnWalkAndDie) {
    const auto level = cfg::Tables::Instance().TblGameLevel1().GetOrDefault(1);
    ASSERT_NE(level, nullptr);
    std::vector<std::string> kinds;
    // The kinds come from the level's tables: each batch of the first enemy list names a wave,
    // whose unit list gives the keys. A kind listed twice is tried twice.
    for (const auto& batch : level->EnemyList[0].BatchEnemies)
        for (const auto& entry :
             cfg::Tables::Instance().TblGameLevelWave2().GetOrDefault(batch.Key)->UnitList)
            kinds.push_back(entry.Key);
    // An empty list would let the loop below pass without spawning anything.
    ASSERT_FALSE(kinds.empty());
    const engine::Vector3 start = BattleSys_SpawnEnemy::Instance()->StartPos();
    for (const auto& key : kinds) {
        auto enemy = Spawn(key, Korvo::E_Player::P2, start);
        ASSERT_TRUE(enemy.IsValid()) << key;
        Step(20, 0.05F);
        EXPECT_LT(enemy->transform()->position().y, start.y) << key;
        // Each enemy dies before the next one spawns, so a failure points at one kind, named by
        // its key. Two frames are enough for the death state to remove it.
        enemy->SetHealth(0);
        Step(2);
        EXPECT_FALSE(enemy.IsValid()) << key;
    }
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 1, 0});
    ASSERT_TRUE(archer.IsValid());
    archer->SetHealth(0);
    Step(2);
    EXPECT_FALSE(archer.IsValid());
    EXPECT_TRUE(Fighters().empty());
}

}  // namespace
