/*
 * Turns host advert calls and notifications into the steps of the adapter contract. Showing a
 * video only starts the request; the outcome is gathered in the completed flag and settled when
 * the host reports the close. The controllers are looked up in the registry for each call, and a
 * missing controller is treated like a refusal.
 */
#include "channel/TessalyAdAdapters.h"

#include <exception>

#include "channel/bridge/AdControllers.h"
#include "channel/bridge/ControllerRegistry.h"
#include "engine/LogConsole.h"

namespace Korvo::Channel {
namespace {

void LogHostFailure(const char* call, const std::exception& e) {
    engine::Debug::LogError(std::string("Host advert call ") + call + " failed: " + e.what());
}

}  // namespace

TessalyRewardAdAdapter::~TessalyRewardAdAdapter() = default;

void TessalyRewardAdAdapter::InitRewardAd(const std::vector<std::string>&) {
    if (VideoAdController* video = ControllerRegistry::Instance().Video()) video->SetListener(this);
}

void TessalyRewardAdAdapter::ShowRewardAd(const std::string& adId) {
    completed = false;
    // Stays false when the controller is missing, the host refuses or the call throws, so all
    // three end in the one failure path below the try block.
    bool shown = false;
    try {
        VideoAdController* video = ControllerRegistry::Instance().Video();
        shown = video != nullptr && video->ShowVideoAd(adId);
    } catch (const std::exception& e) {
        LogHostFailure("showVideoAd", e);
    }
    if (!shown) LoadRewardAdFail();
}

void TessalyRewardAdAdapter::Started(const GameAd&) {}

void TessalyRewardAdAdapter::Clicked(const GameAd&) {}

void TessalyRewardAdAdapter::Completed(const GameAd&) {
    // Only marks the video as watched; the reward waits for Closed.
    if (RequestInProgress()) completed = true;
}

void TessalyRewardAdAdapter::Closed(const GameAd&) {
    if (!RequestInProgress()) return;
    // The outcome is reported before the finish, because finishing clears the request's callbacks
    // and a later report would reach nobody.
    if (completed)
        OnReward();
    else
        ShowRewardAdFail();
    completed = false;
    ShowRewardAdFinish();
}

bool TessalyInsertAdAdapter::CheckInsertAd() {
    try {
        InterstitialController* interstitial = ControllerRegistry::Instance().Interstitial();
        return interstitial != nullptr && interstitial->HasInterstitialAd(kPlace);
    } catch (const std::exception& e) {
        LogHostFailure("hasInterstitialAd", e);
        return false;
    }
}

void TessalyInsertAdAdapter::ShowInsertAd() {
    // There is no result to return, so a failed call leaves only the log entry.
    try {
        if (InterstitialController* interstitial = ControllerRegistry::Instance().Interstitial())
            interstitial->ShowInterstitialAd(kPlace);
    } catch (const std::exception& e) {
        LogHostFailure("showInterstitialAd", e);
    }
}

}  // namespace Korvo::Channel
