#pragma once
// Two small dialogs of the level flow.
//
// UI_ScorePage (30220): after certain won levels, asks the player to rate the game in the
// store. The first acceptance grants the rating rewards (recorded in OverseaScoreRecord);
// every acceptance opens the store address in the system browser. The rewards are listed
// with copies of one reward widget.
//
// UI_NoneAttackGearTip (20750): told that a battle cannot start without an attacking gear;
// its opener pauses the world with the page type as the reason, and both buttons give it
// back and close the page (so does any other way the page closes).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/GameSaveData.h"
#include "game/ui/CmptRes.h"

class UI_ScorePage : public UIPageBase<> {
public:
    // Shows the granted list; without one installed, the get-resources page (8000) does.
    using GrantedPresenter = std::function<void(const std::vector<ResInfo>&)>;

    UI_ScorePage() = default;
    UI_ScorePage(const UI_ScorePage& other)
        : UIPageBase<>(other),
          CancleBtn(other.CancleBtn),
          ConfirmBtn(other.ConfirmBtn),
          ResPre(other.ResPre),
          GoogleStoreUrl(other.GoogleStoreUrl),
          AppleStoreUrl(other.AppleStoreUrl) {}

    engine::Ref<engine::Button> CancleBtn;
    engine::Ref<engine::Button> ConfirmBtn;
    engine::Ref<CmptRes> ResPre;
    std::string GoogleStoreUrl;
    std::string AppleStoreUrl;
    const std::string& StoreURL() const { return GoogleStoreUrl; }

    E_UIPageType PageType() const override { return E_UIPageType::UI_ScorePage; }
    void OnOpen() override;
    void OnShow() override;
    void OnHide() override {}
    void OnClose() override;

    void OnCancleBtnClick();
    void OnClickClsoe();
    void OnConfirmBtnClick();
    void Refresh(int32_t index) { (void)index; }

    const std::vector<engine::Ref<CmptRes>>& RewardList() const { return _rewardList; }

    static void SetGrantedPresenter(GrantedPresenter presenter) { presenter_() = std::move(presenter); }

private:
    void Bind(bool on);
    static GrantedPresenter& presenter_() {
        static GrantedPresenter presenter;
        return presenter;
    }

    std::vector<engine::Ref<CmptRes>> _rewardList;
};

class UI_NoneAttackGearTip : public UIPageBase<> {
public:
    UI_NoneAttackGearTip() = default;
    UI_NoneAttackGearTip(const UI_NoneAttackGearTip& other)
        : UIPageBase<>(other), ConfirmBtn(other.ConfirmBtn), CancelBtn(other.CancelBtn) {}

    engine::Ref<engine::Button> ConfirmBtn;
    engine::Ref<engine::Button> CancelBtn;

    E_UIPageType PageType() const override { return E_UIPageType::UI_NoneAttackGearTip; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override;

    void Confirm();
    void Cancel();

    // The pause reason its opener takes: the page type.
    static constexpr E_UIPageType kPauseReason = E_UIPageType::UI_NoneAttackGearTip;

private:
    void Bind(bool on);
};
