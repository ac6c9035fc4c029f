#pragma once
// Small builders of UI rectangles for the templates content code makes: child rectangles, texts
// (plain or showing a language key), button pictures, tween buttons, the dimmed root of a
// dialog page and the registration of a page's template.

#include <memory>
#include <string>

#include "content/PlaceholderPage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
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

// A text on `go` at `fontSize`, placed in its rectangle by `alignment`, that takes no touches.
inline engine::Text* Label(engine::GameObject* go, float fontSize,
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// A text child `name` of `parent` (placed as Child) at `fontSize`, taking no touches.
inline engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 position, float fontSize = 32.F,
                           engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    return Label(Child(parent, name, anchor, size, position), fontSize, alignment);
}

// The same showing the language text of `key`.
inline engine::Text* KeyLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                              engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 position,
                              float fontSize = 32.F,
                              engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    engine::Text* text = Label(parent, name, anchor, size, position, fontSize, alignment);
    text->gameObject()->AddComponent<UILanguageLabel>()->key = key;
    return text;
}

// What a button does, which its picture shows: the page's main step (confirm, claim, start,
// buy), a secondary one (close, cancel, go back, choose from a list), watching an advert, a
// page's tab, a small button that shows an icon or a sign.
enum class ButtonLook { Primary, Secondary, Advert, Tab, Icon };

// The sliced sprite of a button of `look` (assets/Catalog/UI.json).
inline const char* ButtonSpriteAddress(ButtonLook look) {
    switch (look) {
        case ButtonLook::Secondary:
            return "UI/Button/Secondary";
        case ButtonLook::Advert:
            return "UI/Button/Advert";
        case ButtonLook::Tab:
            return "UI/Button/Tab";
        case ButtonLook::Icon:
            return "UI/Button/Icon";
        case ButtonLook::Primary:
            break;
    }
    return "UI/Button/Primary";
}

// Gives `image` the picture of a `look` button, sliced so that its rim keeps its size at any
// button size. An asset catalogue without the sprite leaves the image as it is.
inline engine::Image* ButtonPicture(engine::Image* image, ButtonLook look) {
    const char* address = ButtonSpriteAddress(look);
    if (!engine::AssetDatabase::IsRegistered(address)) return image;
    image->SetSprite(std::dynamic_pointer_cast<engine::Sprite>(
        engine::AssetDatabase::LoadOwnedImmediate(address, typeid(engine::Sprite))));
    image->SetType(engine::Image::Type::Sliced);
    return image;
}

// A tween button with its picture of `look`, and the language text of `labelKey` over all of
// it (none when the key is empty).
inline UITweenButton* TweenButton(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                                  engine::Vector2 size, engine::Vector2 position,
                                  const std::string& labelKey = {}, ButtonLook look = ButtonLook::Primary) {
    engine::GameObject* go = Child(parent, name, anchor, size, position);
    ButtonPicture(go->AddComponent<engine::Image>(), look);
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
