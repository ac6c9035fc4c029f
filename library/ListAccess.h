#pragma once
// Uniform access to the list shapes the library's utilities accept: standard
// containers (std::vector, std::array, std::span, built-in arrays) and the
// library's own lists (RawList and its kin, which count with Count() and grow with
// Add/RemoveAt). Internal to library/.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>

namespace Korvo::detail {

template <class C>
concept HasCountMember = requires(const C& c) {
    { c.Count() } -> std::convertible_to<int64_t>;
};

template <class C>
concept HasStdSize = requires(const C& c) {
    std::size(c);
};

// Anything read by index with a known count.
template <class C>
concept IndexedList = requires(C& c) {
    c[0];
}
&&(HasCountMember<C> || HasStdSize<C>);

template <class C>
using ElementOf = std::remove_cvref_t<decltype(std::declval<C&>()[0])>;

template <class C>
int32_t CountOf(const C& c) {
    if constexpr (HasCountMember<C>)
        return static_cast<int32_t>(c.Count());
    else
        return static_cast<int32_t>(std::size(c));
}

template <class C>
decltype(auto) At(C& c, int32_t index) {
    if constexpr (HasCountMember<C>)
        return c[index];
    else
        return c[static_cast<std::size_t>(index)];
}

template <class T>
struct IsSpan : std::false_type {};
template <class T, std::size_t N>
struct IsSpan<std::span<T, N>> : std::true_type {};

// Lists that can grow and shrink at the end.
template <class C>
concept StdGrowable = requires(C& c, ElementOf<C>&& v) {
    c.push_back(std::move(v));
    c.pop_back();
    c.clear();
};
template <class C>
concept LibraryGrowable = requires(C& c, ElementOf<C>&& v) {
    c.Add(std::move(v));
    c.RemoveAt(0);
    c.Clear();
};
template <class C>
concept GrowableList = IndexedList<C> &&(StdGrowable<C> || LibraryGrowable<C>);

template <GrowableList C, class V>
void PushBack(C& c, V&& value) {
    if constexpr (StdGrowable<C>)
        c.push_back(std::forward<V>(value));
    else
        c.Add(std::forward<V>(value));
}

template <GrowableList C>
void PopBack(C& c) {
    if constexpr (StdGrowable<C>)
        c.pop_back();
    else
        c.RemoveAt(CountOf(c) - 1);
}

// Removes positions newCount ... count - 1 in one step where the list allows it.
template <GrowableList C>
void TruncateTo(C& c, int32_t newCount) {
    if constexpr (StdGrowable<C>) {
        c.erase(std::begin(c) + newCount, std::end(c));
    } else if constexpr (requires { c.RemoveRange(0, 0); }) {
        c.RemoveRange(newCount, CountOf(c) - newCount);
    } else {
        while (CountOf(c) > newCount)
            c.RemoveAt(CountOf(c) - 1);
    }
}

template <GrowableList C>
void ClearList(C& c) {
    if constexpr (StdGrowable<C>)
        c.clear();
    else
        c.Clear();
}

template <GrowableList C>
void ReserveAtLeast(C& c, int32_t capacity) {
    if constexpr (requires { c.reserve(std::size_t{0}); }) {
        c.reserve(static_cast<std::size_t>(capacity));
    } else if constexpr (requires {
                             c.Capacity();
                             c.SetCapacity(0);
                         }) {
        if (c.Capacity() < capacity) c.SetCapacity(capacity);
    }
}

// Equality as the element type defines it: Equals(other) when the type has it, else ==.
template <class A, class B>
bool DefaultEquals(const A& a, const B& b) {
    if constexpr (requires {
                      { a.Equals(b) } -> std::convertible_to<bool>;
                  })
        return a.Equals(b);
    else
        return a == b;
}

}  // namespace Korvo::detail
