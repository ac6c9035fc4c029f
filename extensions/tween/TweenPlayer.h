#pragma once
// TweenPlayer: plays a data-driven animation, an ordered list of tween
// animations all driven by one normalised time in [0, 1]. It plays exactly
// while the component is enabled on an active object; reaching an end can
// disable it (arrivedAction), wrap (Loop) or turn back (PingPong), and raises
// onForwardArrived / onBackArrived once per arrival. A frame longer than the
// duration passes several ends in one update, each raising its event, and the
// leftover time carries into the next lap.
//
// The component is disabled before an arrival event is raised, so a listener
// may restart the player (ForwardRestart) from inside the event.
//
// A copy made by Instantiate copies the settings, the time and (deep) the
// animations; listeners of the arrival events are not copied.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "extensions/ScriptableComponent.h"
#include "extensions/tween/TweenAnimation.h"
#include "lang/Delegate.h"

namespace EngineExtensions::Tween {

enum class WrapMode : int32_t { Clamp = 0, Loop = 1, PingPong = 2 };

// Bit 0: disable on reaching the end; bit 1: disable on reaching the beginning.
enum class ArrivedAction : int32_t {
    KeepPlaying = 0,
    StopOnForwardArrived = 1,
    StopOnBackArrived = 2,
    AlwaysStopOnArrived = 3,
};

enum class PlayDirection : int32_t { Forward = 0, Back = 1 };

class TweenPlayer : public ConfigurableUpdateComponent {
public:
    using AnimationList = std::vector<std::shared_ptr<TweenAnimation>>;

    // Add and remove access to one of the arrival events (created on the first add).
    class ArrivedEvent {
    public:
        void Add(const lang::Action<>& listener);
        // Nothing happens when the event was never created.
        void Remove(const lang::Action<>& listener);
        ArrivedEvent& operator+=(const lang::Action<>& listener) {
            Add(listener);
            return *this;
        }
        ArrivedEvent& operator-=(const lang::Action<>& listener) {
            Remove(listener);
            return *this;
        }

    private:
        friend class TweenPlayer;
        explicit ArrivedEvent(std::unique_ptr<lang::Event<>>& slot) : slot_(slot) {}
        std::unique_ptr<lang::Event<>>& slot_;
    };

    static constexpr float _minDuration = 0.0001f;

    // Which frame time drives the player.
    TimeMode timeMode = TimeMode::Unscaled;
    WrapMode wrapMode = WrapMode::Clamp;
    ArrivedAction arrivedAction = ArrivedAction::AlwaysStopOnArrived;
    // Sample the current time when the player is enabled.
    bool sampleOnEnable = true;
    PlayDirection direction = PlayDirection::Forward;

    TweenPlayer() = default;
    TweenPlayer(const TweenPlayer& other);

    // Seconds for the normalised time to run from 0 to 1; setting keeps at least 0.0001.
    float duration() const { return _duration; }
    void SetDuration(float value);
    // The current position in [0, 1]. Setting clamps, stores and samples at once
    // (whether or not the player is enabled).
    float normalizedTime() const { return _normalizedTime; }
    void SetNormalizedTime(float value);
    // Number of animations (0 without a list).
    int32_t animationCount() const;

    ArrivedEvent onForwardArrived() { return ArrivedEvent(_onForwardArrived); }
    ArrivedEvent onBackArrived() { return ArrivedEvent(_onBackArrived); }

    // Samples every enabled animation in list order at `normalizedTime` (the list
    // and its count are read again at every step); does not store the time.
    void Sample(float normalizedTime);

    void ReverseDirection();
    void SetForwardDirection() { direction = PlayDirection::Forward; }
    void SetBackDirection() { direction = PlayDirection::Back; }
    void SetForwardDirectionAndEnable() { SetDirectionAndEnable(PlayDirection::Forward); }
    void SetBackDirectionAndEnable() { SetDirectionAndEnable(PlayDirection::Back); }
    void SetDirectionAndEnable(PlayDirection newDirection);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    // Time 0 and Sample(0); direction and enabled flag unchanged.
    void ResetToBegin();
    // Forward from time 0 (sampled), then enabled.
    void ForwardRestart();
    // Back from time 1 (sampled), then enabled.
    void BackRestart();

    // Creates a T, appends it (making the list when there is none) and returns it.
    template <class T>
    T* AddAnimation();
    // Appends an animation made elsewhere; null throws lang::ArgumentNullException.
    TweenAnimation* AddAnimation(std::shared_ptr<TweenAnimation> animation);
    // Throws lang::ArgumentOutOfRangeException for a bad index and
    // lang::NullReferenceException without a list.
    TweenAnimation* GetAnimation(int32_t index) const;
    // The first animation that is a T, or null.
    template <class T>
    T* GetAnimation() const;
    // Same errors as GetAnimation(int32_t).
    void RemoveAnimation(int32_t index);
    // True when that instance was in the list.
    bool RemoveAnimation(const TweenAnimation* animation);
    // Removes the first animation that is a T; true when there was one.
    template <class T>
    bool RemoveAnimation();
    void ClearAnimation();
    // Makes the player use (and share) `animations`.
    void SetAnimations(std::shared_ptr<AnimationList> animations) { _animations = std::move(animations); }
    const std::shared_ptr<AnimationList>& animations() const { return _animations; }

    // Broadcasts to the animations implementing the interface named (no sampling).
    void SwapFromWithTo();
    void LetFromEqualCurrent();
    void LetToEqualCurrent();
    void LetCurrentEqualFrom();
    void LetCurrentEqualTo();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    template <class I, class F>
    void Broadcast(F&& f);
    AnimationList& EnsureList();

    float _duration = 1.f;
    std::unique_ptr<lang::Event<>> _onForwardArrived;
    std::unique_ptr<lang::Event<>> _onBackArrived;
    std::shared_ptr<AnimationList> _animations;
    float _normalizedTime = 0.f;
    // 1: arrived at the end, -1: at the beginning, 0: neither since the last move away.
    int32_t _state = 0;
};

template <class T>
T* TweenPlayer::AddAnimation() {
    static_assert(std::is_base_of_v<TweenAnimation, T>, "a tween player holds tween animations");
    auto animation = std::make_shared<T>();
    T* raw = animation.get();
    EnsureList().push_back(std::move(animation));
    return raw;
}

template <class T>
T* TweenPlayer::GetAnimation() const {
    if (!_animations) return nullptr;
    for (const auto& a : *_animations) {
        if (auto* t = dynamic_cast<T*>(a.get())) return t;
    }
    return nullptr;
}

template <class T>
bool TweenPlayer::RemoveAnimation() {
    if (!_animations) return false;
    for (auto it = _animations->begin(); it != _animations->end(); ++it) {
        if (dynamic_cast<T*>(it->get()) != nullptr) {
            _animations->erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace EngineExtensions::Tween
