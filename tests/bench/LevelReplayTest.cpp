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

// The record of today's code (seed 3, level 1: a win).
const Sample kSamples[] = {
    {120, 21, 538.0000, 858.5000},
    {240, 21, 538.0000, 858.5000},
    {360, 21, 538.0000, 864.8000},
    {480, 32, 1134.6087, 1880.7309},
    {600, 28, 1528.9242, 4106.3489},
    {720, 39, 2505.2173, 5820.3983},
    {840, 30, 2489.5499, 5628.1932},
    {960, 30, 2157.9827, 5856.9004},
    {1080, 25, 2188.4129, 5794.6510},
    {1200, 25, 2188.4129, 5794.6510},
    {1320, 25, 2188.4129, 5794.6510},
    {1440, 43, 2715.4589, 7392.3191},
    {1560, 47, 3143.3365, 12074.2393},
    {1680, 57, 4699.8737, 13194.1488},
    {1800, 48, 4882.9362, 13248.5796},
    {1920, 56, 5430.9230, 14104.3245},
    {2040, 53, 5467.0004, 13984.0776},
    {2160, 44, 7080.1470, 18596.3399},
    {2280, 57, 6940.3008, 21816.4293},
    {2400, 57, 7024.0119, 24669.2478},
    {2520, 61, 8880.5965, 23483.2666},
    {2640, 56, 7858.4385, 19602.6291},
    {2760, 54, 7795.5425, 19832.4445},
    {2880, 36, 7826.9878, 19529.6423},
    {3000, 36, 7826.9878, 19529.6423},
    {3120, 36, 7826.9878, 19535.3423},
    {3240, 65, 8272.2055, 21183.8124},
    {3360, 53, 8420.6999, 22506.9757},
    {3480, 67, 10119.4351, 29721.7855},
    {3600, 65, 10207.6488, 22331.5965},
    {3720, 47, 9763.3941, 24462.1150},
    {3840, 56, 9830.1026, 24435.2896},
    {3960, 45, 9818.6647, 23965.6575},
    {4080, 62, 9870.7918, 23725.0728},
};
constexpr int kKills = 20;
constexpr int kEndStep = 4114;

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
