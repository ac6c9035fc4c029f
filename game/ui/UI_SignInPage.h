#pragma once
// The daily sign-in: five steps, one claimable per login day (the game record's totalLoginDay,
// one more on each new local calendar day the game is loaded), never reset.
//   SignInPage (21700)  the steps among its children, in order: claimed below signInDays, the
//                       next one claimable, the rest later; a tap on the claimable step grants
//                       its row's items (get-resources page) and stores both records.
//   SignInDailyEntry    one step: its row, title, claimed mark, items; it pulses while it can
//                       be claimed today.
//   SignInBtn           the main menu's button: opens the page, red dot while a claim is
//                       possible (checked once a second).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/CmptRes.h"

class SignInDailyItem : public engine::MonoBehaviour {
public:
    SignInDailyItem() = default;
    SignInDailyItem(const SignInDailyItem& other)
        : engine::MonoBehaviour(other), countTextUGUI(other.countTextUGUI), cmptRes(other.cmptRes) {}

    engine::Ref<engine::Text> countTextUGUI;
    engine::Ref<CmptRes> cmptRes;

    void Refresh(cfg::E_ResType type, int32_t id, int32_t count);
};

class SignInDailyEntry : public engine::MonoBehaviour {
public:
    enum class E_Status { NotGain = 0, CanGain = 1, Gained = 2 };

    SignInDailyEntry() = default;
    SignInDailyEntry(const SignInDailyEntry& other)
        : engine::MonoBehaviour(other),
          signInID(other.signInID),
          titleKey(other.titleKey),
          title(other.title),
          gained(other.gained),
          button(other.button),
          items(other.items) {}

    std::string signInID;
    std::string titleKey;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> gained;
    engine::Ref<UITweenButton> button;
    std::vector<engine::Ref<SignInDailyItem>> items;

    E_Status status() const { return status_; }
    bool pulsing() const { return pulsing_; }
    void Refresh(E_Status status);
    void Refresh();
    void GiveReward();
    void OnClick();

protected:
    void Awake() override;

private:
    E_Status status_ = E_Status::NotGain;
    bool pulsing_ = false;
};

class SignInPage : public UIPageBase<> {
public:
    SignInPage() = default;
    SignInPage(const SignInPage& other) : UIPageBase<>(other), closeBtn(other.closeBtn) {}

    engine::Ref<UITweenButton> closeBtn;

    E_UIPageType PageType() const override { return E_UIPageType::UI_SignInPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    const std::vector<engine::Ref<SignInDailyEntry>>& Entries() const { return entrys; }

private:
    std::vector<engine::Ref<SignInDailyEntry>> entrys;
};

class SignInBtn : public UITweenButton {
public:
    SignInBtn() = default;
    SignInBtn(const SignInBtn& other) : UITweenButton(other), redDot(other.redDot) {}

    engine::Ref<engine::GameObject> redDot;

    void ShowRedDot(bool show);

protected:
    void Click() override;
    void Update() override;

private:
    float lastRefreshTime = 0.9F;
    bool showRedDot = true;
};
