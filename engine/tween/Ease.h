#pragma once
// Easing curves of the tween library: the usual in/out families over a progress
// t in [0, 1] (0 gives 0 and 1 gives 1; Back and Elastic overshoot between).
// CustomAnimationCurve means the motion's own curve (see MotionSettings).

#include <cstdint>
#include <string_view>

namespace engine {

enum class Ease : int32_t {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    CustomAnimationCurve,
};

class EaseUtility {
public:
    EaseUtility() = delete;
    // The eased progress. CustomAnimationCurve (which needs the motion's curve)
    // and values outside the enumeration give t unchanged.
    static float Evaluate(float t, Ease ease);
    // The enumerator's name ("OutBack"); "Ease(<n>)" for other values.
    static std::string_view Name(Ease ease);
};

}  // namespace engine
