#pragma once
// GearBase: a gear standing on a cell of the gear board (GearManager): a driven gear
// (GearDriven), a power gear (GearPower) or an advert gear (GearAds). The board places it,
// keeps it in its cell and takes it out of the world; the gear only knows its cell.
// Authored fields are copied by Instantiate.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/GameActor.h"

enum class GearType : int32_t { GearDriven = 0, PowerGear = 1, AdsGear = 2 };

class GearBase : public GameActor {
public:
    GearBase() = default;
    GearBase(const GearBase& other)
        : GameActor(other), shadow(other.shadow), bgMod(other.bgMod), fgMod(other.fgMod) {}

    // Authored: the shadow, the wheel picture and the icon picture.
    engine::Ref<engine::SpriteRenderer> shadow;
    engine::Ref<engine::SpriteRenderer> bgMod;
    engine::Ref<engine::SpriteRenderer> fgMod;

    engine::Vector2Int Location() const { return _location; }
    virtual GearType gearType() const = 0;

protected:
    engine::Vector2Int _location;
};
