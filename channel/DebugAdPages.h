#pragma once
// The debug pages that stand in for adverts in editor and debug builds (the debug advert
// adapters open them):
//   UIDebugRewardAdPage (4000)  "success" closes the page and raises ShowDebugRewardAdSuccess,
//                               "fail" closes it and raises ShowDebugRewardAdFail. A page
//                               closed any other way (a layer closed under it) counts as a
//                               failure, so the advert request always ends.
//   UIDebugInsertAdPage (4010)  its one button closes it; the debug interstitial adapter
//                               hears the close.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/runtime/ui/UIPageBase.h"

namespace Korvo::Channel {

class UIDebugRewardAdPage : public UIPageBase<> {
public:
    UIDebugRewardAdPage() = default;
    UIDebugRewardAdPage(const UIDebugRewardAdPage& other)
        : UIPageBase<>(other), btnSuccess(other.btnSuccess), btnFail(other.btnFail) {}

    // Set on the template.
    engine::Ref<engine::Button> btnSuccess;
    engine::Ref<engine::Button> btnFail;

    E_UIPageType PageType() const override { return E_UIPageType::UI_DebugRewardAdPage; }
    void OnOpen() override { answered_ = false; }
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void OnClickSuccess();
    void OnClickFail();

protected:
    void Awake() override;

private:
    void Answer(bool success);
    bool answered_ = false;
};

class UIDebugInsertAdPage : public UIPageBase<> {
public:
    UIDebugInsertAdPage() = default;
    UIDebugInsertAdPage(const UIDebugInsertAdPage& other) : UIPageBase<>(other), btnClose(other.btnClose) {}

    // Set on the template.
    engine::Ref<engine::Button> btnClose;

    E_UIPageType PageType() const override { return E_UIPageType::UI_DebugInsertAdPage; }
    void OnOpen() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    void OnClickClose();

protected:
    void Awake() override;
};

}  // namespace Korvo::Channel
