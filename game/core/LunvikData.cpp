/*
 * Turns the channel configuration's JSON node into a record of four ids, and the record into text.
 * RegisterKind hands Read to the channel's kind registry under kKind.
 */
#include "game/core/LunvikData.h"

#include "lang/Exceptions.h"

std::string LunvikData::ToString() const {
    return std::string(kKind) + " { IsTestAppId = " + IsTestAppId +
           ", TestUserGroupAppId = " + TestUserGroupAppId + ", UserGroupAppId = " + UserGroupAppId +
           ", AnalyticsAppId = " + AnalyticsAppId + " }";
}

std::shared_ptr<Korvo::Channel::IChExData> LunvikData::Read(const nlohmann::ordered_json& node) {
    auto data = std::make_shared<LunvikData>();
    auto read = [&node](const char* member, std::string& into) {
        auto it = node.find(member);
        // An explicit null counts as missing and leaves the id empty. A node that is not an object
        // has no members to find, so it yields four empty ids instead of an error.
        if (it == node.end() || it->is_null()) return;
        if (!it->is_string())
            throw lang::FormatException(std::string("LunvikData: \"") + member + "\" must be a text");
        into = it->get<std::string>();
    };
    read("IsTestAppId", data->IsTestAppId);
    read("TestUserGroupAppId", data->TestUserGroupAppId);
    read("UserGroupAppId", data->UserGroupAppId);
    read("AnalyticsAppId", data->AnalyticsAppId);
    return data;
}

void LunvikData::RegisterKind() {
    Korvo::Channel::ChannelExtraDataKinds::Register(kKind, &LunvikData::Read);
}
