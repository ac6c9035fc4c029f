#pragma once
// Animation: clip playback by name (the simple animation component), state and
// time only. A clip has a length, may loop, and may carry events at times
// within it; a clip that does not loop stops playing once its time reaches its
// length. Advanced by the frame's scaled time after the behaviours' Update
// (AnimatorSystem).
//
// Clip events: an event fires when the playing time reaches its time: on the
// first advance after Play, events from time 0 on; then those after the
// previous time up to and including the new one (a looping clip that wraps
// fires the rest of the lap, then the new lap's). Fired events go, after the
// system's walk over every animation, to the components of the animation's
// object that implement IAnimationEventHandler and are enabled on an active
// object, in attach order. A handler that throws is logged.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;  // seconds into the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
};

struct AnimationClipData {
    AnimationClipData() = default;
    AnimationClipData(std::string clipName, float clipLength, bool clipLoops = false,
                      std::vector<AnimationEvent> clipEvents = {})
        : name(std::move(clipName)), length(clipLength), loop(clipLoops), events(std::move(clipEvents)) {}

    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// Implemented by components that receive the clip events of their object's Animation.
class IAnimationEventHandler {
public:
    virtual ~IAnimationEventHandler() = default;
    // `clip` is the name of the clip that fired it.
    virtual void OnAnimationEvent(const std::string& clip, const AnimationEvent& animationEvent) = 0;
};

class Animation : public Behaviour {
public:
    // The clip Play() without a name plays; the first added clip when empty.
    std::string clip;
    bool playAutomatically = true;

    // Adds a clip, or replaces the clip of that name.
    void AddClip(AnimationClipData data);
    int32_t GetClipCount() const { return static_cast<int32_t>(clips_.size()); }
    // The clip of that name, or null.
    const AnimationClipData* GetClip(std::string_view name) const;
    // The clip's length in seconds, or 0 when there is no such clip.
    float GetClipLength(std::string_view name) const;

    // Plays the default clip, or the named one from its start; false when there is none.
    bool Play();
    bool Play(std::string_view name);
    // Stops every clip.
    void Stop();
    // Stops the named clip when it is the one playing.
    void Stop(std::string_view name);
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // The name of the clip that plays, or empty.
    std::string_view playingClip() const;
    // Seconds into the clip that plays (0 when none).
    float time() const { return time_; }

    // Advances by `deltaTime` seconds now, as a frame does, and delivers the
    // clip events it passed.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    // Advances and appends the events passed to `fired` (delivered by the caller).
    void Step(float deltaTime, std::vector<AnimationEvent>& fired, std::string& firedClip);
    void Deliver(const std::string& clipName, const std::vector<AnimationEvent>& fired);

    std::vector<AnimationClipData> clips_;
    int32_t playing_ = -1;
    float time_ = 0.0f;
    bool fromStart_ = false;  // the next advance fires events at time 0 too
};

}  // namespace engine
