/*
 * Runs one cargo's life from the spawn event to the units event, and the speed changes of the belt
 * that carries it. StartBelt builds the pools first, then the belt, and hooks this object's
 * methods to the belt's callbacks, so after that control arrives through events, those callbacks
 * and OnUpdate. A spawned cargo is a visual tied to a falling body; gates change the data stored
 * in the visual, and the catch end emits that data and recycles the visual. The static
 * CargoPhysics::CurrentCount is shared by spawning, releasing and clearing, and has to follow the
 * bodies that are out.
 */
#include "game/belts/BattleSys_ConveyBelt.h"

#include <algorithm>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/GateSpine.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/GearManager.h"
#include "lang/Format.h"

using TransmissionBelt::Belt;
using TransmissionBelt::Cargo;

namespace {

// Applied to the configured speed and to the boosted one, so a boost can't pass 7: base 4 with
// percent 1.0 gives 8, held to 7.
float ClampSpeed(float speed) {
    return std::clamp(speed, 2.0F, 7.0F);
}

// Built anew for On and again for Off, so registration and removal name the same object and method
// without a stored handler.
lang::Action<GearCargoSpawnEvent> SpawnHandler(BattleSys_ConveyBelt* self) {
    return lang::Action<GearCargoSpawnEvent>(self, &BattleSys_ConveyBelt::SpawnCargo);
}

lang::Action<E_Phase> TurnStartHandler(BattleSys_ConveyBelt* self) {
    return lang::Action<E_Phase>(self, &BattleSys_ConveyBelt::TurnStart);
}

}  // namespace

BattleSys_ConveyBelt::~BattleSys_ConveyBelt() = default;

void BattleSys_ConveyBelt::OnInit() {
    GameModeMonoCmpt<BattleSys_ConveyBelt>::OnInit();
}

void BattleSys_ConveyBelt::OnInitEnd() {
    StartBelt();
}

void BattleSys_ConveyBelt::StartBelt() {
    const auto& global = cfg::Tables::Instance().TblGlobal();
    AdsSpeedUpTime = static_cast<float>(global.AdsSpeedUpTime());
    auto child = [this](const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(transform(), false);
        return engine::Ref<engine::GameObject>(go);
    };
    // An existing parent is kept, so a second start doesn't add another. Both parents must exist
    // before the pools below, which take their transforms.
    if (!_cargoParent.Get()) _cargoParent = child("cargoParent");
    if (!_cargoPhysicsParent.Get()) _cargoPhysicsParent = child("cargoPhysicsParent");

    // Falling cargo meets only the landing check: not the gears, not one another.
    engine::Physics2D::SetLayerCollisionMask(kCargoLayer, 1 << kCheckLayer);
    // The same pair seen from the other side, so the masks of the two layers agree.
    engine::Physics2D::SetLayerCollisionMask(kCheckLayer, 1 << kCargoLayer);

    // Only the cargo pool gets a creation callback: it adds the new visual to the world.
    _cargoPool = std::make_unique<RuntimeDataStructure::Pool::EngineObjectPool<Cargo>>(
        cargo.Get(), _cargoParent->transform(), MaxCargoCount,
        lang::Action<Cargo*>(this, &BattleSys_ConveyBelt::OnCreateCargo));
    _cargoPhysicsPool = std::make_unique<RuntimeDataStructure::Pool::EngineObjectPool<CargoPhysics>>(
        cargoPhysics.Get(), _cargoPhysicsParent->transform(), MaxCargoCount);
    // The count is static and outlives this object, so it is set back before the first spawn.
    CargoPhysics::CurrentCount = 0;

    World* world = World::Current();
    engine::Transform* beltParent = transform();
    if (engine::GameObject* backdrop = battleScene.Get()) {
        engine::GameObject* copy = engine::Object::Instantiate(backdrop);
        if (world) copy->transform()->SetParent(world->transform(), false);
        _battleScene = engine::Ref<engine::GameObject>(copy);
        engine::Transform* slot = copy->transform()->Find("beltParent");
        beltParent = slot ? slot : copy->transform();
    }

    Belt* prefab = BeltPrefab.Get();
    // Without a prefab the pools exist but no event is registered, so spawn events go unanswered.
    if (!prefab) return;
    Belt* made = engine::Object::Instantiate(prefab);
    belt = engine::Ref<Belt>(made);
    KorvoEventSystem::On(E_CustomEvent::GearSpawnEvent, SpawnHandler(this));
    KorvoEventSystem::On(E_CustomEvent::Gear_PhaseStart, TurnStartHandler(this));
    made->transform()->SetParent(beltParent, false);
    made->transform()->SetLocalPosition(engine::Vector3::zero);

    // oldSpeed keeps the base speed that ReturnSpeed restores; a boost changes beltSpeed only.
    beltSpeed = oldSpeed = ClampSpeed(global.BeltSpeed());
    TransmissionBelt::RodMoveData claw;
    claw.SetTotalTime(global.BeltPawTime());
    made->SetInitParam(beltSpeed, beltSpeed * speedPercent, claw, global.BeltInitPawCount());

    // The callbacks are set before AddActor, so the belt already has them when the world
    // initialises it.
    made->OnGearSpawn = lang::Action<engine::Transform*>(this, &BattleSys_ConveyBelt::InitGear);
    made->OnPassGate = Belt::PassGate(this, &BattleSys_ConveyBelt::OnPassGate);
    made->OnCatched = lang::Action<engine::Transform*, Cargo*>(this, &BattleSys_ConveyBelt::OnCatched);
    made->OnCatchEnd = lang::Action<Cargo*>(this, &BattleSys_ConveyBelt::OnCatchEnd);
    made->OnCargoOnPathUp = lang::Action<Cargo*>(this, &BattleSys_ConveyBelt::OnImportDropEnd);
    made->onRemoveGate = lang::Action<TransmissionBelt::BeltGrid*>(this, &BattleSys_ConveyBelt::onRemoveGate);
    made->onPlaceGate = Belt::PlaceGate(this, &BattleSys_ConveyBelt::onPlaceGate);
    if (world) world->AddActor(made, false);
    made->IsStart = true;
}

