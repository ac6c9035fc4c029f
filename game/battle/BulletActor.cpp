#include "game/battle/BulletActor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSpawnHooks.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/BattleSys_BulletActor.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/BulletMovement.h"
#include "game/battle/ColliderLayerDefine.h"
#include "game/battle/PropertyUtil.h"
#include "game/battle/UnitActor.h"

namespace {

constexpr float kOnceForLife = 1000000.0F;
constexpr const char* kExplosionEmitter = "Stay";
constexpr const char* kExplosionBullet = "BL_30001_AOE";

int32_t TruncToInt(float value) {
    return value >= 0.0F ? engine::Mathf::FloorToInt(value) : engine::Mathf::CeilToInt(value);
}

// Shared scratch of the bounce searches (empty between calls).
UnitExclude& TempExcludes() {
    static UnitExclude excludes;
    return excludes;
}

// The unit a contact's collider belongs to, as GetComponentInParent<UnitActor> finds it,
// remembered per collider object when the unit is a component of that very object (a
// unit's damage collider lies on its root). The walk up visits an active object's own
// components first, and components are only appended, so while the remembered unit is
// that object's component and the object is active the walk would find it again: the
// entry is checked against the unit's identity slot (its generation moves when the unit
// is destroyed) and the unit's object, without reading the components before it.
struct ContactOwner {
    const engine::GameObject* object = nullptr;
    UnitActor* unit = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
constexpr std::size_t kContactOwners = 1024;

UnitActor* UnitOfContact(const engine::Collider2D& collider) {
    static ContactOwner owners[kContactOwners];
    engine::GameObject* object = collider.gameObject();
    const auto key = reinterpret_cast<std::uintptr_t>(object);
    ContactOwner& owner = owners[((key >> 4U) ^ (key >> 13U)) % kContactOwners];
    if (owner.object == object && owner.unit) {
        const Actor::Slot& slot = Actor::SlotAt(owner.slot);
        if (slot.generation == owner.generation && slot.actor == static_cast<const Actor*>(owner.unit) &&
            object->activeInHierarchy() && owner.unit->gameObject() == object)
            return owner.unit;
    }
    UnitActor* unit = object->GetComponentInParent<UnitActor>();
    if (unit && unit->gameObject() == object)
        owner = ContactOwner{object, unit, unit->SlotIndex(), Actor::SlotAt(unit->SlotIndex()).generation};
    return unit;
}

void Launch(LaunchBulletArgs args) {
    if (BattleSys_BulletActor* system = BattleSys_BulletActor::Instance())
        system->LaunchBullet(std::move(args));
}

}  // namespace

// ---- SnapshotHandle and LaunchBulletArgs ----

SnapshotHandle SnapshotHandle::Copy(const std::vector<float>& values) {
    std::unique_ptr<std::vector<float>> array = PropertyUtil::SnapshotPool().Get();
    array->assign(values.begin(), values.end());
    return SnapshotHandle(std::move(array));
}

void SnapshotHandle::Reset() {
    if (values_) PropertyUtil::SnapshotPool().Release(std::move(values_));
    values_.reset();
}

void SnapshotHandle::CopyFrom(const SnapshotHandle& other) {
    if (!other.values_) {
        Reset();
        return;
    }
    if (!values_) values_ = PropertyUtil::SnapshotPool().Get();
    values_->assign(other.values_->begin(), other.values_->end());
}

LaunchBulletArgs::LaunchBulletArgs(const LaunchBulletArgs& other)
    : emitterConfig(other.emitterConfig),
      bulletConfig(other.bulletConfig),
      param(other.param),
      parent(other.parent),
      laserStart(other.laserStart),
      startPos(other.startPos),
      rotation(other.rotation),
      owner(other.owner),
      targetUnit(other.targetUnit),
      targetPoint(other.targetPoint),
      player(other.player),
      propertySnapshot(other.propertySnapshot),
      height(other.height),
      reboundList(other.reboundList),
      hitBuffs(other.hitBuffs),
      fromExplosion(other.fromExplosion) {}

LaunchBulletArgs& LaunchBulletArgs::operator=(const LaunchBulletArgs& other) {
    if (this != &other) *this = LaunchBulletArgs(other);
    return *this;
}

// ---- the state machine and the destroy order ----

void BulletActorFsmMgr::OnSleepChanged() {
    if (BulletActor* bullet = Owner()) bullet->flying_ = Asleep() && Enabled();
}

void BulletActorFsmMgr::SetEnabled(bool value) {
    ActorFsmMgr_cmpt<BulletActor>::SetEnabled(value);
    OnSleepChanged();
}

void BulletActorFsmMgr::SetRunning(bool value) {
    ActorFsmMgr_cmpt<BulletActor>::SetRunning(value);
    OnSleepChanged();
}

void BulletActorFsmMgr::OnUpdate(float delta) {
    if (BulletActor* bullet = Owner()) {
        bullet->rawFrameTime_ = delta;
        delta *= bullet->flightFactor_;
    }
    ActorFsmMgr_cmpt<BulletActor>::OnUpdate(delta);
}

bool BulletDestroyOrder::Update(ActorFsmMgr_cmpt<BulletActor>* mgr) {
    if (BulletActor* bullet = mgr->Owner()) bullet->RemoveSelf();
    return true;
}

// ---- TweenTrack ----

void TweenTrack::Start(const std::vector<TweenSegment>* segments) {
    segments_ = segments && !segments->empty() ? segments : nullptr;
    index_ = 0;
    time_ = 0.0F;
}

bool TweenTrack::Step(float dt, float& value) {
    if (!segments_) return false;
    time_ += dt;
    const std::vector<TweenSegment>& s = *segments_;
    while (index_ < s.size() && time_ >= s[index_].duration) {
        time_ -= s[index_].duration;
        ++index_;
    }
    if (index_ >= s.size()) {
        value = s.back().to;
        segments_ = nullptr;
        return false;
    }
    const TweenSegment& seg = s[index_];
    const float t = seg.duration > 0.0F ? time_ / seg.duration : 1.0F;
    value = seg.from + (seg.to - seg.from) * engine::EaseUtility::Evaluate(t, seg.ease);
    return true;
}

// ---- BulletActor ----

BulletActor::BulletActor(const BulletActor& other)
    : GameActor(other), circleCollider(other.circleCollider), boxCollider(other.boxCollider) {}

UnitActor* BulletActor::Owner() const {
    return _args.owner.Actor();
}

UnitActor* BulletActor::TargetUnit() const {
    return _args.targetUnit.Actor();
}

UnitActor* BulletActor::LaserStart() const {
    return _args.laserStart.Actor();
}

UnitActor* BulletActor::TriggerOwnerUnit() const {
    return Owner();
}

void BulletActor::OnInit() {
    GameActor::OnInit();
    transform_ = transform();
    flightUpX_ = __builtin_nanf("");  // kept for the transform it was read from only
    _components.push_back(&_fsmMgr);
    SetColliderEnable(true);
}

float BulletActor::GetProperty(cfg::E_PropertyType type) const {
    float value = _args.propertySnapshot[type];
    const auto t = static_cast<std::size_t>(type);
    if (_args.bulletConfig && t < _args.bulletConfig->BulletProperties.size())
        value += _args.bulletConfig->BulletProperties[t];
    return value;
}

void BulletActor::Init(LaunchBulletArgs args) {
    // A pooled bullet keeps its cool-down list's capacity: its first launch makes
    // room for a bullet's usual share of targets, so that a later life that hits
    // more than an earlier one does not grow it hit by hit.
    // So does the list of units it stays on.
    constexpr std::size_t kUsualTargets = 32;
    constexpr std::size_t kUsualStays = 8;
    if (_lastDamageTime.capacity() < kUsualTargets) _lastDamageTime.reserve(kUsualTargets);
    if (_stays.capacity() < kUsualStays) _stays.reserve(kUsualStays);
    _args = std::move(args);
    launchGuid_ = GUID();
    const ::EmitterConfig& config = *_args.emitterConfig;
    // A configuration is fixed while its bullets fly.
    drainsLife_ = config.lifeCycle >= 0.0F;
    const cfg::BulletConfig& row = *_args.bulletConfig;
    lifeCycle = config.lifeCycle * (1.0F + GetProperty(cfg::E_PropertyType::Bullet_Duration));
    hitPoint = row.HitTimes + TruncToInt(GetProperty(cfg::E_PropertyType::HIT_COUNT));
    // Snapshot and row are fixed for the bullet's life, and so is its speed-up.
    flightFactor_ = 1.0F + GetProperty(cfg::E_PropertyType::Flight_Speed);

    if (config.bulletType == E_BulletColliderType::Rect) {
        if (engine::BoxCollider2D* box = boxCollider.Get()) box->SetSize(config.rectColliderSize);
    } else if (config.bulletType == E_BulletColliderType::Circle) {
        if (engine::CircleCollider2D* circle = circleCollider.Get())
            circle->SetRadius(config.circleColliderSize);
    }
    if (config.bulletType == E_BulletColliderType::Circle ||
        config.bulletType == E_BulletColliderType::NoCollider ||
        config.bulletType == E_BulletColliderType::Rect) {
        transform()->SetPosition(_args.startPos + _args.rotation * _args.param.offset);
        angle = _args.param.angular + _args.rotation.eulerAngles().z;
        BulletMovement::ApplyAngle(this);
    }
    linearVelocity = _args.param.linearVelocity;
    angularVelocity = _args.param.angularVelocity;
    DamageFactor = row.DamageFactor;

    SetUpMotion();
    SetUpModel();
    BulletMovement::InitFSM(this);
    if (!inited()) return;  // the movement's start removed it

    triggers.clear();
    for (const auto& trigger : row.Triggers_Ref())
        if (trigger) triggers.push_back(trigger);
    const int32_t layer = _args.player == Korvo::E_Player::P1 ? ColliderLayerDefine::PlayerBullet()
                                                              : ColliderLayerDefine::EnemyBullet();
    if (layer >= 0) gameObject()->SetLayer(layer);
    _canHit = true;
    _needCheckRebound =
        config.targetType == E_BulletTargetType::UnitTarget &&
        (config.trackType == E_BulletTrackType::Line || config.trackType == E_BulletTrackType::Parabola ||
         (config.trackType == E_BulletTrackType::Hold && config.bulletType == E_BulletColliderType::Laser));
}

void BulletActor::SetUpMotion() {
    const ::EmitterConfig& config = *_args.emitterConfig;
    linearTrack_.Start(&config.linearAcceleration);
    angularTrack_.Start(&config.angularAcceleration);
    scaleTrack_.Start(&config.scales);
    if (linearTrack_.Active())
        linearVelocity = _args.param.linearVelocity + config.linearAcceleration[0].from;
    if (angularTrack_.Active())
        angularVelocity = _args.param.angularVelocity + config.angularAcceleration[0].from;
    _scale = 1.0F + GetProperty(cfg::E_PropertyType::Volume);
    _motionScale = scaleTrack_.Active() ? config.scales[0].from : 1.0F;
    tracksActive_ = linearTrack_.Active() || angularTrack_.Active() || scaleTrack_.Active();
    ApplyScale();
}

void BulletActor::StepMotion(float delta) {
    if (!tracksActive_) return;
    float value = 0.0F;
    if (linearTrack_.Active()) {
        linearTrack_.Step(delta, value);
        linearVelocity = _args.param.linearVelocity + value;
    }
    if (angularTrack_.Active()) {
        angularTrack_.Step(delta, value);
        angularVelocity = _args.param.angularVelocity + value;
    }
    if (scaleTrack_.Active()) {
        scaleTrack_.Step(delta, value);
        SetMotionScale(value);
    }
    tracksActive_ = linearTrack_.Active() || angularTrack_.Active() || scaleTrack_.Active();
}

void BulletActor::SetScale(float value) {
    _scale = value;
    ApplyScale();
}

void BulletActor::SetMotionScale(float value) {
    _motionScale = value;
    ApplyScale();
}

void BulletActor::ApplyScale() {
    const float s = FinalScale();
    transform()->SetLocalScale(engine::Vector3(s, s, s));
}

void BulletActor::SetUpModel() {
    const cfg::BulletConfig& row = *_args.bulletConfig;
    modelAddress_ = row.ResPath;
    if (modelAddress_.empty()) return;
    if (PrefabPoolModule* pools = PrefabPoolModule::Instance()) {
        if (BattlePools::TemplatePool(modelAddress_)) {
            AttachModel();
        } else {
            // The model may arrive after this bullet went back to its pool.
            engine::Ref<BulletActor> self(this);
            const uint64_t guid = launchGuid_;
            pools->LoadPrefab(modelAddress_, lang::Action<>::Lambda([self, guid] {
                                  BulletActor* bullet = self.Get();
                                  World* world = World::Current();
                                  if (bullet && bullet->GUID() == guid && world && world->IsValid(guid))
                                      bullet->AttachModel();
                              }));
        }
    }
    if (!row.OpenVFX.empty())
        IBattleEffects::SpawnRecycled(row.OpenVFX, _args.startPos, 0.0F,
                                      row.OpenVFXRot ? _args.rotation.eulerAngles() : engine::Vector3::zero,
                                      1.0F, E_VFXType::DeathFx);
    AudioUtil::PlayOneShot(row.FireSound, 0.02F);
}

void BulletActor::AttachModel() {
    if (model) return;
    modelPool_ = BattlePools::TemplatePool(modelAddress_);
    engine::GameObject* instance = modelPool_ ? modelPool_->GetGameObject() : nullptr;
    if (!instance) return;
    instance->transform()->SetParent(transform(), false);
    instance->SetActive(true);
    model = engine::Ref<engine::GameObject>(instance);
}

void BulletActor::SetTargetUnit(UnitActor* unit) {
    _args.targetUnit = ActorGuid<UnitActor>(unit);
    const ::EmitterConfig* config = _args.emitterConfig;
    if (config && config->bulletType == E_BulletColliderType::Laser &&
        config->targetType == E_BulletTargetType::UnitTarget && UnitActor::IsValid(unit)) {
        _stays.clear();
        PushStay(unit->GUID(), unit);
    }
}

void BulletActor::SetColliderEnable(bool enable) {
    if (engine::CircleCollider2D* circle = circleCollider.Get()) circle->SetEnabled(enable);
    if (engine::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(enable);
}

std::vector<uint64_t> BulletActor::StayUnits() const {
    std::vector<uint64_t> ids;
    ids.reserve(_stays.size());
    for (std::size_t i = 0; i < _stays.size(); ++i)
        ids.push_back(_stays[i].id);
    return ids;
}

namespace {
template <class Stays>
bool Staying(const Stays& stays, uint64_t unitId) {
    for (std::size_t i = 0; i < stays.size(); ++i)
        if (stays[i].id == unitId) return true;
    return false;
}
}  // namespace

void BulletActor::PushStay(uint64_t unitId, UnitActor* unit) {
    // The entry carries the unit's cool-down as the list has it now; every later change
    // of that cool-down comes from the damage step, which writes both.
    Stay& stay = _stays.emplace_back();
    stay.id = unitId;
    stay.until = CooldownOf(unitId);
    if (unit) stay.Take(unit);  // else taken by the damage step's first look-up
}

void BulletActor::AddStayUnit(uint64_t unitId) {
    if (unitId == 0 || Staying(_stays, unitId)) return;
    PushStay(unitId, nullptr);
}

void BulletActor::AddStayUnit(UnitActor* unit) {
    if (!unit || unit->GUID() == 0 || Staying(_stays, unit->GUID())) return;
    PushStay(unit->GUID(), unit);
}

void BulletActor::RemoveStayAt(std::size_t index) {
    _stays[index] = _stays.back();
    _stays.pop_back();
}

void BulletActor::Stay::Take(UnitActor* target) {
    // From now on every change of the unit's identity moves the count `checked` notes.
    target->WatchIdentity();
    unit = target;
    slot = target->SlotIndex();
    generation = Actor::SlotAt(slot).generation;
    checked = 0;
}

bool BulletActor::Stay::Holds() const {
    const Actor::Slot& s = Actor::SlotAt(slot);
    return id != 0 && s.generation == generation && s.guid == id && s.world &&
           s.world == World::CurrentAddress();
}

UnitActor* BulletActor::StayUnitAt(std::size_t index, World& world) {
    // A reference taken from the unit the id named holds exactly while the world maps the
    // id to it: no look-up in the world's map and no cast once it is taken. Once found
    // valid it holds while no watched identity and no current world changed since, so
    // most frames read no slot.
    Stay& stay = _stays[index];
    const uint64_t epoch = Actor::IdentityEpoch();
    if (stay.checked == epoch) return stay.unit;
    if (!stay.unit) {
        UnitActor* unit = world.GetActor<UnitActor>(stay.id);
        if (!unit) return nullptr;
        stay.Take(unit);
        if (stay.Holds()) stay.checked = epoch;
        return unit;
    }
    if (!stay.Holds()) return nullptr;
    stay.checked = epoch;
    return stay.unit;
}

void BulletActor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!inited() || !other || !_args.bulletConfig) return;
    UnitActor* unit = UnitOfContact(*other);
    if (unit && BattleUtil::CheckPlayerAndTag(this, unit, _args.bulletConfig->AllowTargetTag, unit->Tags()))
        AddStayUnit(unit);
}

