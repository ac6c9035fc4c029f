#pragma once
// AssetModule: the one place through which the game asks for assets by address
// (sprites, templates, clips, materials, text-asset lists) and loads scenes. A
// static service: it can remember loaded assets by address, loads scenes on top
// of the persistent objects, and can block input while a scene loads.
//
// Callbacks run at most once per request, on the main thread, and only when the
// load succeeded; a failed load calls nothing (the asset loader logs it).
//
// Scenes form a chain: each successful scene load unloads the scene loaded
// before it (at start "Loading"), so one scene loaded through this module stays
// loaded besides the persistent objects. A scene's address is its name. A scene
// that fails to load leaves the chain as it was: the previous scene stays, the
// failure is logged and no callback runs.

#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneLoader.h"
#include "lang/Delegate.h"

class AssetModule {
public:
    AssetModule() = delete;

    // Loads the asset at `resPath` as kind T and calls `onLoaded(resPath, asset)`
    // on success. With `cache`, the asset is remembered under its address, and a
    // later cached request of the same kind calls back before returning (an entry
    // of another kind is ignored and the asset loaded anew). `onFailed(resPath)`,
    // when given, runs instead when the load ends without the asset (for callers
    // that keep requests waiting on it).
    template <class T>
    static void LoadAsset(const std::string& resPath, const lang::Action<const std::string&, T*>& onLoaded,
                          bool cache = false, const lang::Action<const std::string&>& onFailed = {}) {
        if (auto it = Caches().find(resPath); it != Caches().end()) {
            if (T* hit = engine::AssetHandle<T>::Cast(it->second.ref.GetObject())) {
                if (onLoaded) onLoaded.Invoke(resPath, hit);
                return;
            }
        }
        try {
            engine::AssetHandle<T> handle = engine::AssetDatabase::LoadAssetAsync<T>(resPath);
            handle.Completed(lang::Action<engine::AssetHandle<T>>::Lambda(
                [resPath, onLoaded, cache, onFailed](const engine::AssetHandle<T>& done) {
                    T* asset =
                        done.Status() == engine::AsyncOperationStatus::Succeeded ? done.Result() : nullptr;
                    if (!asset) {
                        if (onFailed) onFailed.Invoke(resPath);
                        return;
                    }
                    if (cache) Remember(resPath, done.Operation());
                    if (onLoaded) onLoaded.Invoke(resPath, asset);
                }));
        } catch (const std::exception&) {
            // A load that cannot even start calls nothing (but the failure callback).
            if (onFailed) onFailed.Invoke(resPath);
        }
    }

    // Loads the data asset at `resPath` as kind T, not cached, and calls
    // `onLoaded(resPath, asset)` with the loader's owning pointer on success, for
    // callers that keep the asset (images keep their sprites, skeletons their
    // data). A failed load, or an asset the loader does not own (a template),
    // calls nothing.
    template <class T>
    static void LoadSharedAsset(const std::string& resPath,
                                const lang::Action<const std::string&, std::shared_ptr<T>>& onLoaded) {
        try {
            engine::AssetHandle<T> handle = engine::AssetDatabase::LoadAssetAsync<T>(resPath);
            handle.Completed(lang::Action<engine::AssetHandle<T>>::Lambda(
                [resPath, onLoaded](const engine::AssetHandle<T>& done) {
                    if (done.Status() != engine::AsyncOperationStatus::Succeeded) return;
                    std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(done.Operation()->owned);
                    if (asset && onLoaded) onLoaded.Invoke(resPath, std::move(asset));
                }));
        } catch (const std::exception&) {
            // A load that cannot even start calls nothing.
        }
    }

    // Loads every asset of kind T with the label and calls `onLoaded(label, list)`
    // on success. Nothing is cached.
    template <class T>
    static void LoadAssetsByLabel(const std::string& label,
                                  const lang::Action<const std::string&, const std::vector<T*>&>& onLoaded) {
        try {
            engine::AssetsHandle<T> handle = engine::AssetDatabase::LoadAssetsAsync<T>(label);
            handle.Completed(lang::Action<engine::AssetsHandle<T>>::Lambda(
                [label, onLoaded](const engine::AssetsHandle<T>& done) {
                    if (done.Status() != engine::AsyncOperationStatus::Succeeded) return;
                    if (onLoaded) onLoaded.Invoke(label, done.Result());
                }));
        } catch (const std::exception&) {
        }
    }

    // Forgets the remembered asset of an address.
    static void ReleaseAsset(const std::string& resPath) { Caches().erase(resPath); }
    static bool IsCached(const std::string& resPath) { return Caches().count(resPath) > 0; }

    // Loads and activates the scene at `resPath`; on success unloads the previous
    // scene of the chain, records this one, and calls `onLoaded(resPath, scene)`.
    static void LoadScene(const std::string& resPath, engine::LoadSceneMode loadSceneMode,
                          const lang::Action<const std::string&, engine::SceneInstance>& onLoaded);
    // LoadScene in additive mode behind the loading block: the reason
    // "loadScene:::" + resPath is held from the request until `onLoadCompleted`
    // has run (and removed even when it throws, or when the load fails).
    static void LoadSceneWithBlock(const std::string& resPath, const lang::Action<>& onLoadCompleted);

    // The name of the scene the next scene load unloads ("Loading" at start).
    static const std::string& PrevSceneName() { return PrevScene(); }
    // Back to the start state (tests).
    static void Reset();

private:
    struct CacheEntry {
        engine::Ref<engine::Object> ref;
        std::shared_ptr<engine::Object> owned;
    };
    static std::map<std::string, CacheEntry>& Caches();
    static std::string& PrevScene();
    static void Remember(const std::string& resPath,
                         const std::shared_ptr<engine::detail::AssetOperation>& op);
    static void LoadSceneThen(const std::string& resPath, engine::LoadSceneMode mode,
                              const lang::Action<const std::string&, engine::SceneInstance>& onLoaded,
                              const lang::Action<>& onFinished);
};
