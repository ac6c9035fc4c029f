#pragma once
// UICommonConfirmPage: the generic dialog (page type 102) with a title, a text
// and up to two buttons. Opened through the UI module with an InitParam; each
// button is shown only when its callback is given. Confirm closes the page,
// then runs onConfirm once; cancel closes the page, then runs onCancel once;
// both callbacks are forgotten after the first press. Texts are shown as
// given: callers look them up in the language table first when needed.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "lang/Delegate.h"

struct UICommonConfirmPageInitParam {
    std::string title;
    std::string text;
    lang::Action<> onConfirm;
    lang::Action<> onCancel;
    std::string textConfirm;
    std::string textCancel;
};

class UICommonConfirmPage : public UIPageBase<UICommonConfirmPageInitParam> {
public:
    using InitParam = UICommonConfirmPageInitParam;

    UICommonConfirmPage() = default;
    UICommonConfirmPage(const UICommonConfirmPage& other)
        : UIPageBase<InitParam>(other),
          titleTxt(other.titleTxt),
          contentTxt(other.contentTxt),
          confirmText(other.confirmText),
          cancelText(other.cancelText),
          btnConfirm(other.btnConfirm),
          btnCancel(other.btnCancel) {}

    // Set on the template.
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> contentTxt;
    engine::Ref<engine::Text> confirmText;
    engine::Ref<engine::Text> cancelText;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnCancel;

    E_UIPageType PageType() const override { return E_UIPageType::UI_CommonConfirmPage; }
    void OnOpen(const InitParam& param) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    void OnClickConfirm();
    void OnClickCancel();

protected:
    // The page's own creation hook: the buttons' listeners.
    void Awake() override;

private:
    lang::Action<> _onConfirm;
    lang::Action<> _onCancel;
};
