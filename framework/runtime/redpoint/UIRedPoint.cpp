/*
 * Switches the dot object on or off from the tree's state for its key. Start draws once and
 * subscribes to the tree's announcements, a matching announcement reads the state again, and
 * OnDestroy unsubscribes.
 */
#include "framework/runtime/redpoint/UIRedPoint.h"

#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/redpoint/RedPointSystem.h"
#include "lang/Text16.h"

void UIRedPoint::SetKey(std::string value) {
    if (value == key) return;
    key = std::move(value);
    Refresh();
}

void UIRedPoint::Refresh() {
    if (key.empty()) return;
    Korvo::Engine::GameObjUitl::SetObjActive(red.Get(), RedPointSystem::Instance().GetRed(key));
}

void UIRedPoint::Start() {
    if (!red) red = gameObject();
    Refresh();
    KorvoEventSystem::On(FrameEvent::RefreshRed, lang::Action<std::string>(this, &UIRedPoint::OnRefreshRed));
}

void UIRedPoint::OnDestroy() {
    // The action is built anew from the same object and method as in Start, so removal relies on
    // the two comparing equal.
    KorvoEventSystem::Off(FrameEvent::RefreshRed, lang::Action<std::string>(this, &UIRedPoint::OnRefreshRed));
}

void UIRedPoint::OnRefreshRed(std::string changedKey) {
    // The tree announces trimmed keys.
    if (changedKey == lang::Trim(key)) Refresh();
}