void BulletActor::OnTriggerExit2D(engine::Collider2D* other) {
    if (!inited() || !other) return;
    UnitActor* unit = UnitOfContact(*other);
    if (!unit) return;
    for (std::size_t i = 0; i < _stays.size(); ++i) {
        if (_stays[i].id == unit->GUID()) {
            RemoveStayAt(i);
            return;
        }
    }
}

float BulletActor::CooldownOf(uint64_t unitId) const {
    for (const auto& [id, until] : _lastDamageTime)
        if (id == unitId) return until;
    return -kOnceForLife;
}

void BulletActor::SetCooldown(uint64_t unitId, float until) {
    for (std::size_t i = 0; i < _stays.size(); ++i)
        if (_stays[i].id == unitId) _stays[i].until = until;
    for (auto& entry : _lastDamageTime) {
        if (entry.first == unitId) {
            entry.second = until;
            return;
        }
    }
    _lastDamageTime.emplace_back(unitId, until);
}

void BulletActor::ForgetCooldown(uint64_t unitId) {
    for (std::size_t i = 0; i < _lastDamageTime.size(); ++i) {
        if (_lastDamageTime[i].first == unitId) {
            _lastDamageTime[i] = _lastDamageTime.back();
            _lastDamageTime.pop_back();
            return;
        }
    }
}

