/*
 * Fills one resource cell from a table row picked by the resource's type, then fades it in on
 * request. Init resets the chip and hands over to one of three fillers, which look up their row
 * and share InitImage for the pictures. The fade is separate: ResetAnim makes the cell
 * transparent, Play starts the fade and Update carries it to full alpha.
 */
#include "game/ui/CmptRes.h"

#include <string>

#include "config/gen/Tables.h"
#include "engine/core/Time.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/modes/BonusBoardParam.h"

void CmptRes::Awake() {
    if (bgImage) bg.Init(bgImage.Get());
    if (iconImage) icon.Init(iconImage.Get());
    if (icon1Image) icon1.Init(icon1Image.Get());
}

void CmptRes::Init(const ResInfo& info) {
    // The chip must be hidden first, as only InitCard can show it again and a card with a level
    // returns before doing so.
    Clear();
    switch (info.type) {
        case cfg::E_ResType::Currency:
            InitCurrency(info);
            break;
        case cfg::E_ResType::BoardCard:
            InitCard(info);
            break;
        case cfg::E_ResType::Convert:
            InitConvert(info);
            break;
        default:
            break;
    }
}

void CmptRes::Clear() {
    if (chip) chip->SetActive(false);
}

void CmptRes::SetCount(const std::string& text) {
    if (count) count->SetText(text);
}

void CmptRes::InitCurrency(const ResInfo& info) {
    const auto row = cfg::Tables::Instance().TblCurrency().GetById(info.id);
    if (!row) return;
    InitImage(static_cast<int32_t>(row->Rare), row->Icon, {});
    SetCount(LanguageUtil::GetFormatNum(info.count));
}

void CmptRes::InitConvert(const ResInfo& info) {
    const auto row = cfg::Tables::Instance().TblConvert().GetOrDefault(info.id);
    if (!row) return;
    InitImage(static_cast<int32_t>(row->Rare), row->Icon, {});
    SetCount(LanguageUtil::GetFormatNum(info.count));
}

void CmptRes::InitCard(const ResInfo& info) {
    const auto row = cfg::Tables::Instance().TblBonusBoard().GetById(info.id);
    if (!row) return;
    // A card fills both icon slots: the board background for its notch goes into the first and its
    // own picture into the second.
    InitImage(static_cast<int32_t>(row->Rare), BonusBoardParam::GetBgPath(row->Notch, 1), row->Icon);
    if (info.lv != 0) {
        SetCount(std::to_string(info.lv));
        return;
    }
    SetCount(std::to_string(info.count));
    if (chip) chip->SetActive(info.count > 0);
}

void CmptRes::InitImage(int32_t rarity, const std::string& iconPath, const std::string& icon1Path) {
    if (bgImage) bg.SetResPath("ResBg_" + std::to_string(rarity));
    if (iconImage) {
        icon.SetNativeSize(true);
        icon.SetResPath(iconPath);
    }
    if (icon1Image) {
        icon1.SetNativeSize(true);
        icon1.SetResPath(icon1Path);
        // Currencies and convertible items pass an empty second path, which hides the slot a card
        // may have used before.
        icon1Image->gameObject()->SetActive(!icon1Path.empty());
    }
}

void CmptRes::HideCountUI() {
    if (count) count->gameObject()->SetActive(false);
}

void CmptRes::ResetAnim() {
    _fading = false;
    if (group) group->SetAlpha(0.0F);
}

void CmptRes::Play() {
    _fading = true;
    _fadeTime = 0.0F;
    if (group) group->SetAlpha(0.0F);
}

void CmptRes::Update() {
    if (!_fading) return;
    // Unscaled time keeps the fade running while the game's time scale is 0. With 0.2 seconds in
    // all, 0.05 seconds give an alpha of 0.25.
    _fadeTime += engine::Time::unscaledDeltaTime();
    const float t = _fadeTime >= kFadeSeconds ? 1.0F : _fadeTime / kFadeSeconds;
    if (group) group->SetAlpha(t);
    if (t >= 1.0F) _fading = false;
}
