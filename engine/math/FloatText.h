#pragma once
// Fixed-point text of floats as the engine's ToString("F<n>") writes them, for the
// ToString() of the math value types. Independent of the C++ locale.

#include <string>

namespace engine {

// The float rounded to 7 significant digits (the runtime's default precision for a
// 32-bit float), then to `decimals` fractional digits with halves away from zero;
// "-" only when the rounded value is not zero. NaN gives "NaN", infinities
// "Infinity" and "-Infinity". decimals is clamped to [0, 15].
std::string FormatFixed(float value, int decimals);

}  // namespace engine
