#pragma once
// LunvikData: the publisher's application ids, an extra-data record of the channel
// configuration (kind name "LunvikData"). A value: equal when all four ids are equal.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "channel/IChExData.h"

class LunvikData : public Korvo::Channel::IChExData {
public:
    static constexpr const char* kKind = "LunvikData";

    std::string IsTestAppId;
    std::string TestUserGroupAppId;
    std::string UserGroupAppId;
    std::string AnalyticsAppId;

    bool operator==(const LunvikData& other) const {
        return IsTestAppId == other.IsTestAppId && TestUserGroupAppId == other.TestUserGroupAppId &&
               UserGroupAppId == other.UserGroupAppId && AnalyticsAppId == other.AnalyticsAppId;
    }
    // "LunvikData { IsTestAppId = a, TestUserGroupAppId = b, UserGroupAppId = c, AnalyticsAppId = d }"
    std::string ToString() const;

    // Reads the record from its JSON object (missing ids are empty); lang::FormatException
    // naming the member when an id is not a text.
    static std::shared_ptr<Korvo::Channel::IChExData> Read(const nlohmann::ordered_json& node);
    // Registers the kind with the channel configuration's reader. Content start-up calls it.
    static void RegisterKind();
};
