/*
 * Spawns, places, times out and pools battle effects. SpawnFx checks the row and the cap, then
 * places the effect at once or when its template has loaded; both routes end in InternalSpawnFx,
 * which either hands a pooled instance to an actor's ActorCmpt_VFX or sets it free in the world.
 * Attached effects expire in ActorCmpt_VFX::Update, free ones through the delayed list that
 * OnUpdate drains, and both go back through RecycleFx. The `placed` flag and the serial join these
 * paths: a recycle recorded for an earlier placement must not touch the present one.
 */
#include "game/battle/BattleSys_VFX.h"

#include <algorithm>
#include <limits>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "framework/runtime/World.h"
#include "game/battle/BattlePools.h"
#include "game/battle/BattleSpawnHooks.h"
#include "game/battle/Buff.h"
#include "game/battle/UnitActor.h"

namespace {

float GameTime() {
    World* world = World::Current();
    return world ? world->GameTime() : 0.0F;
}

// A positive life passes through, and so does the -1 that means for ever; other values at or below
// zero take the row's Duration. So 2.5 and -1 stay, while 0 and -3 both become Duration.
float RowLife(const cfg::VFXConfig& row, float lifeTime) {
    return lifeTime <= 0.0F && lifeTime != -1.0F ? row.Duration : lifeTime;
}

float RowScale(const cfg::VFXConfig& row, float scale) {
    return scale <= 0.0F ? row.Scale : scale;
}

}  // namespace

// ---- Actor_VFX ----

void Actor_VFX::LateUpdate() {
    // Attached effects keep follow at 0, since their parent transform carries them. Only the
    // position is copied, and once the followed actor is gone the effect stays at its last spot.
    if (follow == 0 || !placed) return;
    World* world = World::Current();
    Actor* target = world ? world->GetActor(follow) : nullptr;
    if (target) transform()->SetPosition(target->transform()->position());
}

void Actor_VFX::OnDisable() {
    vfxCmpt = nullptr;
}

// ---- ActorCmpt_VFX ----

bool ActorCmpt_VFX::AddVFX(const std::string& key, Actor_VFX* instance, const EffectSpawnArgs& args,
                           float lifeTime, float scale) {
    // With the clock at 10, a life of 5 ends at 15. An existing attachment ending at 12 then moves
    // to 15, while one ending at 20 or never is kept.
    const float end = lifeTime >= 0.0F ? GameTime() + lifeTime : -1.0F;
    for (VFXParam& existing : vfxes) {
        if (existing.key != key) continue;
        const bool keep = existing.endTime == -1.0F || (end >= 0.0F && end <= existing.endTime);
        if (!keep) existing.endTime = end;
        return false;
    }
    // The count rises only past the duplicate check, so a caller that gets false can release the
    // instance without lowering it.
    if (BattleSys_VFX* system = BattleSys_VFX::Instance()) system->AddVFXTypeNum(args.vfxType);
    instance->vfxType = args.vfxType;
    engine::Transform* parent = transform();
    if (!args.bindingPath.empty())
        if (engine::Transform* child = transform()->Find(args.bindingPath)) parent = child;
    engine::Transform* t = instance->transform();
    t->SetLocalScale(engine::Vector3(scale, scale, scale));
    t->SetParent(parent, false);
    instance->gameObject()->SetActive(true);
    t->SetLocalPosition(args.localPosition);
    t->SetRotation(engine::Quaternion::Euler(args.euler));
    vfxes.push_back(VFXParam{key, end, engine::Ref<Actor_VFX>(instance), instance->serial});
    return true;
}

void ActorCmpt_VFX::RemoveVFX(const std::string& key) {
    for (std::size_t i = vfxes.size(); i-- > 0;) {
        if (vfxes[i].key != key) continue;
        // The pointer and serial are copied out because the entry is erased before RecycleFx runs,
        // which itself calls RemoveVFX2 on this same vector.
        Actor_VFX* instance = vfxes[i].actor.Get();
        const uint32_t serial = vfxes[i].serial;
        vfxes.erase(vfxes.begin() + static_cast<std::ptrdiff_t>(i));
        if (BattleSys_VFX* system = BattleSys_VFX::Instance(); system && instance && instance->serial == serial)
            system->RecycleFx(instance, 0.0F);
    }
}

void ActorCmpt_VFX::RemoveVFX2(const Actor_VFX* instance) {
    vfxes.erase(std::remove_if(vfxes.begin(), vfxes.end(),
                               [instance](const VFXParam& p) { return p.actor.Get() == instance; }),
                vfxes.end());
}

