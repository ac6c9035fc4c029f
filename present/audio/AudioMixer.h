#pragma once
// AudioMixer: what the engine's audio sources play, as samples. It reads only the
// engine's state (AudioSystem's enabled sources: their clip and time, one-shots,
// effective volume with mute and the listener's volume, pitch, loop, pause) and
// changes none of it, so a run with sound reaches what a silent run reaches.
//
// Each Mix call renders one frame: the frame's unscaled time in samples, in which every
// sounding clip plays the stretch of its clip that the engine moved it through since the
// previous call (a clip the engine just started plays from its beginning; a clip that
// reached its end plays out its rest; a looping clip that wrapped plays on from the
// start). So the pitch, pauses and restarts heard are the engine's own.
//
// The sounds of clip addresses come from the clip manifest (assets/Audio/clips.json,
// see docs/architecture/art.md), decoded to mono float samples at the mixer's rate on
// first use; a clip without a sound is silent, and its address is logged once.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace present {

class AudioMixer {
public:
    // Reads the clip manifest of `audioFolder` (a missing or broken one is logged and
    // leaves every clip silent).
    AudioMixer(std::filesystem::path audioFolder, int32_t rate);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int32_t rate() const { return rate_; }
    // Appends the frame that just ended to `out` (mono, -1 to 1): as many samples as the
    // frame's unscaled time at the mixer's rate.
    void Mix(std::vector<float>& out);
    // Mixes a frame of `seconds` (the frame's unscaled time, given by a caller that knows it).
    void Mix(std::vector<float>& out, float seconds);

    // The decoded samples of a clip address; null when it has no sound.
    const std::vector<float>* Samples(const std::string& address);

private:
    struct Sound {
        std::vector<float> samples;
        bool loop = false;  // made to repeat: it plays on, wrapped, for the engine clip's length
    };
    struct Voice {
        const engine::AudioSource* source = nullptr;
        const engine::AudioClip* clip = nullptr;  // compared only, never read
        bool main = false;                        // the source's clip, not a one-shot
        const Sound* sound = nullptr;
        float length = 0.F;  // the engine clip's length, seconds
        float time = 0.F;    // where the previous frame left it, seconds into the clip
        float volume = 0.F;
        float step = 0.F;  // seconds of clip per second of the previous frame
        bool seen = false;
    };

    const Sound* Find(const std::string& address);
    void Play(std::vector<float>& out, size_t at, size_t count, const Voice& voice, float from, float to,
              float volume) const;
    Voice* Match(const engine::AudioSource* source, const engine::AudioClip* clip, bool main, float time,
                 float pitch);

    std::filesystem::path folder_;
    int32_t rate_;
    double carry_ = 0.0;  // the fraction of a sample the previous frames left over
    std::unordered_map<std::string, std::string> files_;  // address -> WAV under the folder
    std::unordered_set<std::string> loops_;
    std::unordered_map<std::string, std::unique_ptr<Sound>> sounds_;
    std::vector<Voice> voices_;
    std::vector<Voice> next_;
};

}  // namespace present
