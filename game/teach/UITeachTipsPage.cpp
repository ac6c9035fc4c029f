/*
 * Fills the tutorial text page from its parameters on opening, then counts a cool-down each frame
 * and lets a click close the page only once that has run out. OnPointerClick goes through OnClick,
 * so both entries share the same check.
 */
#include "game/teach/UITeachTipsPage.h"

#include "engine/LogConsole.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "framework/runtime/language/LanguageUtil.h"

void UITeachTipsPage::OnOpen(const InitParam& param) {
    if (engine::Text* text = content.Get()) text->SetText(LanguageUtil::GetText(param.content));
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // An unset reference in the list gives null, just like an index out of range.
    engine::Image* place = param.posIdx >= 0 && static_cast<std::size_t>(param.posIdx) < panels.size()
                               ? panels[static_cast<std::size_t>(param.posIdx)].Get()
                               : nullptr;
    if (place != nullptr && panel.Get() != nullptr) {
        static_cast<engine::RectTransform*>(panel->transform())
            ->SetAnchoredPosition(
                static_cast<engine::RectTransform*>(place->transform())->anchoredPosition());
    } else if (place == nullptr) {
        engine::Debug::LogWarning("UITeachTipsPage: no place " + std::to_string(param.posIdx) + " for \"" +
                                  param.content + "\" (the template has " + std::to_string(panels.size()) +
                                  "); the panel stays where it is");
    }
    if (engine::Image* background = bg.Get()) {
        background->SetRaycastTarget(param.block);
        engine::Color color = background->color();
        // The 0 to 255 opacity becomes 0 to 1, so 102 gives 0.4.
        color.a = param.alpha / 255.f;
        background->SetColor(color);
    }
    clickCD = param.clickCD;
}

void UITeachTipsPage::Update() {
    clickCD -= engine::Time::unscaledDeltaTime();
}

void UITeachTipsPage::OnClick() {
    if (clickCD > 0.f) return;
    CloseSelf();
}

void UITeachTipsPage::OnPointerClick(engine::PointerEventData&) {
    OnClick();
}
