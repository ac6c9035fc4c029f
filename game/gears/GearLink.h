#pragma once
// GearLink: the driven gears that mesh on the gear board, one group connected through up,
// down, left and right neighbours (the board keeps every driven gear in exactly one link).
// A power gear's drive reaches every gear of the link, scaled by the link's modifiers:
// AddVal = 1 + the sum of the gears' Add, MulVal = the product of their Mul, both over the
// gears that are not frozen. The power the power gears give the link is summed in
// _powerSpeed and _powerRate (GearManager::UpdatePower).
//
// The gear manager creates and abandons links; each gear shares ownership of its link, so a
// link lives while one of its gears points to it. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2Int.h"

class GearDriven;

class GearLink : public std::enable_shared_from_this<GearLink> {
public:
    GearLink() = default;
    GearLink(const GearLink&) = delete;
    GearLink& operator=(const GearLink&) = delete;
    ~GearLink() { Release(); }

    const std::vector<engine::Ref<GearDriven>>& GearList() const { return _gearList; }
    float AddVal() const { return _addVal; }
    float MulVal() const { return _mulVal; }
    float PowerSpeed() const { return _powerSpeed * _addVal * _mulVal; }
    float PowerRate() const { return _powerRate * _addVal * _mulVal; }
    // No power reaches the link, or none of its gears charges.
    bool NoPower() const;

    // A gear of another link brings its whole link in; a gear without one joins and points here.
    void Add(GearDriven& gear);
    // Every gear of `link` joins this one (nothing for an empty link or this one).
    void Add(GearLink& link);
    // Takes the gear out of the list; the gear still points here until it is given another.
    void Remove(GearDriven& gear);
    // The modifiers again from the gears that are not frozen.
    void UpdateProperty();
    void ClearPowerSpeed() { _powerSpeed = _powerRate = 0.0F; }
    void AddPowerSpeed(float speed, float rate) {
        _powerSpeed += speed;
        _powerRate += rate;
    }
    // Every gear of the link, in list order, is driven by AddVal × MulVal × value.
    void DriveGear(float value, engine::Vector2Int start, bool clockwise);
    // Empties the list.
    void Release() { _gearList.clear(); }

private:
    std::vector<engine::Ref<GearDriven>> _gearList;
    float _addVal = 1.0F;
    float _mulVal = 1.0F;
    float _powerSpeed = 0.0F;
    float _powerRate = 0.0F;
};
