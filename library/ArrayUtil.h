#pragma once
// Index-guarded access, ordered searches, prefix sums, weighted random picks,
// shuffles, key sorts and small list edits over arrays and lists.
//
// Shapes: every operation takes the collection first. "Array" and "read-only list"
// forms accept anything indexed with a count (std::vector, std::array, std::span,
// built-in arrays, RawList and its kin); list edits need a list that grows and
// shrinks at the end (std::vector or RawList); two-index guards take a
// two-dimensional array (Array2D, or any type with GetLength(dim) and (row, column)).
//
// Guards never fail on a bad index: they answer false, return the default or do
// nothing. Weighted picks answer -1 when nothing can be drawn. Main thread only:
// the picks from raw weights share two scratch lists.

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"
#include "library/ListAccess.h"
#include "library/RandomSource.h"

namespace Korvo {

namespace detail {

template <class G>
concept Grid2D = requires(const G& g) {
    { g.GetLength(0) } -> std::convertible_to<int32_t>;
    g(0, 0);
};

template <class G>
using GridElementOf = std::remove_cvref_t<decltype(std::declval<const G&>()(0, 0))>;

// A comparer object for an ordered search: CompareTo(element) > 0 means the element
// lies before the searched position. The element type itself is never taken as a comparer.
template <class C, class Item>
concept ComparerFor = !std::same_as<std::remove_cvref_t<C>, Item> && requires(const C& c, const Item& item) {
    { c.CompareTo(item) } -> std::convertible_to<int>;
};

// Ordering of a comparable element against a value: CompareTo when the type has
// one; for floating point the total order in which NaN precedes every number; else <.
template <class E, class V>
bool CompareLess(const E& element, const V& value) {
    if constexpr (requires {
                      { element.CompareTo(value) } -> std::convertible_to<int>;
                  }) {
        return element.CompareTo(value) < 0;
    } else if constexpr (std::is_floating_point_v<E> && std::is_floating_point_v<V>) {
        if (std::isnan(element)) return !std::isnan(value);
        return element < value;
    } else {
        return element < value;
    }
}

// The bisection's own comparison: 32-bit integers compare by the wrapping difference,
// floats by "not (element - value >= 0)", other types as CompareLess.
template <class E, class V>
bool BisectLess(const E& element, const V& value) {
    if constexpr (std::is_same_v<E, int32_t> && std::is_same_v<V, int32_t>) {
        const uint32_t diff = static_cast<uint32_t>(element) - static_cast<uint32_t>(value);
        return static_cast<int32_t>(diff) < 0;
    } else if constexpr (std::is_same_v<E, float> && std::is_same_v<V, float>) {
        return !(element - value >= 0.0f);
    } else {
        return CompareLess(element, value);
    }
}

inline int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The shared scratch lists of the picks from raw weights (initial room for 128).
inline std::vector<int32_t>& SumListInt() {
    static std::vector<int32_t> list = [] {
        std::vector<int32_t> v;
        v.reserve(128);
        return v;
    }();
    return list;
}
inline std::vector<float>& SumListFloat() {
    static std::vector<float> list = [] {
        std::vector<float> v;
        v.reserve(128);
        return v;
    }();
    return list;
}

template <class T>
std::size_t HashOf(const T& value) {
    if constexpr (requires {
                      { value.GetHashCode() } -> std::convertible_to<std::size_t>;
                  })
        return static_cast<std::size_t>(value.GetHashCode());
    else if constexpr (requires {
                           { value.Hash() } -> std::convertible_to<std::size_t>;
                       })
        return static_cast<std::size_t>(value.Hash());
    else
        return std::hash<T>()(value);
}

template <class L>
concept ListNotSpan = IndexedList<L> && !IsSpan<std::remove_cvref_t<L>>::value;

}  // namespace detail

class ArrayUtil {
public:
    ArrayUtil() = delete;

