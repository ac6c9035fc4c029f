/*
 * Gathers event parameters in one process-wide set, which SendCustomEvent hands over and empties,
 * so parameters added by different callers before a send travel together.
 */
#include "game/core/AnalyticsManager.h"

#include <utility>

#include "channel/AnalyticsHelper.h"
#include "game/core/SaveDataModule.h"

namespace Korvo::Analytics {
namespace {

HostEventParams& Pending() {
    static HostEventParams params;
    return params;
}

}  // namespace

void Manager::AddCommonParams() {
    const GameSaveData* game = SaveDataModule::GameSave();
    if (game == nullptr) return;
    AddParam("login_day", game->totalLoginDay);
    AddParam("player_unlock_lv", game->playerUnlockedLv);
    AddParam("player_select_lv", game->playerSelectedLv);
}

void Manager::AddParam(const std::string& key, HostEventValue value) {
    Pending().Set(key, std::move(value));
}

void Manager::SendCustomEvent(const std::string& eventName) {
    // Copied and cleared before the send, so a parameter added while the event is being sent
    // belongs to the next one.
    const HostEventParams params = Pending();
    Pending().Clear();
    AnalyticsHelper::SendCustomEvent(eventName, params);
}

const HostEventParams& Manager::PendingParams() {
    // A reference to the live set: its contents vanish with the next send.
    return Pending();
}

void Manager::ResetForTests() {
    Pending().Clear();
}

}  // namespace Korvo::Analytics
