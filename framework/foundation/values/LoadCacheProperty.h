#pragma once
// An engine asset (a resource, a shader, a material wrapping a shader, or whatever a
// custom function yields) found from a path or name on first use and cached until the
// cached object is destroyed. No negative result is kept: while resolution yields nothing
// every Get resolves again. One thread at a time.
//
// Ownership: the property shares the object it resolved (the resource folder and the
// shader library share theirs; a wrapping material belongs to the property alone).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"

namespace KorvoCommon {

enum class ResolverType : std::int32_t {
    Resources = 0,        // the engine's resource folder, by path
    ShaderFind = 1,       // the shader of that name (only if it is a T)
    WrapShaderToMat = 2,  // a new material "Wrap2Mat_<shader>" using that shader (only if it is a T)
    AssetDatabase = 3,    // nothing
    Custom = 4,           // resolveFunc(ResourcePath)
};

template <class T>
class LoadCacheProperty {
public:
    using ResolveFunc = std::function<std::shared_ptr<T>(const std::string&)>;

    LoadCacheProperty(std::string path, ResolverType type, ResolveFunc func = {})
        : ResourcePath(std::move(path)), ResolveType(type), resolveFunc(std::move(func)) {}

    // The cached object, resolved again when there is none or the engine reports it
    // destroyed; null when resolution yields nothing. Valid while this property holds it.
    T* Get() {
        if (!cachedValue || !engine::Ref<T>(cachedValue.get())) cachedValue = Resolve();
        return cachedValue.get();
    }
    operator T*() { return Get(); }  // NOLINT: stands wherever a T is expected

    std::string ResourcePath;
    ResolverType ResolveType;
    ResolveFunc resolveFunc;

private:
    // One resolution, without caching. The custom function's failure reaches the caller.
    std::shared_ptr<T> Resolve() const {
        switch (ResolveType) {
            case ResolverType::Resources:
                return engine::Resources::Load<T>(ResourcePath);
            case ResolverType::ShaderFind:
                return std::dynamic_pointer_cast<T>(engine::ShaderLibrary::Find(ResourcePath));
            case ResolverType::WrapShaderToMat: {
                const auto shader = engine::ShaderLibrary::Find(ResourcePath);
                if (!shader) return nullptr;
                std::shared_ptr<engine::Object> material =
                    std::make_shared<engine::Material>(shader->name(), "Wrap2Mat_" + shader->name());
                return std::dynamic_pointer_cast<T>(material);
            }
            case ResolverType::Custom:
                return resolveFunc ? resolveFunc(ResourcePath) : nullptr;
            case ResolverType::AssetDatabase:
            default:
                return nullptr;
        }
    }

    std::shared_ptr<T> cachedValue;
};

}  // namespace KorvoCommon