    // ---- Index guards ------------------------------------------------------

    // True when 0 <= index < count; a negative index answers false first.
    template <detail::IndexedList C>
    static bool HasIndex(const C& array, int32_t index) {
        return index >= 0 && index < detail::CountOf(array);
    }
    // True when both indexes lie inside their dimensions (row, column).
    template <detail::Grid2D G>
    static bool HasIndex(const G& array, int32_t firstIndex, int32_t secondIndex) {
        return firstIndex >= 0 && secondIndex >= 0 && firstIndex < array.GetLength(0) &&
               secondIndex < array.GetLength(1);
    }

    // The element in outT and true when the index is valid; else the default and false.
    template <detail::IndexedList C>
    static bool TryGetItem(const C& array, int32_t index, detail::ElementOf<C>& outT) {
        if (HasIndex(array, index)) {
            outT = detail::At(array, index);
            return true;
        }
        outT = detail::ElementOf<C>{};
        return false;
    }
    template <detail::Grid2D G>
    static bool TryGetItem(const G& array, int32_t firstIndex, int32_t secondIndex,
                           detail::GridElementOf<G>& outT) {
        if (HasIndex(array, firstIndex, secondIndex)) {
            outT = array(firstIndex, secondIndex);
            return true;
        }
        outT = detail::GridElementOf<G>{};
        return false;
    }

    // The element when the index is valid, else the element type's default.
    template <detail::IndexedList C>
    static detail::ElementOf<C> GetItemOrDefault(const C& array, int32_t index) {
        if (HasIndex(array, index)) return detail::At(array, index);
        return detail::ElementOf<C>{};
    }
    template <detail::Grid2D G>
    static detail::GridElementOf<G> GetItemOrDefault(const G& array, int32_t firstIndex,
                                                     int32_t secondIndex) {
        if (HasIndex(array, firstIndex, secondIndex)) return array(firstIndex, secondIndex);
        return detail::GridElementOf<G>{};
    }

    // Stores value and answers true when the index is valid; else changes nothing.
    template <detail::IndexedList C, class V>
    static bool TrySetItem(C& list, int32_t index, V&& value) {
        if (!HasIndex(list, index)) return false;
        detail::At(list, index) = std::forward<V>(value);
        return true;
    }

    // ---- Ordered searches ("first element not less than the value") ----------
    // Each answers an index in 0 ... count; count means none.

    // Bisection. 32-bit integers compare by the wrapping difference element - value,
    // floats count as smaller unless element - value >= 0, other types by CompareTo
    // (or <). Equal elements resolve to the first of them; an empty list gives 0.
    template <detail::IndexedList L, class V>
    requires(!detail::ComparerFor<V, detail::ElementOf<L>>) static int32_t
        BinarySearch(const L& array, const V& value) {
        return Bisect(array, [&](const auto& e) { return detail::BisectLess(e, value); });
    }
    // Bisection with a comparer: an element counts as smaller when comparer.CompareTo(element) > 0.
    template <detail::IndexedList L, detail::ComparerFor<detail::ElementOf<L>> C>
    static int32_t BinarySearch(const L& array, const C& comparer) {
        return Bisect(array, [&](const auto& e) { return comparer.CompareTo(e) > 0; });
    }

    // Linear scan from index 0: the first element that is not smaller (CompareTo, or <).
    template <detail::IndexedList L, class V>
    requires(!detail::ComparerFor<V, detail::ElementOf<L>>) static int32_t
        IndexOfSearch(const L& array, const V& value) {
        return Scan(array, [&](const auto& e) { return detail::CompareLess(e, value); });
    }
    template <detail::IndexedList L, detail::ComparerFor<detail::ElementOf<L>> C>
    static int32_t IndexOfSearch(const L& array, const C& comparer) {
        return Scan(array, [&](const auto& e) { return comparer.CompareTo(e) > 0; });
    }

