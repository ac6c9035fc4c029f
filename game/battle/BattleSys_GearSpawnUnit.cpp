/*
 * Turns each GearSpawnUnit event into a batch of player units. The handler copies the cargo once,
 * then sends one spawn request per unit, each with its own jump as the starting state. Triggers
 * and property values are applied afterwards, in the callback that receives the spawned unit.
 */
#include "game/battle/BattleSys_GearSpawnUnit.h"

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "library/RandomSource.h"

void BattleSys_GearSpawnUnit::OnInit() {
    KorvoEventSystem::On(E_CustomEvent::GearSpawnUnit, lang::Action<engine::Vector3, const CargoData&>(
                                                           this, &BattleSys_GearSpawnUnit::OnGearSpawnUnit));
}

void BattleSys_GearSpawnUnit::OnRelease() {
    // The delegate is built anew here, so it must name the same object and method as the one given
    // to On.
    KorvoEventSystem::Off(E_CustomEvent::GearSpawnUnit, lang::Action<engine::Vector3, const CargoData&>(
                                                            this, &BattleSys_GearSpawnUnit::OnGearSpawnUnit));
}

void BattleSys_GearSpawnUnit::OnGearSpawnUnit(engine::Vector3 position, const CargoData& cargo) {
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    if (stopSpawn || cargo.num <= 0 || !units || !cargo.unitConfig) return;
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const float half = global.BattleAreaWidth() / 2.0F;
    // The spawn callbacks hold this one const copy together, so it lives until the last of them is
    // dropped, even if the cargo has been recycled by then.
    auto shared = std::make_shared<const CargoData>(cargo);
    for (int32_t i = 0; i < shared->num; ++i) {
        std::unique_ptr<UnitJumpToBattleFsm> jump = TakePooled<UnitJumpToBattleFsm>();
        // Landing points are centred on x = 0: a width of 10 gives x from -5 to 5, drawn
        // separately for each unit.
        jump->Init(position,
                   engine::Vector3(Korvo::detail::RandomSource::Range(-half, half), global.BattleAreaStartY(), 0.0F));
        UnitSpawnArgs args;
        args.config = shared->unitConfig;
        args.spawnPos = position;
        args.player = Korvo::E_Player::P1;
        args.lv = shared->lv;
        args.startFSM = std::move(jump);
        args.callback =
            lang::Action<const ActorGuid<UnitActor>&>::Lambda([shared](const ActorGuid<UnitActor>& ref) {
                UnitActor* unit = ref.Actor();
                if (!unit) return;
                for (const auto& row : shared->triggerConfigs)
                    if (row) unit->triggers.push_back(row);
                // The index in props is itself the property id, so props[2] changes property 2.
                for (std::size_t p = 0; p < shared->props.size(); ++p)
                    unit->propertyCmpt.ChangeBaseProperty(static_cast<int32_t>(p), shared->props[p], false);
            });
        units->SpawnUnit(std::move(args));
    }
}
