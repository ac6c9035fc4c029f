#pragma once
// The skeletal-animation stand-in, data and state (nothing is drawn):
//   SkeletonData    an asset: named animations with their durations, and
//                   named skins (the first is the default skin);
//   Skeleton        the posed instance: its data, current skin and colour;
//   TrackEntry      one animation playing (or queued) on a track: loop,
//                   time, time scale, delay, and its own completion event;
//   AnimationState  the tracks: set or queue an animation, set or queue the
//                   empty animation, clear, current entry, time scale, and the
//                   completion event of every track.
//
// Time: Update advances every track's current entry by delta × the state's
// time scale × the entry's; a queued entry takes over once the current one has
// played its delay (a delay of 0 or less: the end of the current lap of the one
// before it). Completion fires when an entry reaches the end of its
// animation, once for a non-looping entry (which then stays on its last pose
// until replaced) and at every lap end of a looping one (at most once per
// Update). The empty animation stands for "no animation": it holds its track
// for its mix duration and then the track is cleared; it fires nothing.
// Completions are collected by Update and delivered by DeliverEvents, so that
// a system can advance every state before game code runs.
//
// Catalogue kind "SkeletonData": {"animations": {"<name>": <seconds>, ...},
// "skins": ["<name>", ...]} (both optional; no skin listed gives "default").

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "lang/Delegate.h"

namespace engine {

struct SkeletonClip {
    std::string name;
    float duration = 0.0F;  // seconds
};

class SkeletonData : public Object {
public:
    explicit SkeletonData(std::string name = "SkeletonData") : Object(std::move(name)) {}

    // Adds an animation, or gives the one of that name a new duration.
    void AddAnimation(std::string name, float duration);
    // The animation of that name, or null.
    const SkeletonClip* FindAnimation(std::string_view name) const;
    const std::vector<SkeletonClip>& animations() const { return animations_; }

    // Adds a skin (the first added is the default one).
    void AddSkin(std::string name);
    bool HasSkin(std::string_view name) const;
    // The default skin's name ("default" when none was added).
    const std::string& defaultSkin() const;
    const std::vector<std::string>& skins() const { return skins_; }

    // Reads a catalogue entry (see the top). Throws lang::FormatException.
    static std::shared_ptr<Object> FromCatalog(const std::string& name,
                                               const nlohmann::ordered_json& properties);

private:
    std::vector<SkeletonClip> animations_;
    std::vector<std::string> skins_;
};

class Skeleton {
public:
    // Takes new data (or none): back to its default skin; the colour stays.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    // The current skin's name (empty without data).
    const std::string& skinName() const { return skin_; }
    // Changes to the named skin; false, and no change, when the data lacks it.
    bool SetSkin(std::string_view name);

    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float A() const { return color_.a; }
    void SetA(float value) { color_.a = value; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
    Color color_ = Color::white;
};

class AnimationState;

class TrackEntry {
public:
    // The name the empty animation goes by.
    static constexpr std::string_view kEmptyName = "<empty>";

    int32_t TrackIndex() const { return track_; }
    // The animation (a copy of the data's), or null for the empty animation.
    const SkeletonClip* Animation() const { return empty_ ? nullptr : &clip_; }
    std::string_view AnimationName() const { return empty_ ? kEmptyName : std::string_view(clip_.name); }
    bool IsEmptyAnimation() const { return empty_; }
    // The animation's duration (the mix duration for the empty animation).
    float AnimationEnd() const { return empty_ ? MixDuration : clip_.duration; }

    bool Loop = false;
    float TimeScale = 1.0F;
    // Seconds this entry waits on its track before it plays (after the one before it started).
    float Delay = 0.0F;
    float MixDuration = 0.0F;
    // Seconds played (negative while its delay runs as the track's current entry).
    float TrackTime = 0.0F;
    // Whether it has reached its animation's end at least once.
    bool IsComplete() const { return completed_; }

    // Raised when this entry completes (see AnimationState).
    lang::Event<TrackEntry&> Complete;

private:
    friend class AnimationState;
    int32_t track_ = 0;
    SkeletonClip clip_;
    bool empty_ = true;
    bool completed_ = false;
};

class AnimationState {
public:
    AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // The data animations are looked up in; a change clears every track.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    float TimeScale = 1.0F;

    // Plays the named animation on the track now, dropping what was current
    // and queued there; null (and no change) when the data lacks it. The entry
    // stays valid while it is on its track.
    TrackEntry* SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop);
    // Queues the named animation after the track's last entry (or plays it
    // after `delay` on an empty track); null when the data lacks it.
    TrackEntry* AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop, float delay);
    // Replaces what the track plays with the empty animation.
    TrackEntry* SetEmptyAnimation(int32_t trackIndex, float mixDuration);
    TrackEntry* AddEmptyAnimation(int32_t trackIndex, float mixDuration, float delay);
    // Empties a track, or every track, at once.
    void ClearTrack(int32_t trackIndex);
    void ClearTracks();

    // The track's current entry, or null.
    TrackEntry* GetCurrent(int32_t trackIndex) const;
    // The entries waiting on a track.
    int32_t QueuedCount(int32_t trackIndex) const;

    // Advances time (see the top); completions wait for DeliverEvents.
    void Update(float delta);
    // Raises the completions Update collected: the entry's own event, then this
    // state's (a throwing handler is logged; the other completions still come).
    void DeliverEvents();
    // Whether Update collected completions that wait for DeliverEvents.
    bool HasCompletions() const { return !completed_.empty(); }

    // Raised for every entry that completes, on any track.
    lang::Event<TrackEntry&> Complete;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    Track* FindTrack(int32_t index);
    const Track* FindTrack(int32_t index) const;
    Track& GetTrack(int32_t index);
    // Entries come from the state's free list when it has one; an entry that leaves its track
    // goes back when nothing else holds it.
    std::shared_ptr<TrackEntry> MakeEntry(int32_t trackIndex, const SkeletonClip* clip, bool loop, float mix);
    void Recycle(std::shared_ptr<TrackEntry>& entry);
    void RecycleTrack(Track& track);
    static constexpr std::size_t kMaxFreeEntries = 8;
    TrackEntry* Queue(int32_t trackIndex, std::shared_ptr<TrackEntry> entry, float delay);
    void Advance(Track& track, float delta);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::shared_ptr<TrackEntry>> completed_;
    std::vector<std::shared_ptr<TrackEntry>> spare_;  // the last delivery's list, for its capacity
    std::vector<std::shared_ptr<TrackEntry>> freeEntries_;
};

}  // namespace engine