void BulletActor::OnUpdate(float delta) {
    // The damage step of a bullet on some unit reads its contact list's first entries,
    // inside the bullet just past its frame fields: they are fetched while the motion steps.
    if (!_stays.empty()) __builtin_prefetch(_stays.front_address());
    StepMotion(delta);
    if (!UpdateDamage() && inited() && drainsLife_) {
        lifeCycle -= flightFactor_ * delta;
        if (lifeCycle <= 0.0F) RemoveSelf();
    }
    // A straight flight with nothing behind it sleeps its state manager (see
    // BulletMoveDirectionTargetFsm) and is flown here, where the manager's update
    // would have flown it: after the own update, while the bullet's components
    // still update.
    if (flying_ && inited()) {
        rawFrameTime_ = delta;
        BulletMovement::FlyDirection(this, delta);
    }
}

bool BulletActor::UpdateDamage() {
    // Most bullets touch nobody: they return on their contact list, before the row is held.
    if (_stays.empty() || !_canHit) return false;
    World* world = World::Current();
    if (!world) return false;
    // The row is read (in a line of the bullet that the frame reads nowhere else) and held
    // (a hit's triggers may end the bullet and free its launch record) before the first
    // change to the list or hit: a bullet whose units all cool down reads neither. Without
    // a row the step does nothing.
    std::shared_ptr<const cfg::BulletConfig> row;
    const auto holdRow = [&row, this] {
        if (!row) row = _args.bulletConfig;
        return row != nullptr;
    };
    const float now = world->GameTime();
    bool hitAny = false;
    bool lastHit = false;
    for (std::size_t i = 0; i < _stays.size();) {
        const uint64_t id = _stays[i].id;
        UnitActor* unit = StayUnitAt(i, *world);
        if (!unit) {
            if (!holdRow()) return false;
            RemoveStayAt(i);
            ForgetCooldown(id);
            continue;
        }
        if (_stays[i].until > now) {
            ++i;
            continue;
        }
        if (!holdRow()) return false;
        Rebound(unit);
        const engine::Vector3 at = unit->transform()->position();
        BattleUtil::BulletDamageUnit(this, unit);
        if (!inited()) return true;  // a trigger of the hit removed the bullet
        Explosion(at);
        if (!row->HitVFX.empty())
            IBattleEffects::SpawnRecycled(row->HitVFX, at, 1.5F, engine::Vector3::zero, 0.0F,
                                          E_VFXType::HitFx);
        const float cd =
            row->DamageCD < 0.0F || row->DamageCD >= 100.0F
                ? kOnceForLife
                : row->DamageCD / (1.0F + GetProperty(cfg::E_PropertyType::Bullet_Attack_Interval));
        SetCooldown(id, now + cd);
        hitAny = true;
        if (hitPoint > 1) {
            --hitPoint;
        } else if (hitPoint == 1) {
            lastHit = true;
            break;
        }
        ++i;
    }
    if (hitAny) AudioUtil::PlayOneShot(row->HitSound, 0.15F);
    if (lastHit) {
        RemoveSelf();
        return true;
    }
    return false;
}

