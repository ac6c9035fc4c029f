#pragma once
// Walks every element of a jagged array (an array of rows), row by row and each row
// from index 0 upward; empty rows are skipped. The bonus board keeps its cells as
// arrays of columns, so its walks go column by column.

#include <cstdint>
#include <iterator>
#include <vector>

#include "library/CheckTypeEnumerator.h"
#include "library/EnumeratorIterator.h"

namespace Korvo {

template <class T>
class CrossArrayEnumerator {
public:
    using Rows = std::vector<std::vector<T>>;

    // The walk over `array`, which must outlive the enumerator (the enumerator keeps a
    // pointer to it, so a temporary is refused).
    explicit CrossArrayEnumerator(const Rows& array) : _array(&array) {}
    CrossArrayEnumerator(const Rows&&) = delete;

    bool MoveNext() {
        const auto rows = static_cast<int32_t>(_array->size());
        while (_i < rows) {
            ++_j;
            if (_j < static_cast<int32_t>((*_array)[static_cast<std::size_t>(_i)].size())) return true;
            ++_i;
            _j = -1;
        }
        return false;
    }
    // The current element; valid after a step that returned true.
    const T& Current() const { return (*_array)[static_cast<std::size_t>(_i)][static_cast<std::size_t>(_j)]; }
    void Reset() {
        _i = 0;
        _j = -1;
    }
    void Dispose() {}
    // A copy of this enumerator in its present state.
    CrossArrayEnumerator GetEnumerator() const { return *this; }
    detail::EnumeratorIterator<CrossArrayEnumerator> begin() const {
        return detail::EnumeratorIterator<CrossArrayEnumerator>(*this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    const Rows* _array;
    int32_t _i = 0;
    int32_t _j = -1;
};

class CrossArrayEnumeratorExtensions {
public:
    CrossArrayEnumeratorExtensions() = delete;

    // A walk over the non-null elements of `enumerator`, in order (for sparse jagged
    // arrays of pointers).
    template <class TClass, class TEnumerator>
    static CheckTypeEnumerator<TEnumerator, TClass, TClass> CreateCheckNullEnumerator(
        TEnumerator enumerator) {
        return CheckTypeEnumerator<TEnumerator, TClass, TClass>(std::move(enumerator));
    }
    // The same with the element type taken from the enumerator.
    template <class TEnumerator>
    static auto CreateCheckNullEnumerator(TEnumerator enumerator) {
        using TClass = std::remove_cvref_t<decltype(enumerator.Current())>;
        return CheckTypeEnumerator<TEnumerator, TClass, TClass>(std::move(enumerator));
    }
};

}  // namespace Korvo
