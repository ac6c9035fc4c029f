/*
 * Shows one card's details and sells its next level. `rows` holds the card's table rows and the
 * player's progress; UpDatePanel reads it afresh and redraws everything from it. The upgrade
 * button leads to UpCardLevel, which checks cards and gold, pays, raises the level, stores the
 * record, tells the rest of the game and redraws the panel. The level-up effect is switched on
 * there and switched off by its own Complete event.
 */
#include "game/ui/CardInfoPanel.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/SaveDataModule.h"
#include "lang/Format.h"

namespace {

constexpr int32_t kCoinId = 1;

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// The value shown as attack: that of the level's first bullet property, or 0 when the row is
// missing or has none.
float FirstBulletValue(const std::shared_ptr<const cfg::BonusBoardCardLvConfig>& level) {
    return level && !level->BulletProperty.empty() ? level->BulletProperty.front().FloatVal : 0.F;
}
// "+<d>" for a rise, empty otherwise.
std::string Rise(double d) { return d > 0 ? "+" + lang::FormatNumber(d, "F0") : std::string(); }

}  // namespace

// ---- Qelt_Util ----

std::string Qelt_Util::NumValueStr(float num) {
    // Below 1000 the number is written as it is; 12300 gives "12.3K" and 2500000 gives "2.5M".
    if (num < 1000.F) return lang::ToText(num);
    if (num < 1000000.F) {
        const std::string k = lang::FormatNumber(num / 1000.F, "F1");
        // 999,950 and above would read "1000.0K": those are millions.
        if (k != "1000.0") return k + "K";
    }
    return lang::FormatNumber(num / 1000000.F, "F1") + "M";
}

// ---- CardInfoPanel ----

CardInfoPanel::CardInfoPanel(const CardInfoPanel& other)
    : Base(other),
      nameText(other.nameText),
      lvText(other.lvText),
      cardNumText(other.cardNumText),
      spendNumText(other.spendNumText),
      atkText(other.atkText),
      atkAddText(other.atkAddText),
      costValueText(other.costValueText),
      costAddText(other.costAddText),
      chargeText(other.chargeText),
      chargeAddText(other.chargeAddText),
      desText(other.desText),
      cardNumSlider(other.cardNumSlider),
      cardBackImage(other.cardBackImage),
      iconImage(other.iconImage),
      canLvUpImage(other.canLvUpImage),
      cantLvUpImage(other.cantLvUpImage),
      redPoint(other.redPoint),
      upGradeButton(other.upGradeButton),
      clooseButton(other.clooseButton),
      uiSkeleton(other.uiSkeleton) {}

// Prices belong to the step up from a level, so n priced steps make n + 1 levels. The shorter list
// decides: 9 card prices and 8 gold prices give a last level of 9, still capped at kTopLevel.
// Without a price row the last level is 1, so an unlocked card shows as finished.
int32_t CardInfoPanel::LastLevel(const BagCardRows& rows) {
    if (!rows.costs) return 1;
    const auto priced = std::min(rows.costs->CardCostNum.size(), rows.costs->GoldCostNum.size());
    return static_cast<int32_t>(std::min<std::size_t>(priced + 1, kTopLevel));
}

// Shows the reciprocal as a whole number: a charge of 0.25 reads "4". Zero and non-finite values
// are caught first, so there is no division by zero.
std::string CardInfoPanel::ChargeText(float charge) {
    if (charge == 0.F || !std::isfinite(charge)) return "0";
    return lang::FormatNumber(1.0 / static_cast<double>(charge), "F0");
}

void CardInfoPanel::OnOpen(const int32_t& cardId, const engine::Ref<CardMono>& card,
                           const engine::Ref<BagSelectPage>& page) {
    // The card and the page are stored before UpDatePanel runs, because the card's background
    // sprite is looked up through the page.
    gearCardMono = card;
    bagMgr = page;
    ListenAnimation(true);
    if (clooseButton) {
        // Cleared before adding, so reopening the panel does not stack a second close handler.
        clooseButton->onClick().RemoveAllListeners();
        clooseButton->onClick().AddListener(lang::Action<>(this, &CardInfoPanel::CloosePanel));
    }
    UpDatePanel(cardId);
}

