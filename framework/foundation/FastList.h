#pragma once
// An array list for frame code that wants the list's own storage: the backing
// array is open for direct reads and writes, the element count can be set
// directly, removal can swap the last element into the gap, and vacated slots of
// trivially destructible elements are not cleared (for other elements they are
// reset to the default value, so that held resources are released).
// Enumerators refuse to go on after most changes to the list.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"

namespace KorvoCommon {

template <class T>
class FastList {
public:
    static constexpr int32_t k_DefaultCapacity = 16;
    static constexpr int32_t k_GrowthFactor = 2;

    class Enumerator;

    // A list with 16 slots.
    FastList() : FastList(k_DefaultCapacity) {}
    // A list with exactly `capacity` slots (0 allowed).
    explicit FastList(int32_t capacity) {
        if (capacity < 0) throw lang::ArgumentOutOfRangeException("capacity");
        m_Buffer = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        m_Capacity = capacity;
    }

    // The storage itself, all `capacity()` slots. Writes through it are not seen
    // by enumerators until SetDirty().
    std::span<T> buffer() { return std::span<T>(m_Buffer.get(), static_cast<std::size_t>(m_Capacity)); }
    std::span<const T> buffer() const {
        return std::span<const T>(m_Buffer.get(), static_cast<std::size_t>(m_Capacity));
    }
    int32_t capacity() const { return m_Capacity; }
    int32_t Count() const { return m_Count; }
    bool IsReadOnly() const { return false; }

    // Element access; throws ArgumentOutOfRangeException("index") outside 0..Count-1.
    T& operator[](int32_t index) {
        CheckElementIndex(index);
        return m_Buffer[static_cast<std::size_t>(index)];
    }
    const T& operator[](int32_t index) const {
        CheckElementIndex(index);
        return m_Buffer[static_cast<std::size_t>(index)];
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Position of the first element equal to `item`, or -1.
    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < m_Count; ++i)
            if (m_Buffer[static_cast<std::size_t>(i)] == item) return i;
        return -1;
    }

    void Add(T item) {
        EnsureCapacity(m_Count + 1);
        m_Buffer[static_cast<std::size_t>(m_Count)] = std::move(item);
        ++m_Count;
        ++m_Version;
    }
    // Adds each element of `items` in order (a copy is taken first, so a list may
    // add itself).
    template <class Range>
    void AddRange(const Range& items) {
        std::vector<T> copy(std::begin(items), std::end(items));
        for (auto& item : copy)
            Add(std::move(item));
    }
    // Inserts at 0..Count; throws ArgumentOutOfRangeException("index") otherwise.
    void Insert(int32_t index, T item) {
        if (index < 0 || index > m_Count) throw lang::ArgumentOutOfRangeException("index");
        EnsureCapacity(m_Count + 1);
        auto first = m_Buffer.get() + index;
        std::move_backward(first, m_Buffer.get() + m_Count, m_Buffer.get() + m_Count + 1);
        *first = std::move(item);
        ++m_Count;
        ++m_Version;
    }

