#pragma once
// Clamped counters kept in a map: each stores the larger of the new value and `min`, so
// a counter kept with AddInt never drops below `min` (adding -5 to a stored 3 with min 0
// stores 0); an absent key counts from 0. Works on any map with TryGetValue and Set
// (lang::Dictionary, SerializableDictionary).

#include <cmath>
#include <cstdint>

namespace KorvoCommon {

class DictionaryHelper {
public:
    DictionaryHelper() = delete;

    template <class Map, class K>
    static void SetInt(Map& dictionary, const K& key, std::int32_t value, std::int32_t min = 0) {
        dictionary.Set(key, value > min ? value : min);
    }
    // The sum wraps in 32 bits, as the counter's type does.
    template <class Map, class K>
    static void AddInt(Map& dictionary, const K& key, std::int32_t value, std::int32_t min = 0) {
        std::int32_t current = 0;
        dictionary.TryGetValue(key, current);
        const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(current) +
                                                   static_cast<std::uint32_t>(value));
        SetInt(dictionary, key, sum, min);
    }
    // The larger of the two floats; a NaN in either gives NaN.
    template <class Map, class K>
    static void SetFloat(Map& dictionary, const K& key, float value, float min = 0.0f) {
        float stored;
        if (std::isnan(value) || std::isnan(min)) {
            stored = NAN;
        } else {
            stored = value > min ? value : min;
        }
        dictionary.Set(key, stored);
    }
    template <class Map, class K>
    static void AddFloat(Map& dictionary, const K& key, float value, float min = 0.0f) {
        float current = 0.0f;
        dictionary.TryGetValue(key, current);
        SetFloat(dictionary, key, current + value, min);
    }
};

}  // namespace KorvoCommon
