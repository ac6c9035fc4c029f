/*
 * Supplies the default IBoardFiring, which passes each request to the emitter groups of the given
 * unit. A unit without that component is left alone and finds no target. Shots reuse two parameter
 * lists held by the single battle object, which lives as long as the program.
 */
#include "game/modes/BoardFiring.h"

#include <memory>

#include "game/battle/Emitter.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_EmitterGroup.h"

namespace {

constexpr int32_t kBoardWeapon = 0;

// The battle's firing: weapon 0 of the unit's emitter groups.
class BattleBoardFiring final : public IBoardFiring {
public:
    void Arm(UnitActor& unit, const std::shared_ptr<const cfg::EmitterGroupConfig>& group) override {
        // AddEmitterGroup is reached only with both a component and a group, so a null group
        // leaves the weapon as it was.
        if (UnitCmpt_EmitterGroup* weapons = unit.emitterCmpt(); weapons && group)
            weapons->AddEmitterGroup(group, kBoardWeapon);
    }
    UnitActor* FindTarget(UnitActor& unit, cfg::E_SearchTargetMode mode) override {
        UnitCmpt_EmitterGroup* weapons = unit.emitterCmpt();
        UnitActor* target = nullptr;
        // CanFire fills in target through its argument, so the pointer is returned only after it
        // has answered yes.
        if (!weapons || !weapons->CanFire(kBoardWeapon, target, mode)) return nullptr;
        return target;
    }
    void FireOneShot(UnitActor& unit, UnitActor* target, const ShotProperties& exProperties,
                     const std::vector<int32_t>& hitBuffs) override {
        UnitCmpt_EmitterGroup* weapons = unit.emitterCmpt();
        if (!weapons) return;
        EmitterBase::FireParam param;
        param.exProperties = Reuse(properties_, exProperties.begin(), exProperties.end());
        // With no hit buffs the parameter keeps its default instead of receiving an empty list.
        if (!hitBuffs.empty()) param.hitBuffs = Reuse(buffs_, hitBuffs.begin(), hitBuffs.end());
        weapons->FireOneShot(kBoardWeapon, target, param);
    }

private:
    // The shot's lists: refilled in place while nothing launched still shares them.
    template <class T, class It>
    static std::shared_ptr<const std::vector<T>> Reuse(std::shared_ptr<std::vector<T>>& held, It first,
                                                       It last) {
        // A use count above 1 means an earlier shot still holds the list; a new one is made so
        // that shot keeps its values. At 1 the storage is refilled without allocating another
        // list.
        if (!held || held.use_count() > 1)
            held = std::make_shared<std::vector<T>>(first, last);
        else
            held->assign(first, last);
        return held;
    }

    std::shared_ptr<std::vector<float>> properties_;
    std::shared_ptr<std::vector<int32_t>> buffs_;
};

}  // namespace

IBoardFiring& IBoardFiring::Current() {
    static BattleBoardFiring battle;
    return installed_ ? *installed_ : battle;
}
