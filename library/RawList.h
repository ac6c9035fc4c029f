#pragma once
// A growable array list whose storage is open to its users and subclasses: the
// backing array, the count and the change counter are protected, the indexer
// reaches any slot of the backing array (not only the live ones), and a read-only
// span over the live elements comes without copying.
//
// The storage policy sits behind three virtual operations (Capacity, SetCapacity,
// Clear), so that a subclass can take its arrays from elsewhere (PoolList rents
// them from a shared array pool). Elements must be default-constructible: slots
// past the count hold the default value, as a fresh array would.
//
// Changes counted by the version (an enumerator taken before one fails on its next
// step): Add, Insert, RemoveAt (so a successful Remove), Set, and Clear of a
// non-empty list. Capacity changes, Reverse, CopyTo and writes through a mutable
// element reference (operator[] on a non-const list, RefList::GetRef) are not.
// Main thread only.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "lang/Exceptions.h"
#include "library/ListAccess.h"

namespace Korvo {

template <class T>
class RawList {
public:
    static constexpr int32_t DefaultCapacity = 4;

    class Enumerator;
    class Iterator;

    // A list with exactly `capacity` slots (0: the shared empty array, no allocation).
    // A negative capacity raises ArgumentOutOfRangeException("capacity").
    explicit RawList(int32_t capacity) {
        if (capacity < 0)
            throw lang::ArgumentOutOfRangeException("capacity", "ArgumentOutOfRange_NeedNonNegNum");
        if (capacity > 0) Install(Allocate(capacity), capacity);
    }
    RawList(const RawList&) = delete;
    RawList& operator=(const RawList&) = delete;
    // Moving hands the storage over; the source is left empty with no storage.
    RawList(RawList&& other) noexcept { TakeFrom(other); }
    RawList& operator=(RawList&& other) noexcept {
        if (this != &other) {
            _items.reset();
            TakeFrom(other);
        }
        return *this;
    }
    virtual ~RawList() = default;

    // ---- Storage policy (virtual) -----------------------------------------

    // The number of slots the list can hold before it must grow (the backing array's length).
    virtual int32_t Capacity() const { return _length; }
    // Resizes the backing array to exactly `value` slots, keeping the live elements.
    // Below the count raises ArgumentOutOfRangeException("value",
    // "ArgumentOutOfRange_SmallCapacity"); 0 installs the shared empty array. The
    // version is not changed.
    virtual void SetCapacity(int32_t value) {
        if (value < _size)
            throw lang::ArgumentOutOfRangeException("value", "ArgumentOutOfRange_SmallCapacity");
        if (value == _length) return;
        if (value == 0) {
            _items.reset();
            _length = 0;
            _clean = 0;
            return;
        }
        std::unique_ptr<T[]> next;
        if constexpr (std::is_trivially_default_constructible_v<T>) {
            // Only the live elements are written; the slots past them get the default
            // when they are first reached through the indexer (see _clean).
            next.reset(new T[static_cast<std::size_t>(value)]);
            std::move(_items.get(), _items.get() + _size, next.get());
            Install(std::move(next), value);
            _clean = _size;
        } else {
            next = Allocate(value);
            std::move(_items.get(), _items.get() + _size, next.get());
            Install(std::move(next), value);
        }
    }
    // Resets the live slots to the default and empties the list; the backing array
    // stays. An empty list is left untouched (its version included).
    virtual void Clear() {
        if (_size <= 0) return;
        std::fill(_items.get(), _items.get() + _size, T{});
        _clean = std::max(_clean, _size);
        _size = 0;
        ++_version;
    }

    // ---- Element access ---------------------------------------------------

    // The slot at `index` of the backing array. Only the backing array bounds are
    // checked: a slot between Count() and Capacity() - 1 is readable (and writable);
    // outside 0 ... length - 1 raises IndexOutOfRangeException. A write through the
    // mutable reference is not counted as a change; Set is.
    const T& operator[](int32_t index) const { return _items[CheckSlot(index)]; }
    T& operator[](int32_t index) { return _items[CheckSlot(index)]; }
    // The indexer's setter: writes the slot (same check) and counts a change; the
    // count never changes.
    void Set(int32_t index, T value) {
        _items[CheckSlot(index)] = std::move(value);
        ++_version;
    }

