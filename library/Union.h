#pragma once
// One object per value: BoolUnion, IntUnion, FloatUnion and StringUnion, reached
// through IUnion and reusable through the release hook. Each kind answers its own
// typed view with its value and every other view with the interface default (the
// integer view of a FloatUnion is 0, never a conversion).

#include <cstdint>
#include <string>
#include <utility>

#include "lang/Format.h"
#include "library/IOnRelease.h"
#include "library/ValueUnion.h"

namespace Korvo {

template <class T>
class Union : public IUnion, public IOnRelease {
public:
    // The value's text: True/False, the ordinary decimal form of a number, a text as itself.
    std::string ToString() const { return lang::ToText(value); }
    // Resets the value to the default of T; the kind stays.
    void OnRelease() override { value = T{}; }

    T value{};

protected:
    Union() = default;
    explicit Union(T v) : value(std::move(v)) {}
};

class BoolUnion final : public Union<bool> {
public:
    explicit BoolUnion(bool value = false) : Union(value) {}
    TypeCode ValueType() const override { return TypeCode::Boolean; }
    bool BoolValue() const override { return value; }
    void SetBoolValue(bool v) override { value = v; }
};

class IntUnion final : public Union<int32_t> {
public:
    explicit IntUnion(int32_t value = 0) : Union(value) {}
    TypeCode ValueType() const override { return TypeCode::Int32; }
    int32_t IntValue() const override { return value; }
    void SetIntValue(int32_t v) override { value = v; }
};

class FloatUnion final : public Union<float> {
public:
    explicit FloatUnion(float value = 0.0f) : Union(value) {}
    TypeCode ValueType() const override { return TypeCode::Single; }
    float FloatValue() const override { return value; }
    void SetFloatValue(float v) override { value = v; }
};

class StringUnion final : public Union<std::string> {
public:
    explicit StringUnion(std::string value = {}) : Union(std::move(value)) {}
    TypeCode ValueType() const override { return TypeCode::String; }
    std::string StringValue() const override { return value; }
    void SetStringValue(std::string v) override { value = std::move(v); }
};

}  // namespace Korvo
