/*
 * Offers one resource for a rewarded advert. OnOpen keeps the offer and wires the button, and the
 * advert's result comes back to OnSeeAdsCompleted, which grants, shows, saves and announces the
 * resource before closing the page.
 */
#include "game/ui/UICommonResPage.h"

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UI_GetResPage.h"

void UICommonResPage::OnOpen(const std::string& title, const std::string& desc, const ResSave& resSave) {
    if (AdsGetResBtn) {
        // Cleared first, since a page opened again would otherwise start the advert twice per
        // click.
        AdsGetResBtn->onClick().Clear();
        AdsGetResBtn->onClick().Add(lang::Action<>(this, &UICommonResPage::OnAdsGetResBtn));
    }
    if (TitleTxt) TitleTxt->SetText(title);
    if (DescTxt) DescTxt->SetText(desc);
    // Kept because the advert callback receives only a success flag.
    m_ResSave = resSave;
    if (Res) Res->Init(ResInfo{resSave.type, resSave.id, 0, resSave.count, 0, 0});
}

void UICommonResPage::OnAdsGetResBtn() {
    LevelPageUtil::OpenRewardAd(kAdName, kAdName, lang::Action<bool>(this, &UICommonResPage::OnSeeAdsCompleted));
}

void UICommonResPage::OnSeeAdsCompleted(bool isSuccess) {
    if (!isSuccess) return;
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("strength");
    GetResInitParam param;
    param.resList = save->AddRes(m_ResSave, false, true);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param);
    SaveRecordNow(save);
    // Coin is the fallback announced when the offered id has no row in the currency table.
    cfg::E_Currency type = cfg::E_Currency::Coin;
    if (const auto row = cfg::Tables::Instance().TblCurrency().GetById(m_ResSave.id)) type = row->Type;
    KorvoEventSystem::Emit(E_CustomEvent::AdsGetResource, type);
    CloseSelf();
}
