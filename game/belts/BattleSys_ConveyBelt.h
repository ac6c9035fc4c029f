#pragma once
// BattleSys_ConveyBelt: the conveyor-belt system of the gear mode (a game-mode component with
// a class-level Instance). Each time a driven gear fires it announces a cargo
// (GearSpawnEvent); the system takes a cargo visual and a body from its pools and lets the
// cargo fall onto the belt, which carries it past the gates (OnPassGate makes it stronger)
// to the exports; a cargo an export has finished with becomes units (GearSpawnUnit). It owns
// the belt, both pools (at most MaxCargoCount bodies out at once), the belt's base speed and
// the advertisement's speed boost.
//
// Starting values of the belt (given before the belt joins the world, which initialises it):
// container speed = the global BeltSpeed clamped to [2, 7]; surface speed = that × 28; claw
// timings = the global BeltPawTime split into five equal parts; export count = the global
// BeltInitPawCount.
//
// Cargo bodies sit on their own collision layer (kCargoLayer), which meets only the belt's
// landing check (kCheckLayer): falling cargo passes through the gears and one another.

#include <memory>
#include <optional>
#include <vector>

#include "config/gen/Gear.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "game/battle/CargoData.h"
#include "game/belts/Belt.h"
#include "game/belts/Cargo.h"
#include "game/core/E_Phase.h"
#include "game/core/EngineObjectPool.h"
#include "game/gears/GearCargoSpawnEvent.h"

class BattleSys_ConveyBelt final : public GameModeMonoCmpt<BattleSys_ConveyBelt>, public IUpdate {
public:
    static constexpr float speedPercent = 28.0F;
    static constexpr int32_t kCargoLayer = 20;
    static constexpr int32_t kCheckLayer = 21;

    BattleSys_ConveyBelt() = default;
    // A copy keeps the template settings.
    BattleSys_ConveyBelt(const BattleSys_ConveyBelt& other)
        : GameModeMonoCmpt<BattleSys_ConveyBelt>(other),
          BeltPrefab(other.BeltPrefab),
          cargo(other.cargo),
          cargoPhysics(other.cargoPhysics),
          battleScene(other.battleScene),
          MaxCargoCount(other.MaxCargoCount),
          IsTeaching(other.IsTeaching) {}
    ~BattleSys_ConveyBelt() override;

    engine::Ref<TransmissionBelt::Belt> BeltPrefab;
    engine::Ref<TransmissionBelt::Cargo> cargo;
    engine::Ref<CargoPhysics> cargoPhysics;
    // The belt's backdrop; the belt goes under its child "beltParent" (the backdrop itself
    // when it has none).
    engine::Ref<engine::GameObject> battleScene;
    int32_t MaxCargoCount = 40;
    bool IsTeaching = false;

    engine::Ref<TransmissionBelt::Belt> belt;
    engine::Ref<engine::GameObject> _battleScene;
    engine::Ref<engine::GameObject> _cargoParent;
    engine::Ref<engine::GameObject> _cargoPhysicsParent;
    float beltSpeed = 0.0F;
    float oldSpeed = 0.0F;
    float AdsSpeedUpTime = 0.0F;

    TransmissionBelt::Belt* GetBelt() const { return belt.Get(); }
    engine::Vector3 GetBeltGrid14WorldPos() const;
    // The road's half width over the screen's aspect: the orthographic size at which the road
    // fills the screen's width.
    float GetOrthSize() const;
    void SetTip(bool open);

    // The boost: a running one ends first (so every boost multiplies the base speed), then
    // the speed grows by `percent` (clamped to [2, 7]) for AdsSpeedUpTime seconds.
    void SetDoubleSpeed(float percent);
    void ReturnSpeed();
    bool IsSpeedUp() const { return speedUpLeft_.has_value(); }
    float SpeedUpTimeLeft() const { return speedUpLeft_.value_or(0.0F); }

    std::vector<engine::Transform*> GetAllCargoTransform();
    void ReleaseCargoCommon(engine::Transform* transform);
    void ClearAll();

    TransmissionBelt::Cargo* GetCargo();
    void ReleaseCargo(TransmissionBelt::Cargo* item);
    CargoPhysics* GetPhysics();
    void ReleasePhysics(CargoPhysics* body);

    void SpawnCargo(GearCargoSpawnEvent event);
    void OnPassGate(std::shared_ptr<const cfg::GateConfig> gate, TransmissionBelt::BeltGrid* cell,
                    TransmissionBelt::Cargo* item, CargoData* data);
    void OnCatchEnd(TransmissionBelt::Cargo* item);
    void InitGear(engine::Transform* parent);
    void OnCreateCargo(TransmissionBelt::Cargo* item);
    void TurnStart(E_Phase phase) { (void)phase; }
    void OnCatched(engine::Transform*, TransmissionBelt::Cargo*) {}
    void OnImportDropEnd(TransmissionBelt::Cargo*) {}
    void onPlaceGate(TransmissionBelt::BeltGrid*, std::shared_ptr<const cfg::GateConfig>) {}
    void onRemoveGate(TransmissionBelt::BeltGrid*) {}

    // ---- IUpdate: the boost's timer (game time) ----
    bool Enabled() const override { return GameModeMonoCmpt<BattleSys_ConveyBelt>::Enabled(); }
    void OnUpdate(float delta) override;

protected:
    void OnInit() override;
    void OnInitEnd() override;
    void OnRelease() override;

private:
    void StartBelt();
    // The bodies out of their pool (active, under the body parent).
    std::vector<CargoPhysics*> ActiveBodies() const;

    std::unique_ptr<RuntimeDataStructure::Pool::EngineObjectPool<TransmissionBelt::Cargo>> _cargoPool;
    std::unique_ptr<RuntimeDataStructure::Pool::EngineObjectPool<CargoPhysics>> _cargoPhysicsPool;
    std::optional<float> speedUpLeft_;
};
