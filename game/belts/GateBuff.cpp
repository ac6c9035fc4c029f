/*
 * Moves gates between belt cells through a shared drag hub, playing both sides: the cell that is
 * dropped on and the cell that is dragged from. OnBeginDrag takes the gate off the cell into
 * tempConfig, OnDrag reports pointer positions to the hub, and OnEndDrag either leaves the gate
 * with the target the hub returns or restores it. _isDragging ties the three together and also
 * makes OnDragClick refuse a DragGate drop while this cell's own drag runs.
 */
#include "game/belts/GateBuff.h"

#include "engine/LogConsole.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/belts/BeltGrid.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/E_Phase.h"
#include "game/gears/GameSys_GearMainLoop.h"

namespace TransmissionBelt::Gate {

namespace {

using Hub = GameDragEventMgr<GearDragParams>;

// The point under the pointer on the belt's plane (z 0), for the camera looking along +z.
engine::Vector2 WorldPoint(const engine::Camera& camera, const engine::Vector2& screen) {
    // ScreenToWorldPoint takes the distance from the camera as z: a camera at z -10 needs depth 10
    // to land on z 0.
    const float depth = -camera.transform()->position().z;
    const engine::Vector3 world = camera.ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, depth));
    return engine::Vector2(world.x, world.y);
}

GearDragParams GateDrag(const std::shared_ptr<const cfg::GateConfig>& gate) {
    GearDragParams params;
    params.type = GearDragParams::E_Type::DragGate;
    params.gateConfig = gate;
    return params;
}

}  // namespace

void GateBuff::Awake() {
    if (Hub* hub = Hub::Instance()) {
        hub->On(this);
        _registered = true;
    }
    beltGrid = engine::Ref<BeltGrid>(GetComponent<BeltGrid>());
    _isDragging = false;
}

void GateBuff::Start() {
    // The hub may not have existed at Awake; _registered keeps a successful sign-up from being
    // made twice.
    if (!_registered)
        if (Hub* hub = Hub::Instance()) {
            hub->On(this);
            _registered = true;
        }
    auto* box = GetComponent<engine::BoxCollider2D>();
    const engine::Vector3 size = box ? box->bounds().size() : engine::Vector3::zero;
    const engine::Vector3 centre = transform()->position();
    // Rect takes the lower corner: a centre at (2, 3) and a size of (1, 1) give (1.5, 2.5). It is
    // measured once here, so AABB does not follow a cell moved later; without a collider it has no
    // area.
    rect = engine::Rect(centre.x - size.x * 0.5F, centre.y - size.y * 0.5F, size.x, size.y);
}

void GateBuff::OnDestroy() {
    if (Hub* hub = Hub::Instance()) hub->Off(this);
}

bool GateBuff::IsGateDrag(const GearDragParams& info) {
    return info.type == GearDragParams::E_Type::DragShopGate || info.type == GearDragParams::E_Type::DragGate;
}

void GateBuff::OnPointEnter(GearDragParams info) {
    if (BeltGrid* cell = beltGrid.Get(); cell && IsGateDrag(info)) cell->SetHoverColor();
}

void GateBuff::OnPointExit(GearDragParams info) {
    if (BeltGrid* cell = beltGrid.Get(); cell && IsGateDrag(info)) cell->SetTipColor();
}

bool GateBuff::OnDragClick(GearDragParams info) {
    BeltGrid* cell = beltGrid.Get();
    if (!info.gateConfig || !cell) return false;
    switch (info.type) {
        case GearDragParams::E_Type::DragGate:
            // The source cell is already empty during its own drag, so the gateConfig test alone
            // would let it accept its own gate as a drop; _isDragging closes that.
            if (cell->gateConfig() || _isDragging) return false;
            cell->SetGateConfig(info.gateConfig);
            return true;
        case GearDragParams::E_Type::DragShopGate: {
            if (cell->gateConfig()) return false;
            const BattleSys_ConveyBelt* system = BattleSys_ConveyBelt::Instance();
            if (system && system->IsTeaching) {
                // While teaching, only the cell with index 14 accepts a shop gate; a drop on
                // another empty cell reports TeachFail and places nothing.
                if (cell->index != kTeachCellIndex) {
                    KorvoEventSystem::Emit(E_CustomEvent::TeachFail);
                    return false;
                }
                KorvoEventSystem::Emit(E_CustomEvent::TeachSuccess);
            }
            cell->SetGateConfig(info.gateConfig);
            return true;
        }
        default:
            return false;
    }
}

bool GateBuff::InMainPhase() {
    return GameSys_GearMainLoop::CurPhase() == E_Phase::Main;
}

void GateBuff::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!InMainPhase() || _isDragging) return;
    BeltGrid* cell = beltGrid.Get();
    // Holds a share of the gate, which keeps it alive once the cell is emptied below.
    tempConfig = cell ? cell->gateConfig() : nullptr;
    if (!tempConfig) {
        engine::Debug::Log("Null");
        return;
    }
    // The camera is fetched before the cell is touched, so a missing one leaves the gate in place
    // and no drag begun.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        tempConfig = nullptr;
        return;
    }
    const engine::Vector2 world = WorldPoint(*camera, eventData.position);
    cell->SetGateConfig(nullptr);
    if (BattleSys_ConveyBelt* system = BattleSys_ConveyBelt::Instance()) system->SetTip(true);
    _isDragging = true;
    if (Hub* hub = Hub::Instance()) hub->OnDragBegin(world, GateDrag(tempConfig));
    KorvoEventSystem::Emit(E_CustomEvent::BeginDragGate, tempConfig, eventData.position);
}

void GateBuff::OnDrag(engine::PointerEventData& eventData) {
    if (!_isDragging || !tempConfig || !InMainPhase()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (Hub* hub = Hub::Instance())
        hub->OnDrag(WorldPoint(*camera, eventData.position), GateDrag(tempConfig));
    KorvoEventSystem::Emit(E_CustomEvent::OnDragTemp, eventData.position);
}

void GateBuff::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_isDragging) return;
    // Taken as a copy because tempConfig is cleared before the gate may have to be put back.
    const std::shared_ptr<const cfg::GateConfig> gate = tempConfig;
    if (BattleSys_ConveyBelt* system = BattleSys_ConveyBelt::Instance()) system->SetTip(false);
    KorvoEventSystem::Emit(E_CustomEvent::EndDragTemp);
    // Our own cell refuses the drop while the drag is on (it is the dragged one).
    IGameDragEvent<GearDragParams>* taker = nullptr;
    engine::Camera* camera = engine::Camera::main();
    Hub* hub = Hub::Instance();
    if (camera && hub && InMainPhase())
        taker = hub->OnDragEnd(WorldPoint(*camera, eventData.position), GateDrag(gate));
    _isDragging = false;
    tempConfig = nullptr;
    // Another cell or the recycle area took it; otherwise it goes back where it came from.
    if (!taker || taker == this)
        if (BeltGrid* cell = beltGrid.Get(); cell && gate && !cell->gateConfig()) cell->SetGateConfig(gate);
}

// Leaves tempConfig alone, so a gate being dragged from this cell is not lost by it.
void GateBuff::SetNull() {
    if (BeltGrid* cell = beltGrid.Get()) cell->SetGateConfig(nullptr);
}

}  // namespace TransmissionBelt::Gate
