#pragma once
// A placeholder for a pool of collections: it keeps its (empty) collections and
// their sizes and offers no operation yet.

#include <cstdint>
#include <vector>

namespace Korvo {

template <class CollectionType, class ItemType>
class SimpleCollectionPool {
public:
    SimpleCollectionPool() = default;

protected:
    std::vector<CollectionType> _pool;
    std::vector<int32_t> _sizes;
};

}  // namespace Korvo
