/*
 * Formats a float by taking seven significant digits from snprintf and then rounding and placing
 * them as text, so the second rounding sees decimal digits and not a binary fraction.
 */
#include "engine/math/FloatText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string FormatFixed(float value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;

    // Seven significant digits and a decimal exponent: value = d.dddddd × 10^exp.
    char sci[32];
    std::snprintf(sci, sizeof sci, "%.6e", static_cast<double>(std::fabs(value)));
    std::string digits;
    digits.push_back(sci[0]);
    digits.append(sci + 2, 6);
    // The exponent's sign is at index 9, after the first digit, separator, six digits and e.
    int exp = std::atoi(sci + 9);
    if (value == 0.0F) exp = 0;

    // Position (in `digits`) of the first digit that is dropped.
    int keep = exp + 1 + decimals;
    std::string kept;  // the digits that stay, as an integer scaled by 10^decimals
    // Here even the first digit lies too far right to round up: 0.004 with one decimal has keep =
    // -1.
    if (keep < 0) {
        kept = "0";
    } else {
        bool roundUp = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
        kept = digits.substr(0, std::min<size_t>(keep, digits.size()));
        while (static_cast<int>(kept.size()) < keep)
            kept.push_back('0');
        if (kept.empty()) kept = "0";
        if (roundUp) {
            int i = static_cast<int>(kept.size()) - 1;
            while (i >= 0 && kept[i] == '9')
                kept[i--] = '0';
            // i is below zero when all digits were 9: 9.99 with one decimal turns 99 into 00, then
            // 100, giving 10.0.
            if (i >= 0)
                ++kept[i];
            else
                kept.insert(kept.begin(), '1');
        }
    }
    // Leaves a digit before the point: 0.05 with two decimals pads 5 to 005.
    while (static_cast<int>(kept.size()) < decimals + 1)
        kept.insert(kept.begin(), '0');
    bool zero = kept.find_first_not_of('0') == std::string::npos;

    std::string out;
    if (value < 0 && !zero) out.push_back('-');
    out.append(kept, 0, kept.size() - decimals);
    if (decimals > 0) {
        out.push_back('.');
        out.append(kept, kept.size() - decimals, decimals);
    }
    return out;
}

}  // namespace engine
