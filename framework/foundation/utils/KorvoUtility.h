#pragma once
// Tolerance comparisons, the mip-map level count of a texture width, the editor's
// drop-down list of an enumeration and an insert-or-replace for maps.

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "framework/foundation/utils/EnumRegistry.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace KorvoCommon {

class KorvoUtility {
public:
    KorvoUtility() = delete;

    // Red, green and blue each differ by less than `delta`; alpha is not compared.
    static bool CompareColor(const engine::Color& c1, const engine::Color& c2, float delta) {
        return std::fabs(c1.r - c2.r) < delta && std::fabs(c1.g - c2.g) < delta &&
               std::fabs(c1.b - c2.b) < delta;
    }
    static bool CompareFloat(float f1, float f2, float delta) { return std::fabs(f1 - f2) < delta; }
    // log2(width) + 1 limited to 0 .. 13 and cut to an integer (1 gives 1, 1024 gives 11,
    // 4096 and wider 13, 0 and NaN give 0).
    static std::int32_t CalculateTextureMipMapCount(float width) {
        const float levels = std::log2(width) + 1.0f;
        if (!(levels > 0.0f)) return 0;
        return levels >= 13.0f ? 13 : static_cast<std::int32_t>(levels);
    }
    static std::int32_t CalculateTextureMipMapCount(std::int32_t width) {
        return CalculateTextureMipMapCount(static_cast<float>(width));
    }

    // The (label, value) pairs offered for enumeration T, each labelled "[{0}]{1}" with
    // the value's number and its display label (or its name), in registration order;
    // built once per type and cached (ResetEnumDropDownCache forgets the cache). A type
    // that is not an enumeration, or an enumeration without a registration, throws
    // lang::ArgumentException "GetEnumDropdownValues：传入了不支持的类型：{0}".
    template <class T>
    static const std::vector<std::pair<std::string, T>>& GetDefaultEnumDropDown() {
        static std::vector<std::pair<std::string, T>> cache;
        static std::uint64_t builtFor = 0;  // the cache generation the list belongs to
        if (builtFor != CacheGeneration() || cache.empty()) {
            if constexpr (!std::is_enum_v<T>) {
                throw lang::ArgumentException(lang::Format("GetEnumDropdownValues：传入了不支持的类型：{0}",
                                                           EnumRegistry::TypeName<T>()));
            } else {
                const auto* values = EnumRegistry::ValuesOf<T>();
                if (!values || values->empty()) {
                    throw lang::ArgumentException(lang::Format(
                        "GetEnumDropdownValues：传入了不支持的类型：{0}", EnumRegistry::TypeName<T>()));
                }
                std::vector<std::pair<std::string, T>> list;
                for (const auto& v : *values) {
                    const auto* label = v.template Annotation<DisplayLabel>();
                    list.emplace_back(lang::Format("[{0}]{1}", v.number, label ? label->text : v.name),
                                      v.value);
                }
                cache = std::move(list);
                builtFor = CacheGeneration();
            }
        }
        return cache;
    }
    static void ResetEnumDropDownCache() { ++Generation(); }

    // Replaces the value of `key`, or adds the entry when absent.
    template <class Map, class K, class V>
    static void SafeSet(Map& dict, const K& key, V value) {
        dict.Set(key, std::move(value));
    }

private:
    static std::uint64_t& Generation() {
        static std::uint64_t generation = 1;
        return generation;
    }
    static std::uint64_t CacheGeneration() { return Generation(); }
};

}  // namespace KorvoCommon
