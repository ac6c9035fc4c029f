#include "channel/bridge/InfoControllers.h"

#include "channel/bridge/BridgeNames.h"
#include "channel/bridge/HostBridge.h"
#include "lang/Parse.h"

using Keys = Game_Game2Android_FuncName;

namespace {

nlohmann::ordered_json PropertiesJson(const HostEventParams* properties) {
    return properties ? HostEventJson::ToJson(*properties) : nlohmann::ordered_json();
}

}  // namespace

void EventsController::LogEvent(std::string_view name, const HostEventParams* properties) {
    nlohmann::ordered_json d = nlohmann::ordered_json::object();
    d["event_name"] = std::string(name);
    if (properties) d["properties"] = HostEventJson::ToJson(*properties);
    HostBridge::LogCommonEvent(d);
}

void EventsController::LogThirdEvent1(std::string_view name, const HostEventParams* properties) {
    HostBridge::LogThirdEvent(1, name, PropertiesJson(properties));
}
void EventsController::LogThirdEvent2(std::string_view name, const HostEventParams* properties) {
    HostBridge::LogThirdEvent(2, name, PropertiesJson(properties));
}
void EventsController::LogThirdEvent3(std::string_view name, const HostEventParams* properties) {
    HostBridge::LogThirdEvent(3, name, PropertiesJson(properties));
}

std::string UserInfoController::CountryCode() {
    return HostBridge::GetInfoData(Keys::countryCode);
}
std::string UserInfoController::CountryLanguageCode() {
    return HostBridge::GetInfoData(Keys::countryLanguageCode);
}
std::string UserInfoController::IpCountryCode() {
    return HostBridge::GetInfoData(Keys::ipCountryCode);
}
std::string UserInfoController::AdvertisingId() {
    return HostBridge::GetInfoData(Keys::IDFA);
}
std::string UserInfoController::DeviceId() {
    return HostBridge::GetInfoData(Keys::deviceID);
}
int64_t UserInfoController::ServerTimeMillis() {
    return lang::ParseInt64(HostBridge::GetInfoData(Keys::serverTimeMillis));
}

bool GameToolController::NetworkAvailable() {
    return lang::ParseBool(HostBridge::GetInfoData(Keys::isNetworkAvailable));
}
void GameToolController::ShowWebPage(std::string_view s) {
    HostBridge::ShowWebPage(s);
}
void GameToolController::ShowAppInPlay(std::string_view s) {
    HostBridge::ShowAppInPlay(s);
}
void GameToolController::ShowMediationDebugger() {
    HostBridge::ShowMediationDebugger();
}
