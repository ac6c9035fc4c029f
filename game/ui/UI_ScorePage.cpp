/*
 * Runs two small pages. The score page lists the rewards, pays them on the first confirm, opens
 * the store address if there is one, and reports its showing and the player's choice. Bind links
 * and unlinks the buttons as a page opens and closes. The no-attack tip keeps no state of its own:
 * its work is to end the world's pause held under kPauseReason.
 */
#include "game/ui/UI_ScorePage.h"

#include "channel/AnalyticsHelper.h"
#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UI_GetResPage.h"

namespace {

using Korvo::Engine::GameObjUitl;
using Ratings = AnalyticsHelper::RatingsMode;

void Report(Ratings mode) {
    AnalyticsHelper::SendRatingsGuide(mode);
}

}  // namespace

// ---- the score page ----

void UI_ScorePage::Bind(bool on) {
    KorvoUI::BindClick(CancleBtn.Get(), lang::Action<>(this, &UI_ScorePage::OnCancleBtnClick), on);
    KorvoUI::BindClick(ConfirmBtn.Get(), lang::Action<>(this, &UI_ScorePage::OnConfirmBtnClick), on);
}

void UI_ScorePage::OnOpen() {
    Bind(true);
    Report(Ratings::show_ratingsguide_succ);
}

void UI_ScorePage::OnClose() {
    Bind(false);
}

void UI_ScorePage::OnShow() {
    const auto& rewards = cfg::Tables::Instance().TblGlobal().ScoreRewards();
    CmptRes* prototype = ResPre.Get();
    if (!prototype) return;
    // Items are made once and kept for later showings. Should the list shrink from three rewards
    // to two, the third item is hidden, not destroyed.
    while (_rewardList.size() < rewards.size()) {
        CmptRes* copy = engine::Object::Instantiate(prototype, prototype->transform()->parent());
        _rewardList.emplace_back(copy);
    }
    for (std::size_t i = 0; i < _rewardList.size(); ++i) {
        CmptRes* item = _rewardList[i].Get();
        if (!item) continue;
        const bool shown = i < rewards.size();
        item->gameObject()->SetActive(shown);
        if (shown) item->Init(ResInfo(rewards[i]));
    }
}

void UI_ScorePage::OnCancleBtnClick() {
    Report(Ratings::click_later);
    CloseSelf();
}

void UI_ScorePage::OnClickClsoe() {
    Report(Ratings::close_scoreguide);
    CloseSelf();
}

void UI_ScorePage::OnConfirmBtnClick() {
    GameSaveData* save = SaveDataModule::GameSave();
    if (save && !save->OverseaScoreRecord) {
        // The flag is set before the grant and the save below covers both, so confirming again
        // pays nothing; the store address and the report still follow.
        save->OverseaScoreRecord = true;
        const std::vector<ResInfo> granted =
            save->AddRes(cfg::Tables::Instance().TblGlobal().ScoreRewards(), false, true);
        SaveRecordNow(save);
        // A presenter, if set, takes the place of the get-resources page, even for an empty list;
        // that page opens just when something was granted.
        if (const GrantedPresenter& presenter = presenter_())
            presenter(granted);
        else if (UIModule* ui = UIModule::Instance(); ui && !granted.empty()) {
            GetResInitParam param;
            param.resList = granted;
            ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
        }
    }
    if (!GoogleStoreUrl.empty()) engine::Application::OpenURL(GoogleStoreUrl);
    Report(Ratings::click_submitted);
    CloseSelf();
}

// ---- the no-attack tip ----

void UI_NoneAttackGearTip::Bind(bool on) {
    KorvoUI::BindClick(ConfirmBtn.Get(), lang::Action<>(this, &UI_NoneAttackGearTip::Confirm), on);
    KorvoUI::BindClick(CancelBtn.Get(), lang::Action<>(this, &UI_NoneAttackGearTip::Cancel), on);
}

void UI_NoneAttackGearTip::OnOpen() {
    Bind(true);
}
void UI_NoneAttackGearTip::OnClose() {
    Bind(false);
}

// Closed any way at all (a mode change too), the page gives the world back.
void UI_NoneAttackGearTip::OnHide() {
    if (World* world = World::Current()) world->Resume(kPauseReason);
}

void UI_NoneAttackGearTip::Confirm() {
    if (World* world = World::Current()) world->Resume(kPauseReason);
    CloseSelf();
}

// Both buttons have the same effect: the pause ends and the page closes.
void UI_NoneAttackGearTip::Cancel() {
    Confirm();
}
