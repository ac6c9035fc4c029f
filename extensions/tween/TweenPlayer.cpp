/*
 * Moves a normalised time between 0 and 1 by the frame's delta and samples a list of animations at
 * it. An update works in laps: it plays to an end, samples that end exactly, raises the arrived
 * event, applies the wrap mode and spends the rest of the step on the next lap. _state records the
 * end already announced (1 forward, -1 back, 0 neither), so resting there does not announce it
 * again. The animation list is created by the first add and may be null before that.
 */
#include "extensions/tween/TweenPlayer.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "lang/Exceptions.h"

namespace EngineExtensions::Tween {

namespace {
float Clamp01(float v) {
    return !(v > 0.f) ? 0.f : (v > 1.f ? 1.f : v);
}
}  // namespace

void TweenPlayer::ArrivedEvent::Add(const lang::Action<>& listener) {
    // The event is allocated with the first listener, so a player nobody listens to carries only
    // an empty pointer.
    if (!slot_) slot_ = std::make_unique<lang::Event<>>();
    slot_->Add(listener);
}

void TweenPlayer::ArrivedEvent::Remove(const lang::Action<>& listener) {
    if (slot_) slot_->Remove(listener);
}

TweenPlayer::TweenPlayer(const TweenPlayer& other)
    : ConfigurableUpdateComponent(other),
      timeMode(other.timeMode),
      wrapMode(other.wrapMode),
      arrivedAction(other.arrivedAction),
      sampleOnEnable(other.sampleOnEnable),
      direction(other.direction),
      _duration(other._duration),
      _normalizedTime(other._normalizedTime),
      _state(other._state) {
    // Clones each animation so that editing the copy leaves the source alone. Null entries stay
    // null, which keeps the indices equal. An animation listed twice becomes two separate clones.
    if (other._animations) {
        _animations = std::make_shared<AnimationList>();
        _animations->reserve(other._animations->size());
        for (const auto& a : *other._animations) {
            _animations->push_back(a ? std::shared_ptr<TweenAnimation>(a->Clone()) : nullptr);
        }
    }
}

void TweenPlayer::SetDuration(float value) {
    // Keeps the duration at or above the minimum, since OnUpdate divides by it. NaN fails the
    // comparison and also gives the minimum.
    _duration = value > _minDuration ? value : _minDuration;
}

void TweenPlayer::SetNormalizedTime(float value) {
    _normalizedTime = Clamp01(value);
    Sample(_normalizedTime);
}

int32_t TweenPlayer::animationCount() const {
    return _animations ? static_cast<int32_t>(_animations->size()) : 0;
}

void TweenPlayer::Sample(float normalizedTime) {
    for (std::size_t i = 0;; ++i) {
        // Read again at every step: an animation may change the list.
        const std::shared_ptr<AnimationList> list = _animations;
        if (!list || i >= list->size()) return;
        const std::shared_ptr<TweenAnimation> animation = (*list)[i];  // kept alive through its sample
        if (animation && animation->enabled) animation->Sample(normalizedTime);
    }
}

void TweenPlayer::ReverseDirection() {
    direction = direction == PlayDirection::Forward ? PlayDirection::Back : PlayDirection::Forward;
}

void TweenPlayer::SetDirectionAndEnable(PlayDirection newDirection) {
    direction = newDirection;
    SetEnabled(true);
}

// Leaves direction and the enabled flag as they are, unlike the two restarts.
void TweenPlayer::ResetToBegin() {
    _normalizedTime = 0.f;
    Sample(0.f);
}

void TweenPlayer::ForwardRestart() {
    direction = PlayDirection::Forward;
    // The time is stored before enabling because OnEnable may sample it.
    _normalizedTime = 0.f;
    Sample(0.f);
    SetEnabled(true);
}

void TweenPlayer::BackRestart() {
    direction = PlayDirection::Back;
    _normalizedTime = 1.f;
    Sample(1.f);
    SetEnabled(true);
}

TweenPlayer::AnimationList& TweenPlayer::EnsureList() {
    if (!_animations) {
        _animations = std::make_shared<AnimationList>();
        _animations->reserve(4);
    }
    return *_animations;
}

TweenAnimation* TweenPlayer::AddAnimation(std::shared_ptr<TweenAnimation> animation) {
    if (!animation) throw lang::ArgumentNullException("animation");
    TweenAnimation* raw = animation.get();
    EnsureList().push_back(std::move(animation));
    return raw;
}

TweenAnimation* TweenPlayer::GetAnimation(int32_t index) const {
    // A list never created and a bad index raise different errors. After ClearAnimation the list
    // still exists, so index 0 is then out of range.
    if (!_animations) throw lang::NullReferenceException();
    if (index < 0 || index >= static_cast<int32_t>(_animations->size())) {
        throw lang::ArgumentOutOfRangeException("index");
    }
    return (*_animations)[static_cast<std::size_t>(index)].get();
}

void TweenPlayer::RemoveAnimation(int32_t index) {
    if (!_animations) throw lang::NullReferenceException();
    if (index < 0 || index >= static_cast<int32_t>(_animations->size())) {
        throw lang::ArgumentOutOfRangeException("index");
    }
    _animations->erase(_animations->begin() + index);
}

// Removes the first match only and reports whether there was one.
bool TweenPlayer::RemoveAnimation(const TweenAnimation* animation) {
    if (!_animations) return false;
    for (auto it = _animations->begin(); it != _animations->end(); ++it) {
        if (it->get() == animation) {
            _animations->erase(it);
            return true;
        }
    }
    return false;
}

void TweenPlayer::ClearAnimation() {
    if (_animations) _animations->clear();
}

// Calls f on the animations that implement I, disabled ones included; the cast gives null for null
// entries and other classes, which skips them. TweenTransform, for example, takes part in the swap
// but has no current-state interface.
template <class I, class F>
void TweenPlayer::Broadcast(F&& f) {
    if (!_animations) return;
    // Holds the list so that it outlives the loop even if a callback makes the player drop it.
    const std::shared_ptr<AnimationList> list = _animations;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::shared_ptr<TweenAnimation> animation = (*list)[i];
        if (auto* target = dynamic_cast<I*>(animation.get())) f(*target);
    }
}

