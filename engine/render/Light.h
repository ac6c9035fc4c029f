/*
 * Keeps a light's settings as plain values behind getters and setters; nothing here checks a range
 * or reacts to a change.
 */
#pragma once
// Light: a light source's settings (state only).

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType : int32_t { Spot = 0, Directional = 1, Point = 2, Area = 3 };

class Light final : public Behaviour {
public:
    Light() = default;
    Light(const Light&) = default;

    LightType type() const { return type_; }
    void SetType(LightType value) { type_ = value; }
    const Color& color() const { return color_; }
    void SetColor(const Color& value) { color_ = value; }
    float intensity() const { return intensity_; }
    // Stored exactly as given, so zero and negative intensities are kept too.
    void SetIntensity(float value) { intensity_ = value; }
    float range() const { return range_; }
    void SetRange(float value) { range_ = value; }
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float value) { spotAngle_ = value; }

private:
    // A light left unconfigured is a white Point light; the spot angle is held whatever the type.
    LightType type_ = LightType::Point;
    Color color_ = Color::white;
    float intensity_ = 1.f;
    float range_ = 10.f;
    float spotAngle_ = 30.f;
};

}  // namespace engine