    int32_t Count() const { return _size; }
    bool IsReadOnly() const { return false; }
    // Length of the backing array (equal to Capacity() unless a subclass reports otherwise).
    int32_t StorageLength() const { return _length; }

    // ---- Changes ----------------------------------------------------------

    // Appends; grows by the rule of EnsureCapacity when the storage is full.
    void Add(T item) {
        // Members are read once: a store of an element could alias them for the compiler.
        const int32_t size = _size;
        const int32_t version = _version;
        if (size >= _length) EnsureCapacity(Capacity() + 1);
        _items.get()[size] = std::move(item);
        _size = size + 1;
        _version = version + 1;
    }
    // Inserts at 0 ... Count(); other positions raise ArgumentOutOfRangeException("index",
    // "ArgumentOutOfRange_ArrayList").
    void Insert(int32_t index, T item) {
        if (index < 0 || index > _size)
            throw lang::ArgumentOutOfRangeException("index", "ArgumentOutOfRange_ArrayList");
        if (_size >= _length) EnsureCapacity(_size + 1);
        if (index < _size)
            std::move_backward(_items.get() + index, _items.get() + _size, _items.get() + _size + 1);
        _items[index] = std::move(item);
        ++_size;
        ++_version;
    }
    // Removes the live element at `index`; outside 0 ... Count() - 1 raises
    // ArgumentOutOfRangeException("index").
    void RemoveAt(int32_t index) {
        if (index < 0 || index >= _size) throw lang::ArgumentOutOfRangeException("index");
        _clean = std::max(_clean, _size);
        --_size;
        if (index < _size)
            std::move(_items.get() + index + 1, _items.get() + _size + 1, _items.get() + index);
        _items[_size] = T{};
        ++_version;
    }
    // Removes the first element equal to item; false (and no change) when absent.
    bool Remove(const T& item) {
        const int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    // ---- Queries ----------------------------------------------------------

    // The first live position holding an element equal to item, or -1.
    int32_t IndexOf(const T& item) const {
        for (int32_t i = 0; i < _size; ++i)
            if (detail::DefaultEquals(_items[i], item)) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Copies the live elements into array from arrayIndex on. A destination too short
    // raises ArgumentException (nothing is copied).
    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        if (arrayIndex < 0)
            throw lang::ArgumentOutOfRangeException("arrayIndex", "ArgumentOutOfRange_NeedNonNegNum");
        if (array.size() < static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(_size))
            throw lang::ArgumentException("Arg_ArrayPlusOffTooSmall", "destinationArray");
        std::copy(_items.get(), _items.get() + _size, array.begin() + arrayIndex);
    }

    // Reverses the live elements in place without counting a change, so a walk in
    // progress continues over the reversed contents.
    void Reverse() { std::reverse(_items.get(), _items.get() + _size); }

    // The live elements, without copying; valid until the storage is replaced.
    std::span<const T> ReadOnlySpan() const {
        return std::span<const T>(_items.get(), static_cast<std::size_t>(_size));
    }

    // ---- Enumeration ------------------------------------------------------

    // A versioned walk over the live elements.
    Enumerator GetEnumerator() const { return Enumerator(*this); }
    // Range-for walks through an Enumerator, so a change during the walk fails the
    // next step with InvalidOperationException("InvalidOperation_EnumFailedVersion").
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

protected:
    // For subclasses that install their own storage: starts empty with no storage.
    RawList() = default;

    // Growth: nothing when the capacity reaches `min`; otherwise 4 below 4 slots,
    // else twice the capacity cut to 65,536, and never less than `min`. The result
    // goes through the virtual SetCapacity.
    void EnsureCapacity(int32_t min) {
        const int32_t capacity = Capacity();
        if (capacity >= min) return;
        int64_t next = capacity < DefaultCapacity ? DefaultCapacity : static_cast<int64_t>(capacity) * 2;
        if (next > 65536) next = 65536;
        if (next < min) next = min;
        SetCapacity(static_cast<int32_t>(next));
    }

    // Installs a new backing array of `length` slots (null for the empty array).
    void Install(std::unique_ptr<T[]> items, int32_t length) {
        _items = std::move(items);
        _length = length;
        _clean = length;  // an installed array holds the default past the live elements
    }
    static std::unique_ptr<T[]> Allocate(int32_t length) {
        return std::unique_ptr<T[]>(new T[static_cast<std::size_t>(length)]());
    }

    std::unique_ptr<T[]> _items;  // backing array; null stands for the shared empty array
    int32_t _length = 0;          // length of the backing array
    int32_t _size = 0;            // live elements: slots 0 ... _size - 1
    int32_t _version = 0;         // change counter
    // Every slot below max(_size, _clean) is live or holds the default; the slots above it
    // have not been written since the array was made (a growth writes only the live
    // elements) and get the default when the indexer first reaches them.
    mutable int32_t _clean = 0;

private:
    int32_t CheckSlot(int32_t index) const {
        if (index < 0 || index >= _length) throw lang::IndexOutOfRangeException();
        if (index >= _size && index >= _clean) [[unlikely]] {
            std::fill(_items.get() + std::max(_size, _clean), _items.get() + index + 1, T{});
            _clean = index + 1;
        }
        return index;
    }

    void TakeFrom(RawList& other) noexcept {
        _items = std::move(other._items);
        _length = std::exchange(other._length, 0);
        _size = std::exchange(other._size, 0);
        _clean = std::exchange(other._clean, 0);
        _version = other._version;
        ++other._version;
    }
};

// A versioned walk over a RawList. Step with MoveNext(); Current() is the element of
// the last successful step (the default before the first and after the end).
template <class T>
class RawList<T>::Enumerator {
public:
    explicit Enumerator(const RawList& list) : _list(&list), _index(0), _version(list._version), _current{} {}

