// The battle phases: what every start announces, the turn start (the next wave, its
// analytics, the start marker, the shop), the battle's end, the victory pause.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/Bonus_ShopSystem.h"
#include "tests/game/gears/GearLoopTestSupport.h"

namespace {

using geartest::GearLoopTest;

class Gear_PhaseTest : public GearLoopTest {
protected:
    void SetUp() override {
        GearLoopTest::SetUp();
        auto battle = std::make_unique<Gear_BattlePhase>();
        auto victory = std::make_unique<Gear_VictoryPhase>();
        battlePhase = battle.get();
        victoryPhase = victory.get();
        loop->Phases()->AddNextPhase(std::make_unique<Gear_TurnStartPhase>(), std::move(battle),
                                     std::move(victory), std::make_unique<Gear_TurnEndPhase>());
        KorvoEventSystem::On(E_CustomEvent::Gear_PhaseStart, lang::Action<E_Phase>::Lambda([this](E_Phase p) {
                                 heard.push_back(std::string("start ") + ToString(p));
                             }));
        KorvoEventSystem::On(E_CustomEvent::PhaseChange,
                             lang::Action<E_Phase, E_Phase>::Lambda([this](E_Phase a, E_Phase b) {
                                 heard.push_back(std::string("change ") + ToString(a) + ">" + ToString(b));
                             }));
    }
    PhaseSystem& Phases() { return *loop->Phases(); }
    E_Phase Current() { return GameSys_GearMainLoop::CurPhase(); }

    Gear_BattlePhase* battlePhase = nullptr;
    Gear_VictoryPhase* victoryPhase = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Gear_PhaseTest, EveryStartAnnouncesItsTypeThenThePhaseItFollows) {
    Phases().NextPhase();  // turn start: ends itself, left at the next update
    EXPECT_EQ(Current(), E_Phase::TurnStart);
    Phases().Update(0.0F);
    EXPECT_EQ(Current(), E_Phase::Battle);
    EXPECT_EQ(heard, (std::vector<std::string>{"start TurnStart", "change None>TurnStart", "start Battle",
                                               "change TurnStart>Battle"}));
}

TEST_F(Gear_PhaseTest, TurnStartPlaysTheNextWaveAndResetsTheShop) {
    Bonus_GameData data;
    Bonus_ShopSystem shop;
    std::array<BonusBoardParam, 3> offers{};
    shop.Random(offers);
    shop.Random(offers);
    Gear_VictoryPhase::PlayingAnim = true;
    Phases().NextPhase();
    EXPECT_FALSE(Gear_VictoryPhase::PlayingAnim);
    EXPECT_EQ(loop->CurWaveIdx(), 0);
    EXPECT_EQ(shop.RefreshCount(), 1);  // cleared, then the new offers drawn
    EXPECT_EQ(analytics,
              (std::vector<std::string>{
                  R"(levelcompleterate {"levelcompsteps":0,"levelcompchapter":1,"levelcompnm":0})"}));
    EXPECT_TRUE(Gear_TurnStartPhase::IsWaveStartMarked(Save(), Save().playerSelectedLv, 0));
}

TEST_F(Gear_PhaseTest, TurnStartWithoutAWaveStaysAndReportsNothing) {
    Bonus_ShopSystem shop;
    std::array<BonusBoardParam, 3> offers{};
    shop.Random(offers);
    loop->nextWave = false;
    Phases().NextPhase();
    for (int i = 0; i < 3; ++i)
        Phases().Update(0.5F);
    EXPECT_EQ(Current(), E_Phase::TurnStart);
    EXPECT_EQ(loop->nextWaveCalls, 1);
    EXPECT_TRUE(analytics.empty());
    EXPECT_EQ(shop.RefreshCount(), 1);
    EXPECT_FALSE(Gear_TurnStartPhase::IsWaveStartMarked(Save(), Save().playerSelectedLv, 0));
}

// The marker checks both indexes: an entry outside the table reads as not started and is
// never written (a level with more waves than the table is long used to read past its end).
TEST_F(Gear_PhaseTest, TheWaveStartMarkerIsSetOncePerLevelAndWaveInsideItsTable) {
    GameSaveData& save = Save();
    const auto levels = static_cast<int32_t>(save.levelWaveUnStart.size());
    const auto waves = static_cast<int32_t>(save.levelWaveUnStart[0].size());
    struct Case {
        int32_t level, wave;
        bool marks;
    };
    const Case cases[] = {{1, 0, true},      {1, waves - 1, true},  {levels - 1, 2, true},
                          {1, waves, false}, {1, waves + 4, false}, {levels, 0, false},
                          {1, -1, false},    {-1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.wave));
        EXPECT_FALSE(Gear_TurnStartPhase::IsWaveStartMarked(save, c.level, c.wave));
        EXPECT_EQ(Gear_TurnStartPhase::MarkWaveStart(save, c.level, c.wave), c.marks);
        EXPECT_EQ(Gear_TurnStartPhase::IsWaveStartMarked(save, c.level, c.wave), c.marks);
        EXPECT_FALSE(Gear_TurnStartPhase::MarkWaveStart(save, c.level, c.wave));  // once
    }
    // Through the turn start: the publisher's start line once per level and wave.
    engine::LogCapture log;
    save.playerSelectedLv = 2;
    loop->SetWave(waves + 2);
    Phases().NextPhase();  // wave waves + 3: outside, nothing marked or reported
    Phases().ChangePhase(E_Phase::TurnStart);
    loop->SetWave(0);
    Phases().ChangePhase(E_Phase::TurnStart);  // wave 1
    loop->SetWave(0);
    Phases().ChangePhase(E_Phase::TurnStart);  // wave 1 replayed
    EXPECT_FALSE(log.Contains("start_lv_2_" + std::to_string(waves + 3)));
    EXPECT_TRUE(log.Contains("Lunvik打点---start_lv_2_2"));
    int lines = 0;
    for (const auto& line : log.Messages(engine::LogType::Info))
        lines += line.find("start_lv_2_2") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(analytics.size(), 4U);  // the wave-enter event goes every time
}

