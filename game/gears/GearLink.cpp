/*
 * Joins gears into one group and passes a drive on to each of them. Membership is held twice, in
 * the list and in each gear's pointer, so joining and merging change both. UpdateProperty has to
 * run after a change of members or freezing, since DriveGear uses the stored modifiers.
 */
#include "game/gears/GearLink.h"

#include <algorithm>

#include "game/gears/GearDriven.h"

bool GearLink::NoPower() const {
    if (PowerRate() <= 0.0F) return true;
    return std::none_of(_gearList.begin(), _gearList.end(), [](const engine::Ref<GearDriven>& gear) {
        return gear.Get() && gear->Config() && gear->Config()->Charge > 0.0F;
    });
}

void GearLink::Add(GearDriven& gear) {
    if (gear.GearLink) {
        // A gear that already points here ends in the self check of the merge, so adding it again
        // does not list it twice.
        Add(*gear.GearLink);
        return;
    }
    _gearList.emplace_back(&gear);
    gear.GearLink = shared_from_this();
}

void GearLink::Add(GearLink& link) {
    if (&link == this || link._gearList.empty()) return;
    // The other link may lose its last owner while its gears move over: keep it until done.
    const std::shared_ptr<GearLink> keep = link.shared_from_this();
    const std::vector<engine::Ref<GearDriven>> moved = link._gearList;
    for (const engine::Ref<GearDriven>& gear : moved) {
        if (!gear.Get()) continue;
        _gearList.push_back(gear);
        gear->GearLink = shared_from_this();
    }
    link._gearList.clear();
}

void GearLink::Remove(GearDriven& gear) {
    _gearList.erase(std::remove_if(_gearList.begin(), _gearList.end(),
                                   [&gear](const engine::Ref<GearDriven>& g) { return g.Get() == &gear; }),
                    _gearList.end());
}

void GearLink::UpdateProperty() {
    // Gears with Add 0.5 and 0.25 and Mul 2 and 1 give 1.75 and 2, so a drive of 1 arrives as 3.5.
    float add = 1.0F;
    float mul = 1.0F;
    for (const engine::Ref<GearDriven>& gear : _gearList) {
        if (!gear.Get() || !gear->Config() || gear->FreezeCount() > 0) continue;
        add += gear->Config()->Add;
        mul *= gear->Config()->Mul;
    }
    _addVal = add;
    _mulVal = mul;
}

void GearLink::DriveGear(float value, engine::Vector2Int start, bool clockwise) {
    const float scaled = _addVal * _mulVal * value;
    // The loop runs over a copy, so a change to the list during a drive cannot invalidate it.
    const std::vector<engine::Ref<GearDriven>> gears = _gearList;
    for (const engine::Ref<GearDriven>& gear : gears)
        if (GearDriven* g = gear.Get()) g->DrivenByLink(scaled, start, clockwise);
}
