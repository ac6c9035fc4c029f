#pragma once
// Small stateless operations on arrays, lists, maps and arrays of any rank:
// filling ranges, resizing, growing and shrinking by one element, a stable
// insertion sort over a range, type-based finds, a reverse key lookup, a walk over
// every element of a MultiArray and its text form in the layout of a source-code
// initialiser.
//
// Arrays and lists are both `std::vector`; a "null" array is an empty one except
// where the two must be told apart (`Equals`, `IsNullOrEmpty` take pointers).
// Indexes outside the container raise the container's out-of-range error
// (ArgumentOutOfRangeException for list positions, IndexOutOfRangeException for
// array elements) instead of touching memory they do not own.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "extensions/MultiArray.h"
#include "extensions/RuntimeType.h"
#include "lang/Exceptions.h"
#include "lang/Format.h"

namespace EngineExtensions {

class CollectionUtils {
public:
    CollectionUtils() = delete;

    // Callbacks of Traverse: the dimension number and the shared index vector (read
    // it during the call, never keep it).
    using DimensionCallback = std::function<void(int32_t, const std::vector<int32_t>&)>;

    // Writes `value` into [index, index + count); a count below 1 means to the end.
    // Nothing when `index` is at or past the end of the range.
    template <class T>
    static void SetValues(std::vector<T>& array, const T& value, int32_t index = 0, int32_t count = 0) {
        const auto size = static_cast<int64_t>(array.size());
        const int64_t end = count < 1 ? size : static_cast<int64_t>(index) + count;
        for (int64_t i = index; i < end; ++i) {
            if (i < 0 || i >= size) throw lang::IndexOutOfRangeException();
            array[static_cast<std::size_t>(i)] = value;
        }
    }

    // Writes `value` into every cell of the rectangle from (beginRow, beginCol) to
    // (endRow, endCol), both included; an end index below 1 selects the last row or column.
    template <class T>
    static void SetValues(MultiArray<T>& array, const T& value, int32_t beginRowIndex, int32_t beginColIndex,
                          int32_t endRowIndex, int32_t endColIndex) {
        if (array.Rank() != 2) throw lang::ArgumentException("The array must have two dimensions.", "array");
        if (endRowIndex < 1) endRowIndex = array.GetLength(0) - 1;
        if (endColIndex < 1) endColIndex = array.GetLength(1) - 1;
        for (int32_t r = beginRowIndex; r <= endRowIndex; ++r)
            for (int32_t c = beginColIndex; c <= endColIndex; ++c)
                array.At(r, c) = value;
    }

    // Index of the element closest to `value` (the earlier one on a tie); -1 when empty.
    static int32_t FindNearestIndex(const std::vector<float>& items, float value) {
        if (items.empty()) return -1;
        int32_t best = 0;
        float bestDistance = std::fabs(items[0] - value);
        for (std::size_t i = 1; i < items.size(); ++i) {
            const float d = std::fabs(items[i] - value);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int32_t>(i);
            }
        }
        return best;
    }

    // Cuts the list to `newSize` or appends `newValue` up to it. A negative size
    // raises ArgumentOutOfRangeException.
    template <class T>
    static void Resize(std::vector<T>& list, int32_t newSize, const T& newValue = T{}) {
        if (newSize < 0) throw lang::ArgumentOutOfRangeException("newSize");
        const auto n = static_cast<std::size_t>(newSize);
        if (n < list.size()) {
            list.erase(list.begin() + newSize, list.end());
        } else {
            while (list.size() < n)
                list.push_back(newValue);
        }
    }

    // True when both are the same array or both null; false when exactly one is null
    // or the lengths differ; otherwise element-wise equality.
    static bool Equals(const std::vector<int32_t>* a, const std::vector<int32_t>* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        return *a == *b;
    }

    // Stable insertion sort of positions first..last (both included); nothing when
    // last <= first. A range outside the array raises IndexOutOfRangeException.
    template <class T, class Compare>
    static void Sort(std::vector<T>& array, int32_t first, int32_t last, Compare compare) {
        if (last <= first) return;
        if (first < 0 || static_cast<std::size_t>(last) >= array.size())
            throw lang::IndexOutOfRangeException();
        for (int32_t p = first + 1; p <= last; ++p) {
            T v = std::move(array[static_cast<std::size_t>(p)]);
            int32_t j = p - 1;
            while (j >= first && compare(array[static_cast<std::size_t>(j)], v) > 0) {
                array[static_cast<std::size_t>(j + 1)] = std::move(array[static_cast<std::size_t>(j)]);
                --j;
            }
            array[static_cast<std::size_t>(j + 1)] = std::move(v);
        }
    }