    // The scan for 8 elements or fewer, the bisection (same comparison) for 9 or more.
    template <detail::IndexedList L, class V>
    requires(!detail::ComparerFor<V, detail::ElementOf<L>>) static int32_t
        SmartSearch(const L& array, const V& value) {
        auto less = [&](const auto& e) { return detail::CompareLess(e, value); };
        return detail::CountOf(array) <= 8 ? Scan(array, less) : Bisect(array, less);
    }
    template <detail::IndexedList L, detail::ComparerFor<detail::ElementOf<L>> C>
    static int32_t SmartSearch(const L& array, const C& comparer) {
        auto less = [&](const auto& e) { return comparer.CompareTo(e) > 0; };
        return detail::CountOf(array) <= 8 ? Scan(array, less) : Bisect(array, less);
    }

    // ---- Prefix sums (entry i = element 0 + ... + element i) ---------------

    // A new array of the integer prefix sums (32-bit, wrapping).
    template <detail::IndexedList L>
    static std::vector<int32_t> GetSumArray(const L& array) {
        std::vector<int32_t> sums;
        GetSumList(array, sums);
        return sums;
    }
    // A new array of the float prefix sums.
    template <detail::IndexedList L>
    static std::vector<float> GetFloatSumArray(const L& array) {
        std::vector<float> sums;
        GetFloatSumList(array, sums);
        return sums;
    }

    // Writes the prefix sums into inList (cleared first, capacity raised to the input
    // count when smaller) and returns it.
    template <detail::IndexedList L>
    static std::vector<int32_t>& GetSumList(const L& weightArray, std::vector<int32_t>& inList) {
        const int32_t count = detail::CountOf(weightArray);
        inList.clear();
        if (inList.capacity() < static_cast<std::size_t>(count))
            inList.reserve(static_cast<std::size_t>(count));
        int32_t sum = 0;
        for (int32_t i = 0; i < count; ++i) {
            sum = detail::WrappingAdd(sum, static_cast<int32_t>(detail::At(weightArray, i)));
            inList.push_back(sum);
        }
        return inList;
    }
    // The prefix sums in a new list whose capacity is the input count.
    template <detail::IndexedList L>
    static std::vector<int32_t> GetSumList(const L& weightArray) {
        return GetSumArray(weightArray);
    }
    template <detail::IndexedList L>
    static std::vector<float>& GetFloatSumList(const L& weightArray, std::vector<float>& inList) {
        const int32_t count = detail::CountOf(weightArray);
        inList.clear();
        if (inList.capacity() < static_cast<std::size_t>(count))
            inList.reserve(static_cast<std::size_t>(count));
        float sum = 0.0f;
        for (int32_t i = 0; i < count; ++i) {
            sum = sum + static_cast<float>(detail::At(weightArray, i));
            inList.push_back(sum);
        }
        return inList;
    }
    template <detail::IndexedList L>
    static std::vector<float> GetFloatSumList(const L& weightArray) {
        return GetFloatSumArray(weightArray);
    }

    // In place: list[i] = list[i - 1] + list[i] for i = 1 ... count - 1.
    template <detail::IndexedList L>
    static void ToSumArray(L& list) {
        const int32_t count = detail::CountOf(list);
        for (int32_t i = 1; i < count; ++i)
            detail::At(list, i) = detail::WrappingAdd(detail::At(list, i - 1), detail::At(list, i));
    }
    template <detail::IndexedList L>
    static void ToFloatSumArray(L& list) {
        const int32_t count = detail::CountOf(list);
        for (int32_t i = 1; i < count; ++i)
            detail::At(list, i) = detail::At(list, i - 1) + detail::At(list, i);
    }
    // In place over a span; spans shorter than 2 stay unchanged.
    static void ToSumSpan(std::span<int32_t> span) {
        for (std::size_t i = 1; i < span.size(); ++i)
            span[i] = detail::WrappingAdd(span[i - 1], span[i]);
    }
    static void ToSumSpan(std::span<float> span) {
        for (std::size_t i = 1; i < span.size(); ++i)
            span[i] = span[i - 1] + span[i];
    }

