// The turn loop's base: its wave rows, the current phase, the per-frame checks, the
// registration that outlives the release, and what the release gives back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/gears/GearLoopTestSupport.h"

namespace {

using geartest::GearLoopTest;
using geartest::TestLoop;

// A phase that counts its updates and leaves (OnDestroy) calls.
class CountingPhase : public Phase {
public:
    explicit CountingPhase(E_Phase type) : type_(type) {}
    E_Phase PhaseType() const override { return type_; }
    void Update(float) override { ++updates; }
    void OnDestroy() override {
        Phase::OnDestroy();
        ++left;
    }
    int updates = 0;
    int left = 0;

private:
    E_Phase type_;
};

TEST_F(GearLoopTest, WaveRowsOutsideTheLevelAreTheEmptyWave) {
    const auto& waves = loop->LevelConfig()->EnemyList;
    ASSERT_EQ(loop->WaveCount(), static_cast<int32_t>(waves.size()));
    EXPECT_EQ(loop->GetWaveInfo(2).BattleCoin, waves[2].BattleCoin);
    EXPECT_TRUE(loop->GetWaveInfo(2).BBoss);
    for (int32_t idx : {-1, loop->WaveCount()}) {
        const cfg::WaveInfo& none = loop->GetWaveInfo(idx);
        EXPECT_EQ(none.BattleCoin, 0) << idx;
        EXPECT_EQ(none.EnemyLevel, 0) << idx;
        EXPECT_FALSE(none.BBoss) << idx;
        EXPECT_TRUE(none.BatchEnemies.empty()) << idx;
    }
    EXPECT_EQ(loop->CurWaveIdx(), -1);  // before the first wave
    EXPECT_EQ(loop->CurWaveInfo().BattleCoin, 0);
    TestLoop plain;
    EXPECT_EQ(plain.GetWaveInfo(0).BattleCoin, 0);  // no level row
    EXPECT_EQ(plain.WaveCount(), 0);
}

TEST_F(GearLoopTest, CurPhaseIsNoneWithoutALoopOrAPhase) {
    EXPECT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::None);  // registered, no phase yet
    loop->Phases()->AddNextPhase(std::make_unique<CountingPhase>(E_Phase::Battle));
    loop->Phases()->NextPhase();
    EXPECT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::Battle);
    GameSys_GearMainLoop::ResetInstance();
    EXPECT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::None);
    // The base plays every turn and never ends a game; an empty phase system is nothing to update.
    TestLoop base;
    EXPECT_TRUE(base.GameSys_GearMainLoop::NextWave());
    EXPECT_FALSE(base.CheckGameFail());
    base.OnUpdate(0.1F);
}

// The first check that answers true ends the checks of the frame; the phases still update.
TEST_F(GearLoopTest, ACheckThatAnswersTrueEndsTheChecksOfItsFrameOnly) {
    std::vector<int> called;
    auto check = [&called](int id, bool answer) {
        return lang::Func<bool>::Lambda([&called, id, answer] {
            called.push_back(id);
            return answer;
        });
    };
    loop->Checks() = {check(1, false), check(2, true), check(3, false)};
    auto phase = std::make_unique<CountingPhase>(E_Phase::Main);
    CountingPhase* main = phase.get();
    loop->Phases()->AddNextPhase(std::move(phase));
    loop->Phases()->NextPhase();
    loop->OnUpdate(0.02F);
    loop->OnUpdate(0.02F);
    EXPECT_EQ(called, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(main->updates, 2);
}

// The registration is shared: a released loop stays valid until the next one registers.
TEST_F(GearLoopTest, AReleasedLoopIsUnreachableButLivesUntilTheNextOne) {
    std::weak_ptr<TestLoop> first = loop;
    loop->Release();
    loop.reset();
    // Nothing of the finished level is read by the next mode, yet the object stays valid for
    // whoever still holds a plain pointer to it.
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);
    EXPECT_EQ(IBattleMainLoop::Current(), nullptr);
    EXPECT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::None);
    auto second = std::make_shared<TestLoop>();
    second->Attach();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), second.get());
    // A loop not owned through a shared pointer is forgotten when it goes.
    {
        TestLoop local;
        local.Attach();
        EXPECT_EQ(GameSys_GearMainLoop::Instance(), &local);
    }
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);
}

TEST_F(GearLoopTest, TheReleaseLeavesThePhaseAndGivesBackTheLevelsPauses) {
    auto phase = std::make_unique<CountingPhase>(E_Phase::Battle);
    CountingPhase* battle = phase.get();
    loop->Phases()->AddNextPhase(std::move(phase));
    loop->Phases()->NextPhase();
    world->Pause(GameSys_GearMainLoop::PauseReason_GameInit);
    world->Pause(GameSys_GearMainLoop::PauseReason_GameOver);
    EXPECT_EQ(PhaseSystem::Instance(), loop->Phases());
    loop->Release();
    EXPECT_FALSE(world->IsPause());
    EXPECT_EQ(battle->left, 1);
    EXPECT_EQ(PhaseSystem::Instance(), nullptr);
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);
}

}  // namespace