void ActorCmpt_VFX::Update() {
    if (vfxes.empty()) return;
    const float now = GameTime();
    for (std::size_t i = vfxes.size(); i-- > 0;) {
        // An earlier recycle in this loop may have erased further entries, so the index is tested
        // against the current size.
        if (i >= vfxes.size()) continue;
        // Expiry is strict: an end of 12 survives a frame at exactly 12 and goes on the first
        // later one.
        if (vfxes[i].endTime < 0.0F || vfxes[i].endTime >= now) continue;
        Actor_VFX* instance = vfxes[i].actor.Get();
        const uint32_t serial = vfxes[i].serial;
        vfxes.erase(vfxes.begin() + static_cast<std::ptrdiff_t>(i));
        if (BattleSys_VFX* system = BattleSys_VFX::Instance(); system && instance && instance->serial == serial)
            system->RecycleFx(instance, 0.0F);
    }
}

void ActorCmpt_VFX::RecycleAll() {
    // Moving the list out lets RecycleFx call RemoveVFX2 on the emptied member without disturbing
    // this loop. A second call, as when OnDestroy follows OnRelease, finds nothing to do.
    std::vector<VFXParam> all = std::move(vfxes);
    vfxes.clear();
    BattleSys_VFX* system = BattleSys_VFX::Instance();
    for (const VFXParam& p : all)
        if (Actor_VFX* instance = p.actor.Get(); instance && system && instance->serial == p.serial)
            system->RecycleFx(instance, 0.0F);
}

void ActorCmpt_VFX::OnRelease() {
    RecycleAll();
}

void ActorCmpt_VFX::OnDestroy() {
    RecycleAll();
}

// ---- BattleSys_VFX ----

void BattleSys_VFX::OnInit() {
    _curVFXTypeNums.fill(0);
    // Slot indexes these caps, so their order must follow the values of E_VFXType. Slot 0, which
    // also receives out-of-range kinds, is in effect uncapped.
    _maxVFXTypeNums = {std::numeric_limits<int32_t>::max(), 8, 8, 8, 8, 5, 10};
    _delayRecycleVFXs.clear();
    IBattleEffects::SetCurrent(this);
}

void BattleSys_VFX::OnRelease() {
    std::vector<VFXDelayRecycleData> pending = std::move(_delayRecycleVFXs);
    _delayRecycleVFXs.clear();
    for (const auto& p : pending)
        if (Actor_VFX* instance = p.VFX.Get(); instance && instance->placed && instance->serial == p.serial)
            RecycleFx(instance, 0.0F);
    if (IBattleEffects::Current() == this) IBattleEffects::SetCurrent(nullptr);
}

void BattleSys_VFX::AddVFXTypeNum(E_VFXType kind) {
    ++_curVFXTypeNums[Slot(kind)];
}

void BattleSys_VFX::LowerCount(E_VFXType kind) {
    int32_t& count = _curVFXTypeNums[Slot(kind)];
    if (count > 0) --count;
}

engine::Ref<engine::GameObject> BattleSys_VFX::SpawnFx(const EffectSpawnArgs& args) {
    const auto row = cfg::Tables::Instance().TblVFX().GetOrDefault(args.key);
    const std::string resPath = row ? row->ResPath : std::string();
    if (resPath.empty() || CurCount(args.vfxType) >= MaxCount(args.vfxType)) return {};
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    if (!pools) return {};
    if (BattlePools::TemplatePool(resPath)) return InternalSpawnFx(resPath, args);
    // Placed when the template arrives. A bound buff may be gone by then: the
    // binding holds only while its unit still carries that very buff.
    EffectSpawnArgs copy = args;
    // The owner's GUID and the buff's Id are read now, while the buff can still be dereferenced;
    // the callback has only a raw pointer that may have gone stale.
    UnitActor* owner = args.buff ? args.buff->OwnerUnit() : nullptr;
    const uint64_t ownerGuid = owner ? owner->GUID() : 0;
    const int32_t buffId = args.buff && args.buff->Config() ? args.buff->Config()->Id : 0;
    engine::Ref<BattleSys_VFX> self(this);
    pools->LoadPrefab(resPath, lang::Action<>::Lambda([self, resPath, copy, ownerGuid, buffId]() mutable {
                          BattleSys_VFX* system = self.Get();
                          if (!system || !system->Inited()) return;
                          Buff* buff = copy.buff;
                          copy.buff = nullptr;
                          engine::Ref<engine::GameObject> placed = system->InternalSpawnFx(resPath, copy);
                          World* world = World::Current();
                          UnitActor* unit =
                              world && ownerGuid ? world->GetActor<UnitActor>(ownerGuid) : nullptr;
                          // The old pointer is merely compared until GetBuff returns the same
                          // address, so a dead buff is not read.
                          if (placed && buff && unit && unit->buffCmpt.GetBuff(buffId) == buff)
                              buff->bindingFxs.push_back(placed);
                      }));
    return {};
}

