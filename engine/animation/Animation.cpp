/*
 * Tracks which clip plays and how far it has got, and finds the events each time step passes. Play
 * picks a clip by index, Step moves the time and collects events, and Deliver hands them to the
 * handlers on the same object. Collecting and delivering are separate so that a handler can start,
 * stop or replace clips without disturbing a step in progress.
 */
#include "engine/animation/Animation.h"

#include <cmath>
#include <exception>

#include "engine/LogConsole.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

// Appends the events of `c` with from < time <= to (from <= time when inclusive).
void Collect(const AnimationClipData& c, float from, float to, bool inclusive,
             std::vector<AnimationEvent>& out) {
    // The start is normally excluded because the previous step already fired it: going from 0.5 to
    // 1.0 skips an event at 0.5 and fires one at 1.0.
    for (const AnimationEvent& e : c.events)
        if ((inclusive ? e.time >= from : e.time > from) && e.time <= to) out.push_back(e);
}

}  // namespace

void Animation::AddClip(AnimationClipData data) {
    for (auto& c : clips_) {
        if (c.name == data.name) {
            // Replaced in place, so indexes stay the same and playing_ still points at the right
            // clip. A clip that is playing goes on from its current time with the new data.
            c = std::move(data);
            return;
        }
    }
    clips_.push_back(std::move(data));
}

const AnimationClipData* Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

float Animation::GetClipLength(std::string_view name) const {
    const AnimationClipData* c = GetClip(name);
    return c != nullptr ? c->length : 0.0f;
}

bool Animation::Play() {
    if (clip.empty()) return clips_.empty() ? false : Play(clips_.front().name);
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    // Naming the clip that already plays restarts it. An unknown name returns false and leaves the
    // current clip running.
    for (int32_t i = 0; i < static_cast<int32_t>(clips_.size()); ++i) {
        if (clips_[static_cast<std::size_t>(i)].name == name) {
            playing_ = i;
            time_ = 0.0f;
            fromStart_ = true;
            return true;
        }
    }
    return false;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0.0f;
    fromStart_ = false;
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

std::string_view Animation::playingClip() const {
    return playing_ >= 0 ? std::string_view(clips_[static_cast<std::size_t>(playing_)].name)
                         : std::string_view();
}

void Animation::Step(float deltaTime, std::vector<AnimationEvent>& fired, std::string& firedClip) {
    // A step of zero is accepted: right after Play it still fires the events at time 0.
    if (playing_ < 0 || !std::isfinite(deltaTime) || deltaTime < 0.0f) return;
    const auto& c = clips_[static_cast<std::size_t>(playing_)];
    const bool withEvents = !c.events.empty();
    // Copied now because Stop below clears playing_, and the caller needs the name afterwards for
    // delivery.
    if (withEvents) firedClip = c.name;
    const float from = time_;
    const bool inclusive = fromStart_;
    fromStart_ = false;
    time_ += deltaTime;
    if (time_ < c.length) {
        if (withEvents) Collect(c, from, time_, inclusive, fired);
        return;
    }
    // The end is capped at the clip's length, so an event placed beyond it does not fire.
    if (withEvents) Collect(c, from, c.length, inclusive, fired);
    if (c.loop && c.length > 0.0f) {
        // With length 1, going from 0.9 by 0.3 gives 1.2: events after 0.9 up to 1 fire first,
        // then the time wraps to 0.2 and those from 0 to 0.2 follow. A looping clip of length 0
        // takes the other branch, since fmod by zero has no valid result.
        time_ = std::fmod(time_, c.length);
        if (withEvents) Collect(c, 0.0f, time_, true, fired);
    } else {
        Stop();
    }
}

void Animation::Deliver(const std::string& clipName, const std::vector<AnimationEvent>& fired) {
    GameObject* go = gameObject();
    if (go == nullptr || fired.empty()) return;
    // The receivers are chosen once, before any handler runs. Refs are kept because a handler may
    // destroy a component that is still waiting for its turn.
    std::vector<Ref<Component>> receivers;
    for (Component* c : go->GetComponents<Component>())
        if (dynamic_cast<IAnimationEventHandler*>(c) != nullptr) receivers.emplace_back(c);
    for (const AnimationEvent& e : fired) {
        for (const Ref<Component>& r : receivers) {
            Component* c = r.Get();
            // Checked again for each event, so a component that an earlier event destroyed,
            // disabled or deactivated gets none of the later ones.
            if (c == nullptr || !c->gameObject()->activeInHierarchy()) continue;
            if (const auto* b = dynamic_cast<const Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled())
                continue;
            try {
                dynamic_cast<IAnimationEventHandler*>(c)->OnAnimationEvent(clipName, e);
            } catch (const std::exception& ex) {
                Debug::LogException(ex);
            }
        }
    }
}

void Animation::Advance(float deltaTime) {
    std::vector<AnimationEvent> fired;
    std::string firedClip;
    Step(deltaTime, fired, firedClip);
    if (!fired.empty()) Deliver(firedClip, fired);
}

void Animation::OnEnable() {
    AnimatorSystem::Get().Register(this);
    if (playAutomatically) Play();
}

void Animation::OnDisable() {
    // Playback does not survive being disabled: enabling again starts from time 0 if
    // playAutomatically is set, and otherwise nothing plays.
    Stop();
    // Unlike the Get used in OnEnable, Find may return null, and then there is nothing to leave.
    if (AnimatorSystem* system = AnimatorSystem::Find()) system->Unregister(this);
}

}  // namespace engine
