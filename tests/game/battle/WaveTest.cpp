/*
 * Runs waves of level 1 through the enemy spawner on fixed frames and checks when goblins appear,
 * what their kills pay and when the wave is won. Each test first writes its batch rows and its
 * wave into the shared config tables; Start then creates the main loop and begins the battle, so
 * the tables have to be ready before it. Coins, experience and won waves are read from the loop,
 * timing and batch progress from the spawner singleton. The fixture owns the loop and the driver
 * component only points at it, so the driver is detached before the loop is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "game/battle/BattleUtil.h"
#include "tests/game/battle/FightTestSupport.h"

namespace {

using battletest::LoopDriver;
using battletest::TestMainLoop;

constexpr float kFrame = 0.0625F;  // exact in binary: game times add up exactly

class Waves : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Units()->Warmup("E_Goblin");
        Step(3, kFrame);
    }
    // The driver outlives this step and holds a raw pointer, so it is cleared before the loop is
    // freed. It is still null if Start never ran.
    void TearDown() override {
        if (driver) driver->loop = nullptr;
        loop.reset();
        BattleTest::TearDown();
    }

    // Level 1 gets these waves; the batch rows are made here.
    static cfg::Json Wave(std::vector<std::pair<std::string, int32_t>> batches, int32_t coin,
                          bool boss = false) {
        // Copies the first wave of the level as a template, so fields not set below keep their
        // content values.
        cfg::Json wave = cfgtest::ContentRows("tblgamelevel1")[0]["enemyList"][0];
        wave["batchEnemies"] = cfg::Json::array();
        // Each pair is a batch id and its start time, which the row stores in intVal.
        for (const auto& [key, time] : batches)
            wave["batchEnemies"].push_back({{"key", key}, {"intVal", time}});
        wave["battleCoin"] = coin;
        wave["bBoss"] = boss;
        return wave;
    }
    static void UseLevel(std::vector<cfg::Json> waves) {
        // Only the first row gets new waves; the other levels are written back unchanged.
        cfg::Json levels = cfgtest::ContentRows("tblgamelevel1");
        levels[0]["enemyList"] = waves;
        cfg::Tables::Instance().InitTableJson("tblgamelevel1", levels);
    }
    // A batch row of `count` goblins `interval` apart (kept with those added before in the test).
    void AddBatch(const std::string& id, int32_t count, float interval, bool isLong = false,
                  int32_t path = 0) {
        // The table is rebuilt from the content rows on each call, so batches of earlier calls
        // return only through added_. Keyed by id, a repeated batch replaces its row: the two
        // cases of the coin test both add WG_T4 and still leave one.
        cfg::Json rows = cfgtest::ContentRows("tblgamelevelwave2");
        cfg::Json row = rows[0];
        row["id"] = id;
        row["IsLong"] = isLong;
        row["Path"] = path;
        row["unitList"] = cfg::Json::array(
            {{{"key", "E_Goblin"}, {"intVal1", count}, {"intVal2", 0}, {"floatVal3", interval}}});
        added_[id] = row;
        for (const auto& [key, r] : added_.items())
            rows.push_back(r);
        cfg::Tables::Instance().InitTableJson("tblgamelevelwave2", rows);
    }
    void Start() {
        // A test that starts a second battle detaches the driver and resets the loop first.
        // Otherwise the old driver would keep a pointer to the loop this assignment frees, and
        // both loops would exist while the new one is built.
        loop = std::make_unique<TestMainLoop>(1, 0);
        driver = engine::GameObject::Create("MainLoop")->AddComponent<LoopDriver>();
        driver->loop = loop.get();
        loop->StartBattle();
    }
    static BattleSys_SpawnEnemy* Spawner() { return BattleSys_SpawnEnemy::Instance(); }
    static float SinceStart() { return World::Current()->GameTime() - Spawner()->WaveStartTime(); }
    // Kills each enemy in turn, letting its death state run.
    void KillEnemies(std::size_t count) {
        // The list is fetched anew each round because the previous victim has left it. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        for (std::size_t i = 0; i < count; ++i) {
            const UnitList enemies = Fighters(Korvo::E_Player::P2);
            ASSERT_FALSE(enemies.empty());
            BattleUtil::Kill(enemies.front().Actor(), E_PropertyChangeReason::Damage);
            Step(2, kFrame);
        }
    }
    void StepUntilSpawned(std::size_t count) {
        // The limit of 200 frames (12.5 s) ends the wait if nothing spawns. Reaching it reports no
        // failure here, so callers notice through their own checks.
        for (int i = 0; i < 200 && Fighters(Korvo::E_Player::P2).size() < count; ++i)
            Step(1, kFrame);
    }

    std::unique_ptr<TestMainLoop> loop;
    LoopDriver* driver = nullptr;
    cfg::Json added_ = cfg::Json::object();
};

TEST_F(Waves, ABatchStartsAfterItsTimeAndSpawnsOneIntervalApart) {
    AddBatch("WG_T3", 3, 0.5F);
    UseLevel({Wave({{"WG_T3", 0}}, 10)});
    Start();
    std::vector<float> spawnedAt;
    // 40 frames are 2.5 s, enough to pass the third spawn at 1.5625 s and to show that no fourth
    // follows.
    for (int i = 0; i < 40; ++i) {
        const std::size_t before = Fighters(Korvo::E_Player::P2).size();
        Step(1, kFrame);
        if (Fighters(Korvo::E_Player::P2).size() > before) spawnedAt.push_back(SinceStart());
    }
    // The batch of time 0 starts on the first frame after the wave's start (0.0625):
    // its entry spawns 0.5, 1.0 and 1.5 s later, at the road's start.
    ASSERT_EQ(spawnedAt.size(), 3u);
    EXPECT_EQ(spawnedAt, (std::vector<float>{0.5625F, 1.0625F, 1.5625F}));
    EXPECT_EQ(Spawner()->CurBatchIdx(), 1);
    EXPECT_EQ(Spawner()->TotalEnemyCount(), 3);
}

TEST_F(Waves, CoinsFollowTheRunningTotalAndABossPaysOnItsLastKill) {
    struct Case {
        bool boss;
        int32_t coin;
        // Expected payments in order, each the difference between two rounded totals: 2, 5 - 2 =
        // 3, 8 - 5 = 3, 10 - 8 = 2, then 10 - 10 = 0 for the settlement.
        std::vector<int32_t> payments;
    };
    // 2.5 a goblin: the totals 2.5, 5, 7.5, 10 round (halves to even) to 2, 5, 8, 10;
    // the last kill settles the rest, here 0.
    for (const Case& c : {Case{false, 10, {2, 3, 3, 2, 0}}, Case{true, 100, {100}}}) {
        AddBatch("WG_T4", 4, kFrame);
        UseLevel({Wave({{"WG_T4", 0}}, c.coin, c.boss)});
        Start();
        StepUntilSpawned(4);
        KillEnemies(4);
        EXPECT_EQ(loop->payments, c.payments) << (c.boss ? "boss" : "per enemy");
        EXPECT_EQ(loop->exp, 4 * 2);
        driver->loop = nullptr;
        loop.reset();
        KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, E_Phase::Victory, E_Phase::TurnEnd);
        Step(3, kFrame);
    }
}

TEST_F(Waves, KillsTheBookDoesNotCountNeverPayBeyondTheWavesCoin) {
    // Four counted goblins for 10 coins, and two more the wave does not know.
    AddBatch("WG_T4b", 4, kFrame);
    UseLevel({Wave({{"WG_T4b", 0}}, 10)});
    Start();
    StepUntilSpawned(4);
    // These two are not in the spawner's count of four. Six kills at 2.5 would give 15, so a total
    // of 10 shows the cap.
    Spawn("E_Goblin", Korvo::E_Player::P2);
    Spawn("E_Goblin", Korvo::E_Player::P2);
    KillEnemies(6);
    EXPECT_EQ(loop->gold, 10);
    // A wave whose batches count no enemy pays nothing per kill (not 10 / 0).
    driver->loop = nullptr;
    loop.reset();
    UseLevel({Wave({{"WG_Missing", 0}}, 10)});
    Start();
    EXPECT_EQ(Spawner()->TotalEnemyCount(), 0);
    EXPECT_EQ(Spawner()->PerEnemyCoin(), 0.0F);
    Spawn("E_Goblin", Korvo::E_Player::P2);
    KillEnemies(1);
    EXPECT_EQ(loop->gold, 0);
}

TEST_F(Waves, SweptEnemiesPayNothing) {
    AddBatch("WG_T2", 2, kFrame);
    UseLevel({Wave({{"WG_T2", 0}}, 10)});
    Start();
    StepUntilSpawned(2);
    // Nobody is killed here: the change to Victory removes the goblins. The loop stays attached,
    // so a payment would show in its gold.
    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, E_Phase::Victory, E_Phase::TurnEnd);
    Step(3, kFrame);
    EXPECT_TRUE(Fighters(Korvo::E_Player::P2).empty());
    EXPECT_EQ(loop->gold, 0);
    EXPECT_EQ(loop->exp, 0);
}

TEST_F(Waves, TheBattleEndsInBattleThreeSecondsAfterSpawningWithNoEnemyLeft) {
    AddBatch("WG_T1", 1, kFrame);
    UseLevel({Wave({{"WG_T1", 0}}, 10)});
    Start();
    PhaseSystem::Instance()->AddPhase(std::make_unique<battletest::TestPhase>(E_Phase::Choose));
    StepUntilSpawned(1);
    // Spawned by hand after the goblin, so KillEnemies, which takes the front of the list, leaves
    // the orc alive to hold up the win.
    auto straggler = Spawn("E_Orc", Korvo::E_Player::P2);
    KillEnemies(1);
    // 2.5 / 0.0625 = 40 frames. With the 2 frames spent on the kill that is 2.625 s after the
    // goblin appeared, still under 3 s; the 16 frames below bring it to 3.625 s.
    Step(static_cast<int>(2.5F / kFrame), kFrame);
    EXPECT_FALSE(Spawner()->CheckBattleEnd());  // spawning ends 3 s after the last batch
    Step(static_cast<int>(1.0F / kFrame), kFrame);
    EXPECT_TRUE(Spawner()->CheckBattleEnd());
    EXPECT_EQ(loop->wavesWon, 0);  // an enemy is left
    // The choose phase interrupts the battle; coming back does not restart the wave.
    const float waveStart = Spawner()->WaveStartTime();
    PhaseSystem::Instance()->ChangePhase(E_Phase::Choose);
    BattleUtil::Kill(straggler.Actor(), E_PropertyChangeReason::Damage);
    Step(3, kFrame);
    EXPECT_EQ(loop->wavesWon, 0);  // not in Battle
    PhaseSystem::Instance()->ChangePhase(E_Phase::Battle);
    // An unchanged start time and batch index show that the wave resumed, so a single frame is
    // enough to win it.
    EXPECT_EQ(Spawner()->WaveStartTime(), waveStart);
    EXPECT_EQ(Spawner()->CurBatchIdx(), 1);
    Step(1, kFrame);
    EXPECT_EQ(loop->wavesWon, 1);
    EXPECT_TRUE(Spawner()->BattleEnd());
    EXPECT_EQ(loop->reached, 1);
}

TEST_F(Waves, ARevivedWaveStopsSpawningUntilItStartsAgain) {
    AddBatch("WG_T5", 5, 1.0F);
    UseLevel({Wave({{"WG_T5", 0}}, 10)});
    Start();
    StepUntilSpawned(1);
    KorvoEventSystem::Emit(E_CustomEvent::OnGameRevive, 0, 1);
    EXPECT_TRUE(Spawner()->IsRevive);
    EXPECT_TRUE(Spawner()->IsDisabledCreateNoNoDestroyed);
    // 48 frames at one goblin per second would bring about three more if spawning still ran.
    Step(static_cast<int>(3.0F / kFrame), kFrame);
    EXPECT_EQ(Fighters(Korvo::E_Player::P2).size(), 1u);
    // The same wave again, from its first batch.
    KorvoEventSystem::Emit(E_CustomEvent::PhaseChange, E_Phase::CreateApple, E_Phase::Battle);
    EXPECT_FALSE(Spawner()->IsRevive);
    // The goblin from before the revive is still alive, so a count of two means one new spawn.
    StepUntilSpawned(2);
    EXPECT_EQ(Fighters(Korvo::E_Player::P2).size(), 2u);
}

TEST_F(Waves, ASnakeBatchWithoutItsPathEndsTheWave) {
    AddBatch("WG_Lost", 1, 1.0F, true, 9);
    UseLevel({Wave({{"WG_Lost", 0}, {"WG_T1b", 0}}, 10)});
    // The capture has to exist before Start, or an error logged while the wave begins would be
    // missed.
    engine::LogCapture log;
    Start();
    // 5 s is longer than the 3 s after which a finished wave reports its end, so the false below
    // is not just a matter of waiting.
    Step(static_cast<int>(5.0F / kFrame), kFrame);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "没有路径 9"));
    EXPECT_FALSE(Spawner()->CheckBattleEnd());  // the wave routine ended with the error
    EXPECT_EQ(Spawner()->CurBatchIdx(), 0);
}

}  // namespace
