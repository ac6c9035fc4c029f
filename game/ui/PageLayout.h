#pragma once
// Helpers the level's pages share.

#include "engine/ui/Button.h"
#include "lang/Delegate.h"

namespace KorvoUI {

// Binds `action` to the button's clicks (after removing it, so it is bound once) or, with
// `on` false, only removes it. Nothing for a missing button.
inline void BindClick(engine::Button* button, const lang::Action<>& action, bool on) {
    if (!button) return;
    button->onClick().RemoveListener(action);
    if (on) button->onClick().AddListener(action);
}

}  // namespace KorvoUI