void BattleSys_ConveyBelt::OnRelease() {
    // Events go first, so no spawn can ask for cargo while the belt and the pools are being
    // emptied.
    KorvoEventSystem::Off(E_CustomEvent::Gear_PhaseStart, TurnStartHandler(this));
    KorvoEventSystem::Off(E_CustomEvent::GearSpawnEvent, SpawnHandler(this));
    if (Belt* made = belt.Get()) made->Clear();
    speedUpLeft_.reset();
    if (_cargoPool) _cargoPool->Clear();
    if (_cargoPhysicsPool) _cargoPhysicsPool->Clear();
    GameModeMonoCmpt<BattleSys_ConveyBelt>::OnRelease();
}

engine::Vector3 BattleSys_ConveyBelt::GetBeltGrid14WorldPos() const {
    Belt* made = belt.Get();
    return made ? made->GetBeltGrid15WorldPos() : engine::Vector3::zero;
}

float BattleSys_ConveyBelt::GetOrthSize() const {
    Belt* made = belt.Get();
    engine::SpriteRenderer* road = made ? made->Road.Get() : nullptr;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (!road || width <= 0.0F || height <= 0.0F) return 0.0F;
    // With a road half width of 5.4 on a 1080 by 1920 screen the aspect is 0.5625 and the result
    // 9.6. A result of 0 means there is no road or no screen size yet.
    return road->bounds().extents().x / (width / height);
}

void BattleSys_ConveyBelt::SetTip(bool open) {
    if (Belt* made = belt.Get()) made->SetTip(open);
}

// ---- the boost ----

void BattleSys_ConveyBelt::SetDoubleSpeed(float percent) {
    if (IsSpeedUp()) ReturnSpeed();  // the running boost completes at once
    // percent is a fraction of the base speed: base 3 with 0.5 gives 4.5, and a surface speed of
    // 4.5 × 28 = 126.
    beltSpeed = ClampSpeed(beltSpeed + beltSpeed * percent);
    Belt* made = belt.Get();
    if (made) {
        made->SetSpeed(beltSpeed, beltSpeed * speedPercent);
        if (engine::GameObject* vfx = made->BeltSpeedUpVFX.Get()) vfx->SetActive(true);
    }
    speedUpLeft_ = AdsSpeedUpTime;
}

void BattleSys_ConveyBelt::ReturnSpeed() {
    // Clearing the timer is what makes IsSpeedUp false; it happens even when there is no belt to
    // slow down.
    speedUpLeft_.reset();
    beltSpeed = oldSpeed;
    Belt* made = belt.Get();
    if (!made) return;
    if (engine::GameObject* vfx = made->BeltSpeedUpVFX.Get()) vfx->SetActive(false);
    made->ReturnSpeed();
    made->ReturnExportsParam();
}

void BattleSys_ConveyBelt::OnUpdate(float delta) {
    if (!speedUpLeft_) return;
    *speedUpLeft_ -= delta;
    // The small tolerance keeps a rounding remainder from stretching the boost by a frame.
    // ReturnSpeed empties the optional, so it must not be read after this line.
    if (*speedUpLeft_ <= 1e-6F) ReturnSpeed();
}

// ---- pools ----

Cargo* BattleSys_ConveyBelt::GetCargo() {
    return _cargoPool ? _cargoPool->Get() : nullptr;
}

void BattleSys_ConveyBelt::ReleaseCargo(Cargo* item) {
    if (!item || !_cargoPool) return;
    // Deinit runs before the cargo goes back, while it still belongs to the caller.
    item->Deinit();
    _cargoPool->Recycle(item);
}

void BattleSys_ConveyBelt::ReleaseCargoCommon(engine::Transform* t) {
    if (!t) return;
    if (auto* item = t->GetComponent<Cargo>()) ReleaseCargo(item);
}

CargoPhysics* BattleSys_ConveyBelt::GetPhysics() {
    if (!_cargoPhysicsPool) return nullptr;
    ++CargoPhysics::CurrentCount;
    return _cargoPhysicsPool->Get();
}

