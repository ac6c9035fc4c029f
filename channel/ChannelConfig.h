#pragma once
// ChannelConfig: everything that differs between the channels a build is published on:
// the channel name, the platform facade to build, advert ids, analytics settings, the
// version number, the debug-tool and free-advert switches and channel-specific records of
// other subsystems. GravityConfig is a second kind looked up the same way (nothing reads it).
//
// Assets: "Korvo/ChannelConfig/ChannelConfig.json" (and ".../GravityConfig.json") is a JSON
// array of records, each an object with the fields below by name (missing fields keep their
// defaults); extraData is an array of objects tagged with "$type" (see IChExData.h). The
// selector "Korvo/ChannelConfig/ChannelConfigTable.json" is {"editorChannel": "<name>"}.

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "channel/ChannelConfigBase.h"
#include "channel/E_PlatformType.h"
#include "channel/IChExData.h"
#include "framework/runtime/DataStrategyText.h"

namespace Korvo::Channel {

class AdConfig {
public:
    // Rewarded-advert ids.
    std::vector<std::string> reward{"test"};
    // The interstitial-advert id.
    std::string insert = "test";

    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(AdConfig, reward), KORVO_SAVE_FIELD(AdConfig, insert)};
    }
};

class ThinkingDataConfig {
public:
    std::string appId = "test";
    // The analytics service's receiver address: a setting, empty unless a channel names one
    // (events go through the host, which knows its own receiver).
    std::string serverUrl;
    bool debug = false;

    static constexpr auto SaveMembers() {
        using S = ThinkingDataConfig;
        return std::tuple{KORVO_SAVE_FIELD(S, appId), KORVO_SAVE_FIELD(S, serverUrl),
                          KORVO_SAVE_FIELD(S, debug)};
    }
};

class ChannelConfig : public ChannelConfigBase<ChannelConfig> {
public:
    explicit ChannelConfig(std::string name = "ChannelConfig") : ChannelConfigBase(std::move(name)) {}

    // Two decimal digits per part: 10203 is "1.2.3".
    int32_t version = 0;
    std::string appId;
    // The application secret at the channel: a setting, never logged or shown.
    std::string appSecret;
    std::string serverURL;
    E_PlatformType platformType = E_PlatformType::Editor;
    AdConfig adConfig;
    ThinkingDataConfig tkConfig;
    // The publisher platform's key (not read by the game).
    std::optional<std::string> lunvikKey;
    // Create the debug tool once the platform has started.
    bool GM = false;
    // Rewarded adverts are granted without being shown.
    bool FreeAd = false;
    std::vector<std::shared_ptr<IChExData>> extraData;

    // The version as dotted text: for each of three parts, from the last, the remainder of
    // the version by 100 (no leading zeros), the version then divided by 100: 10203 gives
    // "1.2.3", 10020 "1.0.20", 5 "0.0.5"; digits above the sixth are dropped. Made on the
    // first read and kept.
    const std::string& VersionString() const;

    // The first extra-data record that is a T, or null.
    template <class T>
    std::shared_ptr<T> GetExtraData() const {
        for (const auto& data : extraData)
            if (auto found = std::dynamic_pointer_cast<T>(data)) return found;
        return nullptr;
    }

    static constexpr auto SaveMembers() {
        using S = ChannelConfig;
        return std::tuple{
            KORVO_SAVE_FIELD(S, channel),   KORVO_SAVE_FIELD(S, version),   KORVO_SAVE_FIELD(S, appId),
            KORVO_SAVE_FIELD(S, appSecret), KORVO_SAVE_FIELD(S, serverURL), KORVO_SAVE_FIELD(S, platformType),
            KORVO_SAVE_FIELD(S, adConfig),  KORVO_SAVE_FIELD(S, tkConfig),  KORVO_SAVE_FIELD(S, lunvikKey),
            KORVO_SAVE_FIELD(S, GM),        KORVO_SAVE_FIELD(S, FreeAd)};
    }

    // One record from its JSON object; lang::FormatException naming the field.
    static std::shared_ptr<ChannelConfig> FromJson(const nlohmann::ordered_json& node);

private:
    mutable std::string versionString_;
};

class GravityConfig : public ChannelConfigBase<GravityConfig> {
public:
    explicit GravityConfig(std::string name = "GravityConfig") : ChannelConfigBase(std::move(name)) {}

    // A setting, never logged.
    std::string accessToken;
    bool debug = false;

    static constexpr auto SaveMembers() {
        using S = GravityConfig;
        return std::tuple{KORVO_SAVE_FIELD(S, channel), KORVO_SAVE_FIELD(S, accessToken),
                          KORVO_SAVE_FIELD(S, debug)};
    }
    static std::shared_ptr<GravityConfig> FromJson(const nlohmann::ordered_json& node);
};

// Registers with the asset loader how the selector and the lists of both kinds are read
// from their files. Content start-up calls it after the engine is reset.
void RegisterChannelConfigAssetKinds();

}  // namespace Korvo::Channel
