// The battle's bullets and effects in the hole game: they follow the shaft and take the hole
// scale, and only a monster's or the boss's bullet hurts the player on reaching the board,
// which takes no damage from it. The components are switched, not added, on pooled bullets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BulletActor.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/LaunchBulletArgs.h"
#include "game/battle/UnitActor.h"
#include "game/modes/dragon/MapFollowers.h"
#include "tests/game/modes/hole/HoleDigTestSupport.h"

namespace {

// Checks how bullets and effects behave while the hole game's battle runs, using real units, the
// bullet pool and stepped frames. SetUp enters the game, starts the battle and fills the two
// shared fields, the board's handle and the emitter settings, that the launches read. A test
// spawns an owner, launches a bullet straight onto the board, steps a few frames and compares
// lives, health or heights with values read beforehand. Who owns the bullet decides the outcome,
// since everything else about the launch is the same.
class HoleBulletTest : public holetest::HoleDigTest {
protected:
    void SetUp() override {
        HoleDigTest::SetUp();
        EnterHole();
        StartHoleBattle();
        board = GameMode_HoleDiggingGame::Instance()->board;
        // A fatal failure here keeps the test body from running, so ShootAtBoard can dereference
        // the board without its own check.
        ASSERT_NE(board.Actor(), nullptr);
        // A bullet that stays where it is launched, with a collider.
        auto config = std::make_shared<EmitterConfig>("HoleTestShot");
        config->lifeCycle = 10.0F;
        config->bulletType = E_BulletColliderType::Circle;
        config->targetType = E_BulletTargetType::NoTarget;
        config->trackType = E_BulletTrackType::Hold;
        config->paramList.push_back(EmitterParam{1, {}, 0.0F, 0.0F, 0.0F, 0.0F});
        EmitterConfig::Register(config);
        // The fixture keeps a bare pointer and the local shared pointer ends with SetUp, so the
        // settings must stay alive through their registration.
        shot = config.get();
    }

    // A still unit of `key` for the enemy side, far from the board.
    UnitActor* Enemy(const std::string& key) {
        UnitSpawnArgs args;
        args.config = cfg::Tables::Instance().TblUnit().GetByKey(key);
        args.player = Korvo::E_Player::P2;
        args.spawnPos = engine::Vector3(0.0F, -30.0F, 0.0F);
        args.startFSM = MakeInertState();
        // The callback may run in a later frame, even after the wait below has given up, so it
        // shares ownership of the handle instead of referring to a local.
        auto spawned = std::make_shared<ActorGuid<UnitActor>>();
        args.callback = lang::Action<const ActorGuid<UnitActor>&>::Lambda(
            [spawned](const ActorGuid<UnitActor>& unit) { *spawned = unit; });
        BattleSys_Unit::Instance()->SpawnUnit(std::move(args));
        // Waits at most five frames; a unit that has not arrived by then comes back as null, which
        // the tests assert against.
        for (int i = 0; i < 5 && !spawned->Actor(); ++i)
            Step();
        return spawned->Actor();
    }
    // A bullet of `owner` launched on the player's board.
    BulletActor* ShootAtBoard(UnitActor* owner) {
        LaunchBulletArgs args;
        args.emitterConfig = shot;
        args.bulletConfig = cfg::Tables::Instance().TblBullet().GetByKey("BL_Arrow");
        args.owner = ActorGuid<UnitActor>(owner);
        args.laserStart = args.owner;
        args.player = Korvo::E_Player::P2;
        // Starting on the board makes contact independent of aim or flight, as the bullet does not
        // travel by itself.
        args.startPos = board.Actor()->transform()->position();
        std::vector<float> values(static_cast<std::size_t>(kPropertyTypeCount), 0.0F);
        // A non-zero attack gives the check of the board's health a meaning: with 0 it would hold
        // even if the hit landed.
        values[static_cast<std::size_t>(cfg::E_PropertyType::Attack)] = 10.0F;
        args.propertySnapshot = SnapshotHandle::Copy(values);
        return BattleSys_BulletActor::Instance()->LaunchBullet(std::move(args));
    }
    // A missing component and a disabled one both count as off.
    template <class C>
    static bool On(const BulletActor* bullet) {
        const C* c = bullet->GetComponent<C>();
        return c && c->enabled();
    }

