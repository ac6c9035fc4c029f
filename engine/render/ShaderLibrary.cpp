/*
 * Keeps one shared object per shader name in a process-wide map. The transparent comparator lets
 * Find search by string_view without building a string.
 */
#include "engine/render/ShaderLibrary.h"

#include <map>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<ShaderAsset>, std::less<>>& Shaders() {
    static std::map<std::string, std::shared_ptr<ShaderAsset>, std::less<>> shaders;
    return shaders;
}

}  // namespace

std::shared_ptr<ShaderAsset> ShaderLibrary::Register(std::string name) {
    auto& shaders = Shaders();
    const auto it = shaders.find(name);
    if (it != shaders.end()) return it->second;
    // The name is copied here because the next line moves it into the map.
    auto shader = std::make_shared<ShaderAsset>(name);
    shaders.emplace(std::move(name), shader);
    return shader;
}

std::shared_ptr<ShaderAsset> ShaderLibrary::Find(std::string_view name) {
    const auto it = Shaders().find(name);
    return it == Shaders().end() ? nullptr : it->second;
}

void ShaderLibrary::Clear() {
    // Shaders still held by callers stay alive, but registering their name again makes a different
    // object.
    Shaders().clear();
}

}  // namespace engine
