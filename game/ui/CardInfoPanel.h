#pragma once
// The card details page (UI_CardInfoPage, 10204), opened from the bag page with the card's
// id, its card view and the bag page: name, level, copies against the next level's price,
// attack, cost, charge and what the next level adds, and the level-up action (copies and
// coins, both checked before either is spent).
//
// The last level is the first without a price in the card's rarity row (level 10 with the
// shipped rows, which the page also treats as the top): there the page reads "Max" and the
// level-up refuses.
//
// Qelt_Util::NumValueStr: the short number of the level-up price ("999", "1.5K", "2.5M").

#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/RedPointUIItem.h"
#include "game/ui/BagSelectPage.h"

class Qelt_Util {
public:
    Qelt_Util() = delete;
    // Below 1000 the default text; then thousands with one decimal and "K"; from the value
    // whose thousands would read "1000.0K" on, millions with one decimal and "M".
    static std::string NumValueStr(float num);
};

class CardInfoPanel : public UIPageBase<int32_t, engine::Ref<CardMono>, engine::Ref<BagSelectPage>> {
public:
    // The level the page treats as the top.
    static constexpr int32_t kTopLevel = 10;
    static constexpr float kTipSeconds = 1.F;
    static constexpr const char* kEffectAnimation = "animation";
    static constexpr const char* kLevelUpSound = "SFX_Reward";

    using Base = UIPageBase<int32_t, engine::Ref<CardMono>, engine::Ref<BagSelectPage>>;

    CardInfoPanel() = default;
    CardInfoPanel(const CardInfoPanel& other);

    // Authored.
    engine::Ref<engine::Text> nameText, lvText, cardNumText, spendNumText, atkText, atkAddText, costValueText,
        costAddText, chargeText, chargeAddText, desText;
    CardSlider cardNumSlider;
    engine::Ref<engine::Image> cardBackImage, iconImage, canLvUpImage, cantLvUpImage;
    engine::Ref<RedPointUIItem> redPoint;
    engine::Ref<engine::Button> upGradeButton, clooseButton;
    engine::Ref<engine::SkeletonGraphic> uiSkeleton;

    // Run-time.
    BagCardRows rows;
    engine::Ref<CardMono> gearCardMono;
    engine::Ref<BagSelectPage> bagMgr;

    E_UIPageType PageType() const override { return E_UIPageType::UI_CardInfoPage; }
    using Base::OnOpen;
    void OnOpen(const int32_t& cardId, const engine::Ref<CardMono>& card,
                const engine::Ref<BagSelectPage>& page) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void UpDatePanel(int32_t cardId);
    void UpCardLevel();
    void CloosePanel();
    void FinishAnim(engine::TrackEntry& entry);

    // The card's last level by its price rows (a level without a price for the next one).
    static int32_t LastLevel(const BagCardRows& rows);
    // The charge as shown: 1 / Charge without decimals, "0" for no charge.
    static std::string ChargeText(float charge);

protected:
    void OnDestroy() override;

private:
    void ListenAnimation(bool add);
    ImageModel _icon;
    ImageModel _back;
    bool _animListening = false;
};
