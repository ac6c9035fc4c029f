#pragma once
// GearAds: a gear the player gets by watching an advert. Tapping it opens a rewarded advert;
// when it was watched to the end, the advert gear leaves its cell and its gear is placed
// there (directly: a tutorial waiting on another cell does not take the reward away).

#include <memory>

#include "config/gen/Gear.h"
#include "engine/input/PointerHandlers.h"
#include "framework/runtime/models/ImageModel.h"
#include "game/gears/GearBase.h"

class GearAds : public GearBase, public engine::IPointerClickHandler {
public:
    GearAds() = default;
    GearAds(const GearAds& other) : GearBase(other) {}

    GearType gearType() const override { return GearType::AdsGear; }
    // Shows the row's wheel and icon pictures; keeps the row and the cell.
    void InitAdsGear(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int location);
    const std::shared_ptr<const cfg::GearConfig>& Config() const { return gearConfig; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The reward of a watched advert (see the top).
    void OnAdWatched();

private:
    std::shared_ptr<const cfg::GearConfig> gearConfig;
    engine::Vector2Int loc;
    SpriteModel bgModel;
    SpriteModel fgModel;
};
