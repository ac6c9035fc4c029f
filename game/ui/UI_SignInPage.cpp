/*
 * Turns two saved records into claim state: the sign-in record counts the steps taken and the game
 * record supplies the current login day. The page gives each step a status when it opens, and a
 * tap then grants the reward, advances the sign-in record and stores it. Steps, taps and the menu
 * button's red dot share one check, CheckCompleteSignIn, so they agree on whether a claim is open.
 */
#include "game/ui/UI_SignInPage.h"

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/SignInSaveData.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UI_GetResPage.h"

// ---- the record's rules ----

bool SignInSaveData::CheckCompleteSignIn() {
    const SignInSaveData* record = SaveDataModule::SignInSave();
    const GameSaveData* game = SaveDataModule::GameSave();
    // A missing record counts as done, so nothing can be claimed and the red dot goes off.
    if (!record || !game) return true;
    // With 2 steps taken, the last on login day 4, login day 5 gives 4 >= 5, false, so a claim is
    // open; after SignIn it is 5 >= 5 and closed until the login day grows.
    return record->signInDays >= MAX_SIGNIN_DAYS || record->lastSgnInDay >= game->totalLoginDay;
}

// Changes the record in memory only and does not test whether a claim is open: the caller checks
// first and calls SaveData afterwards.
void SignInSaveData::SignIn() {
    SignInSaveData* record = SaveDataModule::SignInSave();
    const GameSaveData* game = SaveDataModule::GameSave();
    if (!record || !game) return;
    record->signInDays += 1;
    record->lastSgnInDay = game->totalLoginDay;
}

void SignInSaveData::SaveData() {
    if (const SignInSaveData* record = SaveDataModule::SignInSave()) SaveRecordNow(record);
}

// ---- a step's item ----

void SignInDailyItem::Refresh(cfg::E_ResType type, int32_t id, int32_t count) {
    if (cmptRes) {
        cmptRes->Init(ResInfo(type, id, 0, count, -1, -1));
        cmptRes->HideCountUI();
    }
    if (countTextUGUI) countTextUGUI->SetText("x" + std::to_string(count));
}

// ---- a step ----

void SignInDailyEntry::Awake() {
    KorvoUI::BindClick(button.Get(), lang::Action<>(this, &SignInDailyEntry::OnClick));
}

void SignInDailyEntry::Refresh(E_Status status) {
    status_ = status;
    const bool claimed = status == E_Status::Gained;
    if (title) title->SetText(LanguageUtil::GetText(claimed ? "QD_Claimed" : titleKey));
    if (gained) gained->SetActive(claimed);
    // CanGain only means next in order; if today's claim is already used, the step keeps that
    // status but does not pulse.
    pulsing_ = status == E_Status::CanGain && !SignInSaveData::CheckCompleteSignIn();
}

void SignInDailyEntry::Refresh() {
    const auto row = cfg::Tables::Instance().TblSignInConfig().GetOrDefault(signInID);
    if (!row) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // Widgets beyond the row's items are hidden: with 2 items and 3 widgets, the third goes
        // off.
        const bool shown = i < row->Items.size();
        items[i]->gameObject()->SetActive(shown);
        if (shown) items[i]->Refresh(row->Items[i].type, row->Items[i].id, row->Items[i].count);
    }
}

void SignInDailyEntry::GiveReward() {
    GameSaveData* game = SaveDataModule::GameSave();
    const auto row = cfg::Tables::Instance().TblSignInConfig().GetOrDefault(signInID);
    if (!game || !row) return;
    GetResInitParam param;
    param.resList = game->AddRes(row->Items, false, true);
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
    SaveRecordNow(game);
}

void SignInDailyEntry::OnClick() {
    if (status_ == E_Status::Gained) {
        UITipsModule::ShowTips(LanguageUtil::GetText("QD_Claimed"), 3.F);
        return;
    }
    // The day is tested again at the tap, since a page reopened after today's claim marks the
    // following step CanGain too.
    if (status_ == E_Status::CanGain && !SignInSaveData::CheckCompleteSignIn()) {
        GiveReward();
        SignInSaveData::SignIn();
        SignInSaveData::SaveData();
        Refresh(E_Status::Gained);
        return;
    }
    UITipsModule::ShowTips(LanguageUtil::GetText("QD_Unclaimable"), 3.F);
}

// ---- the page ----

void SignInPage::OnOpen() {
    entrys.clear();
    for (SignInDailyEntry* entry : GetComponentsInChildren<SignInDailyEntry>(true))
        entrys.emplace_back(entry);
    if (closeBtn) {
        // Cleared first so that reopening the page does not stack a second close handler.
        closeBtn->onClick().Clear();
        closeBtn->onClick().Add(lang::Action<>::Lambda([this] { CloseSelf(); }));
    }
    const SignInSaveData* record = SaveDataModule::SignInSave();
    const int32_t days = record ? record->signInDays : 0;
    for (std::size_t i = 0; i < entrys.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        using S = SignInDailyEntry::E_Status;
        // With 2 days taken, indexes 0 and 1 are Gained, 2 is CanGain and the rest NotGain, so the
        // order of the children decides which step is which day.
        entrys[i]->Refresh(index < days ? S::Gained : index == days ? S::CanGain : S::NotGain);
        entrys[i]->Refresh();
    }
}

void SignInPage::OnClose() {
    if (closeBtn) closeBtn->onClick().Clear();
}

// ---- the main menu's button ----

void SignInBtn::Click() {
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_SignInPage).Forget();
}

void SignInBtn::ShowRedDot(bool show) {
    // The object's real state is compared as well as the flag, because the flag starts true
    // whatever state the dot was set up in.
    if (show == showRedDot && redDot && redDot->activeSelf() == show) return;
    showRedDot = show;
    if (redDot) redDot->SetActive(show);
}

void SignInBtn::Update() {
    // The timer starts at 0.9, so the first check comes after about a tenth of a second instead of
    // a full one.
    if (lastRefreshTime > 1.F) {
        lastRefreshTime = 0;
        ShowRedDot(!SignInSaveData::CheckCompleteSignIn());
    } else {
        lastRefreshTime += engine::Time::deltaTime();
    }
}
