#pragma once
// AudioClip: a placeholder sound. The headless engine plays nothing; a clip is
// its name, its length in seconds, its channel count and its frequency,
// described in the asset catalogue (see AssetDatabase: entries of type
// "AudioClip" in assets/Catalog/*.json). Audio sources (engine/audio/) play it.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"

namespace engine {

class AudioClip : public Object {
public:
    explicit AudioClip(std::string name = "AudioClip", float length = 1.0F, int32_t channels = 2,
                       int32_t frequency = 44100)
        : Object(std::move(name)), length_(length), channels_(channels), frequency_(frequency) {}
    AudioClip(const AudioClip&) = default;

    // Seconds.
    float length() const { return length_; }
    int32_t channels() const { return channels_; }
    int32_t frequency() const { return frequency_; }
    // Samples per channel (a checked conversion: a huge length clamps).
    int32_t samples() const { return CheckedToInt(length_ * static_cast<float>(frequency_)); }

private:
    float length_;
    int32_t channels_;
    int32_t frequency_;
};

}  // namespace engine
