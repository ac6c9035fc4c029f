#pragma once
// Shaders as objects found by name (engine::Shader itself only hands out property ids).
// Headless nothing is compiled: a shader is its name. Register makes (or returns) the
// shader of a name; Find gives it, or null for a name never registered; Clear forgets
// them all (tests). Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class ShaderAsset : public Object {
public:
    explicit ShaderAsset(std::string name) : Object(std::move(name)) {}
};

class ShaderLibrary {
public:
    ShaderLibrary() = delete;

    static std::shared_ptr<ShaderAsset> Register(std::string name);
    // The shader of that name, or null.
    static std::shared_ptr<ShaderAsset> Find(std::string_view name);
    static void Clear();
};

}  // namespace engine
