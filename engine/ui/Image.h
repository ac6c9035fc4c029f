#pragma once
// Image: a UI graphic that shows a sprite, optionally filled to a fraction.

#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod : int32_t {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };

    Image() = default;
    Image(const Image&) = default;

    Type type() const { return type_; }
    void SetType(Type value) { type_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod value) { fillMethod_ = value; }
    // Shown fraction for the Filled type, kept within [0, 1] (1 by default).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    int32_t fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int32_t value) { fillOrigin_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }

private:
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    bool fillClockwise_ = true;
    int32_t fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

}  // namespace engine