    // ---- Weighted random picks (an index, or -1 when nothing can be drawn) ----

    // From integer prefix sums: r in 0 ... total - 1, the first index whose sum exceeds r.
    template <detail::IndexedList L>
    static int32_t RandomBySumArray(const L& sumArray) {
        const int32_t count = detail::CountOf(sumArray);
        if (count == 0) return -1;
        const int32_t total = static_cast<int32_t>(detail::At(sumArray, count - 1));
        if (total <= 0) return -1;
        const int32_t r = detail::RandomSource::Range(0, total);
        return BinarySearch(sumArray, static_cast<int32_t>(r + 1));
    }
    // From float prefix sums: r in the closed range 0 ... total, the first index whose
    // sum is >= r (a draw of exactly 0 selects index 0 even when its weight is 0).
    template <detail::IndexedList L>
    static int32_t RandomByFloatSumArray(const L& sumArray) {
        const int32_t count = detail::CountOf(sumArray);
        if (count == 0) return -1;
        const float total = static_cast<float>(detail::At(sumArray, count - 1));
        if (!(total > 0.0f)) return -1;
        const float r = detail::RandomSource::Range(0.0f, total);
        return SmartSearch(sumArray, r);
    }
    // From raw integer weights; the prefix sums go to a shared scratch list.
    template <detail::IndexedList L>
    static int32_t RandomByWeight(const L& weightArray) {
        return RandomBySumArray(GetSumList(weightArray, detail::SumListInt()));
    }
    template <detail::IndexedList L>
    static int32_t RandomByFloatWeight(const L& weightArray) {
        return RandomByFloatSumArray(GetFloatSumList(weightArray, detail::SumListFloat()));
    }

    // ---- List edits --------------------------------------------------------

    // Appends until the list holds count elements: copies of defaultValue, or for a
    // callable third argument one result of createFunc per missing entry, in order.
    // Never shrinks.
    template <detail::GrowableList L, class V>
    static void CompleteList(L& list, int32_t count, V&& defaultValueOrCreate) {
        using T = detail::ElementOf<L>;
        if constexpr (std::is_convertible_v<V, T>) {
            while (detail::CountOf(list) < count)
                detail::PushBack(list, static_cast<T>(defaultValueOrCreate));
        } else {
            static_assert(std::is_invocable_r_v<T, V&>,
                          "CompleteList: the fill is neither an element nor a factory");
            while (detail::CountOf(list) < count)
                detail::PushBack(list, static_cast<T>(defaultValueOrCreate()));
        }
    }
    // Appends empty (default) entries until the list holds count elements.
    template <detail::GrowableList L>
    static void CompleteList(L& list, int32_t count) {
        while (detail::CountOf(list) < count)
            detail::PushBack(list, detail::ElementOf<L>{});
    }

    // Removes the last element; an empty list is left alone.
    template <detail::GrowableList L>
    static void RemoveLast(L& list) {
        if (detail::CountOf(list) > 0) detail::PopBack(list);
    }
    // Removes and returns the last element; an empty list returns the default.
    template <detail::GrowableList L>
    static detail::ElementOf<L> Pop(L& list) {
        const int32_t count = detail::CountOf(list);
        if (count == 0) return detail::ElementOf<L>{};
        detail::ElementOf<L> last = std::move(detail::At(list, count - 1));
        detail::PopBack(list);
        return last;
    }

    // Constant-time removal: the last element overwrites position index and the last
    // position goes (the order of the rest changes). An invalid index does nothing.
    template <detail::GrowableList L>
    static void SwapAndRemoveLast(L& list, int32_t index) {
        if (HasIndex(list, index)) _SwapAndRemoveLast(list, index);
    }

