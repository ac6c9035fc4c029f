#pragma once
// AssetReference: an authored reference to an asset by address (a field of a
// data asset or component that names another asset). It loads its asset once:
// the first LoadAssetAsync starts the load and keeps its handle, so later users
// wait for that same load (OperationHandle) and read the same asset.

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "lang/Exceptions.h"

namespace engine {

class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : address_(std::move(address)) {}

    // The address the reference names (its runtime key).
    const std::string& address() const { return address_; }
    bool RuntimeKeyIsValid() const { return !address_.empty(); }

    // True once a load was started (done or not).
    bool IsValid() const { return static_cast<bool>(op_); }
    bool IsDone() const { return op_ && op_->IsDone(); }

    // Starts the load of the referenced asset as kind T and keeps its handle.
    // Throws lang::InvalidOperationException when a load was started before (use
    // OperationHandle) and when the reference names no address.
    template <class T>
    AssetHandle<T> LoadAssetAsync() {
        if (op_)
            throw lang::InvalidOperationException(
                "Attempting to load AssetReference that has already been loaded: " + address_);
        if (address_.empty()) throw lang::InvalidOperationException("The AssetReference names no address.");
        AssetHandle<T> handle = AssetDatabase::LoadAssetAsync<T>(address_);
        op_ = handle.Operation();
        return handle;
    }
    // The handle of the load started before, seen as kind T (invalid when none was).
    template <class T>
    AssetHandle<T> OperationHandle() const {
        return AssetHandle<T>(op_);
    }
    // The loaded asset, or null (not loaded, not done, failed or destroyed).
    Object* Asset() const {
        return op_ && op_->status() == AsyncOperationStatus::Succeeded ? op_->asset.GetObject() : nullptr;
    }
    // Forgets the load (a later LoadAssetAsync starts a new one).
    void ReleaseAsset() { op_.reset(); }

private:
    std::string address_;
    std::shared_ptr<detail::AssetOperation> op_;
};

}  // namespace engine
