#pragma once
// EnabledList<T>: the process-wide list of the T components that are enabled
// on active objects, in enabling order. A component joins in its OnEnable and
// leaves in its OnDisable, which the engine runs before any destruction, so the
// raw pointers never outlive their components. Raycasters, event systems,
// canvases and layout groups are found through theirs.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    EnabledList() = delete;

    static const std::vector<T*>& Items() { return List(); }
    static void Add(T* item) {
        auto& list = List();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    static void Remove(T* item) {
        auto& list = List();
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
