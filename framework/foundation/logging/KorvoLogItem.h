#pragma once
// One log message on its way to the log thread: the unformatted text, its
// captured arguments, colour, tag, level and call stack. Items are values: they
// are moved into and out of the queues and recycled by the item pool.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "framework/foundation/logging/KorvoLogArg.h"
#include "framework/foundation/logging/StackTraceUtility.h"

namespace KorvoCommon {

// Error comes before Warning in this numbering.
enum class KorvoLogLevel : int32_t {
    Info = 0,
    Error = 1,
    Warning = 2,
};

// Whether a colour is "no colour": an alpha of exactly -1.
inline bool KorvoLogHasColor(const engine::Color& color) {
    return color.a != -1.0f;
}

// Types that stand for a colour in the log front ends (as in the engine, anything
// that converts to a Color, a Vector4 included).
template <class C>
concept KorvoLogColorLike = std::is_convertible_v<const C&, engine::Color>;

struct KorvoLogItem {
    std::string formatStr;
    // The captured arguments (one to three); empty when the message has none.
    std::vector<KorvoLogArg> argsArray;
    // The colour; an alpha of exactly -1 means no colour.
    engine::Color colorInfo{-1.0f, -1.0f, -1.0f, -1.0f};
    std::string LogTag;
    KorvoLogLevel LogLevel = KorvoLogLevel::Info;
    // The caller's stack; empty (false) when none was captured. Its frame storage
    // stays with the item when the item is recycled.
    KorvoCapturedStack stackTrace;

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