void CardInfoPanel::OnClose() {
    if (upGradeButton) upGradeButton->onClick().RemoveAllListeners();
    if (clooseButton) clooseButton->onClick().RemoveAllListeners();
    ListenAnimation(false);
}

void CardInfoPanel::OnDestroy() {
    ListenAnimation(false);
}

// The flag keeps one subscription at a time, so OnClose followed by OnDestroy removes it only
// once. Without a skeleton nothing is subscribed and the flag stays as it is.
void CardInfoPanel::ListenAnimation(bool add) {
    if (!uiSkeleton || add == _animListening) return;
    const lang::Action<engine::TrackEntry&> handler(this, &CardInfoPanel::FinishAnim);
    if (add)
        uiSkeleton->state().Complete.Add(handler);
    else
        uiSkeleton->state().Complete.Remove(handler);
    _animListening = add;
}

void CardInfoPanel::UpDatePanel(int32_t cardId) {
    BagCardRows::Read(cardId, rows);
    const int32_t lv = rows.progress.lv;
    const int32_t count = rows.progress.count;
    if (rows.card) {
        if (iconImage) {
            _icon.Init(iconImage.Get());
            _icon.SetNativeSize(true);
            _icon.SetResPath(rows.card->Icon);
            iconImage->transform()->SetLocalScale(engine::Vector3::one * 1.4F);
        }
        if (cardBackImage && bagMgr) {
            _back.Init(cardBackImage.Get());
            _back.SetResPath(bagMgr->BackSprite(static_cast<int32_t>(rows.card->Rare)));
        }
        SetText(nameText, LanguageUtil::GetText(rows.card->Name));
        SetText(costValueText, std::to_string(rows.card->Cost));
        SetText(desText, LanguageUtil::GetText(rows.card->Des));
    }
    SetText(lvText, "Lv." + std::to_string(lv));
    SetText(atkText, lang::FormatNumber(static_cast<double>(FirstBulletValue(rows.level)), "F0"));
    SetText(chargeText, ChargeText(rows.level ? rows.level->Charge : 0.F));
    if (upGradeButton) {
        // This method runs at opening and again after every press, so the handler is removed
        // before it is added. Otherwise one press could buy several levels.
        upGradeButton->onClick().RemoveListener(lang::Action<>(this, &CardInfoPanel::UpCardLevel));
        upGradeButton->onClick().AddListener(lang::Action<>(this, &CardInfoPanel::UpCardLevel));
    }
    if (redPoint) {
        redPoint->rootKey = E_RedPoint::Bag_Root;
        redPoint->nodeKey = E_RedPoint::Bag_Item;
        // The card id as child key ties the red point to this card alone; the keys are set before
        // Bind is called.
        redPoint->childKey = cardId;
        redPoint->Bind();
    }

    // The top first: there is no price to read there.
    if (lv >= LastLevel(rows)) {
        SetShown(canLvUpImage, false);
        SetShown(cantLvUpImage, false);
        SetText(cardNumText, "Max");
        SetText(spendNumText, "Max");
        // One of one gives a full bar at the last level.
        cardNumSlider.Set(1.F, 1.F);
        if (cardNumSlider.fill) cardNumSlider.fill->SetColor(CardColors::kYellow);
        SetText(atkAddText, "Max");
        SetText(costAddText, "Max");
        SetText(chargeAddText, "Max");
        return;
    }
    // A level below 1 is a locked card, which has no price to look up.
    const int32_t need = lv >= 1 ? rows.CardCost(lv) : 0;
    if (lv >= 1) SetText(spendNumText, Qelt_Util::NumValueStr(static_cast<float>(rows.GoldCost(lv))));
    SetText(cardNumText, std::to_string(count) + "/" + std::to_string(need));
    cardNumSlider.Set(static_cast<float>(count), static_cast<float>(need));

    // Null when the tables are not loaded or there is no card row; the rises are then left empty.
    const auto next =
        rows.card && cfg::Tables::Instance().TblBonusBoardCardLv().Inited()
            ? cfg::Tables::Instance().TblBonusBoardCardLv().Get(rows.card->Key, lv + 1)
            : nullptr;
    // Going from 120 to 135 shows "+15"; an equal or lower value shows nothing.
    SetText(atkAddText, next ? Rise(static_cast<double>(FirstBulletValue(next)) -
                                    static_cast<double>(FirstBulletValue(rows.level)))
                             : std::string());
    SetText(costAddText, std::string());
    // The rise of the charge as the page shows it (whole numbers of 1 / Charge).
    if (next && rows.level) {
        // Subtracts the rounded numbers, so the rise matches what the player reads. Charges of 0.3
        // and then 0.22 show as 3 and 5, giving "+2", while the exact difference of about 1.2
        // would give "+1".
        const double shownNext = std::stod(ChargeText(next->Charge));
        const double shownNow = std::stod(ChargeText(rows.level->Charge));
        SetText(chargeAddText, Rise(shownNext - shownNow));
    } else {
        SetText(chargeAddText, std::string());
    }
    // Only the cards decide the look of the button and the bar; gold is checked when the button is
    // pressed.
    const bool canUp = lv >= 1 && count >= need;
    SetShown(canLvUpImage, canUp);
    SetShown(cantLvUpImage, !canUp);
    if (cardNumSlider.fill) cardNumSlider.fill->SetColor(canUp ? CardColors::kYellow : CardColors::kWhite);
}