void TweenPlayer::SwapFromWithTo() {
    Broadcast<ITweenFromTo>([](ITweenFromTo& a) { a.SwapFromWithTo(); });
}
void TweenPlayer::LetFromEqualCurrent() {
    Broadcast<ITweenUnmanaged>([](ITweenUnmanaged& a) { a.LetFromEqualCurrent(); });
}
void TweenPlayer::LetToEqualCurrent() {
    Broadcast<ITweenUnmanaged>([](ITweenUnmanaged& a) { a.LetToEqualCurrent(); });
}
void TweenPlayer::LetCurrentEqualFrom() {
    Broadcast<ITweenFromToWithTargets>([](ITweenFromToWithTargets& a) { a.LetCurrentEqualFrom(); });
}
void TweenPlayer::LetCurrentEqualTo() {
    Broadcast<ITweenFromToWithTargets>([](ITweenFromToWithTargets& a) { a.LetCurrentEqualTo(); });
}

void TweenPlayer::OnEnable() {
    ConfigurableUpdateComponent::OnEnable();
    if (sampleOnEnable) Sample(_normalizedTime);
}

void TweenPlayer::OnUpdate() {
    // Starts as the seconds left to play. Inside a lap it becomes a position in seconds along the
    // duration, and is turned back into leftover time before the next lap.
    float remaining =
        timeMode == TimeMode::Unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    while (true) {
        // Checked before every lap: a listener may have disabled or destroyed the player.
        if (!IsTrackedAlive() || !isActiveAndEnabled() || !(remaining > engine::Mathf::Epsilon)) return;
        float t = _normalizedTime;
        const float d = _duration;
        if (direction == PlayDirection::Forward) {
            if (t < 1.f) {
                _state = 0;
            } else if (wrapMode == WrapMode::Loop) {
                // Looping treats the far end as the start of the next lap. Clearing _state lets
                // every lap announce its arrival: duration 1 and a step of 3.5 from time 0 arrive
                // three times and finish at 0.5.
                t = 0.f;
                _state = 0;
            }
            // With duration 2, time 0.75 and a step of 1, this gives 1 + 1.5 = 2.5, which passes
            // the end. Landing exactly on the duration also counts as arriving.
            remaining = remaining + t * d;
            if (remaining < d) break;
            _normalizedTime = 1.f;
            Sample(1.f);
            if (_state != 1) {
                _state = 1;
                // Bit 1 disables on forward arrival and bit 2 on back arrival. This happens before
                // the event, so a listener can enable the player again; otherwise the check at the
                // top of the loop drops the leftover time.
                if ((static_cast<int32_t>(arrivedAction) & 1) != 0) SetEnabled(false);
                if (_onForwardArrived) _onForwardArrived->Invoke();
            }
            if (wrapMode == WrapMode::PingPong) {
                direction = PlayDirection::Back;
            } else if (wrapMode == WrapMode::Clamp) {
                return;
            }
            // In the example above 0.5 seconds remain. Under PingPong the next lap runs back from
            // 1 and ends at 2 - 0.5 = 1.5 seconds, a time of 0.75.
            remaining = remaining - _duration;
        } else {
            if (t > 0.f) {
                _state = 0;
            } else if (wrapMode == WrapMode::Loop) {
                t = 1.f;
                _state = 0;
            }
            // Counts down towards 0. With duration 2, time 0.25 and a step of 1, it gives 0.5 - 1
            // = -0.5: the start is passed by half a second, and the sign is flipped below for the
            // next lap.
            remaining = t * d - remaining;
            if (remaining > 0.f) break;
            _normalizedTime = 0.f;
            Sample(0.f);
            if (_state != -1) {
                _state = -1;
                if ((static_cast<int32_t>(arrivedAction) & 2) != 0) SetEnabled(false);
                if (_onBackArrived) _onBackArrived->Invoke();
            }
            if (wrapMode == WrapMode::PingPong) {
                direction = PlayDirection::Forward;
            } else if (wrapMode == WrapMode::Clamp) {
                return;
            }
            remaining = -remaining;
        }
    }
    // Reached only by a break, when the position lies short of the end being played towards.
    _normalizedTime = Clamp01(remaining / _duration);
    Sample(_normalizedTime);
}

}  // namespace EngineExtensions::Tween
