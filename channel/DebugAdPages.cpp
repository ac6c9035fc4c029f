#include "channel/DebugAdPages.h"

#if KORVO_DEBUG_TOOLS

#include <string>

#include "channel/ChannelEvent.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"

namespace Korvo::Channel {

// ---- the countdown ----

void DebugCountdown::Start(engine::Text* tips, const char* format) {
    tips_ = engine::Ref<engine::Text>(tips);
    format_ = format;
    left_ = kSeconds;
    wait_ = 0.F;
    running_ = true;
    Show();
}

void DebugCountdown::Show() {
    if (engine::Text* tips = tips_.Get()) {
        std::string text = format_;
        const auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, std::to_string(static_cast<int>(left_)));
        tips->SetText(text);
    }
}

bool DebugCountdown::Tick(float dt) {
    if (!running_) return false;
    wait_ += dt;
    while (running_ && wait_ >= 1.F) {
        wait_ -= 1.F;
        left_ -= 1.F;
        if (left_ <= 0.F) {
            running_ = false;
            return true;
        }
        Show();
    }
    return false;
}

// ---- rewarded advert ----

void UIDebugRewardAdPage::Awake() {
    if (auto* b = btnSuccess.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugRewardAdPage::OnClickSuccess));
    if (auto* b = btnFail.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugRewardAdPage::OnClickFail));
}

void UIDebugRewardAdPage::OnOpen() {
    answered_ = false;
    countdown_.Start(textTips.Get(), kTips);
}

void UIDebugRewardAdPage::Update() {
    if (countdown_.Tick(engine::Time::unscaledDeltaTime())) Answer(true);
}

void UIDebugRewardAdPage::OnClickSuccess() {
    Answer(true);
}

void UIDebugRewardAdPage::OnClickFail() {
    Answer(false);
}

void UIDebugRewardAdPage::Answer(bool success) {
    if (answered_) return;
    answered_ = true;
    countdown_.Stop();
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    KorvoEventSystem::Emit(success ? ChannelEvent::ShowDebugRewardAdSuccess
                                   : ChannelEvent::ShowDebugRewardAdFail);
}

void UIDebugRewardAdPage::OnClose() {
    countdown_.Stop();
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

void UIDebugSharePage::Awake() {
    if (auto* b = btnSuccess.Get()) b->onClick().AddListener(lang::Action<>(this, &UIDebugSharePage::OnClickSuccess));
    if (auto* b = btnFail.Get()) b->onClick().AddListener(lang::Action<>(this, &UIDebugSharePage::OnClickFail));
}

void UIDebugSharePage::OnOpen() {
    countdown_.Start(textTips.Get(), kTips);
}

void UIDebugSharePage::Update() {
    if (!countdown_.Tick(engine::Time::unscaledDeltaTime())) return;
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    KorvoEventSystem::Emit(ChannelEvent::DebugShareSuccess);
}

void UIDebugSharePage::OnClickSuccess() {
    KorvoEventSystem::Emit(ChannelEvent::DebugShareSuccess);
}

void UIDebugSharePage::OnClickFail() {
    countdown_.Stop();
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    KorvoEventSystem::Emit(ChannelEvent::DebugShareFail);
}

}  // namespace Korvo::Channel

#endif  // KORVO_DEBUG_TOOLS
