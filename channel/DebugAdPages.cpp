/*
 * Runs the debug pages that stand in for adverts and sharing, and reports their outcome as
 * ChannelEvent events. The countdown pages share one timer: StartCountdown arms it, Update steps
 * it and OnCountdownEnd lets each page decide what running out means. The rewarded page reports
 * one outcome per opening, guarded by answered_, which OnOpen clears.
 */
#include "channel/DebugAdPages.h"

#if KORVO_DEBUG_TOOLS

#include <string>

#include "channel/ChannelEvent.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"

namespace Korvo::Channel {

// ---- the countdown pages ----

void UIDebugCountdownPage::Awake() {
    if (auto* b = btnSuccess.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugCountdownPage::OnClickSuccess));
    if (auto* b = btnFail.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugCountdownPage::OnClickFail));
}

void UIDebugCountdownPage::StartCountdown(const char* format) {
    format_ = format;
    left_ = kSeconds;
    wait_ = 0.F;
    counting_ = true;
    ShowSecondsLeft();
}

void UIDebugCountdownPage::ShowSecondsLeft() {
    if (!textTips) return;
    std::string text = format_;
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(static_cast<int>(left_)));
    textTips->SetText(text);
}

void UIDebugCountdownPage::Update() {
    if (!counting_) return;
    wait_ += engine::Time::unscaledDeltaTime();
    // A long frame is worked off in whole seconds and the fraction is kept: a wait_ of 2.5 takes
    // two steps and leaves 0.5. Testing counting_ again stops the loop once the countdown has
    // ended. Unscaled time keeps it running while the game's time scale is zero.
    while (counting_ && wait_ >= 1.F) {
        wait_ -= 1.F;
        left_ -= 1.F;
        if (left_ > 0.F) {
            ShowSecondsLeft();
            continue;
        }
        counting_ = false;
        OnCountdownEnd();
    }
}

// ---- rewarded advert ----

void UIDebugRewardAdPage::OnOpen() {
    answered_ = false;
    StartCountdown(kTips);
}

void UIDebugRewardAdPage::Answer(bool success) {
    if (answered_) return;
    // Set before ClosePage, so that an OnClose caused by that call finds the request answered and
    // doesn't also emit a failure.
    answered_ = true;
    StopCountdown();
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    KorvoEventSystem::Emit(success ? ChannelEvent::ShowDebugRewardAdSuccess
                                   : ChannelEvent::ShowDebugRewardAdFail);
}

void UIDebugRewardAdPage::OnClose() {
    StopCountdown();
    // A page closed from outside without an answer counts as a failure, so whoever waits for the
    // advert still gets a result.
    if (answered_) return;
    answered_ = true;
    KorvoEventSystem::Emit(ChannelEvent::ShowDebugRewardAdFail);
}

// ---- interstitial advert ----

void UIDebugInsertAdPage::Awake() {
    if (auto* b = btnClose.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugInsertAdPage::OnClickClose));
}

void UIDebugInsertAdPage::OnClickClose() {
    if (UIModule* module = UIModule::Instance()) module->ClosePage(E_UIPageType::UI_DebugInsertAdPage);
}

// ---- share ----

void UIDebugSharePage::OnCountdownEnd() {
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    // Sent after the close request, as in the other closing paths, so listeners run once the page
    // has been told to close.
    KorvoEventSystem::Emit(ChannelEvent::DebugShareSuccess);
}

void UIDebugSharePage::OnClickSuccess() {
    KorvoEventSystem::Emit(ChannelEvent::DebugShareSuccess);
}

void UIDebugSharePage::OnClickFail() {
    StopCountdown();
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    KorvoEventSystem::Emit(ChannelEvent::DebugShareFail);
}

}  // namespace Korvo::Channel

#endif  // KORVO_DEBUG_TOOLS
