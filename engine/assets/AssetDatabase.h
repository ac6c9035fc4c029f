#pragma once
// AssetDatabase: the engine's asset loader. Assets are named by address (a text
// such as "Config/Tables/01" or "GameMode_Loading") and may carry labels. An
// address resolves, in this order, to:
//   1. a builder registered under it by content code: an object template built
//      in template space (GameObject::CreateTemplate), or a data asset built in
//      code (the game's configuration assets);
//   2. an entry of the asset catalogue: placeholder sprites ("Sprite": x, y,
//      width, height, pivot, pixelsPerUnit, border, padding, uv), skeleton
//      data ("SkeletonData": animations, skins; engine/animation/Skeleton.h),
//      clips ("AudioClip": length, channels, frequency), materials ("Material": shader, color) and
//      small texts ("TextAsset": text) described in JSON (the files
//      assets/Catalog/*.json, read on first use; see LoadCatalogFile);
//   3. a file of the asset folder (engine::Application::dataPath()) for kinds
//      read from files: a TextAsset from "<address>.json", ".txt", ".bytes" or
//      the exact file name, an AssetList from "<address>.json".
// An address that resolves to nothing fails, and the failure is logged.
//
// Loading is asynchronous and frame-driven: a request completes on the main
// thread at the start of a later frame (by default the next Step), when the
// asset is built or read and the completion callbacks run. Loaded assets stay
// in memory (one object per address and kind, shared by every request) until
// Unload or Engine::Reset; a template is kept in template space and copied
// with Instantiate.
//
// Tests steer completions: SetLatencyFrames delays them, Hold keeps an
// address's requests waiting until ReleaseHold, SetFailure makes an address
// fail. Engine::Reset forgets every registration, catalogue entry, loaded
// asset, pending request and steering setting (content registers again).
//
// Main thread only (the worker that reads files ahead touches nothing of the loader's).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/core/GameObject.h"

namespace engine {

class AssetDatabase {
public:
    AssetDatabase() = delete;

    // Builds a template in template space (GameObject::CreateTemplate); called once,
    // on the first load of its address.
    using TemplateBuilder = std::function<GameObject*()>;
    // Builds a data asset in code; called once, on the first load of its address.
    using AssetBuilder = std::function<std::shared_ptr<Object>()>;
    // Makes an asset of a catalogue kind from its entry's properties.
    using CatalogReader = std::function<std::shared_ptr<Object>(const std::string& name,
                                                                const nlohmann::ordered_json& properties)>;
    // Makes an asset from a file of the asset folder.
    using FileReader = std::function<std::shared_ptr<Object>(
        const std::string& address, const std::string& name, const std::filesystem::path& file)>;

    // ---- registration (content code) ----

    // Registers (or replaces) the template builder of an address, with its labels.
    static void RegisterTemplate(std::string address, TemplateBuilder builder,
                                 std::vector<std::string> labels = {});
    // Registers (or replaces) the builder of a data asset built in code.
    template <class T>
    static void RegisterAsset(std::string address, std::function<std::shared_ptr<T>()> builder,
                              std::vector<std::string> labels = {}) {
        static_assert(std::is_base_of_v<Object, T>, "an asset is an engine Object");
        RegisterAssetBuilder(
            std::move(address), [b = std::move(builder)]() -> std::shared_ptr<Object> { return b(); },
            std::move(labels));
    }
    // Gives an address one more label (labels list their addresses in the order given).
    static void AddLabel(std::string label, std::string address);
    // Whether a builder or catalogue entry is registered under the address.
    static bool IsRegistered(std::string_view address);

    // Adds (or replaces) a catalogue entry: `kind` names a catalogue kind
    // ("Sprite", "AudioClip", "TextAsset", or one registered with
    // RegisterCatalogKind); `properties` are the kind's fields.
    static void AddCatalogEntry(std::string address, std::string kind, nlohmann::ordered_json properties,
                                std::vector<std::string> labels = {});
    // Reads a catalogue file: a JSON object from address to entry, each entry an
    // object with "type", optional "labels" (array of texts) and the kind's
    // properties. Throws lang::FormatException naming the file and entry.
    static void LoadCatalogFile(const std::filesystem::path& file);
    // The addresses of the catalogue entries of one kind ("Sprite", "AudioClip", ...), in
    // address order: what the content has described, whether loaded or not.
    static std::vector<std::string> CatalogAddresses(std::string_view kind);
    // Registers (or replaces) a catalogue kind.
    static void RegisterCatalogKind(std::string kind, CatalogReader reader);
    // Registers (or replaces) the file reader of kind T and the file extensions
    // tried after the address ("" tries the address as the exact file name).
    template <class T>
    static void RegisterFileKind(FileReader reader, std::vector<std::string> extensions) {
        RegisterFileReader(typeid(T), std::move(reader), std::move(extensions));
    }

    // ---- loading ----