float BulletActor::ReboundRate() const {
    if (!_needCheckRebound) return 0.0F;
    const float used = _args.reboundList ? static_cast<float>(_args.reboundList->size()) : 0.0F;
    return std::max(0.0F, GetProperty(cfg::E_PropertyType::REBOUND) - used);
}

void BulletActor::Rebound(UnitActor* curTarget) {
    const float rate = ReboundRate();
    // A rate of 0 can never beat a draw, so it draws nothing.
    if (!curTarget || rate <= 0.0F || !(rate > BattleRandom::Exclusive())) return;
    _needCheckRebound = false;
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    World* world = World::Current();
    if (!units || !world) return;
    UnitExclude& excludes = TempExcludes();
    excludes.clear();
    if (_args.reboundList) {
        for (const uint64_t id : *_args.reboundList)
            if (world->GetActor(id)) excludes.push_back(id);
    } else {
        excludes.push_back(curTarget->GUID());
    }
    const auto other = static_cast<Korvo::E_Player>(static_cast<int32_t>(_args.player) ^ 3);
    UnitActor* found = BattleUtil::FindNearestEnemy(transform()->position(), 9999.0F,
                                                    units->GetAllUnitsByPlayer(other), &excludes);
    excludes.clear();
    if (!found) return;
    LaunchBulletArgs copy(_args);
    copy.param.offset = engine::Vector3::zero;
    copy.param.angular = 0.0F;
    engine::Transform* slot = curTarget->weapons ? curTarget->weapons->WeaponSlot(0) : nullptr;
    copy.parent = engine::Ref<engine::Transform>(slot ? slot : curTarget->transform());
    copy.laserStart = ActorGuid<UnitActor>(curTarget);
    copy.startPos = transform()->position();
    copy.rotation = transform()->rotation();
    copy.targetUnit = ActorGuid<UnitActor>(found);
    const engine::Vector3 foundAt = found->transform()->position();
    copy.targetPoint = engine::Vector2(foundAt.x, foundAt.y);
    std::shared_ptr<std::vector<uint64_t>> chain =
        _args.reboundList ? _args.reboundList : std::make_shared<std::vector<uint64_t>>(1, curTarget->GUID());
    chain->push_back(found->GUID());
    copy.reboundList = std::move(chain);
    Launch(std::move(copy));
}

