/*
 * Puts adverts in front of the skin page and of the single skins, and keeps the chosen skin in the
 * game record. The menu button counts its adverts in mainSkinADTimes and opens the page once there
 * are enough. On opening, the page collects its items and gives each its position as skin index,
 * which selects both the table row and the saved count. An item reports a new choice back to the
 * page, which moves the selected mark across all items.
 */
#include "game/modes/Skins.h"

#include <string>

#include "config/gen/Tables.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/GameSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/modes/BonusAdvert.h"
#include "game/ui/AnalyticsManager.h"

namespace {

using Korvo::Engine::GameObjUitl;

std::string Ratio(int32_t watched, int32_t needed) {
    return std::to_string(watched) + "/" + std::to_string(needed);
}

// Returns a pointer so that a caller can also raise the count in place. An index outside the saved
// list gives null, for example index 5 with 5 slots, and callers must test for it.
int32_t* WatchedSlot(GameSaveData& save, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(save.skinADTimes.size())) return nullptr;
    return &save.skinADTimes[static_cast<std::size_t>(index)];
}

void OpenSkinPage() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_SkinPage).Forget();
}

}  // namespace

// ---- the main menu's button ----

void SkinBtn::Redraw() {
    const GameSaveData* save = SaveDataModule::GameSave();
    const int32_t watched = save ? save->mainSkinADTimes : 0;
    // Without a record the count is 0, so the button shows the advert mark and 0/2.
    const bool gated = watched < kPageAdverts;
    GameObjUitl::SetObjActive(ADtip.Get(), gated);
    if (engine::Text* count = adCount.Get()) {
        GameObjUitl::SetObjActive(count->gameObject(), gated);
        count->SetText(Ratio(watched, kPageAdverts));
    }
}

void SkinBtn::Click() {
    const GameSaveData* save = SaveDataModule::GameSave();
    // Same as at least kPageAdverts: with 1 watched, 1 > 1 fails and an advert is offered; with 2,
    // the page opens.
    if (save && save->mainSkinADTimes > kPageAdverts - 1) {
        OpenSkinPage();
        return;
    }
    BonusAdvert::Open(kAdEvent, kAdId, lang::Action<bool>(this, &SkinBtn::OnSeeAdsCompleted));
}

void SkinBtn::OnSeeAdsCompleted(bool completed) {
    GameSaveData* save = SaveDataModule::GameSave();
    // An advert that was not completed changes nothing, neither the count nor the analytics.
    if (!completed || !save) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("enter_skin");
    save->mainSkinADTimes += 1;
    SaveDataModule::dirty = true;
    Redraw();
    // Equality opens the page just on the advert that brings the count to 2; later visits go
    // through Click.
    if (save->mainSkinADTimes == kPageAdverts) OpenSkinPage();
}

// ---- one skin ----

void SkinItem::Init(int32_t skinIndex, SkinPage* page) {
    skinPage = page;
    index = skinIndex;
    const auto row = cfg::Tables::Instance().TblSkinConfig().GetOrDefault(index);
    GameSaveData* save = SaveDataModule::GameSave();
    adCount = row ? row->ADCount : 0;
    coin.Init(coinImage.Get());
    coin.SetResPath(row ? row->Coin : std::string());
    const int32_t* watched = save ? WatchedSlot(*save, index) : nullptr;
    // A copy of the saved count, which the label and the unlock test use from here on.
    skinADTimes = watched ? *watched : 0;
    if (engine::Text* name = Name.Get())
        name->SetText(row ? LanguageUtil::GetText(row->Name) : std::string());
    unlock = skinADTimes == adCount;
    GameObjUitl::SetObjActive(AD.Get(), !unlock);
    if (engine::Text* count = Count.Get()) {
        GameObjUitl::SetObjActive(count->gameObject(), !unlock);
        count->SetText(Ratio(skinADTimes, adCount));
    }
    GameObjUitl::SetObjActive(check.Get(), save && save->skinChoose == index);
}

void SkinItem::Click() {
    GameSaveData* save = SaveDataModule::GameSave();
    // A click on the skin already chosen ends here, without an advert or a store.
    if (!save || save->skinChoose == index) return;
    if (unlock) {
        save->skinChoose = index;
        if (SaveDataModule* saves = SaveDataModule::Instance()) saves->SaveAllData();
        if (skinPage) skinPage->RefreshCheck(index);
        return;
    }
    BonusAdvert::Open(kAdEvent, kAdEvent, lang::Action<bool>(this, &SkinItem::OnSeeAdsCompleted));
}

void SkinItem::OnSeeAdsCompleted(bool completed) {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!completed || !save) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("get_skin");
    // The saved slot and the item's copy are raised together, so the label and the test below need
    // not read the record again.
    if (int32_t* watched = WatchedSlot(*save, index)) *watched += 1;
    skinADTimes += 1;
    if (engine::Text* count = Count.Get()) count->SetText(Ratio(skinADTimes, adCount));
    if (SaveDataModule* saves = SaveDataModule::Instance()) saves->SaveAllData();
    // With ADCount 2, the first advert shows 1/2 and the second unlocks the skin. Unlocking does
    // not choose it; that takes another click.
    if (skinADTimes == adCount) {
        GameObjUitl::SetObjActive(AD.Get(), false);
        if (engine::Text* count = Count.Get()) GameObjUitl::SetObjActive(count->gameObject(), false);
        unlock = true;
    }
}

// ---- the page ----

void SkinPage::OnOpen() {
    // Emptied first, so opening the page again does not list the items twice.
    entrys.clear();
    for (SkinItem* item : gameObject()->GetComponentsInChildren<SkinItem>(true))
        entrys.emplace_back(item);
    if (engine::Button* close = closeBtn.Get()) {
        // Removing before adding keeps a single listener, so one click closes the page once even
        // if OnOpen runs again.
        close->onClick().RemoveListener(lang::Action<>(this, &SkinPage::OnCloseClicked));
        close->onClick().AddListener(lang::Action<>(this, &SkinPage::OnCloseClicked));
    }
    // The position becomes the skin index, so the order of the children must match the rows of the
    // skin table.
    for (std::size_t i = 0; i < entrys.size(); ++i)
        if (SkinItem* item = entrys[i].Get()) item->Init(static_cast<int32_t>(i), this);
    const GameSaveData* save = SaveDataModule::GameSave();
    // Without a record Init marks no item; this call then marks item 0.
    RefreshCheck(save ? save->skinChoose : 0);
}

void SkinPage::OnClose() {
    if (engine::Button* close = closeBtn.Get())
        close->onClick().RemoveListener(lang::Action<>(this, &SkinPage::OnCloseClicked));
}

// Visits every item so that the old mark goes out as the new one appears: with 3 items and index 1
// the marks become off, on, off. An index without an item clears them all.
void SkinPage::RefreshCheck(int32_t index) {
    for (std::size_t i = 0; i < entrys.size(); ++i)
        if (SkinItem* item = entrys[i].Get())
            GameObjUitl::SetObjActive(item->check.Get(), static_cast<int32_t>(i) == index);
}
