#pragma once
// An enumerator that filters another by the elements' run-time type: it yields only
// the elements that are a TItem (TItem or derived from it; a null element never
// passes). Elements are pointer-like: raw pointers or std::shared_ptr.

#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "library/EnumeratorIterator.h"

namespace Korvo {

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The element viewed as a TItem, or null when it is not one.
template <class TItem, class TBaseItem>
TItem CastElement(const TBaseItem& element) {
    if constexpr (std::is_pointer_v<TBaseItem> && std::is_pointer_v<TItem>) {
        using Base = std::remove_pointer_t<TBaseItem>;
        using Item = std::remove_pointer_t<TItem>;
        if constexpr (std::is_same_v<std::remove_cv_t<Base>, std::remove_cv_t<Item>>)
            return element;
        else
            return element ? dynamic_cast<TItem>(element) : nullptr;
    } else if constexpr (IsSharedPtr<TBaseItem>::value && IsSharedPtr<TItem>::value) {
        return std::dynamic_pointer_cast<typename TItem::element_type>(element);
    } else {
        static_assert(std::is_pointer_v<TItem>, "CheckTypeEnumerator filters pointers or shared_ptrs");
        return nullptr;
    }
}

}  // namespace detail

template <class TEnumerator, class TBaseItem, class TItem>
class CheckTypeEnumerator {
public:
    explicit CheckTypeEnumerator(TEnumerator enumerator) : _enumerator(std::move(enumerator)) {}

    // Steps the wrapped enumerator until an element passes the type test; false when
    // the wrapped enumerator ends.
    bool MoveNext() {
        while (_enumerator.MoveNext()) {
            TItem item = detail::CastElement<TItem, TBaseItem>(_enumerator.Current());
            if (item) {
                _current = std::move(item);
                return true;
            }
        }
        return false;
    }
    const TItem& Current() const { return _current; }
    void Reset() {
        _current = TItem{};
        _enumerator.Reset();
    }
    void Dispose() { _enumerator.Dispose(); }
    // A copy of this enumerator in its present state.
    CheckTypeEnumerator GetEnumerator() const { return *this; }
    detail::EnumeratorIterator<CheckTypeEnumerator> begin() const {
        return detail::EnumeratorIterator<CheckTypeEnumerator>(*this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    TEnumerator _enumerator;
    TItem _current{};
};

}  // namespace Korvo
