/*
 * Turns scene loads and unloads into operations queued on AssetDatabase, whose callbacks do the
 * work through SceneManager. A load either builds its scene in the callback or stores an activate
 * closure for SceneInstance::ActivateAsync to run later. Handle and instance share the operation,
 * so both see the same scene and activated flag.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "lang/Exceptions.h"

namespace engine {

namespace {

// Builds the scene of a finished load; true when the scene came to be.
bool Build(detail::AssetOperation& op, LoadSceneMode mode) {
    // A repeated call only reports on the first build and never builds again.
    if (op.activated) return op.scene.IsValid();
    // Set before LoadScene runs, so a nested activation during the build does not start a second
    // one.
    op.activated = true;
    op.activate = nullptr;
    op.scene = SceneManager::LoadScene(op.key(), mode);
    return op.scene.IsValid();
}

}  // namespace

bool SceneInstance::ActivateAsync() {
    if (!op_ || op_->status() != AsyncOperationStatus::Succeeded) return false;
    if (op_->activated) return op_->scene.IsValid();
    // Called through a copy because Build clears op.activate, which would otherwise destroy the
    // closure while it runs.
    auto activate = op_->activate;
    if (activate) activate();
    return op_->scene.IsValid();
}

const std::string& SceneHandle::Key() const {
    // Static, so the returned reference stays valid for a handle without an operation.
    static const std::string empty;
    return op_ ? op_->key() : empty;
}

SceneHandle SceneLoader::LoadSceneAsync(std::string_view address, LoadSceneMode mode, bool activateOnLoad,
                                        int32_t priority) {
    (void)priority;
    return SceneHandle(
        AssetDatabase::Enqueue(std::string(address), [mode, activateOnLoad](detail::AssetOperation& op) {
            // Checked for deferred loads too, so an unknown address fails at load, not at
            // activation.
            if (!SceneManager::HasSceneBuilder(op.key()))
                throw lang::InvalidOperationException("no scene is registered under that address");
            if (activateOnLoad) {
                if (!Build(op, mode)) throw lang::InvalidOperationException("the scene could not be built");
            } else {
                // The operation stores this closure; a shared pointer in it would form a cycle and
                // keep the operation alive.
                std::weak_ptr<detail::AssetOperation> weak = op.shared_from_this();
                op.activate = [weak, mode] {
                    if (auto o = weak.lock()) Build(*o, mode);
                };
            }
            // A deferred load succeeds here with its scene still unbuilt, and ActivateAsync
            // requires that status.
            op.Succeed();
        }));
}

SceneHandle SceneLoader::UnloadSceneAsync(std::string_view name) {
    return SceneHandle(AssetDatabase::Enqueue(std::string(name), [](detail::AssetOperation& op) {
        Scene scene = SceneManager::GetSceneByName(op.key());
        if (!scene.IsValid()) throw lang::InvalidOperationException("no loaded scene has that name");
        if (!SceneManager::UnloadScene(scene))
            throw lang::InvalidOperationException(
                "the scene cannot be unloaded (it is the last loaded scene)");
        op.scene = Scene();
        op.Succeed();
    }));
}

SceneHandle SceneLoader::UnloadSceneAsync(const SceneInstance& scene) {
    return UnloadSceneAsync(scene.scene().IsValid() ? std::string_view(scene.scene().name())
                                                    : std::string_view());
}

}  // namespace engine
