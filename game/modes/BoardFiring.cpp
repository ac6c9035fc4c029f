#include "game/modes/BoardFiring.h"

#include "game/battle/UnitActor.h"

namespace {

// The battle's firing: the unit's weapons. Until the battle gives units emitter groups, an
// invisible unit has no weapon: it finds no target and fires nothing.
class BattleBoardFiring final : public IBoardFiring {
public:
    void Arm(UnitActor&, const std::shared_ptr<const cfg::EmitterGroupConfig>&) override {}
    UnitActor* FindTarget(UnitActor&, cfg::E_SearchTargetMode) override { return nullptr; }
    void FireOneShot(UnitActor&, UnitActor*, const ShotProperties&, const std::vector<int32_t>&) override {}
};

}  // namespace

IBoardFiring& IBoardFiring::Current() {
    static BattleBoardFiring battle;
    return installed_ ? *installed_ : battle;
}
