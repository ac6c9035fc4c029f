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

// The three-second countdown of the reward and share pages: the tip text shows the seconds
// left (3, 2, 1), one each real second; then the page's end.
class DebugCountdown {
public:
    static constexpr float kSeconds = 3.F;

    void Start(engine::Text* tips, const char* format);
    void Stop() { running_ = false; }
    bool Running() const { return running_; }
    // Advances by `dt` seconds; true once, when the count reaches 0.
    bool Tick(float dt);

private:
    void Show();
    engine::Ref<engine::Text> tips_;
    const char* format_ = "";
    float left_ = 0.F;
    float wait_ = 0.F;
    bool running_ = false;
};

class UIDebugRewardAdPage : public UIPageBase<> {
public:
    static constexpr const char* kTips = "Debug RewardAd Playing\nAuto Success After {0}s";

    UIDebugRewardAdPage() = default;
    UIDebugRewardAdPage(const UIDebugRewardAdPage& other)
        : UIPageBase<>(other), btnSuccess(other.btnSuccess), btnFail(other.btnFail), textTips(other.textTips) {}

    // Set on the template.
    engine::Ref<engine::Button> btnSuccess;
    engine::Ref<engine::Button> btnFail;
    engine::Ref<engine::Text> textTips;

    E_UIPageType PageType() const override { return E_UIPageType::UI_DebugRewardAdPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override { countdown_.Stop(); }
    void OnClose() override;

    void OnClickSuccess();
    void OnClickFail();

protected:
    void Awake() override;
    void Update() override;

private:
    void Answer(bool success);
    bool answered_ = false;
    DebugCountdown countdown_;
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

class UIDebugSharePage : public UIPageBase<> {
public:
    static constexpr const char* kTips = "Debug Sharing\nAuto Success After {0}s";

    UIDebugSharePage() = default;
    UIDebugSharePage(const UIDebugSharePage& other)
        : UIPageBase<>(other), btnSuccess(other.btnSuccess), btnFail(other.btnFail), textTips(other.textTips) {}

    // Set on the template.
    engine::Ref<engine::Button> btnSuccess;
    engine::Ref<engine::Button> btnFail;
    engine::Ref<engine::Text> textTips;

    E_UIPageType PageType() const override { return E_UIPageType::UI_DebugSharePage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override { countdown_.Stop(); }
    void OnClose() override {}

    void OnClickSuccess();
    void OnClickFail();

protected:
    void Awake() override;
    void Update() override;

private:
    DebugCountdown countdown_;
};

}  // namespace Korvo::Channel

#endif  // KORVO_DEBUG_TOOLS
