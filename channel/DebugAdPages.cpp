#include "channel/DebugAdPages.h"

#include "channel/ChannelEvent.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"

namespace Korvo::Channel {

void UIDebugRewardAdPage::Awake() {
    if (auto* b = btnSuccess.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugRewardAdPage::OnClickSuccess));
    if (auto* b = btnFail.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugRewardAdPage::OnClickFail));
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
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    KorvoEventSystem::Emit(success ? ChannelEvent::ShowDebugRewardAdSuccess
                                   : ChannelEvent::ShowDebugRewardAdFail);
}

void UIDebugRewardAdPage::OnClose() {
    if (answered_) return;
    answered_ = true;
    KorvoEventSystem::Emit(ChannelEvent::ShowDebugRewardAdFail);
}

void UIDebugInsertAdPage::Awake() {
    if (auto* b = btnClose.Get())
        b->onClick().AddListener(lang::Action<>(this, &UIDebugInsertAdPage::OnClickClose));
}

void UIDebugInsertAdPage::OnClickClose() {
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
}

}  // namespace Korvo::Channel