    // Removes every element that `equals` matches, keeping the order of the rest, in
    // one pass and one range removal. `equals` is a predicate on the element, or an
    // object with Equals(element), or a value compared with ==.
    template <detail::GrowableList L, class E>
    static void RemoveAllMatch(L& list, const E& equals) {
        const int32_t count = detail::CountOf(list);
        int32_t removed = 0;
        for (int32_t i = 0; i < count; ++i) {
            if (Matches(equals, detail::At(list, i))) {
                ++removed;
            } else if (removed > 0) {
                detail::At(list, i - removed) = std::move(detail::At(list, i));
            }
        }
        if (removed > 0) detail::TruncateTo(list, count - removed);
    }

    // Removes the given strictly ascending positions, keeping the order of the rest.
    // Nothing happens for an empty index list or a negative first index; indexes at or
    // beyond the count, and an entry not greater than the one before it (with all
    // later entries), are not consumed.
    template <detail::GrowableList L, detail::IndexedList I>
    static void RemoveByIndexes(L& list, const I& indexes) {
        const int32_t indexCount = detail::CountOf(indexes);
        if (indexCount == 0) return;
        const int32_t start = static_cast<int32_t>(detail::At(indexes, 0));
        if (start < 0) return;
        const int32_t count = detail::CountOf(list);
        int32_t consumed = 0;
        for (int32_t p = start; p < count; ++p) {
            if (consumed < indexCount && p == static_cast<int32_t>(detail::At(indexes, consumed))) {
                ++consumed;
            } else if (consumed > 0) {
                detail::At(list, p - consumed) = std::move(detail::At(list, p));
            }
        }
        if (consumed > 0) detail::TruncateTo(list, count - consumed);
    }

    // destination[i] = source[i] for start <= i < end. A range outside either list
    // raises ArgumentOutOfRangeException and copies nothing.
    template <detail::IndexedList S, detail::IndexedList D>
    static void CopyTo(const S& source, D& destination, int32_t start, int32_t end) {
        if (start < 0) throw lang::ArgumentOutOfRangeException("start");
        if (end > detail::CountOf(source) || end > detail::CountOf(destination))
            throw lang::ArgumentOutOfRangeException("end");
        for (int32_t i = start; i < end; ++i)
            detail::At(destination, i) = detail::At(source, i);
    }
    // CopyTo over the positions both lists have.
    template <detail::IndexedList S, detail::IndexedList D>
    static void CopyToIList(const S& source, D& destination) {
        CopyTo(source, destination, 0, std::min(detail::CountOf(source), detail::CountOf(destination)));
    }

    // ---- Shuffles, sorts, comparison and counting --------------------------

    // A full Fisher-Yates shuffle, from the last position down to position 1.
    template <detail::ListNotSpan L>
    static void ShuffleSelf(L& list) {
        ShuffleSelf(list, detail::CountOf(list));
    }
    // Randomises the last `count` positions: for i from n - 1 down to
    // max(n - count - 1, 0) + 1, exchanges list[i] with list[j], j uniform in 0 ... i.
    // count >= n - 1 is a full shuffle; count <= 0 does nothing.
    template <detail::ListNotSpan L>
    static void ShuffleSelf(L& list, int32_t count) {
        const int32_t n = detail::CountOf(list);
        const int64_t stop = std::max<int64_t>(static_cast<int64_t>(n) - count - 1, 0);
        for (int64_t i = n - 1; i >= stop + 1; --i) {
            const int32_t j = detail::RandomSource::Range(0, static_cast<int32_t>(i) + 1);
            using std::swap;
            swap(detail::At(list, static_cast<int32_t>(i)), detail::At(list, j));
        }
    }
    // In-place shuffle of a span: for i from size - 1 down to 1, exchanges span[i] with
    // span[j], j uniform in 0 ... i, so every order is equally likely.
    template <class T, std::size_t N>
    static void ShuffleSelf(std::span<T, N> span) {
        for (std::size_t i = span.size(); i-- > 1;) {
            const auto j =
                static_cast<std::size_t>(detail::RandomSource::Range(0, static_cast<int32_t>(i) + 1));
            using std::swap;
            swap(span[i], span[j]);
        }
    }

