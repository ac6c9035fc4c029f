#pragma once
// Scene: a value naming one scene (a handle). Objects live in a scene as roots
// and their descendants. A default Scene is the invalid scene; a Scene whose
// scene was unloaded becomes invalid too.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
namespace detail {
struct Scenes;
}

class Scene {
public:
    Scene() = default;

    int32_t handle() const { return handle_; }
    bool IsValid() const;
    // Empty for an invalid scene.
    const std::string& name() const;
    const std::string& path() const;
    bool isLoaded() const;
    // -1 for scenes that were not loaded from a registered address.
    int32_t buildIndex() const;
    int32_t rootCount() const;
    // The root objects in hierarchy order (empty for an invalid scene).
    std::vector<GameObject*> GetRootGameObjects() const;
    void GetRootGameObjects(std::vector<GameObject*>& roots) const;

    friend bool operator==(Scene a, Scene b) { return a.handle_ == b.handle_; }

private:
    friend class SceneManager;
    friend struct detail::Scenes;
    explicit Scene(int32_t handle) : handle_(handle) {}
    int32_t handle_ = 0;
};

}  // namespace engine
