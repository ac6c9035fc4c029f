/*
 * Holds a skeleton's named clips and skins, and plays the clips as timers on numbered tracks, each
 * with a current entry and a queue. Update advances the current entries and collects completions
 * in completed_; DeliverEvents calls the handlers later, so a handler that sets animations does
 * not change the tracks while they are walked. Entries come from a small pool: MakeEntry takes
 * one, Recycle resets it and puts it back. Entry pointers returned to callers do not count as
 * owners, so use them only while the entry is on its track.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/LogConsole.h"
#include "lang/Exceptions.h"

namespace engine {

// ---- SkeletonData ----

void SkeletonData::AddAnimation(std::string name, float duration) {
    // A repeated name updates the clip in place, so names stay unique and FindAnimation has at
    // most one match.
    for (SkeletonClip& clip : animations_) {
        if (clip.name == name) {
            clip.duration = duration;
            return;
        }
    }
    animations_.push_back({std::move(name), duration});
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonClip& clip : animations_)
        if (clip.name == name) return &clip;
    return nullptr;
}

void SkeletonData::AddSkin(std::string name) {
    if (std::find(skins_.begin(), skins_.end(), name) == skins_.end()) skins_.push_back(std::move(name));
}

bool SkeletonData::HasSkin(std::string_view name) const {
    // With no skins listed, the one name accepted is "default", the same that defaultSkin returns
    // and Skeleton::SetData selects.
    if (skins_.empty()) return name == defaultSkin();
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

const std::string& SkeletonData::defaultSkin() const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::string kDefault = "default";
    return skins_.empty() ? kDefault : skins_.front();
}

// Both keys are optional, and a clip of 0 seconds is accepted. A value of the wrong type throws,
// so the caller gets no half-filled data.
std::shared_ptr<Object> SkeletonData::FromCatalog(const std::string& name, const nlohmann::ordered_json& p) {
    auto data = std::make_shared<SkeletonData>(name);
    if (auto it = p.find("animations"); it != p.end()) {
        if (!it->is_object())
            throw lang::FormatException("\"animations\" must be an object of names to seconds");
        for (const auto& [animation, seconds] : it->items()) {
            if (!seconds.is_number() || seconds.get<float>() < 0.0F)
                throw lang::FormatException("animation \"" + animation +
                                            "\" must last a number of seconds, not below 0");
            data->AddAnimation(animation, seconds.get<float>());
        }
    }
    if (auto it = p.find("skins"); it != p.end()) {
        if (!it->is_array()) throw lang::FormatException("\"skins\" must be an array of names");
        for (const auto& skin : *it) {
            if (!skin.is_string()) throw lang::FormatException("\"skins\" must be an array of names");
            data->AddSkin(skin.get<std::string>());
        }
    }
    return data;
}

// ---- Skeleton ----

void Skeleton::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    skin_ = data_ ? data_->defaultSkin() : std::string();
}

bool Skeleton::SetSkin(std::string_view name) {
    if (!data_ || !data_->HasSkin(name)) return false;
    skin_ = std::string(name);
    return true;
}

// ---- AnimationState ----

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    // The entries were made from the old data's clips, so the tracks are emptied. Completions
    // already collected stay in completed_ and are still delivered.
    data_ = std::move(data);
    ClearTracks();
}

AnimationState::Track* AnimationState::FindTrack(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return nullptr;
    return &tracks_[static_cast<std::size_t>(index)];
}

const AnimationState::Track* AnimationState::FindTrack(int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) return nullptr;
    return &tracks_[static_cast<std::size_t>(index)];
}

// Asking for track 3 first also makes empty tracks 0 to 2. Growing can move the tracks, so do not
// keep a Track reference across a call with another index.
AnimationState::Track& AnimationState::GetTrack(int32_t index) {
    if (index < 0) throw lang::ArgumentOutOfRangeException("trackIndex", "A track index is 0 or more.");
    if (static_cast<std::size_t>(index) >= tracks_.size())
        tracks_.resize(static_cast<std::size_t>(index) + 1);
    return tracks_[static_cast<std::size_t>(index)];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int32_t trackIndex, const SkeletonClip* clip, bool loop,
                                                      float mix) {
    std::shared_ptr<TrackEntry> entry;
    if (!freeEntries_.empty()) {
        entry = std::move(freeEntries_.back());
        freeEntries_.pop_back();
    } else {
        entry = std::make_shared<TrackEntry>();
    }
    // TrackTime, Delay and TimeScale are not set here, so a pooled entry relies on Recycle having
    // reset them.
    entry->track_ = trackIndex;
    entry->empty_ = clip == nullptr;
    if (clip != nullptr) {
        entry->clip_.name.assign(clip->name);  // into the kept capacity
        entry->clip_.duration = clip->duration;
    }
    entry->Loop = loop;
    entry->MixDuration = mix;
    return entry;
}

void AnimationState::Recycle(std::shared_ptr<TrackEntry>& entry) {
    // Only an entry no one else holds goes back (a completion still to deliver holds it).
    if (entry && entry.use_count() == 1 && freeEntries_.size() < kMaxFreeEntries) {
        TrackEntry& e = *entry;
        // Handlers of the old play must go, or they would also fire for the next clip that uses
        // this entry.
        e.Complete.Clear();
        e.Loop = false;
        e.TimeScale = 1.0F;
        e.Delay = 0.0F;
        e.MixDuration = 0.0F;
        e.TrackTime = 0.0F;
        e.track_ = 0;
        e.clip_.name.clear();
        e.clip_.duration = 0.0F;
        e.empty_ = true;
        e.completed_ = false;
        freeEntries_.push_back(std::move(entry));
    }
    entry.reset();
}

void AnimationState::RecycleTrack(Track& track) {
    Recycle(track.current);
    for (auto& queued : track.queue)
        Recycle(queued);
    track.queue.clear();
}

TrackEntry* AnimationState::SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop) {
    const SkeletonClip* clip = data_ ? data_->FindAnimation(animationName) : nullptr;
    // Returns before the track is touched, so an unknown name leaves what is playing in place.
    if (clip == nullptr) return nullptr;
    Track& track = GetTrack(trackIndex);
    RecycleTrack(track);
    track.current = MakeEntry(trackIndex, clip, loop, 0.0F);
    return track.current.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int32_t trackIndex, float mixDuration) {
    Track& track = GetTrack(trackIndex);
    RecycleTrack(track);
    track.current = MakeEntry(trackIndex, nullptr, false, std::max(mixDuration, 0.0F));
    return track.current.get();
}

TrackEntry* AnimationState::AddAnimation(int32_t trackIndex, std::string_view animationName, bool loop,
                                         float delay) {
    const SkeletonClip* clip = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (clip == nullptr) return nullptr;
    return Queue(trackIndex, MakeEntry(trackIndex, clip, loop, 0.0F), delay);
}

TrackEntry* AnimationState::AddEmptyAnimation(int32_t trackIndex, float mixDuration, float delay) {
    return Queue(trackIndex, MakeEntry(trackIndex, nullptr, false, std::max(mixDuration, 0.0F)), delay);
}

TrackEntry* AnimationState::Queue(int32_t trackIndex, std::shared_ptr<TrackEntry> entry, float delay) {
    Track& track = GetTrack(trackIndex);
    const TrackEntry* last = !track.queue.empty() ? track.queue.back().get() : track.current.get();
    if (last == nullptr) {
        entry->Delay = std::max(delay, 0.0F);
        // With nothing before it the entry becomes current at once on a negative clock: a delay of
        // 0.5 starts at -0.5, and the clip begins when the clock reaches 0.
        entry->TrackTime = -entry->Delay;
        track.current = std::move(entry);
        return track.current.get();
    }
    // A delay is a time on the clock of the entry before; zero or less is counted from that
    // entry's end. If it ends at 2, a loop at 5 gives 2 * (1 + 2) = 6, and a delay of -0.5 makes
    // that 5.5. A single play gives 2 while at 0.5, but 3 when already at 3, so the next entry
    // follows on the next update.
    if (delay <= 0.0F) {
        // After the end of the lap the one before is in (or will play first).
        const float duration = last->AnimationEnd();
        const float played = std::max(last->TrackTime, 0.0F);
        if (duration <= 0.0F)
            delay += played;
        else if (last->Loop)
            delay += duration * (1.0F + std::floor(played / duration));
        else
            delay += std::max(duration, played);
    }
    entry->Delay = std::max(delay, 0.0F);
    track.queue.push_back(std::move(entry));
    return track.queue.back().get();
}

void AnimationState::ClearTrack(int32_t trackIndex) {
    if (Track* track = FindTrack(trackIndex)) RecycleTrack(*track);
}

void AnimationState::ClearTracks() {
    for (Track& track : tracks_)
        RecycleTrack(track);
    tracks_.clear();
}

TrackEntry* AnimationState::GetCurrent(int32_t trackIndex) const {
    const Track* track = FindTrack(trackIndex);
    return track != nullptr ? track->current.get() : nullptr;
}

int32_t AnimationState::QueuedCount(int32_t trackIndex) const {
    const Track* track = FindTrack(trackIndex);
    return track != nullptr ? static_cast<int32_t>(track->queue.size()) : 0;
}

void AnimationState::Update(float delta) {
    for (Track& track : tracks_)
        Advance(track, delta);
}

void AnimationState::Advance(Track& track, float delta) {
    TrackEntry* e = track.current.get();
    if (e == nullptr) return;
    const float previous = e->TrackTime;
    e->TrackTime += delta * TimeScale * e->TimeScale;
    if (!e->IsEmptyAnimation() && e->TrackTime >= 0.0F) {
        const float duration = e->clip_.duration;
        bool completes = false;
        if (duration <= 0.0F) {
            // A clip without length has no end to cross: a loop completes on each update, a single
            // play once, which completed_ remembers.
            completes = e->Loop || !e->completed_;
        } else if (e->Loop) {
            // Times below one duration count as lap 0, also the negative ones of a delay; a plain
            // floor would see a finished lap between -0.1 and 0.1. In a 2-second clip, going from
            // 3.9 to 4.1 is lap 1 to 2 and completes. A step across several laps still gives one
            // completion.
            auto laps = [duration](float t) { return t < duration ? 0.0F : std::floor(t / duration); };
            completes = laps(e->TrackTime) > laps(previous);
        } else {
            // Only the step that crosses the end counts, so an entry left standing past its end
            // does not complete again.
            completes = previous < duration && e->TrackTime >= duration;
        }
        if (completes) {
            e->completed_ = true;
            completed_.push_back(track.current);
        }
    }
    if (!track.queue.empty() && e->TrackTime >= track.queue.front()->Delay) {
        std::shared_ptr<TrackEntry> next = std::move(track.queue.front());
        track.queue.erase(track.queue.begin());
        // The overshoot carries over: a clock of 2.1 against a delay of 2 starts the next entry at
        // 0.1. This has to come before Recycle, which can set e->TrackTime to 0.
        next->TrackTime = e->TrackTime - next->Delay;
        Recycle(track.current);
        track.current = std::move(next);
        return;
    }
    if (e->IsEmptyAnimation() && e->TrackTime >= e->MixDuration) Recycle(track.current);
}

void AnimationState::DeliverEvents() {
    if (completed_.empty()) return;
    // Taken out (a handler may complete entries again, for the next delivery) into the list
    // of the last delivery, which goes back afterwards for its capacity.
    std::vector<std::shared_ptr<TrackEntry>> fired = std::move(spare_);
    fired.swap(completed_);
    for (const auto& entry : fired) {
        // Caught per entry: a throw from the entry's own handler skips the shared one for that
        // entry, but the entries after it are still delivered.
        try {
            entry->Complete.Invoke(*entry);
            Complete.Invoke(*entry);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Skeleton completion handler failed: ") + e.what());
        }
    }
    // An entry still on a track has another owner and only loses this reference; one replaced
    // since it completed can go back to the pool now.
    for (auto& entry : fired)
        Recycle(entry);
    fired.clear();
    spare_ = std::move(fired);
}

}  // namespace engine
