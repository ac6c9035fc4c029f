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
    {120, 21, 532.0000, 856.5000},
    {240, 21, 532.0000, 856.5000},
    {360, 21, 532.0000, 862.8000},
    {480, 41, 1042.1300, 1842.2943},
    {600, 43, 1693.8445, 4105.3748},
    {720, 45, 2843.8830, 6747.1834},
    {840, 44, 2608.7919, 5245.2445},
    {960, 28, 2678.8919, 5279.4222},
    {1080, 25, 2649.8468, 5164.0083},
    {1200, 25, 2649.8468, 5164.0083},
    {1320, 25, 2649.8468, 5164.0083},
    {1440, 47, 3134.3204, 6212.3503},
    {1560, 65, 5128.5515, 12438.6551},
    {1680, 44, 6513.6719, 13721.9599},
    {1800, 53, 7021.4840, 11215.8108},
    {1920, 64, 7785.7914, 12465.5683},
    {2040, 54, 6905.8398, 13073.9099},
    {2160, 50, 7007.1285, 15040.5336},
    {2280, 62, 7067.3460, 16873.8846},
    {2400, 56, 6319.6518, 21604.6390},
    {2520, 55, 6740.8001, 19013.9878},
    {2640, 64, 7080.3741, 17914.4645},
    {2760, 36, 7105.5897, 17657.8531},
    {2880, 36, 7105.5897, 17657.8531},
    {3000, 36, 7105.5897, 17657.8531},
    {3120, 36, 7105.5897, 17682.3532},
    {3240, 56, 7397.6423, 19260.6080},
    {3360, 61, 10681.9617, 24861.2410},
    {3480, 53, 10837.6596, 31634.3027},
    {3600, 58, 11242.3385, 38797.8754},
    {3720, 48, 11236.9769, 37768.1236},
    {3840, 52, 11361.5554, 35634.1545},
    {3960, 56, 11442.6246, 33806.2264},
};
constexpr int kKills = 20;
constexpr int kEndStep = 4028;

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
