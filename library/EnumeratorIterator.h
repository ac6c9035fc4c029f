/*
 * Steps the enumerator once per increment and equals the sentinel as soon as MoveNext returns
 * false.
 */
#pragma once
// Adapts an enumerator (MoveNext / Current) to range-for. Internal to library/.

#include <cstddef>
#include <iterator>
#include <utility>

namespace Korvo::detail {

template <class E>
class EnumeratorIterator {
public:
    using difference_type = std::ptrdiff_t;

    // Takes the first step at once, so an empty enumerator already equals the sentinel.
    explicit EnumeratorIterator(E enumerator) : _e(std::move(enumerator)), _valid(_e.MoveNext()) {}

    decltype(auto) operator*() const { return _e.Current(); }
    EnumeratorIterator& operator++() {
        _valid = _e.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const EnumeratorIterator& it, std::default_sentinel_t) { return !it._valid; }

private:
    // Must stay declared before _valid, whose initialiser calls MoveNext on it.
    E _e;
    bool _valid;
};

}  // namespace Korvo::detail
