/*
 * Checks the battle systems working together inside a running game mode: their start order and
 * release, the road's validation, the sweep at the end of a turn, and the layers of units. The
 * systems are components of the mode, reached through static instances that are null once the mode
 * stops. Tests drive them with PhaseChange events, then step the world before looking at which
 * units are left. The last test has two probes write to one shared list, whose order shows that
 * contacts come before actor updates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_GearSpawnUnit.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "tests/game/battle/BattleTestSupport.h"

using battletest::BattleTest;

namespace {

class BattleSystems : public BattleTest {};

TEST_F(BattleSystems, StartInOrderAndReleaseTheirInstances) {
    auto* units = BattleSys_Unit::Instance();
    auto* road = BattleSys_SpawnEnemy::Instance();
    auto* gear = BattleSys_GearSpawnUnit::Instance();
    ASSERT_TRUE(units && road && gear);
    // The road's lines are checked and hidden, and the unit system comes first.
    EXPECT_EQ(road->PointCount(), 3);
    EXPECT_FALSE(road->minLine->gameObject()->activeSelf());
    const auto& components = mode->components();
    auto at = [&](const void* c) {
        // The cast to const void* gives the address of the whole object whatever base type the
        // list holds, so it can be compared with the address passed in.
        for (std::size_t i = 0; i < components.size(); ++i)
            if (dynamic_cast<const void*>(components[i]) == c) return static_cast<int>(i);
        return -1;
    };
    // Position in the component list stands for start order here: units, then road, then gear.
    EXPECT_LT(at(units), at(road));
    EXPECT_LT(at(road), at(gear));

    // The pointers taken above belong to the stopped mode, so from here on the instances are asked
    // for again.
    StopMode();
    EXPECT_EQ(BattleSys_Unit::Instance(), nullptr);
    EXPECT_EQ(BattleSys_SpawnEnemy::Instance(), nullptr);
    EXPECT_EQ(BattleSys_GearSpawnUnit::Instance(), nullptr);
    // A second level: the instances come back, and the first level's handlers are gone.
    StartMode();
    EXPECT_NE(BattleSys_Unit::Instance(), nullptr);
    auto enemy = Spawn("E_Goblin", Korvo::E_Player::P2);
    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, E_Phase::Main, E_Phase::TurnEnd);
    Step(3);
    EXPECT_FALSE(enemy.IsValid());  // swept once, by the second level's system
}

TEST_F(BattleSystems, ARoadOfFewerThanThreePointsStopsTheMode) {
    // Both lines lose their last point: they still pair up, but a road needs three.
    engine::AssetDatabase::RegisterTemplate("Test/ShortRoad", [] {
        auto* root = engine::GameObject::CreateTemplate("Test/ShortRoad");
        root->AddComponent<GameMode_GamePlay>();
        KorvoContent::AddBattleSystems(root);
        auto* road = root->GetComponent<BattleSys_SpawnEnemy>();
        // Index 2 is the last of three points. Immediate destruction matters: both lines must
        // already count two when the template is spawned.
        engine::Object::DestroyImmediate(road->minLine->transform()->GetChild(2)->gameObject());
        engine::Object::DestroyImmediate(road->maxLine->transform()->GetChild(2)->gameObject());
        return root;
    });
    auto* modeTemplate = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>("Test/ShortRoad");
    try {
        world->SpawnActor<GameModeBase<>>(modeTemplate->GetComponent<GameModeBase<>>());
        // Reached only if the spawn did not throw; a mode must not start on an invalid road.
        FAIL() << "no error";
    } catch (const lang::InvalidOperationException& e) {
        // One message serves four conditions. Both lines exist and have equal counts here, so only
        // the last condition can have raised it.
        EXPECT_STREQ(
            e.what(),
            "minLine is null or maxLine is null or minLine.Count != maxLine.Count or minLine.Count < 3");
    }
}

TEST_F(BattleSystems, VictoryDancesAndTurnEndSweepsButTheWallStays) {
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1, {0, 2, 0});
    auto wall = Spawn("W_PlayerWall", Korvo::E_Player::P1, {0, 0.5F, 0});
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    goblin->IsLongBody = true;  // a snake body survives the sweep
    auto orc = Spawn("E_Orc", Korvo::E_Player::P2);

    // The first phase is the one being left and the second the one entered; the next event
    // continues from Victory.
    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, E_Phase::Battle, E_Phase::Victory);
    EXPECT_NE(dynamic_cast<UnitDanceFSM*>(archer->fsmMgr.FSM()), nullptr);
    // The cast gives null for any other state, so this says the wall does not dance although it is
    // on the winning side.
    EXPECT_EQ(dynamic_cast<UnitDanceFSM*>(wall->fsmMgr.FSM()), nullptr);

    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, E_Phase::Victory, E_Phase::TurnEnd);
    Step(3);
    EXPECT_FALSE(archer.IsValid());
    EXPECT_FALSE(orc.IsValid());
    EXPECT_TRUE(wall.IsValid());
    EXPECT_TRUE(goblin.IsValid());
    // The unit system's own list must agree with the handles: the swept orc is gone from it and
    // only the long-bodied goblin remains.
    EXPECT_EQ(Units()->GetAllUnitsByPlayer(Korvo::E_Player::P2).size(), 1u);
}

TEST_F(BattleSystems, UnitsTakeTheirSidesLayer) {
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1);
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    auto wall = Spawn("W_PlayerWall", Korvo::E_Player::P1);
    EXPECT_EQ(archer->gameObject()->layer(), ColliderLayerDefine::PlayerUnit());
    EXPECT_EQ(goblin->gameObject()->layer(), ColliderLayerDefine::EnemyUnit());
    // The wall is spawned for P1 like the archer, yet it gets a layer of its own and not the
    // player's unit layer.
    EXPECT_EQ(wall->gameObject()->layer(), ColliderLayerDefine::Wall());
    EXPECT_EQ(engine::LayerMask::LayerToName(ColliderLayerDefine::Wall()), "Wall");
    // The movement collider has its own layer, apart from the one on the unit's main object, so
    // changing one must not be taken to change the other.
    EXPECT_EQ(archer->movementCmpt()->Collider()->gameObject()->layer(), ColliderLayerDefine::UnitMove());
}

}  // namespace

namespace {

// Both probes append here, so the order of entries is the order of the calls. It outlives a test,
// hence the clearing before use.
std::vector<std::string> frameEvents;

// Records its 2D trigger contacts.
class ContactProbe : public engine::MonoBehaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D*) override {
        // A word and the frame number, such as "contact 12", let the test pair a contact with the
        // update of the same frame.
        frameEvents.push_back("contact " + std::to_string(engine::Time::frameCount()));
    }
};

// A world actor that records its updates.
class UpdateProbe : public Actor {
protected:
    void OnUpdate(float) override {
        frameEvents.push_back("update " + std::to_string(engine::Time::frameCount()));
    }
};

// A bullet-layer trigger meeting an enemy's body: the contact reaches the game before
// the world's actors update in that frame.
TEST_F(BattleSystems, TriggerContactsArriveBeforeActorUpdates) {
    frameEvents.clear();
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 5, 0});
    // Without its states the goblin does not walk off before the bullet is placed on it.
    goblin->fsmMgr.Clear();
    // Joining the world makes the probe one of the actors whose updates are being put in order
    // against the contacts.
    world->AddActor(engine::GameObject::Create("Probe")->AddComponent<UpdateProbe>());
    Step();
    auto* bullet = engine::GameObject::Create("Bullet");
    bullet->SetLayer(ColliderLayerDefine::PlayerBullet());
    bullet->transform()->SetPosition(goblin->transform()->position());
    auto* body = bullet->AddComponent<engine::Rigidbody2D>();
    // A kinematic body takes part in trigger contacts but is not moved by gravity, so the bullet
    // stays on the goblin.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    bullet->AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    bullet->AddComponent<ContactProbe>();
    // Drops the updates logged before the bullet existed, leaving only the frames in which a
    // contact can happen.
    frameEvents.clear();
    Step(3);
    auto contact = std::find_if(frameEvents.begin(), frameEvents.end(),
                                [](const std::string& e) { return e.rfind("contact", 0) == 0; });
    ASSERT_NE(contact, frameEvents.end());
    // "contact " is 8 characters long, so "contact 12" leaves "12", and the search below looks for
    // "update 12".
    const std::string frame = contact->substr(8);
    auto update = std::find(frameEvents.begin(), frameEvents.end(), "update " + frame);
    ASSERT_NE(update, frameEvents.end());
    // Both entries come from one frame, so the smaller index proves that the contact was delivered
    // first; an update from another frame would prove nothing.
    EXPECT_LT(contact - frameEvents.begin(), update - frameEvents.begin());
}

}  // namespace
