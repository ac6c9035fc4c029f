#pragma once
// AtkPopText: one floating damage number or short tip on the battle's canvas.
// The game view takes it from its kind's capped cache, places it and plays it;
// after RecycleTime seconds it hands itself back to the game view.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/MotionHandle.h"

namespace engine {
class Text;
}

// The kinds of pop-up text.
enum class E_PopupTextType : int32_t {
    None = 0,
    PlayerNormalAtk = 1,
    PlayerCriAtk = 2,
    EnemyNormalAtk = 3,
    EnemyCriAtk = 4,
    Recover = 5,
    CommonTips = 6,
    Cold = 7,
    Fire = 8,
    Poison = 9,
};

class AtkPopText : public engine::MonoBehaviour {
public:
    AtkPopText() = default;
    AtkPopText(const AtkPopText& other);

    E_PopupTextType type = E_PopupTextType::None;
    engine::Ref<engine::Text> AtkText;
    engine::Ref<engine::Animation> AnimationComp;
    float RecycleTime = 2.0F;
    std::vector<std::string> ClipNames;
    float XRandomRange = 0.01F;
    float YRandomRange = 0.01F;

    // Places the text at `position` (on the container's plane, in its units) raised by height × 100,
    // jittered by up to the random ranges × 100.
    void SetPosition(const engine::Vector3& position, float height);
    // Shows `text`, plays one of the clips (none when there are none) and starts
    // the recycle timer; a timer still running from an earlier play starts over (or,
    // made for another RecycleTime, is cancelled and made anew).
    void DoPlay(const std::string& text);
    bool Recycling() const { return recycle_.IsActive(); }
    // Starts a live text over as deactivating and reactivating its object would, without
    // doing so, when its object holds nothing else that would see the difference (no
    // child; no component but its transform, this, its label and its animation, the
    // animation on): the animation stops, and plays again when it plays by itself; the
    // label stays on the root canvas above it. False, with nothing done, for any other
    // object.
    bool RestartInPlace();

protected:
    void OnDestroy() override { recycle_.Cancel(); }

private:
    // Hands the text back to the game view (the end of its recycle timer).
    void Recycle();

    engine::MotionHandle recycle_;
    float recycleFor_ = 0.0F;  // the time recycle_ was made for
};