    // Sorts the elements by ascending float key, each key computed once. Equal keys
    // keep no promised order; NaN keys sort first.
    template <detail::IndexedList L, class F>
    static void KeySort(L& array, F&& compare) {
        using T = detail::ElementOf<L>;
        const int32_t count = detail::CountOf(array);
        if (count < 2) return;
        std::vector<std::pair<float, int32_t>> keys;
        keys.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            keys.emplace_back(static_cast<float>(std::invoke(compare, std::as_const(detail::At(array, i)))),
                              i);
        std::sort(keys.begin(), keys.end(),
                  [](const auto& a, const auto& b) { return detail::CompareLess(a.first, b.first); });
        std::vector<T> sorted;
        sorted.reserve(static_cast<std::size_t>(count));
        for (const auto& key : keys)
            sorted.push_back(std::move(detail::At(array, key.second)));
        for (int32_t i = 0; i < count; ++i)
            detail::At(array, i) = std::move(sorted[static_cast<std::size_t>(i)]);
    }
    // One KeySort per key function, in order: the last function decides the final order.
    template <detail::IndexedList L, class Fs>
    static void MulKeySort(L& array, const Fs& compares) {
        for (const auto& compare : compares)
            KeySort(array, compare);
    }

    // True when the counts match and Equals holds position by position.
    template <detail::IndexedList A, detail::IndexedList B>
    static bool ValueEquals(const A& self, const B& other) {
        const int32_t count = detail::CountOf(self);
        if (count != detail::CountOf(other)) return false;
        for (int32_t i = 0; i < count; ++i)
            if (!detail::DefaultEquals(detail::At(self, i), detail::At(other, i))) return false;
        return true;
    }

    // An order-sensitive combination of the element hashes; meaningful within one run only.
    template <detail::IndexedList L>
    static std::size_t GetValueHashCode(const L& array) {
        std::size_t hash = 17;
        const int32_t count = detail::CountOf(array);
        for (int32_t i = 0; i < count; ++i) {
            const std::size_t h = detail::HashOf(detail::At(array, i));
            hash ^= h + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        }
        return hash;
    }

    // The number of elements of the whole collection equal to item.
    template <class C, class V>
    static int32_t GetAppearCount(const C& list, const V& item) {
        int32_t n = 0;
        for (const auto& element : list)
            if (detail::DefaultEquals(item, element)) ++n;
        return n;
    }

private:
    template <class L, class Less>
    static int32_t Bisect(const L& array, Less&& less) {
        int32_t lo = 0;
        int32_t hi = detail::CountOf(array) - 1;
        while (hi >= lo) {
            const int32_t mid = lo + ((hi - lo) >> 1);
            if (less(detail::At(array, mid)))
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return hi + 1;
    }

    template <class L, class Less>
    static int32_t Scan(const L& array, Less&& less) {
        const int32_t count = detail::CountOf(array);
        for (int32_t i = 0; i < count; ++i)
            if (!less(detail::At(array, i))) return i;
        return count;
    }

    template <class E, class T>
    static bool Matches(const E& equals, const T& element) {
        if constexpr (std::is_invocable_r_v<bool, const E&, const T&>)
            return std::invoke(equals, element);
        else
            return detail::DefaultEquals(equals, element);
    }

    template <class L>
    static void _SwapAndRemoveLast(L& list, int32_t index) {
        const int32_t last = detail::CountOf(list) - 1;
        if (index != last) detail::At(list, index) = std::move(detail::At(list, last));
        detail::PopBack(list);
    }
};

}  // namespace Korvo
