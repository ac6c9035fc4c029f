/*
 * Stores the asset cache and carries out scene changes, keeping both the cache and the current
 * scene name in function-local statics. Both public scene loads go through LoadSceneThen, which
 * starts an asynchronous load and does the rest in its completion callback: unload the recorded
 * scene, record the new one, activate it, then tell the caller. The finishing step runs whether
 * the load cannot start, fails or succeeds, and LoadSceneWithBlock relies on that to lift its
 * block.
 */
#include "framework/runtime/AssetModule.h"

#include "engine/LogConsole.h"
#include "engine/core/SceneManager.h"
#include "framework/runtime/LoadingBlock.h"

std::map<std::string, AssetModule::CacheEntry>& AssetModule::Caches() {
    static auto* caches = new std::map<std::string, CacheEntry>();  // lives for the whole run
    return *caches;
}

std::string& AssetModule::PrevScene() {
    static auto* name = new std::string("Loading");
    return *name;
}

void AssetModule::Reset() {
    Caches().clear();
    PrevScene() = "Loading";
}

void AssetModule::Remember(const std::string& resPath,
                           const std::shared_ptr<engine::detail::AssetOperation>& op) {
    if (!op) return;
    // Assignment replaces an earlier entry, so an asset of another kind loaded from the same
    // address takes its place.
    Caches()[resPath] = CacheEntry{op->asset, op->owned};
}

void AssetModule::LoadScene(const std::string& resPath, engine::LoadSceneMode loadSceneMode,
                            const lang::Action<const std::string&, engine::SceneInstance>& onLoaded) {
    LoadSceneThen(resPath, loadSceneMode, onLoaded, {});
}

void AssetModule::LoadSceneThen(const std::string& resPath, engine::LoadSceneMode mode,
                                const lang::Action<const std::string&, engine::SceneInstance>& onLoaded,
                                const lang::Action<>& onFinished) {
    engine::SceneHandle handle;
    try {
        handle = engine::SceneLoader::LoadSceneAsync(resPath, mode, true, 100);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Scene '" + resPath + "' could not start loading: " + e.what());
        // No completion callback will come on this path, so the finishing step has to run here,
        // before the call returns.
        if (onFinished) onFinished.Invoke();
        return;
    }
    handle.Completed(lang::Action<engine::SceneHandle>::Lambda([resPath, onLoaded,
                                                                onFinished](const engine::SceneHandle& done) {
        // Whatever happens below, the caller's finishing step runs (the loading block goes).
        struct Finally {
            const lang::Action<>& finished;
            ~Finally() {
                // A destructor is noexcept by default, so an exception leaving it would end the
                // program.
                try {
                    if (finished) finished.Invoke();
                } catch (const std::exception& e) {
                    engine::Debug::LogException(e);
                }
            }
        } finally{onFinished};

        if (done.Status() != engine::AsyncOperationStatus::Succeeded) {
            engine::Debug::LogError("Scene '" + resPath + "' failed to load (" + done.OperationException() +
                                    "); the previous scene '" + PrevScene() + "' stays.");
            return;
        }
        std::string& previous = PrevScene();
        // From the start state, loading "A" unloads "Loading" and loading "B" then unloads "A"; a
        // recorded scene that is no longer valid is skipped.
        if (!previous.empty() && engine::SceneManager::GetSceneByName(previous).IsValid())
            engine::SceneLoader::UnloadSceneAsync(previous);
        // Recorded before onLoaded runs, so a load started from that callback already sees this
        // scene as the previous one.
        previous = resPath;
        engine::SceneInstance scene = done.Result();
        scene.ActivateAsync();
        if (onLoaded) onLoaded.Invoke(resPath, scene);
    }));
}

void AssetModule::LoadSceneWithBlock(const std::string& resPath, const lang::Action<>& onLoadCompleted) {
    const std::string reason = "loadScene:::" + resPath;
    // Added before the request, because a load that cannot start removes the reason inside
    // LoadSceneThen.
    LoadingBlock::AddBlock(reason);
    LoadSceneThen(resPath, engine::LoadSceneMode::Additive,
                  lang::Action<const std::string&, engine::SceneInstance>::Lambda(
                      [onLoadCompleted](const std::string&, engine::SceneInstance) {
                          if (onLoadCompleted) onLoadCompleted.Invoke();
                      }),
                  lang::Action<>::Lambda([reason] { LoadingBlock::RemoveBlock(reason); }));
}
