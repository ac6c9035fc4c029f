/*
 * Checks skeleton animation at two levels: the track state stepped by hand, and the component
 * stepped by engine frames. In the hand-driven tests Update moves the tracks and notes
 * completions, and DeliverEvents then runs the handlers, so a track can be changed between the
 * two. Handlers record what completes and when, and those records are compared with times worked
 * out from the lengths of Idle and Attack. Further checks cover skins, catalogue data and copies
 * of a component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "lang/Exceptions.h"
#include "tests/support/EngineTest.h"

using engine::AnimationState;
using engine::SkeletonData;
using engine::TrackEntry;

namespace {

// Idle lasts 1 s and Attack 0.5 s, the lengths behind the times expected below. Each call builds a
// new object, so the tests share no skeleton data.
std::shared_ptr<SkeletonData> Data() {
    auto data = std::make_shared<SkeletonData>("hero");
    data->AddAnimation("Idle", 1.0F);
    data->AddAnimation("Attack", 0.5F);
    data->AddSkin("default");
    data->AddSkin("gold");
    return data;
}

// Completions seen, as "<animation>@<track time>".
struct Completions {
    std::vector<std::string> seen;
    // The handler keeps a pointer to this object, which must therefore stay in place and outlive
    // every delivery of the state it watches.
    void Watch(AnimationState& state) {
        state.Complete.Add(lang::Action<TrackEntry&>::Lambda([this](TrackEntry& e) {
            // std::to_string writes six decimals and the first four characters keep two of them,
            // so 0.6 becomes 0.60. That holds for times below 10 s.
            seen.push_back(std::string(e.AnimationName()) + "@" + std::to_string(e.TrackTime).substr(0, 4));
        }));
    }
};

// Each step delivers before the next one adds time, so a handler sees the track time of the step
// in which its lap ended.
void Advance(AnimationState& state, float dt, int times = 1) {
    for (int i = 0; i < times; ++i) {
        state.Update(dt);
        state.DeliverEvents();
    }
}

TEST(SkeletonStateTest, LoopingAndOneShotAnimationsComplete) {
    AnimationState state;
    state.SetData(Data());
    Completions done;
    done.Watch(state);
    // An unknown animation name gives null and leaves the track empty; it does not throw.
    EXPECT_EQ(state.SetAnimation(0, "Missing", true), nullptr);
    EXPECT_EQ(state.GetCurrent(0), nullptr);

    TrackEntry* idle = state.SetAnimation(0, "Idle", true);
    ASSERT_NE(idle, nullptr);
    int own = 0;
    idle->Complete.Add(lang::Action<TrackEntry&>::Lambda([&own](TrackEntry&) { ++own; }));
    Advance(state, 0.5F, 5);  // 2.5 s: laps end at 1 and 2
    // The track time runs on across laps instead of starting again at 0, hence 2.00 for the second
    // lap.
    EXPECT_EQ(done.seen, (std::vector<std::string>{"Idle@1.00", "Idle@2.00"}));
    // A handler on the entry itself hears the same two laps as the one on the whole state.
    EXPECT_EQ(own, 2);

    done.seen.clear();
    state.SetAnimation(0, "Attack", false);
    // The end at 0.5 s falls inside the second step of 0.3 s, so the completion carries 0.60, the
    // time at the end of that step, and not 0.50.
    Advance(state, 0.3F, 4);  // completes once, then holds its last pose
    EXPECT_EQ(done.seen, (std::vector<std::string>{"Attack@0.60"}));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Attack");
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
}

TEST(SkeletonStateTest, QueuedAnimationsFollowTheLapAndTimeScalesMultiply) {
    AnimationState state;
    state.SetData(Data());
    state.SetAnimation(0, "Attack", false);
    state.AddAnimation(0, "Idle", true, 0.F);  // after Attack's 0.5 s
    EXPECT_EQ(state.QueuedCount(0), 1);
    Advance(state, 0.2F, 2);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Attack");
    // The third step ends at 0.6 s, 0.1 s past the end of Attack, and Idle starts with that
    // remainder already played.
    Advance(state, 0.2F);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Idle");
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime, 0.1F, 1e-5F);

    state.TimeScale = 2.F;
    state.GetCurrent(0)->TimeScale = 0.5F;
    // The two scales give 2 * 0.5 = 1, so 0.2 s counts as 0.2 s and the track goes from 0.1 to
    // 0.3.
    Advance(state, 0.2F);
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime, 0.3F, 1e-5F);

    // A second track plays on its own; the empty animation clears its track after the mix.
    state.SetAnimation(1, "Attack", true);
    TrackEntry* empty = state.SetEmptyAnimation(1, 0.F);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    EXPECT_EQ(empty->AnimationName(), TrackEntry::kEmptyName);
    // With a mix of 0 a single step is enough to empty track 1, while Idle on track 0 keeps
    // playing.
    Advance(state, 0.1F);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_NE(state.GetCurrent(0), nullptr);
    EXPECT_THROW(state.SetEmptyAnimation(-1, 0.F), lang::ArgumentOutOfRangeException);
}

// Entries that leave their track are used again: a new entry starts fresh (no handler, time
// scale, delay or completion of the one before), and an entry replaced while its completion
// waits for delivery is still delivered as itself.
TEST(SkeletonStateTest, ReusedEntriesStartFreshAndPendingCompletionsKeepTheirEntry) {
    AnimationState state;
    state.SetData(Data());
    Completions done;
    done.Watch(state);
    int oldHandler = 0;
    TrackEntry* first = state.SetAnimation(0, "Attack", false);
    first->Complete.Add(lang::Action<TrackEntry&>::Lambda([&oldHandler](TrackEntry&) { ++oldHandler; }));
    first->TimeScale = 3.F;
    Advance(state, 0.2F);  // completes (0.6 s played)
    EXPECT_EQ(oldHandler, 1);

    // Several rounds are needed because entries released by one round can come back in the next,
    // and would then show anything left over from their earlier use.
    for (int round = 0; round < 3; ++round) {
        TrackEntry* idle = state.SetAnimation(0, "Idle", false);
        EXPECT_EQ(idle->AnimationName(), "Idle");
        EXPECT_FLOAT_EQ(idle->TimeScale, 1.F);
        EXPECT_FLOAT_EQ(idle->TrackTime, 0.F);
        EXPECT_FALSE(idle->IsComplete());
        TrackEntry* queued = state.AddEmptyAnimation(0, 0.25F, 0.F);
        EXPECT_TRUE(queued->IsEmptyAnimation());
        EXPECT_FLOAT_EQ(queued->MixDuration, 0.25F);
        // The delay of 0 passed in becomes the wait for the end of the current lap: Idle lasts 1
        // s, so 1.0. The 0.25 s mix is not taken off.
        EXPECT_FLOAT_EQ(queued->Delay, 1.F);
        state.ClearTrack(0);
    }
    // Still 1: neither replacing the completed entry nor clearing the track ran its handler again.
    EXPECT_EQ(oldHandler, 1);

    // Completed in Update, replaced before delivery: delivered under its own name.
    done.seen.clear();
    state.SetAnimation(0, "Attack", false);
    // Update without DeliverEvents: Attack has completed at 0.6 s, but its completion is still
    // waiting.
    state.Update(0.6F);
    // The waiting completion refers to the Attack entry, so Idle must not be put into that same
    // entry yet; otherwise the delivery would report Idle's name and time.
    TrackEntry* next = state.SetAnimation(0, "Idle", true);
    state.DeliverEvents();
    EXPECT_EQ(done.seen, (std::vector<std::string>{"Attack@0.60"}));
    EXPECT_EQ(next->AnimationName(), "Idle");
    EXPECT_FLOAT_EQ(next->TrackTime, 0.F);
    Advance(state, 0.5F, 2);
    EXPECT_EQ(done.seen, (std::vector<std::string>{"Attack@0.60", "Idle@1.00"}));
}

TEST(SkeletonStateTest, SkinsByNameAndCatalogueData) {
    engine::Skeleton skeleton;
    skeleton.SetData(Data());
    EXPECT_EQ(skeleton.skinName(), "default");
    EXPECT_TRUE(skeleton.SetSkin("gold"));
    // A refused skin changes nothing: gold stays in use.
    EXPECT_FALSE(skeleton.SetSkin("silver"));
    EXPECT_EQ(skeleton.skinName(), "gold");
    skeleton.SetA(0.25F);
    // Taking the data away clears the skin name, but the value given to SetA stays with the
    // skeleton.
    skeleton.SetData(nullptr);
    EXPECT_EQ(skeleton.skinName(), "");
    EXPECT_FLOAT_EQ(skeleton.A(), 0.25F);

    // ordered_json keeps the keys as written, so Idle is the first animation. The plain json type
    // sorts its keys and would put Die first.
    const auto read = std::static_pointer_cast<SkeletonData>(SkeletonData::FromCatalog(
        "boss", nlohmann::ordered_json::parse(R"({"animations": {"Idle": 2, "Die": 0.8}})")));
    ASSERT_NE(read->FindAnimation("Die"), nullptr);
    EXPECT_FLOAT_EQ(read->FindAnimation("Die")->duration, 0.8F);
    EXPECT_EQ(read->animations().front().name, "Idle");
    EXPECT_EQ(read->defaultSkin(), "default");
    // A negative length is refused while the catalogue entry is read, before any track could play
    // it.
    EXPECT_THROW(
        SkeletonData::FromCatalog("bad", nlohmann::ordered_json::parse(R"({"animations": {"Idle": -1}})")),
        lang::FormatException);
}

class SkeletonComponentTest : public EngineTest {};

TEST_F(SkeletonComponentTest, EnabledSkeletonsAdvanceWithScaledTimeAndCopiesStartOver) {
    auto* go = engine::GameObject::Create("hero");
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    // The starting animation and its loop flag are set before the data, because the animation is
    // already playing once the data has been handed over.
    skeleton->startingAnimation = "Idle";
    skeleton->startingLoop = true;
    skeleton->SetSkeletonData(Data());
    EXPECT_EQ(skeleton->AnimationName(), "Idle");
    skeleton->timeScale = 2.F;
    int laps = 0;
    skeleton->state().Complete.Add(lang::Action<TrackEntry&>::Lambda([&laps](TrackEntry&) { ++laps; }));
    Step(7, 0.1F);  // 1.4 s of the 1 s animation at twice the speed
    // At 1.4 s only the lap ending at 1 s has passed; the next would end at 2 s.
    EXPECT_EQ(laps, 1);
    EXPECT_NEAR(skeleton->state().GetCurrent(0)->TrackTime, 1.4F, 1e-4F);

    skeleton->SetEnabled(false);
    // These frames would add 1 s and bring the track to 2.4 s, past a second lap, so an unchanged
    // count shows that a disabled component stands still.
    Step(5, 0.1F);
    EXPECT_EQ(laps, 1);

    // The copy shares the skeleton data but has its own playback, which begins the starting
    // animation at 0 and not at the 1.4 s of its source.
    auto* copy = engine::Object::Instantiate(skeleton);
    EXPECT_EQ(copy->skeletonData(), skeleton->skeletonData());
    EXPECT_EQ(copy->AnimationName(), "Idle");
    EXPECT_FLOAT_EQ(copy->state().GetCurrent(0)->TrackTime, 0.F);

    engine::AssetDatabase::AddCatalogEntry("Spine/Boss", "SkeletonData",
                                           nlohmann::ordered_json::parse(R"({"animations": {"Roar": 1}})"));
    // The immediate load answers within the call, so no frame is stepped before the result is
    // used.
    auto* loaded = engine::AssetDatabase::LoadAssetImmediate<SkeletonData>("Spine/Boss");
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->FindAnimation("Roar"), nullptr);
}

}  // namespace
