#pragma once
// AudioOutput: the engine's sound through SDL's audio. Each Update (once a frame, after
// the engine's step) mixes the frame (AudioMixer) and queues it on the device. Without an
// audio device (none there, or SDL's audio refuses) it says so once and stays silent; the
// game runs on exactly as without it. It reads the engine's state and changes none of it.
// Main thread only.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "present/audio/AudioMixer.h"

namespace present {

class AudioOutput {
public:
    // Opens the default audio device at 44,100 Hz, mono; `audioFolder` holds the clip
    // manifest (empty: the asset folder's "Audio").
    explicit AudioOutput(std::filesystem::path audioFolder = {});
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Whether a device plays; false: silent, and `fault()` says why.
    bool open() const { return device_ != 0; }
    const std::string& fault() const { return fault_; }
    // Mixes the frame that just ended and queues it.
    void Update();
    // Waits (at most `timeoutMs`) until the device has played everything queued.
    void Drain(uint32_t timeoutMs);
    AudioMixer& mixer() { return mixer_; }

private:
    AudioMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool initialised_ = false;
    std::string fault_;
    std::vector<float> frame_;
};

}  // namespace present
