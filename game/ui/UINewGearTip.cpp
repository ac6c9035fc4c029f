/*
 * Each reveal runs through one Fill: OnOpen or OnUnlockBtnClick works out its end points,
 * StartFill stores them with a callback, and Update interpolates the mask and counter until it
 * runs that callback. For a waiting gear the callback is Acknowledge, which raises the count in
 * the record and on the page; otherwise it activates maskObject. The unlock button relies on the
 * count already raised, so Acknowledge itself brings the button up. ShowFinished takes the place
 * of a fill when the table has no further row.
 */
#include "game/ui/UINewGearTip.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/PageLayout.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The part of a row's experience `exp` covers (all of it for a row that asks for none).
float Share(float exp, float need) {
    return need > 0.f ? exp / need : 1.f;
}

}  // namespace

// ---- UINewGearTip ----

void UINewGearTip::OnOpen() {
    KorvoUI::BindClick(unlockBtn.Get(), lang::Action<>(this, &UINewGearTip::OnUnlockBtnClick));
    KorvoUI::BindClick(closeBtn.Get(), lang::Action<>(this, &UINewGearTip::OnCloseBtnClick));
    fill_ = {};
    finished_ = false;
    const GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    curLevel = game->playerLevel;
    beforeExp = static_cast<float>(game->beforeExp);
    unLockGearNum = game->unLockGearNum + 1;
    curExp = static_cast<float>(game->GetCurrency(GameSaveData::kExpCurrencyId, 0).count);
    SetActive(unlockObject, false);
    SetActive(closeObject, true);
    SetActive(maskObject, false);

    if (!cfg::Tables::Instance().TblPlayerLevel().GetOrDefault(unLockGearNum + 1)) {
        ShowFinished();
        return;
    }
    const auto need = static_cast<float>(ShowGear(unLockGearNum + 1));
    // The mask covers the share still missing. With need 100, 20 before and 50 now, it drains from
    // 0.8 to 0.5 while the counter falls from 80 to 50.
    const float from = 1.f - Share(beforeExp, need);
    if (curLevel > unLockGearNum)
        StartFill(from, 0.f, need - beforeExp, 0.f, [this] { Acknowledge(); });
    else
        StartFill(from, 1.f - Share(curExp, need), need - beforeExp, need - curExp,
                  [this] { SetActive(maskObject, true); });
}

void UINewGearTip::OnHide() {
    // Dropping the fill drops its callback too, so a page hidden during a drain leaves the gear
    // unacknowledged and the next opening shows it again.
    fill_ = {};
    KorvoUI::BindClick(unlockBtn.Get(), lang::Action<>(this, &UINewGearTip::OnUnlockBtnClick), false);
    KorvoUI::BindClick(closeBtn.Get(), lang::Action<>(this, &UINewGearTip::OnCloseBtnClick), false);
}

void UINewGearTip::OnUnlockBtnClick() {
    const auto& table = cfg::Tables::Instance().TblPlayerLevel();
    // Acknowledge has already raised the count: in a table of 10 rows, a count of 10 means row 10
    // was the last one shown, so the click closes the page.
    if (unLockGearNum >= static_cast<int32_t>(table.DataList().size())) {
        CloseSelf();
        return;
    }
    SetActive(unlockObject, false);
    SetActive(closeObject, true);
    if (!table.GetOrDefault(unLockGearNum + 1)) {
        ShowFinished();
        return;
    }
    const auto need = static_cast<float>(ShowGear(unLockGearNum + 1));
    if (curLevel > unLockGearNum)
        StartFill(1.f, 0.f, need, 0.f, [this] { Acknowledge(); });
    else
        StartFill(1.f, 1.f - Share(curExp, need), need, need - curExp, [this] { SetActive(maskObject, true); });
}

void UINewGearTip::UpdateLockText(float value) {
    if (lockText) lockText->SetText(LanguageUtil::GetFormatText(kLockTextKey, static_cast<int32_t>(value)));
}

int32_t UINewGearTip::ShowGear(int32_t row) {
    auto& tables = cfg::Tables::Instance();
    const auto level = tables.TblPlayerLevel().GetOrDefault(row);
    if (!level) return 0;
    // front() needs a non-empty list; a row without rewards keeps the earlier icon but still
    // returns its experience.
    if (!level->Reward.empty())
        if (const auto board = tables.TblBonusBoard().GetById(level->Reward.front().id)) {
            icon_.SetNativeSize(true);
            KorvoUI::ShowPicture(icon_, iconImage.Get(), board->Icon);
        }
    return level->Exp;
}

void UINewGearTip::StartFill(float fromFill, float toFill, float fromCount, float toCount,
                             std::function<void()> onEnd) {
    fill_ = {fromFill, toFill, fromCount, toCount, 0.f, std::move(onEnd)};
    Apply(0.f);
}

void UINewGearTip::Apply(float t) {
    if (maskImage) maskImage->SetFillAmount(fill_.fromFill + (fill_.toFill - fill_.fromFill) * t);
    UpdateLockText(fill_.fromCount + (fill_.toCount - fill_.fromCount) * t);
}

void UINewGearTip::Update() {
    if (!Filling()) return;
    fill_.elapsed += engine::Time::unscaledDeltaTime();
    // Clamped so that a long frame lands on the end values: 0.9 s elapsed plus a 0.3 s frame gives
    // 1, not 1.2.
    const float t = std::min(fill_.elapsed / kFillSeconds, 1.f);
    Apply(t);
    if (t < 1.f) return;
    // The callback is taken out and cleared before it runs, so Filling() is already false inside
    // it and it runs once. The explicit null is needed because a moved-from std::function holds an
    // unspecified value.
    const std::function<void()> onEnd = std::move(fill_.onEnd);
    fill_.onEnd = nullptr;
    onEnd();
}

void UINewGearTip::Acknowledge() {
    SetActive(unlockObject, true);
    SetActive(closeObject, false);
    if (GameSaveData* game = SaveDataModule::GameSave()) {
        game->unLockGearNum += 1;
        SaveRecordNow(game);
    }
    unLockGearNum += 1;
}

void UINewGearTip::ShowFinished() {
    finished_ = true;
    fill_ = {};
    const auto& rows = cfg::Tables::Instance().TblPlayerLevel().DataList();
    if (!rows.empty()) ShowGear(rows.back()->Id);
    if (maskImage) maskImage->SetFillAmount(0.f);
    UpdateLockText(0.f);
    SetActive(unlockObject, false);
    SetActive(closeObject, true);
    SetActive(maskObject, false);
}

// ---- UINewGearTip_Reward ----

void UINewGearTip_Reward::OnOpen(const ResSave& res) {
    if (cmptRes) cmptRes->Init(ResInfo(res));
}

// ---- NewBounceGetButton ----

void NewBounceGetButton::Update() {
    const GameSaveData* game = SaveDataModule::GameSave();
    if (!game) return;
    curLevel = game->playerLevel;
    unLockGearNum = game->unLockGearNum;
    // The same test as the page makes with its count of one more than the record's: at level 3
    // with 1 gear acknowledged, 2 < 3 shows the point; with 2 acknowledged it hides.
    SetActive(RedPoint, unLockGearNum + 1 < curLevel);
}
