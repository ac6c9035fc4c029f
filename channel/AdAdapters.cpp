/*
 * Runs rewarded and interstitial adverts as requests whose outcome comes back through callbacks,
 * using debug pages as the adverts. A rewarded request stores its callbacks, opens its page and
 * waits for a success or fail event, which runs the matching callback and ends the request. An
 * interstitial request follows its page instead, from opened to closed. Pages open in detached
 * coroutines that may outlive the adapter, so these reach it through a tracked reference.
 */
#include <exception>
#include <string>

#include "channel/ChannelEvent.h"
#include "channel/DebugAdAdapters.h"
#include "channel/RewardAdAdapter.h"
#include "engine/LogConsole.h"
#include "engine/core/Task.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/ui/UIModule.h"

namespace Korvo::Channel {

// Returns true once per request, so a repeated finish gets false and reports nothing. Only the two
// per-request callbacks are dropped; onShowFinish and onLoadFail stay for the next request.
bool RewardAdAdapter::EndRequest() {
    if (!requestInProgress_) return false;
    requestInProgress_ = false;
    onReward = nullptr;
    onShowFail = nullptr;
    return true;
}

void RewardAdAdapter::ShowRewardAdFinish() {
    // The request is closed before the listeners run, so one that starts another advert from
    // onShowFinish keeps its new callbacks.
    if (EndRequest()) onShowFinish.Invoke();
}

void RewardAdAdapter::ShowRewardAdFail() {
    if (!onShowFail.IsEmpty()) onShowFail.Invoke();
}

void RewardAdAdapter::LoadRewardAdFail() {
    if (!requestInProgress_) return;
    onLoadFail.Invoke();
    ShowRewardAdFinish();
}

void RewardAdAdapter::OnReward() {
    if (!onReward.IsEmpty()) onReward.Invoke();
}

void RewardAdAdapter::ShowRewardAd(const std::string& adId, const lang::Action<>& success,
                                   const lang::Action<>& fail) {
    // Callbacks and flag are set before the advert starts, so a result reported during the call
    // below finds them.
    onReward = success;
    onShowFail = fail;
    requestInProgress_ = true;
    ShowRewardAd(adId);
}

namespace {

// Opens a debug page through the UI module; the page, or null with the reason.
engine::Task<UIPageBase<>*> OpenDebugPage(E_UIPageType type, std::string& failure) {
    // The coroutine writes `failure` through a reference, possibly after a suspension, so the
    // string must outlive it; both callers keep theirs in their own coroutine frame while they
    // await.
    UIModule* module = UIModule::Instance();
    if (module == nullptr) {
        failure = "there is no UI module";
        co_return nullptr;
    }
    UIPageBase<>* page = nullptr;
    try {
        page = co_await module->OpenPage(type);
    } catch (const std::exception& e) {
        failure = e.what();
        co_return nullptr;
    }
    if (page == nullptr) failure = "the UI configuration has no such page";
    co_return page;
}

engine::Task<void> ShowRewardPage(lang::TrackedRef<DebugRewardAdAdapter> adapter) {
    std::string failure;
    UIPageBase<>* page = co_await OpenDebugPage(E_UIPageType::UI_DebugRewardAdPage, failure);
    if (page != nullptr) co_return;
    engine::Debug::LogError("The debug rewarded-advert page could not be opened: " + failure);
    // The adapter may be gone after the wait, hence the check. Without this call the request would
    // stay in progress, since no page is there to send a result.
    if (DebugRewardAdAdapter* a = adapter.Get()) a->LoadRewardAdFail();
}

engine::Task<void> ShowInsertPage(lang::TrackedRef<DebugInsertAdAdapter> adapter) {
    std::string failure;
    UIPageBase<>* page = co_await OpenDebugPage(E_UIPageType::UI_DebugInsertAdPage, failure);
    if (page == nullptr) {
        engine::Debug::LogError("The debug interstitial page could not be opened: " + failure);
        co_return;
    }
    if (DebugInsertAdAdapter* a = adapter.Get()) a->NotifyOpened();
}

}  // namespace

DebugRewardAdAdapter::~DebugRewardAdAdapter() {
    // Undoes one pair of subscriptions per InitRewardAd call: after two calls the loop runs twice.
    for (; subscriptions_ > 0; --subscriptions_) {
        KorvoEventSystem::Off(ChannelEvent::ShowDebugRewardAdSuccess,
                              lang::Action<>(this, &DebugRewardAdAdapter::OnDebugSuccess));
        KorvoEventSystem::Off(ChannelEvent::ShowDebugRewardAdFail,
                              lang::Action<>(this, &DebugRewardAdAdapter::OnDebugFail));
    }
}

void DebugRewardAdAdapter::InitRewardAd(const std::vector<std::string>&) {
    // Each call subscribes once more; the platform calls it once.
    KorvoEventSystem::On(ChannelEvent::ShowDebugRewardAdSuccess,
                         lang::Action<>(this, &DebugRewardAdAdapter::OnDebugSuccess));
    KorvoEventSystem::On(ChannelEvent::ShowDebugRewardAdFail,
                         lang::Action<>(this, &DebugRewardAdAdapter::OnDebugFail));
    ++subscriptions_;
}

void DebugRewardAdAdapter::ShowRewardAd(const std::string& adId) {
    shown_.push_back(adId);
    ShowRewardPage(lang::TrackedRef<DebugRewardAdAdapter>(this)).Forget();
}

void DebugRewardAdAdapter::OnDebugSuccess() {
    // The reward must come first, because finishing clears onReward.
    OnReward();
    ShowRewardAdFinish();
}

void DebugRewardAdAdapter::OnDebugFail() {
    // Likewise, onShowFail is gone once the request has finished.
    ShowRewardAdFail();
    ShowRewardAdFinish();
}

DebugInsertAdAdapter::DebugInsertAdAdapter() {
    KorvoEventSystem::On(FrameEvent::ClosePage,
                         lang::Action<E_UIPageType>(this, &DebugInsertAdAdapter::OnClosePage));
}

DebugInsertAdAdapter::~DebugInsertAdAdapter() {
    KorvoEventSystem::Off(FrameEvent::ClosePage,
                          lang::Action<E_UIPageType>(this, &DebugInsertAdAdapter::OnClosePage));
}

void DebugInsertAdAdapter::InitInsertAd(const std::string&) {}

void DebugInsertAdAdapter::ShowInsertAd() {
    opening = true;
    ++shows_;
    ShowInsertPage(lang::TrackedRef<DebugInsertAdAdapter>(this)).Forget();
}

void DebugInsertAdAdapter::NotifyOpened() {
    // If the page was closed while its opening was still awaited, opening is false by now and
    // onOpen is not reported.
    if (opening) onOpen.Invoke();
}

void DebugInsertAdAdapter::OnClosePage(E_UIPageType page) {
    if (page != E_UIPageType::UI_DebugInsertAdPage || !opening) return;
    onClose.Invoke();
    opening = false;
}

}  // namespace Korvo::Channel
