#pragma once
// Asynchronous loads of assets and scenes: one shared operation per request,
// seen through typed handles (AssetHandle<T>, AssetsHandle<T>, SceneHandle).
// An operation completes on the main thread, inside a frame (see AssetDatabase
// for when), as Succeeded or Failed; then its completion callbacks run once, in
// the order they were added. A callback added to a completed operation runs at
// once. A throwing callback is logged and the others still run.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Task.h"
#include "lang/Delegate.h"

namespace engine {

enum class AsyncOperationStatus : int32_t { None = 0, Succeeded = 1, Failed = 2 };

namespace detail {

class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    explicit AssetOperation(std::string key) : key_(std::move(key)) {}
    AssetOperation(const AssetOperation&) = delete;
    AssetOperation& operator=(const AssetOperation&) = delete;

    // The address (or label) the request named.
    const std::string& key() const { return key_; }
    AsyncOperationStatus status() const { return status_; }
    bool IsDone() const { return status_ != AsyncOperationStatus::None; }
    // Why it failed (empty on success).
    const std::string& error() const { return error_; }

    // Adds a callback (runs at once when the operation is done).
    void AddCompleted(std::function<void()> callback);
    // A task that completes (never faults) when the operation is done.
    Task<void> WhenDone();

    // Completes: sets the outcome and runs the callbacks. Only the first call counts.
    void Succeed();
    void Fail(std::string error);
    // Drops the callbacks without running them (a reset forgets the request). The
    // callbacks hold handles to this operation, so a forgotten operation that kept
    // them would keep itself alive.
    void Abandon() { callbacks_.clear(); }

    // What a load produced. `owned` keeps an asset the loader owns alive for as
    // long as a handle exists; templates live in the engine and are only named.
    Ref<Object> asset;
    std::shared_ptr<Object> owned;
    std::vector<Ref<Object>> assets;
    std::vector<std::shared_ptr<Object>> ownedList;

    // Scene loads.
    Scene scene;
    bool activated = false;
    std::function<void()> activate;  // builds the scene when it was loaded without activation

private:
    void Finish();

    std::string key_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::string error_;
    std::vector<std::function<void()>> callbacks_;
    std::optional<TaskCompletionSource<void>> done_;
};

}  // namespace detail

// A handle to one asset load. A default handle is invalid (IsValid false).
// Copies name the same operation.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}

    bool IsValid() const { return static_cast<bool>(op_); }
    bool IsDone() const { return op_ && op_->IsDone(); }
    AsyncOperationStatus Status() const { return op_ ? op_->status() : AsyncOperationStatus::None; }
    // The failure's text, or empty.
    std::string OperationException() const { return op_ ? op_->error() : std::string(); }
    const std::string& Key() const { return op_ ? op_->key() : Empty(); }

    // The asset once the load succeeded, else null. For a component kind T loaded
    // from an object template, T is the template's component of that kind. Null
    // once the asset is destroyed or unloaded.
    T* Result() const {
        if (!op_ || op_->status() != AsyncOperationStatus::Succeeded) return nullptr;
        return Cast(op_->asset.GetObject());
    }

    // Adds a completion callback (see the top of this file); it gets this handle.
    void Completed(const lang::Action<AssetHandle<T>>& callback) const {
        if (!op_) return;
        op_->AddCompleted([handle = *this, callback] { callback.Invoke(handle); });
    }
    // A task that completes when the load is done (test Status() afterwards).
    Task<void> WhenDone() const { return op_ ? op_->WhenDone() : Task<>::CompletedTask(); }

    // The T inside an asset object (the object itself, or a template's component).
    static T* Cast(Object* object);

    friend bool operator==(const AssetHandle& a, const AssetHandle& b) { return a.op_ == b.op_; }
    const std::shared_ptr<detail::AssetOperation>& Operation() const { return op_; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<detail::AssetOperation> op_;
};

// A handle to a load of every asset of kind T that carries a label.
template <class T>
class AssetsHandle {
public:
    AssetsHandle() = default;
    explicit AssetsHandle(std::shared_ptr<detail::AssetOperation> op) : op_(std::move(op)) {}

    bool IsValid() const { return static_cast<bool>(op_); }
    bool IsDone() const { return op_ && op_->IsDone(); }
    AsyncOperationStatus Status() const { return op_ ? op_->status() : AsyncOperationStatus::None; }
    std::string OperationException() const { return op_ ? op_->error() : std::string(); }

    // The assets, in catalogue order, once the load succeeded (empty otherwise).
    std::vector<T*> Result() const {
        std::vector<T*> out;
        if (!op_ || op_->status() != AsyncOperationStatus::Succeeded) return out;
        for (const auto& ref : op_->assets)
            if (T* t = AssetHandle<T>::Cast(ref.GetObject())) out.push_back(t);
        return out;
    }
    void Completed(const lang::Action<AssetsHandle<T>>& callback) const {
        if (!op_) return;
        op_->AddCompleted([handle = *this, callback] { callback.Invoke(handle); });
    }
    Task<void> WhenDone() const { return op_ ? op_->WhenDone() : Task<>::CompletedTask(); }

private:
    std::shared_ptr<detail::AssetOperation> op_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::AssetHandle<T>::Cast(Object* object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetComponent<T>();
    }
    return dynamic_cast<T*>(object);
}
