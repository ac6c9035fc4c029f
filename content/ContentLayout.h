#pragma once
// Small builders of UI rectangles for the templates content code makes: child rectangles, texts
// (plain or showing a language key), tween buttons, the dimmed root of a dialog page and the
// registration of a page's template.

#include <string>

#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/language/UILanguageLabel.h"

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

// A text child `name` of `parent` (placed as Child) at `fontSize`, taking no touches.
inline engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, float fontSize = 32.F) {
    return Label(Child(parent, name, anchor, size, position), fontSize);
}

// The same showing the language text of `key`.
inline engine::Text* KeyLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                              engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                              float fontSize = 32.F) {
    engine::Text* text = Label(parent, name, anchor, size, position, fontSize);
    text->gameObject()->AddComponent<UILanguageLabel>()->key = key;
    return text;
}

// A tween button with its picture, and the language text of `labelKey` over all of it (none
// when the key is empty).
inline UITweenButton* TweenButton(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 position,
                                  const std::string& labelKey = {}) {
    engine::GameObject* go = Child(parent, name, anchor, size, position);
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<UITweenButton>();
    if (!labelKey.empty())
        Label(Stretched(go, "Label"), 30.F)->gameObject()->AddComponent<UILanguageLabel>()->key = labelKey;
    return button;
}

// The template root of a dialog page of `type`: a dimmed mask over the whole screen first.
inline engine::GameObject* DimmedPage(E_UIPageType type) {
    engine::GameObject* root = CreatePageTemplateRoot(ToString(type));
    Stretched(root, "Mask")->AddComponent<engine::Image>()->SetColor(engine::Color(0.F, 0.F, 0.F, 0.6F));
    return root;
}

// Registers `builder` as the template of the page `type` (an address already registered is
// left as it is).
inline void RegisterPage(E_UIPageType type, engine::GameObject* (*builder)()) {
    const std::string address = ToString(type);
    if (!engine::AssetDatabase::IsRegistered(address)) engine::AssetDatabase::RegisterTemplate(address, builder);
}

}  // namespace KorvoContent::layout
