#pragma once
// The debug pages that stand in for adverts and sharing when the channel runs its debug
// replacements (the debug adapters open them). They exist only in builds with debug tools
// (KORVO_DEBUG_TOOLS): a release build has neither the pages nor their templates, so no
// channel configuration can open them there (the adapters then report a failure).
//   UIDebugRewardAdPage (4000)  "success" closes the page and raises ShowDebugRewardAdSuccess,
//                               "fail" closes it and raises ShowDebugRewardAdFail; left alone,
//                               it counts down from 3 s ("Debug RewardAd Playing\nAuto Success
//                               After 3s", 2s, 1s) and then succeeds. A page closed any other
//                               way (a layer closed under it) counts as a failure, so the
//                               advert request always ends.
//   UIDebugInsertAdPage (4010)  its one button closes every open page of its type; the debug
//                               interstitial adapter hears the close.
//   UIDebugSharePage (4900)     "success" raises DebugShareSuccess and leaves the page open
//                               (the countdown goes on), "fail" closes it and raises
//                               DebugShareFail; the countdown ("Debug Sharing\nAuto Success
//                               After {0}s") ends in closing it and DebugShareSuccess. The
//                               share adapter answers only the first of them.
// Hiding a page stops its countdown; opening it again starts a new one from 3.

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ui/UIPageBase.h"

#if KORVO_DEBUG_TOOLS

namespace Korvo::Channel {

// The reward and share pages: a success and a fail button, and the three-second countdown
// whose text shows the seconds left (3, 2, 1), one each real second, before the page's end.
class UIDebugCountdownPage : public UIPageBase<> {
public:
    static constexpr float kSeconds = 3.F;

    // Set on the template.
    engine::Ref<engine::Button> btnSuccess;
    engine::Ref<engine::Button> btnFail;
    engine::Ref<engine::Text> textTips;

    void OnShow() override {}
    void OnHide() override { counting_ = false; }

    virtual void OnClickSuccess() = 0;
    virtual void OnClickFail() = 0;
    bool Counting() const { return counting_; }

protected:
    UIDebugCountdownPage() = default;
    UIDebugCountdownPage(const UIDebugCountdownPage& other)
        : UIPageBase<>(other),
          btnSuccess(other.btnSuccess),
          btnFail(other.btnFail),
          textTips(other.textTips) {}

    void Awake() override;
    void Update() override;
    // Starts the count from 3 with `format` ("{0}" is the seconds left).
    void StartCountdown(const char* format);
    void StopCountdown() { counting_ = false; }
    virtual void OnCountdownEnd() = 0;

private:
    void ShowSecondsLeft();
    const char* format_ = "";
    float left_ = 0.F;
    float wait_ = 0.F;
    bool counting_ = false;
};

class UIDebugRewardAdPage : public UIDebugCountdownPage {
public:
    static constexpr const char* kTips = "Debug RewardAd Playing\nAuto Success After {0}s";

    E_UIPageType PageType() const override { return E_UIPageType::UI_DebugRewardAdPage; }
    void OnOpen() override;
    void OnClose() override;

    void OnClickSuccess() override { Answer(true); }
    void OnClickFail() override { Answer(false); }

protected:
    void OnCountdownEnd() override { Answer(true); }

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

class UIDebugSharePage : public UIDebugCountdownPage {
public:
    static constexpr const char* kTips = "Debug Sharing\nAuto Success After {0}s";

    E_UIPageType PageType() const override { return E_UIPageType::UI_DebugSharePage; }
    void OnOpen() override { StartCountdown(kTips); }
    void OnClose() override {}

    void OnClickSuccess() override;
    void OnClickFail() override;

protected:
    void OnCountdownEnd() override;
};

}  // namespace Korvo::Channel

#endif  // KORVO_DEBUG_TOOLS