    // The first element that is a TFind (exactly or derived), or null.
    template <class TFind, class TElement>
    static TFind* Find(const std::vector<TElement*>& list) {
        for (TElement* e : list)
            if (auto* f = dynamic_cast<TFind*>(e)) return f;
        return nullptr;
    }
    template <class TFind, class TElement>
    static std::shared_ptr<TFind> Find(const std::vector<std::shared_ptr<TElement>>& list) {
        for (const auto& e : list)
            if (auto f = std::dynamic_pointer_cast<TFind>(e)) return f;
        return nullptr;
    }

    // The first non-null element whose registered run-time type is `type` or derives
    // from or implements it; null when none is (or `type` is null).
    template <class T>
    static T* Find(const std::vector<T*>& list, const Type* type) {
        if (!type) return nullptr;
        for (T* e : list) {
            if (!e) continue;
            if (type->IsAssignableFrom(TypeRegistry::Describe(e).first)) return e;
        }
        return nullptr;
    }

    // Writes the list's elements to array[index + i]; stops with
    // IndexOutOfRangeException at the first position outside the array.
    template <class T, class U>
    static void CopyTo(const std::vector<T>& list, std::vector<U>& array, int32_t index) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const int64_t at = static_cast<int64_t>(index) + static_cast<int64_t>(i);
            if (at < 0 || at >= static_cast<int64_t>(array.size())) throw lang::IndexOutOfRangeException();
            array[static_cast<std::size_t>(at)] = list[i];
        }
    }

    // The last element (writable); an empty list raises ArgumentOutOfRangeException.
    template <class T>
    static T& Last(std::vector<T>& list) {
        if (list.empty()) throw lang::ArgumentOutOfRangeException("index");
        return list.back();
    }
    template <class T>
    static const T& Last(const std::vector<T>& list) {
        if (list.empty()) throw lang::ArgumentOutOfRangeException("index");
        return list.back();
    }

    // Exchanges two elements; an index outside the list raises ArgumentOutOfRangeException.
    template <class T>
    static void Swap(std::vector<T>& list, int32_t firstIndex, int32_t secondIndex) {
        CheckIndex(list, firstIndex, "firstIndex");
        CheckIndex(list, secondIndex, "secondIndex");
        T first = list[static_cast<std::size_t>(firstIndex)];
        T second = list[static_cast<std::size_t>(secondIndex)];
        list[static_cast<std::size_t>(firstIndex)] = std::move(second);
        list[static_cast<std::size_t>(secondIndex)] = std::move(first);
    }

    // Appends the elements (their number read once); null does nothing.
    template <class T>
    static void Add(std::vector<T>& list, const std::vector<T>* elements) {
        if (!elements) return;
        const std::size_t n = elements->size();
        list.reserve(list.size() + n);
        for (std::size_t i = 0; i < n; ++i)
            list.push_back((*elements)[i]);
    }
    // Grows the array by one element holding `item`.
    template <class T>
    static void Add(std::vector<T>& array, const T& item) {
        array.push_back(item);
    }

    // Inserts `item` at `index`; an empty array becomes { item } whatever the index.
    // Otherwise an index outside 0..size raises ArgumentOutOfRangeException.
    template <class T>
    static void Insert(std::vector<T>& array, const T& item, int32_t index) {
        if (array.empty()) {
            array.assign(1, item);
            return;
        }
        if (index < 0 || static_cast<std::size_t>(index) > array.size())
            throw lang::ArgumentOutOfRangeException("index");
        array.insert(array.begin() + index, item);
    }

    // Removes the element at `index`; outside the array raises ArgumentOutOfRangeException.
    template <class T>
    static void RemoveAt(std::vector<T>& array, int32_t index) {
        CheckIndex(array, index, "index");
        array.erase(array.begin() + index);
    }

    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || collection->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C& collection) {
        return collection.empty();
    }

    // A shallow copy with capacity equal to the count.
    template <class T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> copy;
        copy.reserve(list.size());
        copy.insert(copy.end(), list.begin(), list.end());
        return copy;
    }

    // The elements of array1 followed by those of array2.
    template <class T>
    static std::vector<T> Concat(const std::vector<T>& array1, const std::vector<T>& array2) {
        if (array2.empty()) return array1;
        if (array1.empty()) return array2;
        std::vector<T> all;
        all.reserve(array1.size() + array2.size());
        all.insert(all.end(), array1.begin(), array1.end());
        all.insert(all.end(), array2.begin(), array2.end());
        return all;
    }

    // Walks every element in row-major order: beginDimension(d), then for each index
    // of dimension d either onElement (last dimension) or the walk of d + 1, then
    // endDimension(d). Any callback may be empty; an empty array causes no call.
    template <class T>
    static void Traverse(const MultiArray<T>& array, const DimensionCallback& onElement,
                         const DimensionCallback& beginDimension = {},
                         const DimensionCallback& endDimension = {}) {
        if (array.Length() == 0) return;
        std::vector<int32_t> indices(static_cast<std::size_t>(array.Rank()), 0);
        TraverseDimension(array, 0, indices, onElement, beginDimension, endDimension);
    }

    // The array as a source-code initialiser: "{ 1, 2, 3 }" for one dimension, one
    // row per line (tab-indented) for more. The default element form quotes texts,
    // writes "null" for a null element and the text form of anything else.
    // An empty array gives the empty text.
    template <class T>
    static std::string ToCodeString(
        const MultiArray<T>& array,
        std::type_identity_t<std::function<std::string(const T&)>> elementToString = {}) {
        if (!elementToString) elementToString = DefaultElementText<T>;
        std::string s;
        s.reserve(static_cast<std::size_t>(array.Length()) * 4);
        const int32_t rank = array.Rank();
        Traverse<T>(
            array,
            [&](int32_t d, const std::vector<int32_t>& i) {
                if (i[static_cast<std::size_t>(d)] != 0) s += ',';
                s += ' ';
                s += elementToString(array.At(i));
            },
            [&](int32_t d, const std::vector<int32_t>& i) {
                if (d != 0) {
                    if (i[static_cast<std::size_t>(d - 1)] != 0) s += ',';
                    s += '\n';
                    s.append(static_cast<std::size_t>(d), '\t');
                }
                s += '{';
            },
            [&](int32_t d, const std::vector<int32_t>&) {
                if (d + 1 == rank) {
                    s += " }";
                } else {
                    s += '\n';
                    s.append(static_cast<std::size_t>(d), '\t');
                    s += '}';
                }
            });
        return s;
    }
    // The one-dimensional form of the same.
    template <class T>
    static std::string ToCodeString(
        const std::vector<T>& array,
        std::type_identity_t<std::function<std::string(const T&)>> elementToString = {}) {
        MultiArray<T> m({static_cast<int32_t>(array.size())});
        for (std::size_t i = 0; i < array.size(); ++i)
            m.At({static_cast<int32_t>(i)}) = array[i];
        return ToCodeString(m, std::move(elementToString));
    }

    // The key of the first entry (in the map's enumeration order) whose value equals
    // `value`; false with `key` reset to its default when none does.
    template <class Map, class TKey, class TValue>
    static bool TryGetKey(const Map& map, const TValue& value, TKey& key) {
        for (const auto& [k, v] : map) {
            if (value == v) {
                key = k;
                return true;
            }
        }
        key = TKey{};
        return false;
    }

