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
// taps and drags on the map went through the event system, the battle camera came to show the
// whole map, and the shuffle reached every order (each changes what a seed plays).
const Sample kSamples[] = {
    {120, 21, 532.0000, 856.5000},
    {240, 21, 532.0000, 856.5000},
    {360, 21, 532.0000, 858.7000},
    {480, 41, 1046.2368, 1815.6136},
    {600, 45, 1651.6949, 5051.0924},
    {720, 43, 2808.3787, 8226.2407},
    {840, 44, 2636.0727, 8020.2127},
    {960, 30, 2687.5352, 8072.2062},
    {1080, 25, 2668.9036, 7919.6456},
    {1200, 25, 2668.9036, 7919.6456},
    {1320, 25, 2668.9036, 7919.6456},
    {1440, 47, 3185.0892, 9640.0356},
    {1560, 63, 4671.6636, 15659.2357},
    {1680, 44, 6070.0285, 18841.7477},
    {1800, 52, 6531.7976, 17544.7570},
    {1920, 68, 7170.5685, 20259.5484},
    {2040, 54, 6773.9887, 20741.4140},
    {2160, 52, 7185.4333, 21868.8190},
    {2280, 61, 7318.6413, 25048.6237},
    {2400, 52, 7382.9115, 29194.4537},
    {2520, 57, 7535.7074, 28652.2363},
    {2640, 65, 7923.9989, 28124.8553},
    {2760, 36, 7965.6741, 27907.2407},
    {2880, 36, 7965.6741, 27907.2407},
    {3000, 36, 7965.6741, 27907.2407},
    {3120, 36, 7965.6741, 27918.9407},
    {3240, 56, 8372.1053, 29988.4062},
    {3360, 59, 10144.3372, 33435.2449},
    {3480, 53, 10837.5160, 40129.1997},
    {3600, 58, 11348.9802, 44527.3170},
    {3720, 56, 11281.8804, 44611.5561},
    {3840, 50, 11354.3972, 43413.4892},
    {3960, 57, 11376.0551, 42385.4768},
};
constexpr int kKills = 20;
constexpr int kEndStep = 4033;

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
