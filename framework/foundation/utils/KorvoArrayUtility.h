#pragma once
// Bounds test, growth and filling of rectangular two-dimensional arrays indexed
// [first, second]; a position is an integer pair (x for the first index, y for the
// second). "No array" is an empty std::optional.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "framework/foundation/logging/AS.h"
#include "lang/Exceptions.h"
#include "library/Array2D.h"

namespace KorvoCommon {

class KorvoArrayUtility {
public:
    KorvoArrayUtility() = delete;

    template <class T>
    using Array = Korvo::Array2D<T>;

    // False for no array or an empty one; otherwise whether pos lies inside both dimensions.
    template <class T>
    static bool TestInBound(const std::optional<Array<T>>& twoDArray, engine::Vector2Int pos) {
        return twoDArray && TestInBound(*twoDArray, pos);
    }
    template <class T>
    static bool TestInBound(const Array<T>& twoDArray, engine::Vector2Int pos) {
        if (twoDArray.Length() == 0) return false;
        return pos.x >= 0 && pos.x < twoDArray.GetLength(0) && pos.y >= 0 && pos.y < twoDArray.GetLength(1);
    }

    // Makes sure `accessPos` (not negative) lies inside the caller's array: no array yet
    // gives (x + 1) by (y + 1) cells of `clearValue`; a position outside grows the array to
    // max(length, x + 1) by max(length, y + 1), old cells kept in place and new ones set to
    // `clearValue`. True when the array was created or replaced. A negative position, or one
    // of INT_MAX (no length reaches past it), throws lang::ArgumentOutOfRangeException
    // ("accessPos") and leaves the array alone.
    template <class T>
    static bool AutoResizeArray(std::optional<Array<T>>& twoDArray, engine::Vector2Int accessPos,
                                const T& clearValue) {
        if (accessPos.x < 0 || accessPos.y < 0) throw lang::ArgumentOutOfRangeException("accessPos");
        constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
        if (accessPos.x == kLast || accessPos.y == kLast)
            throw lang::ArgumentOutOfRangeException("accessPos", "The position lies past the longest array.");
        if (!twoDArray) {
            twoDArray = Filled(accessPos.x + 1, accessPos.y + 1, clearValue);
            return true;
        }
        if (TestInBound(*twoDArray, accessPos)) return false;
        const Array<T>& old = *twoDArray;
        const std::int32_t first = std::max(old.GetLength(0), accessPos.x + 1);
        const std::int32_t second = std::max(old.GetLength(1), accessPos.y + 1);
        AS::IsTrue(first != old.GetLength(0) || second != old.GetLength(1), "未执行实际的数组Resize");
        Array<T> grown = Filled(first, second, clearValue);
        for (std::int32_t i = 0; i < old.GetLength(0); ++i) {
            for (std::int32_t j = 0; j < old.GetLength(1); ++j)
                grown(i, j) = old(i, j);
        }
        twoDArray = std::move(grown);
        return true;
    }

    // Gives the caller a new array of `columnCount` by rows cells, rows = the source length
    // divided by `columnCount` rounded up (at least 1), and calls `inBoundAction` or, past
    // the source, `outBoundAction` for each row r and column c with the new array and
    // (c, r, r * columnCount + c). Copies nothing itself. No or an empty source changes
    // nothing; `columnCount` below 1 throws lang::ArgumentOutOfRangeException.
    template <class T>
    static void PackArray1DToArray2D(
        std::span<const T> sourceArray, std::optional<Array<T>>& twoDArray, std::int32_t columnCount,
        const std::function<void(Array<T>&, engine::Vector3Int)>& inBoundAction,
        const std::function<void(Array<T>&, engine::Vector3Int)>& outBoundAction) {
        if (sourceArray.empty()) return;
        if (columnCount < 1) throw lang::ArgumentOutOfRangeException("columnCount");
        const auto length = static_cast<std::int64_t>(sourceArray.size());
        const auto rows =
            static_cast<std::int32_t>(std::max<std::int64_t>(1, (length + columnCount - 1) / columnCount));
        twoDArray = Array<T>(columnCount, rows);
        for (std::int32_t r = 0; r < rows; ++r) {
            for (std::int32_t c = 0; c < columnCount; ++c) {
                const std::int64_t index = static_cast<std::int64_t>(r) * columnCount + c;
                const engine::Vector3Int triple{c, r, static_cast<std::int32_t>(index)};
                const auto& action = index < length ? inBoundAction : outBoundAction;
                if (action) action(*twoDArray, triple);
            }
        }
    }

private:
    template <class T>
    static Array<T> Filled(std::int32_t first, std::int32_t second, const T& value) {
        Array<T> a(first, second);
        for (std::int32_t i = 0; i < first; ++i) {
            for (std::int32_t j = 0; j < second; ++j)
                a(i, j) = value;
        }
        return a;
    }
};

}  // namespace KorvoCommon