private:
    template <class T>
    static void CheckIndex(const std::vector<T>& list, int32_t index, const char* name) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw lang::ArgumentOutOfRangeException(name);
    }

    template <class T>
    struct IsNullable : std::false_type {};
    template <class T>
    struct IsNullable<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsNullable<std::shared_ptr<T>> : std::true_type {};
    template <class T>
    struct IsNullable<T*> : std::true_type {};

    template <class T>
    static std::string DefaultElementText(const T& element) {
        if constexpr (IsNullable<T>::value) {
            if (!element) return "null";
            return DefaultElementText(*element);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "\"" + element + "\"";
        } else {
            return lang::ToText(element);
        }
    }

    template <class T>
    static void TraverseDimension(const MultiArray<T>& array, int32_t d, std::vector<int32_t>& indices,
                                  const DimensionCallback& onElement, const DimensionCallback& beginDimension,
                                  const DimensionCallback& endDimension) {
        if (beginDimension) beginDimension(d, indices);
        const int32_t n = array.GetLength(d);
        const bool last = d == array.Rank() - 1;
        for (int32_t i = 0; i < n; ++i) {
            indices[static_cast<std::size_t>(d)] = i;
            if (last) {
                if (onElement) onElement(d, indices);
            } else {
                TraverseDimension(array, d + 1, indices, onElement, beginDimension, endDimension);
            }
        }
        if (endDimension) endDimension(d, indices);
    }

    // Binary search with the target as the first operand of `compare`. On a miss
    // `index` holds the last probed position (-1 for an empty list), not an
    // insertion point.
    template <class T, class Compare>
    static bool BinarySearch(const std::vector<T>& list, const T& target, Compare compare, int32_t& index) {
        index = -1;
        int32_t low = 0;
        int32_t high = static_cast<int32_t>(list.size()) - 1;
        while (low <= high) {
            const int32_t mid = low + (high - low) / 2;
            index = mid;
            const int c = compare(target, list[static_cast<std::size_t>(mid)]);
            if (c < 0) {
                high = mid - 1;
            } else if (c == 0) {
                return true;
            } else {
                low = mid + 1;
            }
        }
        return false;
    }
};

}  // namespace EngineExtensions
