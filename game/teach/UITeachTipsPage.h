#pragma once
// UITeachTipsPage (page type UI_TeachTip, 5001): one tutorial text in a panel at
// one of the template's fixed places, over a background that dims the screen and,
// for a blocking step, catches every touch. A click on the page (or OnClick, for a
// button) closes it once its cool-down has run out; the cool-down counts unscaled
// time, so it runs out also while the game's time scale is 0.
//
// A place index outside the template's places leaves the panel where it is
// (logged).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ui/UIPageBase.h"

struct UITeachTipsPageInitParam {
    std::string content;  // a language key
    int32_t posIdx = 0;   // index into the template's places
    bool block = false;   // the background catches touches
    float alpha = 0.f;    // the background's opacity, 0 to 255
    float clickCD = 0.f;  // seconds before a click may close the page
};

class UITeachTipsPage : public UIPageBase<UITeachTipsPageInitParam>, public engine::IPointerClickHandler {
public:
    using InitParam = UITeachTipsPageInitParam;

    UITeachTipsPage() = default;
    UITeachTipsPage(const UITeachTipsPage& other)
        : UIPageBase<InitParam>(other),
          bg(other.bg),
          panel(other.panel),
          content(other.content),
          panels(other.panels) {}

    // ---- set on the template ----
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Text> content;
    std::vector<engine::Ref<engine::Image>> panels;  // the places the panel may take

    E_UIPageType PageType() const override { return E_UIPageType::UI_TeachTip; }
    void OnOpen(const InitParam& param) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    // Closes the page once the cool-down has run out.
    void OnClick();
    void OnPointerClick(engine::PointerEventData& eventData) override;

    float ClickCD() const { return clickCD; }

protected:
    void Update() override;

private:
    float clickCD = 0.f;
};