    // Copies the elements in use into `array` from `arrayIndex`. Throws
    // ArgumentOutOfRangeException("arrayIndex") unless 0 <= arrayIndex < length, and
    // ArgumentException when the elements do not fit.
    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) >= array.size())
            throw lang::ArgumentOutOfRangeException("arrayIndex");
        if (array.size() - static_cast<std::size_t>(arrayIndex) < static_cast<std::size_t>(m_Count))
            throw lang::ArgumentException("Destination array was not long enough.", "array");
        std::copy(m_Buffer.get(), m_Buffer.get() + m_Count, array.begin() + arrayIndex);
    }
    // Writes element i to list[listIndex + i] through the list's indexer. Throws
    // ArgumentOutOfRangeException("listIndex") unless 0 <= listIndex < the list's
    // size, and ArgumentOutOfRangeException("index") when the elements run past its end.
    template <class List>
    void CopyTo(List& list, int32_t listIndex) const requires requires(List& l) {
        l.size();
        l[0];
    }
    {
        const auto size = static_cast<int64_t>(list.size());
        if (listIndex < 0 || listIndex >= size) throw lang::ArgumentOutOfRangeException("listIndex");
        if (static_cast<int64_t>(listIndex) + m_Count > size)
            throw lang::ArgumentOutOfRangeException("index");
        for (int32_t i = 0; i < m_Count; ++i)
            list[listIndex + i] = m_Buffer[static_cast<std::size_t>(i)];
    }

    // Removes the first equal element by shifting the tail down.
    bool Remove(const T& item) {
        int32_t index = IndexOf(item);
        if (index < 0) return false;
        ShiftDown(index);
        ++m_Version;
        return true;
    }
    // Removes at `index` by shifting the tail down; enumerators are not disturbed.
    void RemoveAt(int32_t index) {
        CheckElementIndex(index);
        ShiftDown(index);
    }
    // Replaces the first equal element by the last one.
    bool RemoveSwapBack(const T& item) {
        int32_t index = IndexOf(item);
        if (index < 0) return false;
        SwapBack(index);
        ++m_Version;
        return true;
    }
    // Replaces the element at `index` by the last one; enumerators are not disturbed.
    void RemoveAtSwapBack(int32_t index) {
        CheckElementIndex(index);
        SwapBack(index);
    }
    void Clear() {
        ResetSlots(0, m_Count);
        m_Count = 0;
        ++m_Version;
    }

    // Makes room for `capacity` elements: storage shorter than that is replaced
    // by storage of twice the requested size.
    void EnsureCapacity(int32_t capacity) {
        if (m_Capacity >= capacity) return;
        const int64_t grownSize = static_cast<int64_t>(capacity) * k_GrowthFactor;
        if (grownSize > INT32_MAX) throw lang::ArgumentOutOfRangeException("capacity");
        auto grown = std::make_unique<T[]>(static_cast<std::size_t>(grownSize));
        std::move(m_Buffer.get(), m_Buffer.get() + m_Count, grown.get());
        m_Buffer = std::move(grown);
        m_Capacity = static_cast<int32_t>(grownSize);
        ++m_Version;
    }
    // Sets the count to 0..capacity; the slots keep whatever they hold. Throws
    // ArgumentOutOfRangeException("size") outside that range.
    void SetSize(int32_t size) {
        if (size == m_Count) return;
        if (size < 0 || size > capacity()) throw lang::ArgumentOutOfRangeException("size");
        m_Count = size;
        ++m_Version;
    }
    // Grows (making room, and resetting the new slots when `resetDirtyData`) or
    // shrinks (resetting the dropped slots unless elements are trivially destructible).
    void ChangeSize(int32_t size, bool resetDirtyData) {
        if (size < 0) throw lang::ArgumentOutOfRangeException("size");
        if (size == m_Count) return;
        if (size > m_Count) {
            EnsureCapacity(size);
            if (resetDirtyData) {
                for (int32_t i = m_Count; i < size; ++i)
                    m_Buffer[static_cast<std::size_t>(i)] = T{};
            }
        } else {
            ResetSlots(size, m_Count);
        }
        m_Count = size;
        ++m_Version;
    }
    // Tells enumerators that the list changed (after writes through buffer()).
    void SetDirty() { ++m_Version; }

    Enumerator GetEnumerator() { return Enumerator(this); }

    // Range-for support; iterating checks for changes like the enumerator does.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        explicit Iterator(FastList* owner) : e_(owner) { e_.MoveNext(); }
        Iterator() = default;
        T& operator*() const { return e_.Current(); }
        Iterator& operator++() {
            e_.MoveNext();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return e_.AtEnd(); }

    private:
        mutable Enumerator e_;
    };
    Iterator begin() { return Iterator(this); }
    std::default_sentinel_t end() { return {}; }

    // Walks the list by position. Every step and every read first checks that the
    // enumerator is not disposed (ObjectDisposedException "Enumerator") and that
    // the list has not changed since it was made (InvalidOperationException).
    class Enumerator {
    public:
        Enumerator() = default;
        explicit Enumerator(FastList* owner) : m_Owner(owner), m_Version(owner ? owner->m_Version : 0) {}

        bool MoveNext() {
            Check();
            if (m_Idx + 1 < m_Owner->m_Count) {
                ++m_Idx;
                return true;
            }
            m_Idx = m_Owner->m_Count;
            return false;
        }
        T& Current() const {
            Check();
            if (m_Idx < 0 || m_Idx >= m_Owner->m_Count)
                throw lang::InvalidOperationException(
                    "Enumeration has either not started or has already finished.");
            return m_Owner->m_Buffer[static_cast<std::size_t>(m_Idx)];
        }
        void Reset() { m_Idx = -1; }
        void Dispose() { m_Owner = nullptr; }
        bool AtEnd() const { return !m_Owner || m_Idx >= m_Owner->m_Count; }

    private:
        void Check() const {
            if (!m_Owner) throw lang::ObjectDisposedException("Enumerator");
            if (m_Owner->m_Version != m_Version)
                throw lang::InvalidOperationException("在遍历List时，List已被修改");
        }

        FastList* m_Owner = nullptr;
        int32_t m_Idx = -1;
        int32_t m_Version = 0;
    };

private:
    static constexpr bool m_ElementIsValueType = std::is_trivially_destructible_v<T>;

    void CheckElementIndex(int32_t index) const {
        if (index < 0 || index >= m_Count) throw lang::ArgumentOutOfRangeException("index");
    }
    void ResetSlots(int32_t from, int32_t to) {
        if constexpr (!m_ElementIsValueType) {
            for (int32_t i = from; i < to; ++i)
                m_Buffer[static_cast<std::size_t>(i)] = T{};
        }
    }
    void ShiftDown(int32_t index) {
        std::move(m_Buffer.get() + index + 1, m_Buffer.get() + m_Count, m_Buffer.get() + index);
        --m_Count;
        ResetSlots(m_Count, m_Count + 1);
    }
    void SwapBack(int32_t index) {
        int32_t last = m_Count - 1;
        if (index != last)
            m_Buffer[static_cast<std::size_t>(index)] = std::move(m_Buffer[static_cast<std::size_t>(last)]);
        --m_Count;
        ResetSlots(m_Count, m_Count + 1);
    }

    int32_t m_Count = 0;
    std::unique_ptr<T[]> m_Buffer;
    int32_t m_Capacity = 0;
    int32_t m_Version = 0;
};

}  // namespace KorvoCommon
