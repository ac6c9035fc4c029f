#pragma once
// Scene loads by address, asynchronous and frame-driven like asset loads (see
// AssetDatabase: the same latency, hold and failure steering applies to scene
// addresses). A load completes at the start of a later frame: the scene
// registered under the address (SceneManager::RegisterSceneBuilder) is built,
// in single mode after every loaded scene is unloaded, in additive mode beside
// them. Loaded without activation, the scene is built only when its
// SceneInstance is activated. An unknown address fails and is logged.
//
// Unloads name a loaded scene (a scene's name is the last segment of its
// address) and complete the same way; the last loaded scene cannot be unloaded.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AsyncOperation.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A loaded scene, as a scene load hands it over.
class SceneInstance {
public:
    SceneInstance() = default;
    explicit SceneInstance(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}

    // The scene (invalid until it is built, and once it is unloaded).
    Scene scene() const { return op_ ? op_->scene : Scene(); }
    bool activated() const { return op_ && op_->activated; }
    // Builds the scene when it was loaded without activation; true when the scene
    // is (now) built. Nothing happens for an activated one.
    bool ActivateAsync();

private:
    std::shared_ptr<detail::AssetOperation> op_;
};

class SceneHandle {
public:
    SceneHandle() = default;
    explicit SceneHandle(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}

    bool IsValid() const { return static_cast<bool>(op_); }
    bool IsDone() const { return op_ && op_->IsDone(); }
    AsyncOperationStatus Status() const { return op_ ? op_->status() : AsyncOperationStatus::None; }
    std::string OperationException() const { return op_ ? op_->error() : std::string(); }
    const std::string& Key() const;

    // The loaded scene (for an unload, the scene that was unloaded, now invalid).
    SceneInstance Result() const { return op_ ? SceneInstance(op_) : SceneInstance(); }
    void Completed(const lang::Action<SceneHandle>& callback) const {
        if (!op_) return;
        op_->AddCompleted([handle = *this, callback] { callback.Invoke(handle); });
    }
    Task<void> WhenDone() const { return op_ ? op_->WhenDone() : Task<>::CompletedTask(); }

private:
    std::shared_ptr<detail::AssetOperation> op_;
};

class SceneLoader {
public:
    SceneLoader() = delete;

    // Starts loading the scene registered under `address`. `priority` orders
    // nothing here (loads complete in request order); it is kept for callers.
    static SceneHandle LoadSceneAsync(std::string_view address, LoadSceneMode mode = LoadSceneMode::Single,
                                      bool activateOnLoad = true, int32_t priority = 100);
    // Starts unloading the loaded scene named `name` (fails when none is).
    static SceneHandle UnloadSceneAsync(std::string_view name);
    static SceneHandle UnloadSceneAsync(const SceneInstance& scene);
};

}  // namespace engine