void BulletActor::Explosion(const engine::Vector3& position) {
    // An explosion's own bullets never explode: a chain of explosions would not end.
    if (_args.fromExplosion) return;
    const float chance = GetProperty(cfg::E_PropertyType::Explosion);
    if (chance <= 0.0F || !(chance > BattleRandom::Exclusive())) return;
    const ::EmitterConfig* stay = EmitterConfig::Get(kExplosionEmitter);
    const auto row = cfg::Tables::Instance().TblBullet().GetByKey(kExplosionBullet);
    if (!stay || !row) {
        engine::Debug::LogError(std::string("Explosion: the emitter configuration \"") + kExplosionEmitter +
                                "\" or the bullet row \"" + kExplosionBullet + "\" is missing");
        return;
    }
    LaunchBulletArgs args;
    args.emitterConfig = stay;
    args.bulletConfig = row;
    args.param = stay->paramList.empty() ? stay->startParam : stay->startParam + stay->paramList.front();
    args.startPos = position;
    args.owner = _args.owner;
    args.player = _args.player;
    args.propertySnapshot = _args.propertySnapshot;
    args.fromExplosion = true;
    Launch(std::move(args));
}

void BulletActor::LaunchDeathVolley() {
    const cfg::BulletConfig& row = *_args.bulletConfig;
    if (!row.DeathCreateBullet || row.DeathCreateBullet->empty()) return;
    const ::EmitterConfig* child = _args.emitterConfig->Child();
    const auto childRow = row.DeathCreateBullet_Ref();
    if (!child || !childRow) {
        engine::Debug::LogError("Death volley of bullet \"" + row.Key + "\" skipped: " +
                                (!child ? "its emitter configuration \"" + _args.emitterConfig->name() +
                                              "\" names no known child configuration"
                                        : "the bullet row \"" + *row.DeathCreateBullet + "\" is missing"));
        return;
    }
    LaunchBulletArgs base(_args);
    base.propertySnapshot.Reset();
    base.startFSM.reset();
    base.emitterConfig = child;
    base.bulletConfig = childRow;
    base.parent = nullptr;
    base.laserStart = ActorGuid<UnitActor>();
    base.startPos = transform()->position();
    base.rotation = engine::Quaternion::Euler(0.0F, 0.0F, angle);
    base.param = child->startParam;
    for (const EmitterParam& step : child->paramList) {
        for (int32_t k = 0; k < step.bulletAmount; ++k) {
            LaunchBulletArgs shot(base);
            shot.propertySnapshot = _args.propertySnapshot;
            Launch(std::move(shot));
            base.param += step;
        }
    }
}

