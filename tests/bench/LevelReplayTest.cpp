// The same seed plays the same level the same way: level 1 of the shipped content, played
// whole by the scripted player of the level tests with a fixed seed, must keep the record it
// made when the figures of bench/ were first taken (the actors' positions every 120 steps, the
// enemies killed, the result and the step the level ended on). Work on the speed of the
// engine, the world, the fight or the scripts must leave this record as it is.
//
// KORVO_RECORD_REPLAY=1 prints the record of the code as it stands, in the form of kRecord.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/modes/BonusAdvert.h"
#include "tests/game/modes/LevelPlayer.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

// One sample of the world: how many actors live and where they stand, summed.
struct Sample {
    int frame;
    int actors;
    double sumX, sumY;
};

std::vector<Sample>* g_samples = nullptr;

// Samples the world every 120th frame while a level runs.
class ReplaySampler : public engine::MonoBehaviour {
public:
    void Update() override {
        if (!g_samples || !GameMode_BonusGame::Instance() || ++frame_ % 120 != 0) return;
        World* world = World::Current();
        if (!world) return;
        Sample s{frame_, 0, 0.0, 0.0};
        for (Actor* a : world->AllActors()) {
            const engine::Vector3 p = a->transform()->position();
            ++s.actors;
            s.sumX += static_cast<double>(p.x);
            s.sumY += static_cast<double>(p.y);
        }
        g_samples->push_back(s);
    }

private:
    int frame_ = 0;
};

struct Record {
    std::vector<Sample> samples;
    int kills = 0;
    E_GameResult result = E_GameResult::Gaming;
    int endStep = 0;
};

// The record of today's code (seed 3, level 1: a win), taken again when the scripted player's
// taps and drags on the map went through the event system.
const Sample kSamples[] = {
    {120, 21, 538.0000, 858.5000},
    {240, 21, 538.0000, 858.5000},
    {360, 21, 538.0000, 860.7000},
    {480, 31, 1134.3628, 1881.2611},
    {600, 28, 1579.8948, 5054.4560},
    {720, 39, 2613.7745, 8317.1816},
    {840, 32, 2675.9600, 8477.0511},
    {960, 35, 2642.1790, 8374.1165},
    {1080, 25, 2670.5072, 8258.5944},
    {1200, 25, 2670.5072, 8258.5944},
    {1320, 25, 2670.5072, 8258.5944},
    {1440, 43, 3219.4901, 10343.8134},
    {1560, 52, 4458.0204, 15054.0450},
    {1680, 59, 5581.6207, 15925.4430},
    {1800, 51, 6282.9705, 17773.9782},
    {1920, 53, 6995.2855, 20177.4192},
    {2040, 53, 7000.8643, 20622.6756},
    {2160, 48, 7533.8565, 22791.0003},
    {2280, 60, 8254.3754, 23892.1691},
    {2400, 54, 7522.7138, 26237.2460},
    {2520, 59, 8094.7306, 27490.0175},
    {2640, 57, 8133.4554, 27372.5034},
    {2760, 54, 8058.4290, 27416.0899},
    {2880, 36, 8099.4597, 27149.3890},
    {3000, 36, 8099.4597, 27149.3890},
    {3120, 36, 8099.4597, 27150.0890},
    {3240, 64, 8707.0579, 29012.5474},
    {3360, 53, 9056.8523, 31573.2984},
    {3480, 61, 10935.0657, 35996.6626},
    {3600, 63, 11453.0393, 40927.2161},
    {3720, 45, 11134.2367, 42229.9773},
    {3840, 65, 11418.5144, 41248.6854},
    {3960, 53, 11320.0185, 41500.4798},
};
constexpr int kKills = 20;
constexpr int kEndStep = 3957;

class LevelReplay : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        KorvoEventSystem::On(E_CustomEvent::UnitDead, lang::Action<UnitActor*>(this, &LevelReplay::OnDead));
        BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
            [](const std::string&, const std::string&, const lang::Action<bool>& closed) { closed(true); }));
    }
    void TearDown() override {
        g_samples = nullptr;
        BonusAdvert::SetRequester({});
        LevelTest::TearDown();
    }
    void OnDead(UnitActor* unit) {
        if (unit->Player() == Korvo::E_Player::P2) ++record.kills;
    }

    Record record;
};

TEST_F(LevelReplay, FixedSeedPlaysLevelOneAsRecorded) {
    auto* host = engine::GameObject::Create("ReplaySampler");
    engine::Object::DontDestroyOnLoad(host);
    host->AddComponent<ReplaySampler>();
    g_samples = &record.samples;
    engine::Random::InitState(3);
    StartLevel(1);
    leveltest::LevelPlayer player;
    ASSERT_TRUE(player.PlayLevel(1800.0F));
    record.result = Loop()->GameResult();
    record.endStep = player.steps;

    if (std::getenv("KORVO_RECORD_REPLAY")) {
        for (const Sample& s : record.samples)
            std::printf("    {%d, %d, %.4f, %.4f},\n", s.frame, s.actors, s.sumX, s.sumY);
        std::printf("kills %d, end step %d, result %d\n", record.kills, record.endStep,
                    static_cast<int>(record.result));
    }
    EXPECT_EQ(record.result, E_GameResult::Win);
    EXPECT_EQ(record.kills, kKills);
    EXPECT_EQ(record.endStep, kEndStep);
    const std::size_t recorded = sizeof kSamples / sizeof kSamples[0];
    ASSERT_EQ(record.samples.size(), recorded);
    for (std::size_t i = 0; i < recorded; ++i) {
        SCOPED_TRACE("sample at frame " + std::to_string(kSamples[i].frame));
        const Sample& got = record.samples[i];
        EXPECT_EQ(got.frame, kSamples[i].frame);
        EXPECT_EQ(got.actors, kSamples[i].actors);
        EXPECT_NEAR(got.sumX, kSamples[i].sumX, 1e-3);
        EXPECT_NEAR(got.sumY, kSamples[i].sumY, 1e-3);
    }
}

}  // namespace
