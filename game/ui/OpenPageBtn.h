#pragma once
// OpenPageBtn: a menu button that opens one page (the main menu's settings button).

#include "framework/runtime/E_UIPageType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIModule.h"

class OpenPageBtn : public UITweenButton {
public:
    OpenPageBtn() = default;
    OpenPageBtn(const OpenPageBtn& other) : UITweenButton(other), page(other.page) {}

    E_UIPageType page = E_UIPageType::UI_SettingPage;

protected:
    void Click() override {
        if (UIModule* ui = UIModule::Instance()) ui->OpenPage(page).Forget();
    }
};
