#pragma once
// A front to a collection that admits only the elements a condition accepts. The
// condition is asked again at removal, so an element whose answer has changed since
// it was added stays in the collection.

#include <algorithm>
#include <functional>
#include <utility>

#include "lang/Exceptions.h"

namespace Korvo {

template <class CollectionType, class ItemType>
class CondCollection {
public:
    using Condition = std::function<bool(const ItemType&)>;

    // `collection` is not owned and must outlive this front. A null collection raises
    // ArgumentNullException("collection", "collection cannot be null"), then an empty
    // condition ArgumentNullException("condition", "condition cannot be null").
    CondCollection(CollectionType* collection, Condition condition)
        : _collection(collection), _condition(std::move(condition)) {
        if (!_collection) throw lang::ArgumentNullException("collection", "collection cannot be null");
        if (!_condition) throw lang::ArgumentNullException("condition", "condition cannot be null");
    }

    // Adds item to the collection when the condition accepts it.
    void Add(const ItemType& item) {
        if (!_condition(item)) return;
        if constexpr (requires { _collection->Add(item); })
            _collection->Add(item);
        else if constexpr (requires { _collection->push_back(item); })
            _collection->push_back(item);
        else
            _collection->insert(item);
    }
    // Removes item (one occurrence) from the collection when the condition accepts it.
    void Remove(const ItemType& item) {
        if (!_condition(item)) return;
        if constexpr (requires { _collection->Remove(item); }) {
            static_cast<void>(_collection->Remove(item));
        } else if constexpr (requires { _collection->erase(_collection->begin()); }) {
            auto it = std::find(_collection->begin(), _collection->end(), item);
            if (it != _collection->end()) _collection->erase(it);
        } else {
            _collection->erase(item);
        }
    }

    CollectionType& Collection() const { return *_collection; }

private:
    CollectionType* _collection;
    Condition _condition;
};

}  // namespace Korvo
