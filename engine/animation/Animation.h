#pragma once
// Animation: clip playback by name (the simple animation component), state and
// time only. A clip has a length and may loop; a clip that does not loop stops
// playing once its time reaches its length. Advanced by the frame's scaled time
// after the behaviours' Update (AnimatorSystem).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

struct AnimationClipData {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
};

class Animation : public Behaviour {
public:
    // The clip Play() without a name plays; the first added clip when empty.
    std::string clip;
    bool playAutomatically = true;

    void AddClip(AnimationClipData data);
    int32_t GetClipCount() const { return static_cast<int32_t>(clips_.size()); }

    // Plays the default clip, or the named one from its start; false when there is none.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Seconds into the clip that plays (0 when none).
    float time() const { return time_; }

    // Advances by `deltaTime` seconds now, as a frame does.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<AnimationClipData> clips_;
    int32_t playing_ = -1;
    float time_ = 0.0f;
};

}  // namespace engine