    // Starts a load of the asset at `address` as kind T (T is the asset's class or
    // a base of it; for an object template, GameObject or the class of one of its
    // components). The handle completes as described at the top of this file.
    template <class T>
    static AssetHandle<T> LoadAssetAsync(std::string_view address) {
        return AssetHandle<T>(StartLoad(address, typeid(T), &Accepts<T>));
    }
    // Starts a load of every asset of kind T that carries `label`, in label order;
    // it fails when none does.
    template <class T>
    static AssetsHandle<T> LoadAssetsAsync(std::string_view label) {
        return AssetsHandle<T>(StartLabelLoad(label, typeid(T), &Accepts<T>));
    }
    // Loads at once (for builders and readers that resolve the assets they refer
    // to). Throws lang::InvalidOperationException with the reason when the asset
    // cannot be had as a T.
    template <class T>
    static T* LoadAssetImmediate(std::string_view address) {
        std::shared_ptr<Object> owned;
        Object* object = LoadNow(address, typeid(T), &Accepts<T>, owned);
        return AssetHandle<T>::Cast(object);
    }
    // The owning pointer of a loaded asset that the loader owns (not a template).
    static std::shared_ptr<Object> LoadOwnedImmediate(std::string_view address, const std::type_info& kind);

    // ---- reading ahead ----

    // Starts reading, on a worker thread, the asset list at `listAddress` and the files of the
    // text assets it names (each entry's file at the first of the text kind's extensions that
    // is a file, as its load looks for it), so that they are in memory when the list loads:
    // the load takes the text read ahead instead of reading the file again, and reads a file
    // the worker has not finished itself (it never waits for the worker; the worker starts
    // from the list's end). The loads are otherwise as without it: a list answered by a
    // builder, a catalogue entry, a failure set or an asset already loaded is not read ahead;
    // an entry answered so still answers its load, which drops what was read for it; an entry
    // whose file is not there or cannot be read is left to its load, which fails as it would.
    // Does nothing for a list that is not a file of the asset folder, or one that is not a
    // JSON array. A list of the same text as one read ahead before it (since reading ahead
    // last ended) is only read: its files are queued already. A file whose text waits read
    // ahead is loaded without looking for the file first (nor for the files of the
    // extensions before it, which the worker found were not files), and a list read ahead
    // is loaded from the worker's parse of its text.
    static void ReadAhead(std::string_view listAddress);
    // Waits for the worker and forgets every text read ahead and not taken (a later load
    // reads its file). Reset does this too.
    static void EndReadAhead();
    // Texts read ahead and not taken yet (tests).
    static int32_t ReadAheadCount();

    // Forgets the loaded assets of an address (a template is destroyed); a later
    // request loads them again. False when nothing of it was loaded.
    static bool Unload(std::string_view address);
    static bool IsLoaded(std::string_view address);

    // ---- steering (tests) ----

    // Frames a request waits before it completes, for every address (at least 1;
    // 1 by default) or for one address.
    static void SetLatencyFrames(int32_t frames);
    static void SetLatencyFrames(std::string address, int32_t frames);
    // Requests for `key` (an address or a label) fail with `message` until cleared.
    static void SetFailure(std::string key, std::string message = "failure set by a test");
    static void ClearFailure(std::string_view key);
    // Requests for `key` wait (without counting down) until ReleaseHold.
    static void Hold(std::string key);
    static void ReleaseHold(std::string_view key);
    // Requests started for a key since the last reset, and requests not yet done.
    static int32_t RequestCount(std::string_view key);
    static int32_t PendingCount();

    // Forgets everything (Engine::Reset does this too).
    static void Reset();

    // ---- for engine loaders (scenes) ----

    // Queues an operation for `key` that runs `perform` when it comes due (unless
    // the key is set to fail); `perform` completes the operation.
    static std::shared_ptr<detail::AssetOperation> Enqueue(
        std::string key, std::function<void(detail::AssetOperation&)> perform);
    // The readable name of a kind, for messages.
    static std::string KindName(const std::type_info& kind);

private:
    using AcceptFunction = bool (*)(Object*);
    template <class T>
    static bool Accepts(Object* object) {
        return AssetHandle<T>::Cast(object) != nullptr;
    }
    static void RegisterAssetBuilder(std::string address, AssetBuilder builder,
                                     std::vector<std::string> labels);
    static void RegisterFileReader(const std::type_info& kind, FileReader reader,
                                   std::vector<std::string> extensions);
    static std::shared_ptr<detail::AssetOperation> StartLoad(std::string_view address,
                                                             const std::type_info& kind,
                                                             AcceptFunction accepts);
    static std::shared_ptr<detail::AssetOperation> StartLabelLoad(std::string_view label,
                                                                  const std::type_info& kind,
                                                                  AcceptFunction accepts);
    // Resolves and loads at once; throws lang::InvalidOperationException with the reason.
    static Object* LoadNow(std::string_view address, const std::type_info& kind, AcceptFunction accepts,
                           std::shared_ptr<Object>& owned);
};

}  // namespace engine
