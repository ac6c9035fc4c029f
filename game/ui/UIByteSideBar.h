#pragma once
// The side-bar reward (page 3900): once every 24 hours (local clock, the channel record's
// SideTime) a start from the host's side bar earns OnByteRewards of the global table. The page
// shows the rewards with a pointing finger, the take button when the game was started from the
// side bar, else the button to the side bar (the host integration's job). Taking it records
// the time, grants and stores both records in one step, then shows the get-resources page. A
// SideTime ahead of the clock (a clock put back) is re-anchored to now, so it never lies in
// the future for good. BtnByteSideBar: the menu button, red point while the reward is due;
// BtnByteRank: the host's rank list (a hook).

#include <string>
#include <vector>

#include "config/ResSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/CmptRes.h"
#include "lang/Delegate.h"

class UIByteSideBar : public UIPageBase<> {
public:
    UIByteSideBar() = default;
    UIByteSideBar(const UIByteSideBar& other)
        : UIPageBase<>(other),
          btnGetReward(other.btnGetReward),
          btnNavigateToSideBar(other.btnNavigateToSideBar),
          awardItem(other.awardItem),
          itemParent(other.itemParent),
          finger(other.finger) {}

    engine::Ref<UITweenButton> btnGetReward;
    engine::Ref<UITweenButton> btnNavigateToSideBar;
    engine::Ref<CmptRes> awardItem;
    engine::Ref<engine::RectTransform> itemParent;
    engine::Ref<engine::GameObject> finger;

    static lang::Action<>& RefreshRedPoint();

    E_UIPageType PageType() const override { return E_UIPageType::UI_ByteSideBar; }
    void OnOpen() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    static bool FromSideBar(const std::string& launchScene);
    // The reward is due: never taken, or 24 hours since (a stored time ahead is re-anchored).
    static bool RewardDue();
    void Refresh(bool fromSideBar);
    void GetReward();
    void NavigateToSideBar() {}
    const std::vector<ResSave>& Shown() const { return resInfos; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void AddAwardItem();
    void RemoveAwardItem();
    std::vector<ResSave> resInfos;
};

class BtnByteSideBar : public UITweenButton {
public:
    BtnByteSideBar() = default;
    BtnByteSideBar(const BtnByteSideBar& other) : UITweenButton(other), RedPoint(other.RedPoint) {}

    engine::Ref<engine::GameObject> RedPoint;
    void RefreshRedPoint();

protected:
    void Start() override;
    void Click() override;
};

// The host's rank list: the button opens it (a hook for the host integration; nothing here).
class BtnByteRank : public engine::MonoBehaviour {
public:
    BtnByteRank() = default;
    BtnByteRank(const BtnByteRank& other) : engine::MonoBehaviour(other), button(other.button) {}

    engine::Ref<UITweenButton> button;

    void OpenRankList() {}
    void OutRank(bool success) { (void)success; }

protected:
    void Start() override;
    void OnDestroy() override;
};
