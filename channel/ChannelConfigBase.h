#pragma once
// ChannelConfigBase<T>: the base of every channel configuration asset kind T. One build can
// be published on several channels; what differs between them lives in one configuration
// record per channel, and a small selector asset names the channel of this build.
//
// Instance() looks the record up on first access and keeps it for the rest of the run:
//   1. the wanted channel is the selector's editorChannel ("Korvo/ChannelConfig/
//      ChannelConfigTable"), or "editor" when there is no selector;
//   2. the assets of kind T are the list at ResourcesPath() ("Korvo/ChannelConfig/" followed
//      by the kind's name), in their order;
//   3. the first whose channel equals the wanted one (exactly) is the instance;
//   4. when none does, a fresh T with its defaults.
// Edits to the assets after the first access are not seen.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ScriptableObject.h"
#include "framework/foundation/TypeNames.h"

namespace Korvo::Channel {

// The selector: which channel this build uses.
class ChannelConfigTable : public engine::ScriptableObject {
public:
    static constexpr const char* kFolder = "Korvo/ChannelConfig/";
    static constexpr const char* kPath = "Korvo/ChannelConfig/ChannelConfigTable";

    explicit ChannelConfigTable(std::string name = "ChannelConfigTable")
        : ScriptableObject(std::move(name)) {}

    std::string editorChannel = "editor";

    // The selector asset, or null when this build has none.
    static std::shared_ptr<ChannelConfigTable> Load();
};

// The asset list of one kind: every channel's record, in load order.
template <class T>
class ChannelConfigAssets : public engine::ScriptableObject {
public:
    explicit ChannelConfigAssets(std::string name = {}) : ScriptableObject(std::move(name)) {}
    std::vector<std::shared_ptr<T>> configs;
};

// The channel asset at `address` as `kind`, or null when the build has none there; one that is
// there but cannot be read is logged with its address and reason, and read as none.
std::shared_ptr<engine::Object> LoadChannelAsset(const std::string& address, const std::type_info& kind);

template <class T>
class ChannelConfigBase : public engine::ScriptableObject {
public:
    // The channel name of this record.
    std::string channel = "editor";

    // The configuration of kind T for this build; never missing.
    static T& Instance() {
        if (!instance_) instance_ = Lookup();
        return *instance_;
    }
    // Where the assets of kind T live.
    static std::string ResourcesPath() {
        return std::string(ChannelConfigTable::kFolder) + KorvoCommon::TypeNames::Simple(typeid(T));
    }
    // Forgets the looked-up instance (tests; the game keeps it for the whole run).
    static void ResetInstance() { instance_.reset(); }

protected:
    explicit ChannelConfigBase(std::string name = {}) : ScriptableObject(std::move(name)) {}

private:
    static std::shared_ptr<T> Lookup() {
        std::string wanted = "editor";
        if (auto table = ChannelConfigTable::Load()) wanted = table->editorChannel;
        const std::shared_ptr<engine::Object> owned =
            LoadChannelAsset(ResourcesPath(), typeid(ChannelConfigAssets<T>));
        if (auto* assets = dynamic_cast<ChannelConfigAssets<T>*>(owned.get()))
            for (const auto& config : assets->configs)
                if (config && config->channel == wanted) return config;
        return std::make_shared<T>();
    }
    static inline std::shared_ptr<T> instance_;
};

}  // namespace Korvo::Channel
