#pragma once
// Helpers the level's pages share.
//
// RefitPageLayout: places every rectangle of a page again from its anchors, parents first.
// A page copied from its template under a layer root keeps the local positions its
// rectangles had in the template, where the full-screen root had no size yet, so anchored
// children would all sit at the centre; the level's pages refit themselves when they open.

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "lang/Delegate.h"

namespace KorvoUI {

inline void RefitPageLayout(engine::Transform* root) {
    if (!root) return;
    if (root->isRectTransform()) {
        auto* rect = static_cast<engine::RectTransform*>(root);
        rect->SetAnchoredPosition(rect->anchoredPosition());
    }
    for (int32_t i = 0; i < root->childCount(); ++i)
        RefitPageLayout(root->GetChild(i));
}

// Binds `action` to the button's clicks (after removing it, so it is bound once) or, with
// `on` false, only removes it. Nothing for a missing button.
inline void BindClick(engine::Button* button, const lang::Action<>& action, bool on) {
    if (!button) return;
    button->onClick().RemoveListener(action);
    if (on) button->onClick().AddListener(action);
}

}  // namespace KorvoUI
