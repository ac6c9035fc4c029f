/*
 * Runs a tip as a chain of callbacks: Init starts anim1, its arrival schedules PlayAnim2 after
 * _stayTime, and the arrival of anim2 hands the tip back to UITipsModule.
 */
#include "framework/runtime/ui/UITips.h"

#include "framework/runtime/ui/UITipsModule.h"

void UITips::Awake() {
    // Subscribed here and not in Init, which runs again on each reuse and would add a second
    // handler.
    if (auto* a = anim1.Get()) a->onForwardArrived() += lang::Action<>(this, &UITips::OnAnim1End);
    if (auto* a = anim2.Get()) a->onForwardArrived() += lang::Action<>(this, &UITips::OnAnim2End);
}

void UITips::Init(const std::string& text, float stayTime) {
    if (auto* c = content.Get()) c->SetText(text);
    _stayTime = stayTime;
    if (auto* g = canvasGroup.Get()) g->SetAlpha(1.f);
    if (auto* a = anim1.Get()) a->ForwardRestart();
}

void UITips::OnAnim1End() {
    Invoke(&UITips::PlayAnim2, _stayTime);
}

void UITips::PlayAnim2() {
    if (auto* a = anim2.Get()) a->ForwardRestart();
}

void UITips::OnAnim2End() {
    if (UITipsModule* module = UITipsModule::Instance()) module->ReleaseTips(this);
}

void UITips::OnRelease() {
    if (auto* a = anim1.Get()) a->SetEnabled(false);
    if (auto* a = anim2.Get()) a->SetEnabled(false);
}
