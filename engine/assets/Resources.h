#pragma once
// Resources: the engine's built-in resource folder, read by path. Headless there are no
// resource files: content code and tests put objects in it with Register. Load gives the
// object at a path when it is a T, and null otherwise. Objects are shared with the callers
// that loaded them; Clear empties the folder (tests). Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Resources {
public:
    Resources() = delete;

    // Puts `object` at `path`, replacing what was there.
    static void Register(std::string path, std::shared_ptr<Object> object);
    // Takes the object at `path` out of the folder; false when there was none.
    static bool Unregister(std::string_view path);
    static void Clear();

    // The object at `path` when there is one and it is a T (or derives from T), else null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Find(path));
    }

private:
    static std::shared_ptr<Object> Find(std::string_view path);
};

}  // namespace engine
