#pragma once
// UIRewardTip (22401): a bubble pinned to a widget that lists the rewards behind it (resource
// widgets from the scene-object pool, scaled 0.6). Its pointer lands on the widget's top
// edge, the bubble is kept inside the screen and the pointer moves back over the widget. The
// next tap anywhere (a mouse press or a single touch ending) and any game-mode change close it.

#include <vector>

#include "config/ResSave.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/CmptRes.h"

class UIRewardTip : public UIPageBase<std::vector<ResSave>, engine::Ref<engine::RectTransform>> {
public:
    UIRewardTip() = default;
    UIRewardTip(const UIRewardTip& other)
        : UIPageBase<std::vector<ResSave>, engine::Ref<engine::RectTransform>>(other),
          Template(other.Template),
          Parent(other.Parent),
          PinPoint(other.PinPoint) {}

    engine::Ref<CmptRes> Template;
    engine::Ref<engine::RectTransform> Parent;
    engine::Ref<engine::RectTransform> PinPoint;

    E_UIPageType PageType() const override { return E_UIPageType::UI_RewardTip; }
    using UIPageBase<std::vector<ResSave>, engine::Ref<engine::RectTransform>>::OnOpen;
    void OnOpen(const std::vector<ResSave>& resSaves, const engine::Ref<engine::RectTransform>& trans) override;
    void OnShow() override {}
    // The icons go back to the pool before a closing page is destroyed.
    void OnHide() override { ReleaseIcons(); }
    void OnClose() override {}

    void ShowRewardTip();
    void ChangeGameMode(EGameModeType oldMode, EGameModeType newMode);

    const std::vector<engine::Ref<CmptRes>>& Icons() const { return m_ResList; }
    const std::vector<ResSave>& Rewards() const { return m_ResSaveList; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ReleaseIcons();

    std::vector<engine::Ref<CmptRes>> m_ResList;
    std::vector<ResSave> m_ResSaveList;
    bool _listening = false;
    // The frame it opened in: the tap that opened it is not the next tap.
    int32_t _openFrame = -1;
};