    ActorGuid<UnitActor> board;
    const EmitterConfig* shot = nullptr;
};

TEST_F(HoleBulletTest, AMonstersBulletHurtsThePlayerOnceAndTheBoardNotAtAll) {
    UnitActor* monster = Enemy("UN_HoleMonster");
    ASSERT_NE(monster, nullptr);
    const int32_t lives = HoleData()->CurHp();
    const float boardHp = board.Actor()->Health();

    BulletActor* bullet = ShootAtBoard(monster);
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(On<MoveWithMap>(bullet));
    EXPECT_TRUE(On<HoleBulletAtkBoard>(bullet));
    EXPECT_FLOAT_EQ(bullet->Scale(), cfg::Tables::Instance().TblHoleDigGameConfig().BulletScale());
    const ActorGuid<BulletActor> handle(bullet);
    Step(5);
    // The bullet has five frames on the board, yet exactly one life may go.
    EXPECT_EQ(HoleData()->CurHp(), lives - 1);
    EXPECT_FLOAT_EQ(board.Actor()->Health(), boardHp);
    // The hit counted: the one-hit arrow is gone, its components off in the pool.
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(On<MoveWithMap>(bullet));
    EXPECT_FALSE(On<HoleBulletAtkBoard>(bullet));
}

TEST_F(HoleBulletTest, ABulletOfAnotherOwnerDoesNotHurtEvenOnAMonstersPooledBullet) {
    UnitActor* monster = Enemy("UN_HoleMonster");
    UnitActor* block = Enemy("UN_HoleEnemyBoard");
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(block, nullptr);
    BulletActor* first = ShootAtBoard(monster);
    ASSERT_NE(first, nullptr);
    Step(5);
    // Read after the first bullet has hit, so its lost life is not blamed on the second.
    const int32_t lives = HoleData()->CurHp();

    // The pool hands the monster's bullet out again.
    BulletActor* other = ShootAtBoard(block);
    ASSERT_NE(other, nullptr);
    // Proves the reuse; on a fresh bullet the disabled component below would say nothing about
    // state left by the monster's shot.
    EXPECT_EQ(other, first);
    EXPECT_TRUE(On<MoveWithMap>(other));
    EXPECT_FALSE(On<HoleBulletAtkBoard>(other));
    Step(5);
    EXPECT_EQ(HoleData()->CurHp(), lives);
}

TEST_F(HoleBulletTest, BulletsAndFreeEffectsRiseWithTheShaft) {
    UnitActor* block = Enemy("UN_HoleEnemyBoard");
    ASSERT_NE(block, nullptr);
    // Away from the board: nothing to hit.
    BulletActor* bullet = ShootAtBoard(block);
    ASSERT_NE(bullet, nullptr);
    bullet->transform()->SetPosition(engine::Vector3(20.0F, -20.0F, 0.0F));
    EffectSpawnArgs args;
    args.key = "VFX_Hit";
    args.position = engine::Vector3(-20.0F, -20.0F, 0.0F);
    args.lifeTime = -1.0F;
    engine::Ref<engine::GameObject> effect = IBattleEffects::Current()->Spawn(args);
    // The first Spawn may give nothing, so it is retried after each frame, up to ten times.
    for (int i = 0; i < 10 && !effect.Get(); ++i) {
        Step();
        effect = IBattleEffects::Current()->Spawn(args);
    }
    ASSERT_NE(effect.Get(), nullptr);
    const auto* follower = effect->GetComponent<MoveWithMap>();
    ASSERT_NE(follower, nullptr);
    EXPECT_TRUE(follower->enabled());

    HoleBackGround* shaft = HoleBackGround::Instance();
    ASSERT_NE(shaft, nullptr);
    // All three heights are read in the same frame, after the waiting above, so they share one
    // starting point.
    const float bulletY = bullet->transform()->position().y;
    const float effectY = effect->transform()->position().y;
    const float backY = shaft->backTrans->position().y;
    Step(10);
    const float rise = shaft->backTrans->position().y - backY;
    // Without a real rise, objects that never move would pass too. If the shaft rises by 0.5, a
    // bullet at -20 must end at -19.5.
    ASSERT_GT(rise, 0.0F);
    EXPECT_NEAR(bullet->transform()->position().y - bulletY, rise, 1e-4F);
    EXPECT_NEAR(effect->transform()->position().y - effectY, rise, 1e-4F);
}

}  // namespace
