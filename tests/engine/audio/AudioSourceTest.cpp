/*
 * Runs an AudioSource through simulated frames and checks its play position, its playing flags,
 * its volume and the ways it stops. The fixture gives each test a new object whose source does not
 * play on awake, so a test starts playback itself and then advances it with Step(frames, seconds).
 * The expected positions follow from seconds times pitch. Two flags are compared throughout:
 * isPlaying also covers one-shots and turns false on pause, while isClipPlaying speaks of the main
 * clip alone and stays true while paused.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("speaker");
        source = go->AddComponent<AudioSource>();
        // Kept off so that activating the object starts nothing by itself; the activation test
        // turns it back on.
        source->playOnAwake = false;
    }

    // Tests hand the source a raw pointer, so this shared pointer keeps the clip alive for the
    // whole test.
    std::shared_ptr<AudioClip> oneSecond = std::make_shared<AudioClip>("tone", 1.F);
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysOnUnscaledTimeAndEndsOrLoops) {
    source->SetClip(oneSecond.get());
    Time::SetTimeScale(0.F);  // audio is not held by the time scale
    source->Play();
    Step(1, 0.5F);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5F, 1e-5F);
    // 0.5 + 0.6 = 1.1 passes the one-second end, so the source stops and its position returns to
    // 0.
    Step(1, 0.6F);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.F);

    source->loop = true;
    source->Play();
    // With loop set the position wraps: 1.25 - 1 = 0.25.
    Step(1, 1.25F);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25F, 1e-5F);
}

TEST_F(AudioSourceTest, PitchSpeedsUpOrPlaysBackwards) {
    source->SetClip(oneSecond.get());
    source->SetPitch(2.F);
    source->Play();
    // Position moves by seconds times pitch: 0.25 * 2 = 0.5. The next step adds 0.52 and so runs
    // past the end.
    Step(1, 0.25F);
    EXPECT_NEAR(source->time(), 0.5F, 1e-5F);
    Step(1, 0.26F);
    EXPECT_FALSE(source->isPlaying());

    source->SetPitch(-9.F);  // kept within -3 .. 3
    EXPECT_EQ(source->pitch(), -3.F);
    source->SetPitch(-1.F);
    source->Play();
    EXPECT_EQ(source->time(), 1.F);  // from the end
    Step(1, 0.25F);
    EXPECT_NEAR(source->time(), 0.75F, 1e-5F);
}

TEST_F(AudioSourceTest, PauseAndListenerPauseHoldPlayback) {
    source->SetClip(oneSecond.get());
    source->Play();
    source->Pause();
    Step(1, 0.5F);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isClipPlaying());
    EXPECT_EQ(source->time(), 0.F);
    source->UnPause();
    // The source itself is no longer paused here, so the position staying at 0 comes from the
    // listener alone.
    AudioListener::SetPause(true);
    Step(1, 0.5F);
    EXPECT_EQ(source->time(), 0.F);
    AudioListener::SetPause(false);
    Step(1, 0.5F);
    EXPECT_NEAR(source->time(), 0.5F, 1e-5F);

    AudioListener::SetVolume(0.5F);
    source->SetVolume(0.8F);
    // Source and listener volumes multiply: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(source->effectiveVolume(), 0.4F, 1e-6F);
    source->mute = true;
    EXPECT_EQ(source->effectiveVolume(), 0.F);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirClips) {
    auto shortClip = std::make_shared<AudioClip>("tick", 0.3F);
    source->PlayOneShot(oneSecond.get(), 0.5F);
    source->PlayOneShot(shortClip.get());
    // A null clip adds no entry, which is why two are counted after three calls.
    source->PlayOneShot(nullptr);
    ASSERT_EQ(source->oneShots().size(), 2U);
    EXPECT_EQ(source->oneShots()[0].volumeScale, 0.5F);
    EXPECT_FALSE(source->isClipPlaying());
    EXPECT_TRUE(source->isPlaying());
    // Half a second outlasts the 0.3 s clip but not the one-second clip, so one entry is left.
    Step(1, 0.5F);
    ASSERT_EQ(source->oneShots().size(), 1U);
    EXPECT_EQ(source->oneShots()[0].clip.Get(), oneSecond.get());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OnlyAnActiveSourcePlaysAndDisablingStopsIt) {
    source->SetClip(oneSecond.get());
    source->Play();
    source->PlayOneShot(oneSecond.get());
    go->SetActive(false);
    EXPECT_FALSE(source->isClipPlaying());
    EXPECT_TRUE(source->oneShots().empty());
    {
        LogCapture log;
        source->Play();
        source->PlayOneShot(oneSecond.get());
        EXPECT_EQ(log.Count(LogType::Warning), 2);
    }
    EXPECT_FALSE(source->isPlaying());

    source->playOnAwake = true;
    go->SetActive(true);  // plays on enable
    EXPECT_TRUE(source->isClipPlaying());
    auto* copy = Object::Instantiate(go);
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_EQ(copied->clip(), oneSecond.get());
    EXPECT_TRUE(copied->isClipPlaying());  // by its own play on awake, from 0
    EXPECT_EQ(copied->time(), 0.F);
}

TEST_F(AudioSourceTest, AnUnloadedClipStopsTheSource) {
    AssetDatabase::AddCatalogEntry("SFX_Test", "AudioClip", {{"length", 2.0}});
    auto* clip = AssetDatabase::LoadAssetImmediate<AudioClip>("SFX_Test");
    ASSERT_NE(clip, nullptr);
    // Two seconds of clip make 2 * 44100 = 88200 samples.
    EXPECT_EQ(clip->samples(), 88200);
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    // Nothing tells the source to stop; after the next step both the main clip and the one-shot
    // must have ended.
    AssetDatabase::Unload("SFX_Test");
    Step(1, 0.1F);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);
}

}  // namespace
