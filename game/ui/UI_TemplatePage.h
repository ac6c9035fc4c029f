#pragma once
// UI_TemplatePage (20800): the transparent overlay of every level. It acts only on events
// while shown: it draws what the player drags (a gate, a gear or a board) under the finger,
// flies coins from where they were earned to the gold counter (pooled effects, reused once
// stopped), marks objects that can be upgraded (one marker per tag), switches the dragged
// board to its "sell" look over the sell area, and plays the victory effect.
//
// The board picture is whatever component on `bonusUIBoard` implements IBonusBoardPicture
// (the shop page's board view); without one the picture is only shown and hidden.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "framework/runtime/models/ImageModel.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GearDragParams.h"
#include "game/modes/AddCoinInfo.h"
#include "game/ui/UIParticleEffect.h"

class BonusBoardParam;

// A board picture that shows a board's parameters.
class IBonusBoardPicture {
public:
    virtual ~IBonusBoardPicture() = default;
    virtual void Init(const BonusBoardParam& param) = 0;
};

class UI_TemplatePage : public UIPageBase<> {
public:
    static constexpr const char* kDragSound = "chilundianji";
    static constexpr float kDragSoundInterval = 0.15F;

    UI_TemplatePage() = default;
    UI_TemplatePage(const UI_TemplatePage& other);

    // The dragged picture, its background object and images.
    engine::Ref<engine::RectTransform> dragRect;
    engine::Ref<engine::GameObject> bgObject;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Image> iconImage;
    ImageModel bgModel;
    ImageModel iconModel;
    engine::Ref<engine::GameObject> bonusUIBoard;
    engine::Ref<UIParticleEffect> coinTemplate;
    engine::Ref<engine::GameObject> pfCanUpgrade;
    engine::Ref<engine::GameObject> sellTag;
    engine::Ref<UIParticleEffect> vfxVictory;
    engine::Vector3 sellScale{1.2F, 1.2F, 1.2F};

    E_UIPageType PageType() const override { return E_UIPageType::UI_Template; }
    void OnAwake() override;
    void OnOpen() override;
    void OnShow() override { SetListener(true); }
    void OnHide() override;
    void OnClose() override {}

    bool SellTips() const { return _sellTips; }
    void SetSellTips(bool value);
    void Victroy();

    // The first stopped effect of the pool, or a new one aimed at the gold counter.
    UIParticleEffect* GetCoin();
    const std::vector<engine::Ref<UIParticleEffect>>& CoinPool() const { return _coinPool; }
    // The "can upgrade" marker of a tag (null when none).
    engine::GameObject* CanUpgradeMarker(engine::Object* tag) const;
    std::size_t CanUpgradeMarkerCount() const { return _vfxCanUpgrades.size(); }

protected:
    void OnDestroy() override;

private:
    void SetListener(bool add);
    void BeginDragGate(E_CustomEvent::GateRow row, engine::Vector2 screenPos);
    void BeginDragGear(E_CustomEvent::GearRow row, engine::Vector2 screenPos);
    void BeginDragBonus(DragBoardEventParam param, engine::Vector2 screenPos);
    void Drag(engine::Vector2 screenPos);
    void EndDrag();
    void CoinEffect(AddCoinInfo info);
    void ShowVfxCanUpgrade(engine::Object* tag, engine::Vector3 worldPos);
    void RemoveVfxCanUpgrade(engine::Object* tag);
    void OnShowSellTips(bool value) { SetSellTips(value); }
    void OnPhaseChange(E_Phase previous, E_Phase current);
    void OnStopPI();
    void ShowPicture(engine::Vector2 screenPos);
    void ClearMarkers();

    bool _sellTips = false;
    bool _listening = false;
    std::vector<engine::Ref<UIParticleEffect>> _coinPool;
    std::vector<std::pair<engine::Object*, engine::Ref<engine::GameObject>>> _vfxCanUpgrades;
};
