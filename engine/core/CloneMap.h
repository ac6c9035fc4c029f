#pragma once
// What Instantiate hands to each copied component: the originals of the copied
// hierarchy mapped to their copies, so a component can re-point references that
// Ref<T> fields did not cover (raw ids, delegate targets, handles of its own).

#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class CloneMap {
public:
    // The copy of `original`, or nullptr when it is not part of the copied hierarchy.
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // The copy of `original` when it is part of the copied hierarchy, otherwise
    // `original` itself (references to objects outside the copy stay as they were).
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        Object* copy = Find(original);
        return copy ? static_cast<T*>(copy) : original;
    }

    void Add(const Object* original, Object* copy) { map_[original] = copy; }

private:
    std::unordered_map<const Object*, Object*> map_;  // lookups only, order never shows
};

}  // namespace engine
