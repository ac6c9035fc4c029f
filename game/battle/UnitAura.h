#pragma once
// Auras: an area around a unit that gives one stack of a buff to every unit of an
// allowed relation entering it, and takes the whole buff away from a unit that
// leaves it or when the aura ends.
//   UnitAuraActor  one aura: an area actor built from the row's object template
//                  (its trigger collider sets the shape), following its owner and
//                  taking the owner's side;
//   UnitAuraCmpt   a unit's auras (added and removed by script instructions),
//                  ended with the unit: a plain component the unit makes with
//                  itself.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "framework/runtime/ActorCmpt.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "game/core/actor/ActorGuid.h"
#include "game/core/actor/AreaActor.h"
#include "game/battle/UnitSeams.h"
#include "lang/HashSet.h"

class UnitActor;

struct UnitAuraArgs {
    ActorGuid<UnitActor> owner;
    std::shared_ptr<const cfg::AuraConfig> config;
};

class UnitAuraActor : public AreaActor<UnitActor> {
public:
    UnitAuraActor() = default;
    UnitAuraActor(const UnitAuraActor& other) : AreaActor<UnitActor>(other) {}

    void Init(const UnitAuraArgs& args);
    const std::shared_ptr<const cfg::AuraConfig>& Config() const { return _config; }
    UnitActor* AuraOwner() const { return _owner.Actor(); }
    // The ids of the units inside and admitted.
    const lang::HashSet<uint64_t>& Stay() const { return _stay; }

protected:
    void OnUnitEnter(UnitActor* unit) override;
    void OnUnitExit(UnitActor* unit) override;
    // Strips the buff from every admitted unit still in the world.
    void OnPreRelease() override;

private:
    bool Admits(const UnitActor* unit) const;
    int32_t BuffId() const;

    ActorGuid<UnitActor> _owner;
    std::shared_ptr<const cfg::AuraConfig> _config;
    lang::HashSet<uint64_t> _stay;
};

class UnitAuraCmpt : public ActorCmpt<UnitActor>, public IUnitAuras {
public:
    UnitAuraCmpt() = default;
    UnitAuraCmpt(const UnitAuraCmpt& other) : ActorCmpt<UnitActor>(other) {}

    // Adds the aura of a row unless the unit already has one of that row; the aura
    // comes when its template is loaded, and only while the owner is still valid.
    void AddAura(const std::shared_ptr<const cfg::AuraConfig>& config) override;
    // Ends the first aura of that row.
    void RemoveAura(const std::shared_ptr<const cfg::AuraConfig>& config) override;
    const std::vector<engine::Ref<UnitAuraActor>>& Auras() const { return auras; }

protected:
    // Makes itself the unit's aura seam, which the script instructions reach.
    void OnInit() override;
    // Ends every aura of the unit.
    void OnRelease() override;

private:
    void Finish(const std::shared_ptr<const cfg::AuraConfig>& config);

    std::vector<engine::Ref<UnitAuraActor>> auras;
};
