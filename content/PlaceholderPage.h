#pragma once
// UIPlaceholderPage: a page with nothing on it, of the type set on its template. Page
// types whose real page another part of the game builds open as one of these until then,
// so that opening, stacking and closing them work end to end.

#include <string>

#include "framework/runtime/ui/UIPageBase.h"

class UIPlaceholderPage : public UIPageBase<> {
public:
    UIPlaceholderPage() = default;
    UIPlaceholderPage(const UIPlaceholderPage& other) : UIPageBase<>(other), pageType(other.pageType) {}

    E_UIPageType pageType = E_UIPageType::None;

    E_UIPageType PageType() const override { return pageType; }
    void OnOpen() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}
};

namespace engine {
class GameObject;
}

namespace KorvoContent {

// A page template's root: a full-screen rectangle under that address, in template space.
engine::GameObject* CreatePageTemplateRoot(const std::string& address);

// Registers, under the page type's name, the template of a placeholder page of that type:
// a full-screen rectangle with the page component. Nothing when the address has a builder.
void RegisterPlaceholderPage(E_UIPageType pageType);

}  // namespace KorvoContent
