#pragma once
// Small builders of UI rectangles for the templates content code makes.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace KorvoContent::layout {

inline engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// A child rectangle: anchored at `anchor` (both corners), pivot in the middle,
// `size`, at `position` from the anchor.
inline engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 size, engine::Vector2 position = engine::Vector2::zero) {
    engine::GameObject* go = engine::GameObject::Create(name, true);
    engine::RectTransform* rt = Rect(go);
    rt->SetParent(parent->transform(), false);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return go;
}

// A child rectangle that fills its parent.
inline engine::GameObject* Stretched(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, true);
    engine::RectTransform* rt = Rect(go);
    rt->SetParent(parent->transform(), false);
    rt->SetAnchorMin(engine::Vector2::zero);
    rt->SetAnchorMax(engine::Vector2::one);
    rt->SetSizeDelta(engine::Vector2::zero);
    rt->SetAnchoredPosition(engine::Vector2::zero);
    return go;
}

// A text on `go` at `fontSize` that takes no touches.
inline engine::Text* Label(engine::GameObject* go, float fontSize) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace KorvoContent::layout