    // Advances; false once the walk has ended. A list changed since the enumerator
    // was made raises InvalidOperationException("InvalidOperation_EnumFailedVersion").
    bool MoveNext() {
        const RawList& list = *_list;
        if (_version == list._version && _index < list._size) {
            _current = list._items[_index];
            ++_index;
            return true;
        }
        return MoveNextRare();
    }
    const T& Current() const { return _current; }
    // The checked form of Current: before the first step or after the end raises
    // InvalidOperationException("InvalidOperation_EnumOpCantHappen").
    const T& CheckedCurrent() const {
        if (_index == 0 || _index == _list->_size + 1)
            throw lang::InvalidOperationException("InvalidOperation_EnumOpCantHappen");
        return _current;
    }
    // Starts the walk again; a changed list raises the version failure.
    void Reset() {
        if (_version != _list->_version)
            throw lang::InvalidOperationException("InvalidOperation_EnumFailedVersion");
        _index = 0;
        _current = T{};
    }
    void Dispose() {}

private:
    bool MoveNextRare() {
        if (_version != _list->_version)
            throw lang::InvalidOperationException("InvalidOperation_EnumFailedVersion");
        _index = _list->_size + 1;
        _current = T{};
        return false;
    }

    const RawList* _list;
    int32_t _index;
    int32_t _version;
    T _current;
};

// Input iterator for range-for and standard algorithms: the same checks as the
// Enumerator (a change since the walk began fails the next step with
// "InvalidOperation_EnumFailedVersion"), reading the elements in place.
template <class T>
class RawList<T>::Iterator {
public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const RawList& list) : _list(&list), _version(list._version) {}

    const T& operator*() const { return _list->_items[_index]; }
    const T* operator->() const { return &_list->_items[_index]; }
    Iterator& operator++() {
        ++_index;
        CheckVersion();
        return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

private:
    bool AtEnd() const {
        if (!_list) return true;
        if (_index < _list->_size) return false;
        CheckVersion();
        return true;
    }

    void CheckVersion() const {
        if (_version != _list->_version)
            throw lang::InvalidOperationException("InvalidOperation_EnumFailedVersion");
    }

    const RawList* _list = nullptr;
    int32_t _index = 0;
    int32_t _version = 0;
};

// A RawList that also hands out writable references to its slots.
template <class T>
class RefList : public RawList<T> {
public:
    // Starts with the shared empty array; the first Add allocates.
    RefList() : RawList<T>(0) {}

    // A writable reference to slot `index` of the backing array, checked like the
    // indexer; writes through it change neither the count nor the version. Valid
    // until the storage is replaced.
    T& GetRef(int32_t index) { return (*this)[index]; }
};

}  // namespace Korvo
