// The sound of the engine's audio sources: what the mixer renders from the sources'
// state (volume, mute, listener, pause, loop) and what SDL's audio device receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "present/audio/AudioMixer.h"
#include "present/audio/AudioOutput.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SourceDir.h"

namespace {

namespace fs = std::filesystem;

// Passed to the mixer and to every clip made here, and used to turn seconds into sample counts:
// 0.2 s is 8820 samples.
constexpr int32_t kRate = 44100;
// One frame is 0.02 s, which is 882 samples at kRate.
constexpr float kFrame = 0.02F;

fs::path AudioFolder() {
    return fs::path(KORVO_SOURCE_DIR) / "assets" / "Audio";
}

// The largest distance from zero, so a negative swing counts like a positive one. An empty vector
// gives 0, the same as silence.
float Peak(const std::vector<float>& samples) {
    float peak = 0.F;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

class AudioOutputTest : public EngineTest {
protected:
    // A source on a fresh object with the click clip (the shipped button sound, 0.2 s).
    engine::AudioSource* Source(const std::string& clipName = "SFX_Btn", float length = 0.2F) {
        // The source gets a raw pointer, so the fixture keeps the clip alive. Each clip has its
        // own allocation, so a growing vector does not move the clips earlier sources point to.
        clips_.push_back(std::make_unique<engine::AudioClip>(clipName, length, 1, kRate));
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        // Leaves the start of the sound to the test's own Play or PlayOneShot.
        source->playOnAwake = false;
        source->SetClip(clips_.back().get());
        return source;
    }
    // Steps the engine `frames` frames, mixing each one after it.
    std::vector<float> Run(present::AudioMixer& mixer, int frames) {
        // Gathers all the frames in one vector, so a test can compare across frame edges: 15
        // frames of 0.02 s should give about 13230 samples.
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            // The step comes first because Mix is given the delta time of the frame just run. It
            // is the unscaled one, so the amount mixed does not follow the game's time scale.
            Step(1, kFrame);
            mixer.Mix(out, engine::Time::unscaledDeltaTime());
        }
        return out;
    }
    std::vector<std::unique_ptr<engine::AudioClip>> clips_;
};

TEST_F(AudioOutputTest, AClickPlaysAtTheVolumeTheEngineGivesIt) {
    struct Case {
        const char* what;
        std::function<void(engine::AudioSource*)> set;
        float loudness;  // of the click's own peak
    };
    const Case cases[] = {
        {"full volume", [](engine::AudioSource*) {}, 1.F},
        {"source at half", [](engine::AudioSource* s) { s->SetVolume(0.5F); }, 0.5F},
        {"listener at a quarter", [](engine::AudioSource*) { engine::AudioListener::SetVolume(0.25F); },
         0.25F},
        {"muted", [](engine::AudioSource* s) { s->mute = true; }, 0.F},
        {"paused", [](engine::AudioSource* s) { s->Pause(); }, 0.F},
        {"listener paused", [](engine::AudioSource*) { engine::AudioListener::SetPause(true); }, 0.F},
    };
    for (const Case& c : cases) {
        for (bool oneShot : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (oneShot ? ", one-shot" : ", clip"));
            // A new mixer for each combination, so no playback state passes from one case to the
            // next.
            present::AudioMixer mixer(AudioFolder(), kRate);
            const std::vector<float>* click = mixer.Samples("SFX_Btn");
            // Stops the test here on null, since the samples are dereferenced for the expected
            // peak below.
            ASSERT_NE(click, nullptr);
            engine::AudioSource* source = Source();
            if (oneShot)
                source->PlayOneShot(source->clip());
            else
                source->Play();
            // Applied after the start, so the change has to reach a sound already under way,
            // one-shots included.
            c.set(source);
            // 15 frames are 0.3 s, longer than the 0.2 s clip, so the click's peak falls inside
            // the run wherever it lies.
            const std::vector<float> out = Run(mixer, 15);
            EXPECT_NEAR(Peak(out), Peak(*click) * c.loudness, 0.01F);
            // The listener's volume and pause are static and outlive the source. Left as they are,
            // the quarter volume or the pause would carry over into the next case.
            engine::AudioListener::SetVolume(1.F);
            engine::AudioListener::SetPause(false);
            // The speaker goes, and a frame is stepped, before the next case makes its own, so
            // that two sources do not sound together.
            engine::Object::Destroy(source->gameObject());
            Step();
        }
    }
}

TEST_F(AudioOutputTest, FramesJoinIntoTheClipSampleForSample) {
    present::AudioMixer mixer(AudioFolder(), kRate);
    const std::vector<float>& click = *mixer.Samples("SFX_Btn");
    engine::AudioSource* source = Source();
    source->SetVolume(0.5F);
    source->Play();
    const std::vector<float> out = Run(mixer, 15);  // 0.3 s: the clip and silence after it
    ASSERT_GE(out.size(), click.size());
    float worst = 0.F;
    // Sample i of the output must be sample i of the click at half volume, and zero once the click
    // has ended. One shifted or missing frame would show up as a large worst difference.
    for (size_t i = 0; i < out.size(); ++i)
        worst = std::max(worst, std::abs(out[i] - (i < click.size() ? click[i] * 0.5F : 0.F)));
    // No gap, repeat or cut at a frame's edge: only the interpolation's rounding.
    EXPECT_LT(worst, 0.02F);
    // 0.3 s have passed on a 0.2 s clip, so the source must have ended by itself.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioOutputTest, ANegativePitchPlaysTheClipBackwardsFromItsEnd) {
    present::AudioMixer mixer(AudioFolder(), kRate);
    const std::vector<float>& click = *mixer.Samples("SFX_Btn");
    engine::AudioSource* source = Source();  // an engine clip of 0.2 s, longer than the click
    source->SetPitch(-1.F);
    source->Play();
    const std::vector<float> out = Run(mixer, 12);
    // 8820 samples, the engine clip's length and not the click's. The 12 frames run give about
    // 10584, enough to cover it.
    const size_t end = static_cast<size_t>(0.2F * kRate);
    ASSERT_GE(out.size(), end);
    float worst = 0.F;
    for (size_t i = 0; i < end; ++i) {
        // Output 0 stands for position 8820 and output 8819 for position 1. Positions past the
        // click's last sample are expected silent, so the backwards run opens with silence.
        const size_t at = end - i;
        worst = std::max(worst, std::abs(out[i] - (at < click.size() ? click[at] : 0.F)));
    }
    EXPECT_LT(worst, 0.02F);
}

