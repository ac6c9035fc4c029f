/*
 * Script instructions reach AddAura and RemoveAura through the unit's auras pointer. AddAura leads
 * to Finish, at once or when the template has loaded, and Finish binds a pooled area actor to the
 * owner before the world gets it. From then on the area's enter and exit calls give and strip the
 * buff, with _stay remembering who was admitted. Whoever is still in _stay when the actor is
 * released loses the buff there.
 */
#include "game/battle/UnitAura.h"

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/UnitActor.h"
#include "library/PlayerConfig.h"

// ---- UnitAuraActor ----

void UnitAuraActor::Init(const UnitAuraArgs& args) {
    _owner = args.owner;
    _config = args.config;
    Follow = args.owner;
    // Admits compares against this side, so it has to be set before units enter. If the owner is
    // gone, side and position stay as they were.
    if (UnitActor* owner = args.owner.Actor()) {
        SetPlayer(owner->Player());
        transform()->SetPosition(owner->transform()->position());
    }
}

int32_t UnitAuraActor::BuffId() const {
    const auto buff = _config ? _config->Buff_Ref() : nullptr;
    // -1 means the row has no buff; both places that strip it test for that first.
    return buff ? buff->Id : -1;
}

bool UnitAuraActor::Admits(const UnitActor* unit) const {
    if (!_config) return false;
    const Korvo::E_Relation relation = Korvo::PlayerConfig::GetRelation(Player(), unit->Player());
    // AllowRalate is a bit mask: a relation of 2 passes a mask of 6 (2 & 6 = 2) but not a mask of
    // 5 (2 & 5 = 0).
    return (static_cast<int32_t>(relation) & static_cast<int32_t>(_config->AllowRalate)) != 0;
}

void UnitAuraActor::OnUnitEnter(UnitActor* unit) {
    if (!UnitActor::IsValid(unit) || !Admits(unit)) return;
    _stay.Add(unit->GUID());
    if (const auto buff = _config->Buff_Ref()) unit->buffCmpt.AddBuff(buff, 1);
}

void UnitAuraActor::OnUnitExit(UnitActor* unit) {
    if (!unit) return;
    // Done before the validity test, so a unit that is no longer valid leaves the set too.
    _stay.Remove(unit->GUID());
    if (UnitActor::IsValid(unit) && Admits(unit) && BuffId() >= 0) unit->buffCmpt.SetBuffStack(BuffId(), 0);
}

void UnitAuraActor::OnPreRelease() {
    World* world = World::Current();
    // Read now, because the row it comes from is dropped below.
    const int32_t buff = BuffId();
    for (const uint64_t id : _stay)
        if (UnitActor* unit = world ? world->GetActor<UnitActor>(id) : nullptr; unit && buff >= 0)
            unit->buffCmpt.SetBuffStack(buff, 0);
    _stay.Clear();
    _owner = ActorGuid<UnitActor>();
    Follow = ActorGuid<UnitActor>();
    _config.reset();
    AreaActor<UnitActor>::OnPreRelease();
}

// ---- UnitAuraCmpt ----

void UnitAuraCmpt::AddAura(const std::shared_ptr<const cfg::AuraConfig>& config) {
    if (!config) return;
    // Rows are compared by pointer, not by key.
    for (const auto& aura : auras)
        if (aura && aura->Config() == config) return;
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    if (!pools) return;
    if (pools->Contains(config->ResPath)) {
        Finish(config);
        return;
    }
    // The unit may be gone (or live again as another unit) when the template arrives; the
    // component lives as long as its unit.
    const ActorGuid<UnitActor> owner(Owner());
    pools->LoadPrefab<UnitAuraActor>(config->ResPath, lang::Action<>::Lambda([owner, config] {
                                         if (UnitActor* unit = owner.Actor())
                                             if (UnitAuraCmpt* cmpt = unit->auraCmpt()) cmpt->Finish(config);
                                     }));
}

void UnitAuraCmpt::Finish(const std::shared_ptr<const cfg::AuraConfig>& config) {
    UnitActor* owner = Owner();
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    World* world = World::Current();
    if (!UnitActor::IsValid(owner) || !pools || !world) return;
    UnitAuraActor* aura = pools->Get<UnitAuraActor>(config->ResPath, true);
    if (!aura) {
        engine::Debug::LogError("Aura \"" + config->Key + "\": the template at " + config->ResPath +
                                " has no aura actor");
        return;
    }
    // Side, row and position must be in place before the actor joins the world and can meet units.
    aura->Init(UnitAuraArgs{ActorGuid<UnitActor>(owner), config});
    world->AddActor(aura, true);
    aura->gameObject()->SetActive(true);
    auras.emplace_back(aura);
}

void UnitAuraCmpt::RemoveAura(const std::shared_ptr<const cfg::AuraConfig>& config) {
    for (std::size_t i = 0; i < auras.size(); ++i) {
        UnitAuraActor* aura = auras[i].Get();
        if (!aura || aura->Config() != config) continue;
        // The last entry fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
        auras[i] = auras.back();
        auras.pop_back();
        if (World* world = aura->CurrentWorld()) world->RemoveActor(aura);
        return;
    }
}

void UnitAuraCmpt::OnInit() {
    if (UnitActor* unit = Owner()) unit->auras = this;
}

void UnitAuraCmpt::OnRelease() {
    if (UnitActor* unit = Owner(); unit && unit->auras == this) unit->auras = nullptr;
    for (const auto& ref : auras)
        if (UnitAuraActor* aura = ref.Get())
            if (World* world = aura->CurrentWorld()) world->RemoveActor(aura);
    auras.clear();
}
