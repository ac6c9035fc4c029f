#pragma once
// TweenPositionAlongPath: animates a mover's distance along its path, in world
// units, or as a fraction of the path's length in normalised mode (0 without a
// path). Writing goes through the mover's distance, which moves it.

#include "extensions/MoveAlongPath.h"
#include "extensions/tween/TweenFromTo.h"

namespace EngineExtensions::Tween {

class TweenPositionAlongPath final : public TweenFloat<MoveAlongPath> {
public:
    bool normalizedMode = false;

    float GetCurrentState(MoveAlongPath* t) const override {
        if (t == nullptr) return 0.f;
        if (!normalizedMode) return t->distance();
        Path<>* p = t->path();
        if (p == nullptr) return 0.f;
        const float length = p->length();
        return length > 0.f ? t->distance() / length : 0.f;
    }
    void SetCurrentState(MoveAlongPath* t, const float& v) override {
        if (t == nullptr) return;
        if (!normalizedMode) {
            t->SetDistance(v);
            return;
        }
        Path<>* p = t->path();
        t->SetDistance(p ? v * p->length() : 0.f);
    }
    using TweenFloat::SetCurrentState;
    KORVO_TWEEN_ANIMATION_CLONE(TweenPositionAlongPath)
};

}  // namespace EngineExtensions::Tween
