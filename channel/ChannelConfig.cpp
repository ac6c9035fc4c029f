/*
 * Turns the channel's JSON assets into configuration objects. RegisterChannelConfigAssetKinds
 * gives the asset loader a reader for each asset kind, and the lookup in ChannelConfigBase asks
 * for those assets through LoadChannelAsset, first the selector and then the list of records. Bad
 * input makes a reader throw with the place in the text; LoadChannelAsset turns a failed load into
 * a log line and null, so the lookup falls back to defaults. Extra-data kinds must be registered
 * before a list that uses them is read, because an unknown kind fails the record.
 */
#include "channel/ChannelConfig.h"

#include <exception>
#include <string>

#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "lang/Dictionary.h"
#include "lang/Exceptions.h"

namespace Korvo::Channel {
namespace {

// A local static is built on first use, so a kind can be registered from another static
// initialiser without depending on initialisation order.
lang::Dictionary<std::string, ChannelExtraDataKinds::Reader>& ExtraDataKinds() {
    static lang::Dictionary<std::string, ChannelExtraDataKinds::Reader> kinds;
    return kinds;
}

// A list file of one kind: a JSON array of records.
template <class T>
std::shared_ptr<engine::Object> ReadList(const std::string& name, const std::filesystem::path& file) {
    const auto root = nlohmann::ordered_json::parse(engine::FileSystem::ReadAllText(file));
    if (!root.is_array()) throw lang::FormatException("a channel configuration list is a JSON array");
    auto assets = std::make_shared<ChannelConfigAssets<T>>(name);
    for (std::size_t i = 0; i < root.size(); ++i) {
        // The index is added here and the inner place by FromJson, so a message can read "record
        // 2: at extraData[0]: unknown extra-data kind 'X'". One bad record abandons the whole
        // list, including the records already read.
        try {
            assets->configs.push_back(T::FromJson(root[i]));
        } catch (const std::exception& e) {
            throw lang::FormatException("record " + std::to_string(i) + ": " + e.what());
        }
    }
    return assets;
}

template <class T>
void ReadFields(const nlohmann::ordered_json& node, T& record) {
    DataStrategyText::detail::ReadRecord(node, record);
}

}  // namespace

void ChannelExtraDataKinds::Register(const std::string& kind, Reader reader) {
    ExtraDataKinds().Set(kind, std::move(reader));
}

std::shared_ptr<IChExData> ChannelExtraDataKinds::Read(const nlohmann::ordered_json& node) {
    if (!node.is_object()) throw lang::FormatException("an extra-data record is a JSON object");
    const auto type = node.find("$type");
    if (type == node.end() || !type->is_string())
        throw lang::FormatException("an extra-data record names its kind in \"$type\"");
    Reader reader;
    if (!ExtraDataKinds().TryGetValue(type->get<std::string>(), reader))
        throw lang::FormatException("unknown extra-data kind '" + type->get<std::string>() + "'");
    // The node is const, so the tag is removed from a copy; the reader then sees only the kind's
    // own fields.
    nlohmann::ordered_json fields = node;
    fields.erase("$type");
    return reader(fields);
}

void ChannelExtraDataKinds::Reset() {
    ExtraDataKinds().Clear();
}

std::shared_ptr<ChannelConfigTable> ChannelConfigTable::Load() {
    // Casting null gives null, so an absent selector and an unreadable one look the same to the
    // caller, which then keeps "editor".
    return std::dynamic_pointer_cast<ChannelConfigTable>(LoadChannelAsset(kPath, typeid(ChannelConfigTable)));
}

std::shared_ptr<engine::Object> LoadChannelAsset(const std::string& address, const std::type_info& kind) {
    // Checked first so that a build without this asset gets null silently; only an asset that is
    // there and fails to load reaches the error log.
    const bool present = engine::AssetDatabase::IsRegistered(address) ||
                         engine::FileSystem::Exists(engine::Application::dataPath() / (address + ".json"));
    if (!present) return nullptr;
    try {
        return engine::AssetDatabase::LoadOwnedImmediate(address, kind);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Channel asset '" + address + "' couldn't be loaded: " + e.what());
        return nullptr;
    }
}

const std::string& ChannelConfig::VersionString() const {
    // Empty means not built yet: the finished text holds three numbers and two dots, so it is
    // never empty. A version changed after the first read doesn't show.
    if (versionString_.empty()) {
        int32_t rest = version;
        std::string text;
        // Parts are taken from the right and put in front: 21407 gives "7", then "14.7", then
        // "2.14.7". The last pass adds no dot, so the text doesn't begin with one.
        for (int part = 0; part < 3; ++part) {
            text.insert(0, std::to_string(rest % 100));
            if (part < 2) text.insert(0, ".");
            rest /= 100;
        }
        versionString_ = text;
    }
    return versionString_;
}

std::shared_ptr<ChannelConfig> ChannelConfig::FromJson(const nlohmann::ordered_json& node) {
    auto config = std::make_shared<ChannelConfig>();
    ReadFields(node, *config);
    // SaveMembers doesn't list extraData, so it is read here. Absent and null both leave the list
    // empty; any other value that isn't an array throws.
    if (const auto extra = node.find("extraData"); extra != node.end() && !extra->is_null()) {
        if (!extra->is_array()) throw lang::FormatException("at extraData: expected an array");
        for (std::size_t i = 0; i < extra->size(); ++i) {
            try {
                config->extraData.push_back(ChannelExtraDataKinds::Read((*extra)[i]));
            } catch (const std::exception& e) {
                throw lang::FormatException("at extraData[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    return config;
}

std::shared_ptr<GravityConfig> GravityConfig::FromJson(const nlohmann::ordered_json& node) {
    auto config = std::make_shared<GravityConfig>();
    ReadFields(node, *config);
    return config;
}

void RegisterChannelConfigAssetKinds() {
    engine::AssetDatabase::RegisterFileKind<ChannelConfigTable>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            const auto root = nlohmann::ordered_json::parse(engine::FileSystem::ReadAllText(file));
            auto table = std::make_shared<ChannelConfigTable>(name);
            if (!root.is_object()) throw lang::FormatException("the channel selector is a JSON object");
            // Without this key the table keeps its default channel, "editor".
            if (const auto found = root.find("editorChannel"); found != root.end())
                table->editorChannel = DataStrategyText::detail::ReadText(*found);
            return std::static_pointer_cast<engine::Object>(table);
        },
        {".json"});
    engine::AssetDatabase::RegisterFileKind<ChannelConfigAssets<ChannelConfig>>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            return ReadList<ChannelConfig>(name, file);
        },
        {".json"});
    engine::AssetDatabase::RegisterFileKind<ChannelConfigAssets<GravityConfig>>(
        [](const std::string&, const std::string& name, const std::filesystem::path& file) {
            return ReadList<GravityConfig>(name, file);
        },
        {".json"});
}

}  // namespace Korvo::Channel