engine::Ref<engine::GameObject> BattleSys_VFX::InternalSpawnFx(const std::string& resPath,
                                                               const EffectSpawnArgs& args) {
    const auto row = cfg::Tables::Instance().TblVFX().GetOrDefault(args.key);
    std::shared_ptr<PrefabPool<>> pool = BattlePools::TemplatePool(resPath);
    if (!row || !pool) return {};
    const float scale = RowScale(*row, args.scale);
    const float life = RowLife(*row, args.lifeTime);
    engine::GameObject* object = pool->GetGameObject();
    if (!object) return {};
    Actor_VFX* fx = object->GetOrAddComponent<Actor_VFX>();
    fx->pool = std::move(pool);
    // Pooled instances are reused, so what the last placement left is reset. The serial has to
    // rise before AddVFX copies it into the attachment.
    fx->follow = 0;
    fx->vfxCmpt = nullptr;
    ++fx->serial;  // a new placement (an attachment records it)
    if (args.parentGuid != 0) {
        World* world = World::Current();
        Actor* parent = world ? world->GetActor(args.parentGuid) : nullptr;
        ActorCmpt_VFX* holder = parent ? parent->gameObject()->GetOrAddComponent<ActorCmpt_VFX>() : nullptr;
        if (!holder || !holder->AddVFX(resPath, fx, args, life, scale)) {
            // Not placed (no parent, or that effect is already attached): straight back to the pool.
            ReleaseInstance(fx);
            return {};
        }
        fx->vfxCmpt = engine::Ref<ActorCmpt_VFX>(holder);
    } else {
        AddVFXTypeNum(args.vfxType);
        fx->vfxType = args.vfxType;
        engine::Transform* t = object->transform();
        t->SetLocalScale(engine::Vector3(scale, scale, scale));
        t->SetParent(nullptr, true);
        object->SetActive(true);
        t->SetPosition(args.position);
        t->SetRotation(engine::Quaternion::Euler(args.euler));
        fx->follow = args.followGuid;
    }
    fx->placed = true;
    if (IBattleSpawnHooks* hooks = IBattleSpawnHooks::Current()) hooks->OnEffectPlaced(*object, args.parentGuid != 0);
    // Attached effects are left to their holder's Update. A life at or below zero, -1 included,
    // recycles inside this call, which clears `placed` and makes the returned reference empty.
    if (args.parentGuid == 0 && args.autoRecycle) RecycleFx(fx, life);
    if (!row->Sound.empty()) AudioUtil::PlayOneShot(row->Sound, 0.15F);
    return fx->placed ? engine::Ref<engine::GameObject>(object) : engine::Ref<engine::GameObject>();
}

void BattleSys_VFX::ReleaseInstance(Actor_VFX* instance) {
    // The pool pointer is moved out so that an instance resting in the pool does not keep that
    // pool alive.
    std::shared_ptr<PrefabPool<>> pool = std::move(instance->pool);
    if (pool)
        pool->ReleaseObj(instance->gameObject());
    else
        engine::Object::Destroy(instance->gameObject());
}

void BattleSys_VFX::RecycleFx(Actor_VFX* instance, float delayTime) {
    if (!instance || !instance->placed) return;
    // Until the delay runs out the effect stays placed and counted. It may be queued more than
    // once: the first entry due wins and the others fail the placed or serial test.
    if (delayTime > 0.0F) {
        _delayRecycleVFXs.push_back(VFXDelayRecycleData{engine::Ref<Actor_VFX>(instance), delayTime,
                                                        instance->vfxType, instance->serial,
                                                        instance->gameObject()->name()});
        return;
    }
    // Clearing the flag first makes a nested call for the same instance return at once. The holder
    // is told before the release, because disabling the object clears vfxCmpt.
    instance->placed = false;
    LowerCount(instance->vfxType);
    if (ActorCmpt_VFX* holder = instance->vfxCmpt.Get()) holder->RemoveVFX2(instance);
    instance->vfxCmpt = nullptr;
    instance->follow = 0;
    ReleaseInstance(instance);
}

void BattleSys_VFX::Recycle(const engine::Ref<engine::GameObject>& effect) {
    if (engine::GameObject* object = effect.Get())
        if (Actor_VFX* fx = object->GetComponent<Actor_VFX>()) RecycleFx(fx, 0.0F);
}

void BattleSys_VFX::OnUpdate(float delta) {
    for (std::size_t i = _delayRecycleVFXs.size(); i-- > 0;) {
        VFXDelayRecycleData& entry = _delayRecycleVFXs[i];
        // With 0.5 left and steps of 0.2, the entry drops to 0.3, then 0.1, and falls due on the
        // third step.
        if (entry.RestTime - delta > 0.0F) {
            entry.RestTime -= delta;
            continue;
        }
        const VFXDelayRecycleData due = std::move(entry);
        // The last entry fills the gap. As the loop runs backwards, that entry has already had its
        // turn this step, so none is aged twice or skipped.
        if (i + 1 != _delayRecycleVFXs.size()) _delayRecycleVFXs[i] = std::move(_delayRecycleVFXs.back());
        _delayRecycleVFXs.pop_back();
        // An instance recycled meanwhile (or placed again since) is left alone.
        if (Actor_VFX* instance = due.VFX.Get();
            instance && instance->placed && instance->serial == due.serial)
            RecycleFx(instance, 0.0F);
    }
}