TEST_F(AudioOutputTest, MusicLoopsAndAStoppedClipFallsSilent) {
    present::AudioMixer mixer(AudioFolder(), kRate);
    const std::vector<float>& loop = *mixer.Samples("BGM_MainMenu");
    // The engine clip is made three times this long, so the repeat checked below comes well before
    // the source reaches its own end: the mixer has to wrap the shorter samples.
    const float loopSeconds = static_cast<float>(loop.size()) / kRate;
    // The engine's music clip is longer than the loop that stands for it: the loop repeats.
    engine::AudioSource* music = Source("BGM_MainMenu", loopSeconds * 3.F);
    music->loop = true;
    music->Play();
    // Ten frames beyond one pass add about 8820 samples. Rounding down loses less than one frame,
    // so the 2000 samples compared after the wrap are still covered.
    const int frames = static_cast<int>(loopSeconds / kFrame) + 10;
    std::vector<float> out = Run(mixer, frames);
    const size_t again = loop.size();
    ASSERT_GT(out.size(), again + 2000);
    float worst = 0.F;
    for (size_t i = again; i < again + 2000; ++i)
        worst = std::max(worst, std::abs(out[i] - loop[i - again]));
    EXPECT_LT(worst, 0.02F);

    music->Stop();
    const std::vector<float> after = Run(mixer, 5);
    // Compared exactly, without a tolerance: a stopped source may leave no tail in the mix.
    EXPECT_EQ(Peak(after), 0.F);
    // The run changed nothing of the source the engine keeps.
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 1.F);
}

TEST_F(AudioOutputTest, AClipWithoutASoundIsSilent) {
    present::AudioMixer mixer(AudioFolder(), kRate);
    engine::AudioSource* source = Source("NoSuchClip");
    source->Play();
    EXPECT_EQ(Peak(Run(mixer, 5)), 0.F);
    EXPECT_EQ(mixer.Samples("NoSuchClip"), nullptr);
}

// SDL's "disk" audio driver writes what the device plays to a file.
class DiskAudioTest : public AudioOutputTest {
protected:
    void SetUp() override {
        AudioOutputTest::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("korvo-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        ::unsetenv("SDL_DISKAUDIODELAY");
        fs::remove_all(dir_);
        AudioOutputTest::TearDown();
    }
    // Plays the click once at `volume` (muted or not) and gives what the device wrote.
    std::vector<float> Played(const std::string& name, float volume, bool mute) {
        // A file for each name, so a second recording in the same test does not mix with the
        // first.
        const fs::path file = dir_ / (name + ".raw");
        ::setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
        {
            present::AudioOutput output(AudioFolder());
            EXPECT_TRUE(output.open()) << output.fault();
            // A function that returns a value cannot use ASSERT, so a failed open is reported
            // above and gives an empty recording.
            if (!output.open()) return {};
            engine::AudioSource* source = Source();
            source->SetVolume(volume);
            source->mute = mute;
            source->PlayOneShot(source->clip());
            for (int i = 0; i < 15; ++i) {
                Step(1, kFrame);
                output.Update();
            }
            // Lets the queued sound play out before the block ends and the output is destroyed.
            // The file is read only after that.
            output.Drain(3000);
        }
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // The bytes are taken as native floats. A trailing partial sample is dropped: 10 bytes
        // give 2 samples, and 8 bytes are copied.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
    fs::path dir_;
};

TEST_F(DiskAudioTest, TheDeviceHearsAClickAtItsVolumeAndNothingWhenMuted) {
    present::AudioMixer reference(AudioFolder(), kRate);
    const float clickPeak = Peak(*reference.Samples("SFX_Btn"));
    // Guards the checks below: with a peak above 0.1, half volume is above 0.05, which the 0.01
    // tolerance cannot confuse with silence.
    ASSERT_GT(clickPeak, 0.1F);

    const std::vector<float> heard = Played("click", 0.5F, false);
    ASSERT_GT(heard.size(), static_cast<size_t>(0.2F * kRate));
    EXPECT_NEAR(Peak(heard), clickPeak * 0.5F, 0.01F);

    const std::vector<float> muted = Played("muted", 0.5F, true);
    EXPECT_EQ(Peak(muted), 0.F);
}

TEST_F(AudioOutputTest, WithoutAnAudioDeviceTheGameRunsSilent) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        present::AudioOutput output(AudioFolder());
        EXPECT_FALSE(output.open());
        EXPECT_FALSE(output.fault().empty());
        engine::AudioSource* source = Source();
        source->Play();
        // Update is called on an output that did not open, and the engine must keep its own time
        // regardless: after 0.06 s of a 0.2 s clip the source still plays.
        for (int i = 0; i < 3; ++i) {
            Step(1, kFrame);
            output.Update();
        }
        EXPECT_TRUE(source->isPlaying());
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
