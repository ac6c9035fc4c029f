#pragma once
// Belt: the running conveyor, a world actor made by the conveyor-belt system from its
// template. It owns the ring of cells, one container per cell, the exports on the export row
// and the scrolling surface. Containers move in lockstep: each walks from its cell to the
// next, and only when every container has arrived do all of them step on together (the late
// step, once per frame after every update). Nothing moves until IsStart is set.
//
// The ring needs at least 18 cells: the cell at index 17 is the right border of the export
// row and the one at index 14 takes the tutorial's gate.

#include <memory>
#include <vector>

#include "config/gen/Gear.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/runtime/Actor.h"
#include "game/battle/CargoData.h"
#include "game/belts/ExportAnim.h"
#include "lang/Delegate.h"

class BeltGridPhysicsCheck;

namespace TransmissionBelt {

class BeltExport;
class BeltGrid;
class Cargo;
class CargoContainerMover;
class ExportLayout;
class GridCreator;

class Belt : public Actor {
public:
    using GatePtr = std::shared_ptr<const cfg::GateConfig>;
    using PassGate = lang::Action<GatePtr, BeltGrid*, Cargo*, CargoData*>;
    using PlaceGate = lang::Action<BeltGrid*, GatePtr>;
    static constexpr int kExportBorderIndex = 17;
    static constexpr int kTeachGateIndex = 14;

    Belt() = default;
    // A copy keeps the authored parts (template settings); the starting values come from
    // SetInitParam.
    Belt(const Belt& other)
        : Actor(other),
          BeltSpeedUpVFX(other.BeltSpeedUpVFX),
          Road(other.Road),
          beltGridPhysicsCheck(other.beltGridPhysicsCheck),
          exportLayout(other.exportLayout),
          scrollingBelt(other.scrollingBelt) {}

    engine::Ref<engine::GameObject> BeltSpeedUpVFX;
    engine::Ref<engine::SpriteRenderer> Road;
    engine::Ref<BeltGridPhysicsCheck> beltGridPhysicsCheck;
    engine::Ref<ExportLayout> exportLayout;
    std::shared_ptr<engine::Material> scrollingBelt;
    float beltSpeed = 0.0F;
    float beltShaderSpeed = 0.0F;
    RodMoveData rodMoveData;
    int exportCount = 0;

    PlaceGate onPlaceGate;
    lang::Action<BeltGrid*> onRemoveGate;
    PassGate OnPassGate;
    lang::Action<engine::Transform*, Cargo*> OnCatched;
    lang::Action<Cargo*> OnCatchEnd;
    lang::Action<Cargo*> OnCargoOnPathUp;
    lang::Action<engine::Transform*> OnGearSpawn;
    bool IsStart = false;

    void SetInitParam(float speed, float shaderSpeed, const RodMoveData& data, int exports);
    void SetSpeed(float speed, float shaderSpeed);
    void ReturnSpeed() { SetSpeed(beltSpeed, beltShaderSpeed); }
    void SpwanExports(int count, float speed, const RodMoveData& data);
    void SetExportsParam(float speed, const RodMoveData& data);
    void ReturnExportsParam() { SetExportsParam(beltSpeed, rodMoveData); }
    void SetExportParam(float speed, float totalTime);
    void SpwanMoreOneExportsDefault();
    void SpwanMoreOneExportsHalfTime(float speed);
    void SetTip(bool open);
    engine::Vector3 GetBeltGrid15WorldPos() const;
    // Hands every cargo over for conversion: the drop queues and exports emptied, each
    // container's cargo moved to the scene root and its transform added to `list`.
    void GetAllCargos(std::vector<engine::Transform*>& list);
    // Releases every cargo on the belt through the system; CargoPhysics::CurrentCount = 0.
    void Clear();
    void UpdateImportAndExport(float dt);
    // The lockstep: a wait for every container's arrival, then one step for all.
    void LateUpdate() override;

    const std::vector<engine::Ref<BeltGrid>>& Grids() const { return _beltGrids; }
    const std::vector<engine::Ref<CargoContainerMover>>& Movers() const { return _movers; }
    const std::vector<engine::Ref<BeltExport>>& Exports() const { return _beltExports; }
    // Whether a wait for the containers is running (started by the late step).
    bool Waiting() const { return waiting_; }

protected:
    void OnInit() override;
    void OnUpdate(float delta) override;

private:
    bool AllMoversArrived() const;

    engine::Ref<GridCreator> gridCreator;
    std::vector<engine::Ref<BeltGrid>> _beltGrids;
    std::vector<engine::Ref<CargoContainerMover>> _movers;
    std::vector<engine::Ref<BeltExport>> _beltExports;
    bool waiting_ = false;
};

}  // namespace TransmissionBelt