void BulletActor::RemoveSelf() {
    if (!inited()) return;
    LaunchDeathVolley();
    if (!inited()) return;
    const auto& row = _args.bulletConfig;
    if (row && !row->DeathVFX.empty())
        IBattleEffects::SpawnRecycled(row->DeathVFX, transform()->position(), 1.0F,
                                      transform()->eulerAngles(), 1.0F, E_VFXType::DeathFx);
    if (BattleSys_BulletActor* system = BattleSys_BulletActor::Instance())
        system->DestroyBullet(this);
    else if (World* world = CurrentWorld())
        world->RemoveActor(this);
}

void BulletActor::SetHomePool(std::shared_ptr<PrefabPool<BulletActor>> pool) {
    homePool_ = std::move(pool);
}

void BulletActor::OnRelease() {
    if (!homePool_) {
        GameActor::OnRelease();
        return;
    }
    CancelAllMotion();
    // Straight back to the pool it came from (no instance registration to look up).
    std::shared_ptr<PrefabPool<BulletActor>> pool = std::move(homePool_);
    pool->Release(this);
}

void BulletActor::OnPreRelease() {
    if (IBattleSpawnHooks* hooks = IBattleSpawnHooks::Current()) hooks->OnBulletReleased(*this);
    triggers.clear();
    _lastDamageTime.clear();
    _stays.clear();
    if (engine::GameObject* instance = model.Get()) {
        if (modelPool_)
            modelPool_->ReleaseObj(instance);
        else
            engine::Object::Destroy(instance);
    }
    model = nullptr;
    modelPool_.reset();
    _args = LaunchBulletArgs();
    linearTrack_.Start(nullptr);
    angularTrack_.Start(nullptr);
    scaleTrack_.Start(nullptr);
    tracksActive_ = false;
    drainsLife_ = false;
    _canHit = false;
    _needCheckRebound = false;
    hitPoint = 1;
    GameActor::OnPreRelease();
}
