/*
 * Looks up the label's text by key and sets it on enable and on each language change until
 * disabled.
 */
#include "framework/runtime/language/UILanguageLabel.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/language/LanguageUtil.h"

void UILanguageLabel::OnEnable() {
    Refresh();
    KorvoEventSystem::On(FrameEvent::LanguageChange, lang::Action<>(this, &UILanguageLabel::Refresh));
}

void UILanguageLabel::OnDisable() {
    // Names the same object and method as OnEnable did, to match that subscription.
    KorvoEventSystem::Off(FrameEvent::LanguageChange, lang::Action<>(this, &UILanguageLabel::Refresh));
}

void UILanguageLabel::Refresh() {
    if (!_tmp) _tmp = GetComponent<engine::Text>();
    if (engine::Text* label = _tmp.Get()) label->SetText(LanguageUtil::GetText(key));
}
