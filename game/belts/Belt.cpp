/*
 * Runs the conveyor while IsStart is set. OnInit takes the cells and containers from the
 * GridCreator, hands them the belt's callbacks and builds the first exports, so the delegates and
 * the SetInitParam values must be in place before it. In an update the containers move first, then
 * the exports pick cargo from them, then waiting bodies fill empty containers; LateUpdate starts
 * the next step for all containers together. Temporary speeds and timings are passed as arguments
 * and not stored over the base values, so those can be restored.
 */
#include "game/belts/Belt.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/BeltGridPhysicsCheck.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"
#include "game/belts/GridCreator.h"

namespace TransmissionBelt {

void Belt::SetInitParam(float speed, float shaderSpeed, const RodMoveData& data, int exports) {
    beltSpeed = speed;
    beltShaderSpeed = shaderSpeed;
    rodMoveData = data;
    exportCount = exports;
}

void Belt::OnInit() {
    IsStart = false;
    waiting_ = false;
    if (OnGearSpawn) OnGearSpawn(transform());
    gridCreator = engine::Ref<GridCreator>(GetComponent<GridCreator>());
    if (GridCreator* creator = gridCreator.Get()) {
        _beltGrids = creator->Grids();
        _movers = creator->Movers();
    }
    for (std::size_t i = 0; i < _beltGrids.size(); ++i) {
        BeltGrid* cell = _beltGrids[i].Get();
        // The index follows the creator's order, which kExportBorderIndex and kTeachGateIndex also
        // rely on.
        cell->index = static_cast<int>(i);
        cell->onPlaceGate = onPlaceGate;
        cell->onRemoveGate = onRemoveGate;
    }
    for (const auto& ref : _movers) {
        ref->Init(beltSpeed);
        ref->onPassGate = OnPassGate;
    }
    SpwanExports(exportCount, beltSpeed, rodMoveData);
    // MaxCount is written while SpwanExports lays out the row, so this test must come after it.
    // With a MaxCount of 6 and an exportCount of 4 there is room for another export and the first
    // one gets its cover; at 6 the cover is left as it is.
    if (ExportLayout* layout = exportLayout.Get();
        layout && exportCount < layout->MaxCount && !_beltExports.empty())
        if (engine::GameObject* cover = _beltExports.front()->adsExport.Get()) cover->SetActive(true);
    if (engine::Material* surface = scrollingBelt.get()) {
        surface->SetMainTextureScale(engine::Vector2(1.0F, 38.0F));
        surface->SetMainTextureOffset(engine::Vector2(0.5F, 0.0F));
        surface->SetFloat("_Speed", beltShaderSpeed);
    }
}

// Cargo in a container has a speed of its own and must be changed along with it. An export's
// checkDis also depends on the speed, but SetExportsParam updates that, not this method.
void Belt::SetSpeed(float speed, float shaderSpeed) {
    for (const auto& ref : _movers) {
        CargoContainerMover* container = ref.Get();
        if (!container) continue;
        container->SetSpeed(speed);
        if (Cargo* cargo = container->CurrentCargo()) cargo->SetSpeed(speed);
    }
    if (engine::Material* surface = scrollingBelt.get()) surface->SetFloat("_Speed", shaderSpeed);
}

void Belt::SpwanExports(int count, float speed, const RodMoveData& data) {
    for (const auto& ref : _beltExports) {
        if (BeltExport* port = ref.Get()) {
            // Clear must come before Destroy: it hands a cargo the export still holds back to the
            // system, and that reference goes away with the export.
            port->Clear();
            engine::Object::Destroy(port->gameObject());
        }
    }
    _beltExports.clear();
    ExportLayout* layout = exportLayout.Get();
    if (!layout) return;
    // A ring too short to have this cell gives a null border, and an export without a border finds
    // no cargo.
    engine::Transform* border =
        static_cast<int>(_beltGrids.size()) > kExportBorderIndex && _beltGrids[kExportBorderIndex].Get()
            ? _beltGrids[kExportBorderIndex]->transform()
            : nullptr;
    for (BeltExport* port : layout->Get(count)) {
        port->OnCatchEnd = OnCatchEnd;
        port->OnCatched = OnCatched;
        port->Init(border);
        if (Export::ExportAnim* anim = port->exportAnim.Get()) anim->SetParam(data);
        // The reach is the distance the belt covers in half of the two durations together: 0.4 and
        // 0.6 at speed 2 give 1.0 * 2 * 0.5 = 1.0. SetExportsParam repeats the formula, so change
        // both together.
        port->checkDis = (data.MoveToDuration + data.Clawduration) * speed * 0.5F;
        _beltExports.emplace_back(port);
    }
}

void Belt::SetExportsParam(float speed, const RodMoveData& data) {
    for (const auto& ref : _beltExports) {
        BeltExport* port = ref.Get();
        if (!port) continue;
        port->checkDis = (data.MoveToDuration + data.Clawduration) * speed * 0.5F;
        if (Export::ExportAnim* anim = port->exportAnim.Get()) anim->SetParam(data);
    }
}

void Belt::SetExportParam(float speed, float totalTime) {
    RodMoveData data;
    data.SetTotalTime(totalTime);
    SetExportsParam(speed, data);
}

void Belt::SpwanMoreOneExportsDefault() {
    // exportCount isn't raised, so a second call builds exportCount + 1 exports again rather than
    // one more. The layout also caps the number at MaxCount.
    SpwanExports(exportCount + 1, beltSpeed, rodMoveData);
}

void Belt::SpwanMoreOneExportsHalfTime(float speed) {
    RodMoveData data;
    data.SetTotalTime(rodMoveData.GetTotalTime() * 0.5F);
    SpwanExports(exportCount + 1, speed, data);
}

void Belt::SetTip(bool open) {
    for (const auto& ref : _beltGrids) {
        BeltGrid* cell = ref.Get();
        if (!cell) continue;
        // A cell with a gate gets its tip hidden even when `open` is true.
        const bool show = open && !cell->gateConfig();
        if (show) cell->SetTipColor();
        cell->SetTip(show);
    }
}

engine::Vector3 Belt::GetBeltGrid15WorldPos() const {
    if (static_cast<int>(_beltGrids.size()) <= kTeachGateIndex || !_beltGrids[kTeachGateIndex].Get())
        return transform()->position();
    return _beltGrids[kTeachGateIndex]->transform()->position();
}

void Belt::GetAllCargos(std::vector<engine::Transform*>& list) {
    if (BeltGridPhysicsCheck* check = beltGridPhysicsCheck.Get()) check->Clear();
    // Exports release the cargo they hold instead of passing it on, so `list` receives what the
    // containers carry. It is appended to, not emptied first.
    for (const auto& ref : _beltExports)
        if (BeltExport* port = ref.Get()) port->Clear();
    for (const auto& ref : _movers) {
        CargoContainerMover* container = ref.Get();
        Cargo* cargo = container ? container->CurrentCargo() : nullptr;
        if (!cargo) continue;
        cargo->transform()->SetParent(nullptr, true);
        container->SetCurrentCargo(nullptr);
        list.push_back(cargo->transform());
    }
}

void Belt::Clear() {
    if (BeltGridPhysicsCheck* check = beltGridPhysicsCheck.Get()) check->Clear();
    for (const auto& ref : _beltExports)
        if (BeltExport* port = ref.Get()) port->Clear();
    BattleSys_ConveyBelt* system = BattleSys_ConveyBelt::Instance();
    for (const auto& ref : _movers) {
        CargoContainerMover* container = ref.Get();
        Cargo* cargo = container ? container->CurrentCargo() : nullptr;
        if (!cargo) continue;
        if (system) system->ReleaseCargo(cargo);
        container->SetCurrentCargo(nullptr);
    }
    CargoPhysics::CurrentCount = 0;
}

void Belt::OnUpdate(float delta) {
    if (IsStart) UpdateImportAndExport(delta);
}

void Belt::UpdateImportAndExport(float dt) {
    for (const auto& ref : _movers)
        if (CargoContainerMover* container = ref.Get()) container->OnUpdate(dt);
    for (const auto& ref : _beltExports) {
        BeltExport* port = ref.Get();
        if (!port) continue;
        // The claw is ticked before it is offered work, so one whose End is true after this tick
        // can start on another cargo in the same update.
        if (Export::ExportAnim* anim = port->exportAnim.Get()) anim->Tick(dt);
        if (port->isActiveAndEnabled()) port->ProcessCrago(dt, _movers);
    }
    // Runs last so that a container just emptied by an export can take a waiting body in the same
    // update.
    if (BeltGridPhysicsCheck* check = beltGridPhysicsCheck.Get()) check->OnUpdateCargosToBelt();
}

bool Belt::AllMoversArrived() const {
    // Null containers don't hold up the step, and a belt without containers counts as arrived.
    for (const auto& ref : _movers)
        if (const CargoContainerMover* container = ref.Get(); container && !container->End()) return false;
    return true;
}

void Belt::LateUpdate() {
    if (!inited() || !IsStart) return;
    // A wait started now is first checked in the next frame, as a wait for the frame's
    // update would be.
    if (!waiting_) {
        // OnInit is what clears waiting_, so this one-frame delay isn't repeated when IsStart is
        // switched off and on again.
        waiting_ = true;
        return;
    }
    // One container still under way holds back the whole ring; stepping them all in the same frame
    // keeps them in lockstep.
    if (!AllMoversArrived()) return;
    for (const auto& ref : _movers)
        if (CargoContainerMover* container = ref.Get()) container->OnMotionEnd();
    waiting_ = true;
}

}  // namespace TransmissionBelt