TEST_F(Gear_PhaseTest, TheBattleEndsAtTheUpdateAfterItsEndEvent) {
    Phases().ChangePhase(E_Phase::Battle);
    Phases().Update(0.1F);
    EXPECT_EQ(Current(), E_Phase::Battle);
    KorvoEventSystem::Emit(E_CustomEvent::Gear_BattleEnd);
    EXPECT_EQ(Current(), E_Phase::Battle);
    Phases().Update(0.0F);
    EXPECT_EQ(Current(), E_Phase::Victory);
    // Once left, the battle no longer hears the event.
    KorvoEventSystem::Emit(E_CustomEvent::Gear_BattleEnd);
    EXPECT_FALSE(battlePhase->End());
}

// At least the pause, and as long after as the wave-success animation plays.
TEST_F(Gear_PhaseTest, VictoryLastsItsPauseAndWaitsForTheAnimation) {
    const auto framesToLeave = [this](float dt) {
        Phases().ChangePhase(E_Phase::Victory);
        int frames = 0;
        while (Current() == E_Phase::Victory && frames < 1000) {
            Phases().Update(dt);
            ++frames;
        }
        return frames;
    };
    // 90 frames of 0.02 s reach 1.8 s (float frame times that fall short by a hair count); the
    // system moves on in the update that ends the phase.
    EXPECT_EQ(framesToLeave(0.02F), 90);
    EXPECT_EQ(framesToLeave(0.6F), 3);
    EXPECT_EQ(framesToLeave(0.7F), 3);
    EXPECT_EQ(analytics.back(),
              R"(levelcompleterate {"levelcompsteps":1,"levelcompchapter":1,"levelcompnm":-1})");
    Phases().ChangePhase(E_Phase::Victory);
    Gear_VictoryPhase::PlayingAnim = true;
    for (int i = 0; i < 200; ++i)
        Phases().Update(0.02F);
    EXPECT_EQ(Current(), E_Phase::Victory);
    EXPECT_LT(victoryPhase->TimeLeft(), 0.0F);
    Gear_VictoryPhase::PlayingAnim = false;
    Phases().Update(0.02F);
    EXPECT_EQ(Current(), E_Phase::TurnEnd);
}

}  // namespace
