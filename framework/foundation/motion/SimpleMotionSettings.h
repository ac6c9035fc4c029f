#pragma once
// SimpleMotionSettings<T>: the settings record of one motion of the tween
// library for a value of T, with no options of its own. A value: copies compare
// equal and hash alike; the text form names this record.

#include <cstddef>
#include <string>

#include "engine/tween/MotionSettings.h"

namespace KorvoCommon {

template <class T>
struct SimpleMotionSettings : engine::MotionSettings<T, engine::NoOptions> {
    using Base = engine::MotionSettings<T, engine::NoOptions>;

    SimpleMotionSettings() = default;
    explicit SimpleMotionSettings(const Base& settings) : Base(settings) {}

    // Every member equal.
    bool operator==(const SimpleMotionSettings& other) const {
        return static_cast<const Base&>(*this) == static_cast<const Base&>(other);
    }
    std::size_t GetHashCode() const { return Base::GetHashCode() * 31 + 0x53; }
    // A field-by-field copy.
    SimpleMotionSettings Copy() const { return *this; }

    // "SimpleMotionSettings { StartValue = ..., ... }".
    std::string ToString() const {
        std::string text = "SimpleMotionSettings { ";
        if (Base::PrintMembers(text)) text += ' ';
        text += '}';
        return text;
    }
};

}  // namespace KorvoCommon

template <class T>
struct std::hash<KorvoCommon::SimpleMotionSettings<T>> {
    std::size_t operator()(const KorvoCommon::SimpleMotionSettings<T>& s) const { return s.GetHashCode(); }
};
