/*
 * Gathers event parameters in one shared cache and empties it with each custom event sent.
 * Tutorial steps bypass that cache: they mark the save record and go to the channel by their id
 * alone.
 */
#include "game/ui/AnalyticsManager.h"

#include "channel/AnalyticsHelper.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"

namespace Korvo::Analytics {

namespace {

constexpr int32_t kFirstGuideId = 10000;
constexpr int32_t kLastGuideId = 10999;

}  // namespace

HostEventParams& Manager::eventCache() {
    static HostEventParams cache;
    return cache;
}

void Manager::AddCommonParams() {
    if (!SaveDataModule::Instance()) return;
    const GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    AddParam("login_day", game->totalLoginDay);
    AddParam("player_unlock_lv", game->playerUnlockedLv);
    AddParam("player_select_lv", game->playerSelectedLv);
}

void Manager::SendCustomEvent(const std::string& eventName) {
    // The parameters are copied and the cache emptied before the send, so one added while sending
    // belongs to the next event and is not wiped.
    const HostEventParams params = eventCache();
    eventCache().Clear();
    AnalyticsHelper::SendCustomEvent(eventName, params);
}

void Manager::SendSwitchEvent(const std::string& eventName, bool on) {
    AddParam("on", on ? "True" : "False");
    SendCustomEvent(eventName);
}

void Manager::ShowViewEvent(const std::string& viewName) {
    AddCommonParams();
    SendCustomEvent("AfterShow_" + viewName);
}

// Marks the guide's entry of the tutorial record once and stores the record.
static void MarkGuide(int32_t guideId) {
    // The range test also keeps the subtraction below from going negative before its cast to
    // unsigned. Id 10000 gives index 1 and id 10999 gives index 1000.
    if (guideId < kFirstGuideId || guideId > kLastGuideId) return;
    TeachSaveData* teach = SaveDataModule::TeachSave();
    if (!teach) return;
    const auto index = static_cast<std::size_t>(guideId - (kFirstGuideId - 1));
    // An entry already marked returns here, so a repeated step does not store the record again.
    if (index >= teach->Guide.size() || teach->Guide[index] != 0) return;
    teach->Guide[index] = 1;
    SaveRecordNow(teach);
}

void Manager::ShowTeachEvent(int32_t guideId) {
    MarkGuide(guideId);
    AnalyticsHelper::SendNewbeeGuide(guideId);  // sends nothing for an id that is no step
}

}  // namespace Korvo::Analytics
