#pragma once
// One log message on its way to the log thread: the unformatted text, its
// captured arguments, colour, tag, level and call stack. Items are values: they
// are moved into and out of the queues and recycled by the item pool.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/logging/KorvoLogArg.h"
#include "framework/foundation/logging/StackTraceUtility.h"

namespace KorvoCommon {

// Error comes before Warning in this numbering.
enum class KorvoLogLevel : int32_t {
    Info = 0,
    Error = 1,
    Warning = 2,
};

// A colour as four floats in 0..1. An alpha of exactly -1 means "no colour".
// Built from any colour value with r, g, b and a members (the engine's Color).
struct KorvoLogColor {
    float r = -1.0f;
    float g = -1.0f;
    float b = -1.0f;
    float a = -1.0f;

    constexpr KorvoLogColor() = default;
    constexpr KorvoLogColor(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    template <class C>
    requires requires(const C& c) {
        static_cast<float>(c.r);
        static_cast<float>(c.g);
        static_cast<float>(c.b);
        static_cast<float>(c.a);
    } &&(!std::is_same_v<C, KorvoLogColor>)constexpr KorvoLogColor(const C& c)
        : r(static_cast<float>(c.r)),
          g(static_cast<float>(c.g)),
          b(static_cast<float>(c.b)),
          a(static_cast<float>(c.a)) {
    }

    bool HasColor() const { return a != -1.0f; }
    friend bool operator==(const KorvoLogColor&, const KorvoLogColor&) = default;
};

// Types that stand for a colour in the log front ends.
template <class C>
concept KorvoLogColorLike = std::is_convertible_v<const C&, KorvoLogColor>;

struct KorvoLogItem {
    std::string formatStr;
    // The captured arguments (one to three); empty when the message has none.
    std::vector<KorvoLogArg> argsArray;
    KorvoLogColor colorInfo;
    std::string LogTag;
    KorvoLogLevel LogLevel = KorvoLogLevel::Info;
    std::optional<KorvoCapturedStack> stackTrace;

    // A new item: no colour, no tag, level Info, no stack trace.
    template <class... Args>
    static KorvoLogItem Create_Cacheable(std::string formatStr, const Args&... args) {
        static_assert(sizeof...(Args) <= 3, "a log item carries at most three arguments");
        KorvoLogItem item;
        item.formatStr = std::move(formatStr);
        if constexpr (sizeof...(Args) > 0) item.argsArray = {KorvoLogArg::From(args)...};
        return item;
    }
};

}  // namespace KorvoCommon
