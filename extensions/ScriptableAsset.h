#pragma once
// Data assets of the extension library (engine objects that live outside scenes),
// and a one-instance-per-class form of them: every newly made asset of the class
// becomes the instance, and `instance()` makes one when there is none (or it was
// destroyed).

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace EngineExtensions {

class ScriptableAsset : public engine::Object {
public:
    ScriptableAsset() = default;
    ScriptableAsset(const ScriptableAsset&) = default;
};

template <class T>
class ScriptableAssetSingleton : public ScriptableAsset {
public:
    // The instance; a new T (kept by this class) when there is none or it was destroyed.
    static T* instance() {
        if (!Instance()) Owned() = std::make_unique<T>();
        return static_cast<T*>(Instance().Get());
    }
    // Forgets the instance and drops the one this class made (tests).
    static void ResetInstance() {
        Instance() = nullptr;
        Owned().reset();
    }

protected:
    ScriptableAssetSingleton() { Instance() = static_cast<ScriptableAsset*>(this); }
    ScriptableAssetSingleton(const ScriptableAssetSingleton& other) : ScriptableAsset(other) {
        Instance() = static_cast<ScriptableAsset*>(this);
    }

private:
    // Held as the base class: the derived part does not exist yet when it is stored.
    static engine::Ref<ScriptableAsset>& Instance() {
        static engine::Ref<ScriptableAsset> _instance;
        return _instance;
    }
    static std::unique_ptr<T>& Owned() {
        static std::unique_ptr<T> owned;
        return owned;
    }
};

}  // namespace EngineExtensions
