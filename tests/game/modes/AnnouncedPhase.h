#pragma once
// A phase that only announces itself: boards, maps and belts react to the announcement,
// so a test or bench moves them through phases without a level loop's own phases.

#include "game/gears/Gear_Phase.h"

namespace phasetest {

class AnnouncedPhase final : public Gear_Phase {
public:
    explicit AnnouncedPhase(E_Phase type) : type_(type) {}
    E_Phase PhaseType() const override { return type_; }

private:
    E_Phase type_;
};

}  // namespace phasetest
