/*
 * Shows or hides a logo object by comparing the current language with its own, and listens even
 * while hidden so that a later change can show it again.
 */
#include "game/core/Logo_Switch.h"

#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/language/LanguageUtil.h"

void Logo_Switch::Awake() {
    KorvoEventSystem::On(FrameEvent::LanguageChange, lang::Action<>(this, &Logo_Switch::Refresh));
}

void Logo_Switch::OnDestroy() {
    KorvoEventSystem::Off(FrameEvent::LanguageChange, lang::Action<>(this, &Logo_Switch::Refresh));
}

void Logo_Switch::Refresh() {
    gameObject()->SetActive(LanguageUtil::CurLanguage() == language);
}
