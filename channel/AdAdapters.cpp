#include "channel/ChannelEvent.h"
#include "channel/DebugAdAdapters.h"
#include "channel/RewardAdAdapter.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"

namespace Korvo::Channel {

void RewardAdAdapter::ShowRewardAdFinish() {
    onReward = nullptr;
    onShowFail = nullptr;
    onShowFinish.Invoke();
}

void RewardAdAdapter::ShowRewardAdFail() {
    if (!onShowFail.IsEmpty()) onShowFail.Invoke();
}

void RewardAdAdapter::LoadRewardAdFail() {
    onLoadFail.Invoke();
    ShowRewardAdFinish();
}

void RewardAdAdapter::OnReward() {
    if (!onReward.IsEmpty()) onReward.Invoke();
}

void RewardAdAdapter::ShowRewardAd(const std::string& adId, const lang::Action<>& success,
                                   const lang::Action<>& fail) {
    onReward = success;
    onShowFail = fail;
    ShowRewardAd(adId);
}

DebugRewardAdAdapter::~DebugRewardAdAdapter() {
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
}

void DebugRewardAdAdapter::OnDebugSuccess() {
    OnReward();
    ShowRewardAdFinish();
}

void DebugRewardAdAdapter::OnDebugFail() {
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
    onOpen.Invoke();
}

void DebugInsertAdAdapter::OnClosePage(E_UIPageType page) {
    if (page != E_UIPageType::UI_DebugInsertAdPage || !opening) return;
    onClose.Invoke();
    opening = false;
}

}  // namespace Korvo::Channel
