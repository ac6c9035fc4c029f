#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BulletActor.h"
#include "game/battle/UnitOrders.h"
#include "tests/game/battle/FightTestSupport.h"

namespace {

using battletest::LoopDriver;
using battletest::TestMainLoop;

struct Outcome {
    bool won = false;
    bool lost = false;
    int32_t kills = 0;
    int32_t gold = 0;
    int32_t exp = 0;
    int32_t wallHp = 0;
    int32_t frames = 0;
};

// Level 1's first wave, fought headless: four goblins walk the road to the wall;
// the archers (if any) stand before the wall and shoot.
class LevelFight : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        kills = 0;
        loop = std::make_unique<TestMainLoop>(1, 0);
        auto* host = engine::GameObject::Create("MainLoop");
        driver = host->AddComponent<LoopDriver>();
        driver->loop = loop.get();
        Step(3);  // the wall's centre unit arrives
        ASSERT_NE(BattleSys_PlayerWall::Instance()->CenterWall(), nullptr);
        KorvoEventSystem::On(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &LevelFight::OnDead));
    }
    void TearDown() override {
        KorvoEventSystem::Off(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &LevelFight::OnDead));
        driver->loop = nullptr;
        loop.reset();
        BattleTest::TearDown();
    }
    void OnDead(UnitActor* unit) {
        if (unit->Player() == Korvo::E_Player::P2) ++kills;
    }

    void PlaceArchers(int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            auto archer =
                Spawn("U_Archer", Korvo::E_Player::P1, {-1.5F + static_cast<float>(i), 3.0F, 0.0F}, 1,
                      [](UnitSpawnArgs& a) { a.startOrders.push_back(TakePooled<UnitBattleOrder>()); });
            ASSERT_TRUE(archer.IsValid());
        }
    }

    // Fights until the wave is won or lost, or `seconds` of frames have passed.
    Outcome Fight(float seconds) {
        loop->StartBattle();
        EXPECT_EQ(PhaseSystem::Instance()->CurPhase()->PhaseType(), E_Phase::Battle);
        Outcome out;
        const auto frames = static_cast<int32_t>(seconds / 0.02F);
        for (out.frames = 0; out.frames < frames; ++out.frames) {
            Step();
            if (loop->wavesWon > 0 || loop->GameResult() == E_GameResult::Lose) break;
        }
        out.won = loop->wavesWon > 0;
        out.lost = loop->GameResult() == E_GameResult::Lose;
        out.kills = kills;
        out.gold = loop->gold;
        out.exp = loop->exp;
        out.wallHp = BattleSys_PlayerWall::Instance()->CurWallHp();
        return out;
    }

    std::unique_ptr<TestMainLoop> loop;
    LoopDriver* driver = nullptr;
    int32_t kills = 0;
};

TEST_F(LevelFight, ArchersClearTheWaveAndItSucceeds) {
    PlaceArchers(4);
    const Outcome out = Fight(60.0F);
    EXPECT_TRUE(out.won);
    EXPECT_FALSE(out.lost);
    EXPECT_EQ(out.kills, 4);
    EXPECT_EQ(out.gold, 20);                                           // the wave's coin, 5 a goblin
    EXPECT_EQ(loop->payments, (std::vector<int32_t>{5, 5, 5, 5, 0}));  // the last kill settles the rest, 0
    EXPECT_EQ(out.exp, 4 * 2);
    EXPECT_GT(out.wallHp, 0);
    EXPECT_EQ(loop->reached, 1);
    // The battle phase moved on at the battle's end.
    EXPECT_EQ(PhaseSystem::Instance()->CurPhase()->PhaseType(), E_Phase::Victory);
}

TEST_F(LevelFight, WithoutDefendersTheWallFallsAndTheLevelIsLost) {
    const Outcome out = Fight(600.0F);
    EXPECT_TRUE(out.lost);
    EXPECT_FALSE(out.won);
    EXPECT_EQ(out.wallHp, 0);
    EXPECT_EQ(out.kills, 0);
    // The settlement stopped the spawning; the wall shows its fall.
    Step(2);
    EXPECT_EQ(BattleSys_PlayerWall::Instance()->State(), BattleSys_PlayerWall::E_State::Death);
}

// Two archers against the wave: the wall takes hits, the archers kill what they
// can, criticals and the enemies' lanes are drawn. The same seed gives the same
// fight, frame for frame.
TEST_F(LevelFight, TheSameSeedFightsTheSameFight) {
    auto fight = [this](int32_t seed) {
        TearDown();
        SetUp();
        engine::Random::InitState(seed);
        PlaceArchers(2);
        std::vector<int32_t> wall;
        loop->StartBattle();
        for (int i = 0; i < 3000 && loop->wavesWon == 0 && loop->GameResult() == E_GameResult::Gaming; ++i) {
            Step();
            wall.push_back(BattleSys_PlayerWall::Instance()->CurWallHp());
        }
        return std::make_tuple(kills, loop->gold, wall, loop->wavesWon);
    };
    const auto first = fight(7);
    const auto again = fight(7);
    EXPECT_EQ(first, again);
    EXPECT_GT(std::get<0>(first), 0);            // the archers killed
    EXPECT_LT(std::get<2>(first).back(), 1000);  // and the wall was hit
}

}  // namespace
