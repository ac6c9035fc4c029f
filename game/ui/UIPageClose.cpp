/*
 * Looks up the button and its page once in Start; if either is absent, the button's existing
 * listeners stay as they are.
 */
#include "game/ui/UIPageClose.h"

void UIPageClose::Start() {
    if (!button) button = GetComponent<engine::Button>();
    if (!button) return;
    _page = GetComponentInParent<UIPageBase<>>();
    if (!_page) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(lang::Action<>(this, &UIPageClose::CloseOwner));
}

void UIPageClose::CloseOwner() {
    if (_page) _page->CloseSelf();
}
