/*
 * Awake connects the two buttons, and each OnOpen replaces the stored callbacks and texts, so one
 * instance can serve several openings. A click closes the page first and runs the caller's code
 * last.
 */
#include "framework/runtime/ui/UICommonConfirmPage.h"

#include "framework/foundation/GameObjUitl.h"
#include "framework/runtime/ui/UIModule.h"

void UICommonConfirmPage::Awake() {
    if (auto* b = btnConfirm.Get())
        b->onClick().AddListener(lang::Action<>(this, &UICommonConfirmPage::OnClickConfirm));
    if (auto* b = btnCancel.Get())
        b->onClick().AddListener(lang::Action<>(this, &UICommonConfirmPage::OnClickCancel));
}

void UICommonConfirmPage::OnOpen(const InitParam& param) {
    _onConfirm = param.onConfirm;
    _onCancel = param.onCancel;
    if (auto* t = titleTxt.Get()) t->SetText(param.title);
    if (auto* t = contentTxt.Get()) t->SetText(param.text);
    if (auto* t = confirmText.Get()) t->SetText(param.textConfirm);
    if (auto* t = cancelText.Get()) t->SetText(param.textCancel);
    if (auto* b = btnConfirm.Get())
        Korvo::Engine::GameObjUitl::SetObjActive(b->gameObject(), !_onConfirm.IsEmpty());
    if (auto* b = btnCancel.Get())
        Korvo::Engine::GameObjUitl::SetObjActive(b->gameObject(), !_onCancel.IsEmpty());
}

void UICommonConfirmPage::OnClickConfirm() {
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    // The callback is moved to a local and the field emptied before the call, so a callback that
    // opens this page again does not have its new _onConfirm wiped afterwards.
    const lang::Action<> callback = std::move(_onConfirm);
    _onConfirm = nullptr;
    if (!callback.IsEmpty()) callback.Invoke();
}

void UICommonConfirmPage::OnClickCancel() {
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
    const lang::Action<> callback = std::move(_onCancel);
    // Cancelling also drops the confirm callback, which releases whatever it captured.
    _onConfirm = nullptr;
    _onCancel = nullptr;
    if (!callback.IsEmpty()) callback.Invoke();
}