void CardInfoPanel::UpCardLevel() {
    const int32_t cardId = rows.progress.id;
    BagCardRows::Read(cardId, rows);
    // A copy, because `rows` is read again below while the level-up event must still carry the
    // progress from before the upgrade.
    const ResSave before = rows.progress;
    GameSaveData* save = SaveDataModule::GameSave();
    const int32_t lv = before.lv;
    // A locked card or the top level has nothing to buy.
    if (save && lv >= 1 && lv < LastLevel(rows)) {
        // Both prices are read for the level before the upgrade; after UpgradeCardLv the same
        // lookup by current level would give the next step's price.
        const int32_t need = rows.CardCost(lv);
        const int32_t price = rows.GoldCost(lv);
        if (before.count < need) {
            UITipsModule::ShowDictTips("Tips_NotEnoughCard", kTipSeconds);
        } else if (!save->CheckCurrency(kCoinId, price, 0)) {
            UITipsModule::ShowDictTips("Tips_NotEnoughGold", kTipSeconds);
        } else if (save->TryReduceCurrency(kCoinId, price, 0)) {
            save->TryReduceCardExp(cfg::E_ResType::BoardCard, cardId, need);
            save->UpgradeCardLv(cfg::E_ResType::BoardCard, cardId, 1);
            if (SaveDataModule* saves = SaveDataModule::Instance()) saves->gameStrategy.SaveData();
            if (gearCardMono) gearCardMono->UpdateCardInfo(cardId);
            KorvoEventSystem::Emit(E_CustomEvent::playerGearLevelUpEvent, before);
            if (uiSkeleton) {
                // FinishAnim hides this object after each run, so it must be active again before
                // the animation starts. The animation does not loop.
                uiSkeleton->gameObject()->SetActive(true);
                uiSkeleton->state().SetAnimation(0, kEffectAnimation, false);
            }
            AudioUtil::PlayOneShot(kLevelUpSound, 0.0F);
        }
    }
    // Runs after a refused upgrade as well, so the red points and the panel match the record
    // either way.
    BagCardRows::Read(cardId, rows);
    if (GameSystem_RedPoint* redPoints = GameSystem_RedPoint::Instance()) redPoints->UpDateBagRedPoint();
    UpDatePanel(cardId);
}

void CardInfoPanel::CloosePanel() {
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(this);
}

void CardInfoPanel::FinishAnim(engine::TrackEntry& entry) {
    (void)entry;
    // Without this the finished effect would stay on screen until the next upgrade.
    if (uiSkeleton) uiSkeleton->gameObject()->SetActive(false);
}
