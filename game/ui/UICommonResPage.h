#pragma once
// UICommonResPage (22400): one resource offered for a rewarded advert ("EnergyReAd"). A watched
// advert grants it once (stored), shows it on the get-resources page, announces the currency
// type with AdsGetResource and closes the page; a failed or refused advert changes nothing.

#include <string>

#include "config/ResSave.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/CmptRes.h"

class UICommonResPage : public UIPageBase<std::string, std::string, ResSave> {
public:
    static inline const std::string kAdName = "EnergyReAd";

    UICommonResPage() = default;
    UICommonResPage(const UICommonResPage& other)
        : UIPageBase<std::string, std::string, ResSave>(other),
          TitleTxt(other.TitleTxt),
          DescTxt(other.DescTxt),
          Res(other.Res),
          AdsGetResBtn(other.AdsGetResBtn) {}

    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> DescTxt;
    engine::Ref<CmptRes> Res;
    engine::Ref<UITweenButton> AdsGetResBtn;

    E_UIPageType PageType() const override { return E_UIPageType::UI_CommonResPage; }
    using UIPageBase<std::string, std::string, ResSave>::OnOpen;
    void OnOpen(const std::string& title, const std::string& desc, const ResSave& resSave) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    void OnAdsGetResBtn();
    void OnSeeAdsCompleted(bool isSuccess);
    const ResSave& Offered() const { return m_ResSave; }

private:
    ResSave m_ResSave;
};