void BattleSys_ConveyBelt::ReleasePhysics(CargoPhysics* body) {
    if (!body || !_cargoPhysicsPool) return;
    // A cargo still showing goes back with its body; an inactive one is left alone, so it isn't
    // recycled here again.
    if (Cargo* item = body->GetCargo(); item && item->gameObject()->activeInHierarchy()) ReleaseCargo(item);
    body->ResetCargo();
    _cargoPhysicsPool->Recycle(body);
    --CargoPhysics::CurrentCount;
}

void BattleSys_ConveyBelt::OnCreateCargo(Cargo* item) {
    if (World* world = World::Current()) world->AddActor(item, false);
}

// ---- the flow of one cargo ----

void BattleSys_ConveyBelt::SpawnCargo(GearCargoSpawnEvent event) {
    // The limit counts bodies, not visuals. At the limit the event is dropped, not queued.
    if (CargoPhysics::CurrentCount >= MaxCargoCount) return;
    Cargo* item = GetCargo();
    if (!item) return;
    item->Init(event, beltSpeed, true);
    CargoPhysics* body = GetPhysics();
    if (!body) {
        // The visual was taken first, so it must go back when no body can be had.
        ReleaseCargo(item);
        return;
    }
    body->transform()->SetPositionAndRotation(event.pos, engine::Quaternion::identity);
    body->gameObject()->SetLayer(kCargoLayer);
    body->SetCargo(item);
    item->transform()->SetPositionAndRotation(event.pos, engine::Quaternion::identity);
    // Ties the visual to the falling body; GetAllCargoTransform undoes this before handing the
    // visual out.
    item->SetCopyTransform(body->transform());
}

void BattleSys_ConveyBelt::OnPassGate(std::shared_ptr<const cfg::GateConfig> gate,
                                      TransmissionBelt::BeltGrid* cell, Cargo* item, CargoData*) {
    if (!gate || !item) return;
    item->AddVFx(gate->GateVFX);
    if (cell) cell->PlayAnima();
    // The bonuses go into the cargo's own data, which OnCatchEnd later emits; the last parameter
    // isn't read.
    CargoData& data = item->cargoData;
    for (const cfg::StringIntFloat& entry : gate->StackProperty) {
        // A bad index is logged and skipped, while the gate's other entries, triggers and Num
        // still apply. The sign is tested before the cast, which would turn a negative into a huge
        // index.
        if (entry.IntVal < 0 || static_cast<std::size_t>(entry.IntVal) >= data.props.size()) {
            engine::Debug::LogError(lang::Format(
                "gate {0} (tblgate): StackProperty names property {1}, outside the {2} properties", gate->Key,
                entry.IntVal, data.props.size()));
            continue;
        }
        data.props[static_cast<std::size_t>(entry.IntVal)] += entry.FloatVal;
    }
    for (const auto& trigger : gate->Triggers_Ref())
        if (trigger) data.triggerConfigs.push_back(trigger);
    data.num += gate->Num;
}

void BattleSys_ConveyBelt::OnCatchEnd(Cargo* item) {
    if (!item) return;
    // Emitted before the release, because position and data must be read before Deinit.
    KorvoEventSystem::Emit(E_CustomEvent::GearSpawnUnit, item->transform()->position(), item->cargoData);
    ReleaseCargo(item);
}

void BattleSys_ConveyBelt::InitGear(engine::Transform* parent) {
    if (GearManager* gears = GearManager::Instance()) gears->Init(parent);
}

// ---- conversion of a won level's cargo ----

std::vector<CargoPhysics*> BattleSys_ConveyBelt::ActiveBodies() const {
    // Returns a separate list, so callers can release bodies while looping without disturbing the
    // search through the children.
    std::vector<CargoPhysics*> out;
    if (engine::GameObject* parent = _cargoPhysicsParent.Get())
        for (CargoPhysics* body : parent->GetComponentsInChildren<CargoPhysics>(false))
            out.push_back(body);
    return out;
}

std::vector<engine::Transform*> BattleSys_ConveyBelt::GetAllCargoTransform() {
    std::vector<engine::Transform*> list;
    if (Belt* made = belt.Get()) made->GetAllCargos(list);
    for (CargoPhysics* body : ActiveBodies()) {
        if (Cargo* item = body->GetCargo()) {
            item->ResetCopyTransform();
            list.push_back(item->transform());
        }
        // The body forgets its cargo first, so that ReleasePhysics doesn't recycle a visual just
        // put in the list. The caller now holds these visuals and can return them with
        // ReleaseCargoCommon.
        body->ResetCargo();
        ReleasePhysics(body);
    }
    return list;
}

void BattleSys_ConveyBelt::ClearAll() {
    if (Belt* made = belt.Get()) made->Clear();
    for (CargoPhysics* body : ActiveBodies())
        ReleasePhysics(body);
    // Each release already lowers the count; this makes it exactly zero whatever it was before.
    CargoPhysics::CurrentCount = 0;
}
