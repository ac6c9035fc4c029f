#pragma once
// The game-object contracts of Korvo::Game: small interfaces that game code may
// implement for its units, bullets, areas and their components, with default
// bodies where the rule is shared. The framework's own actors do not implement
// them. Interface bases are virtual, so a unit that is both a moving and a
// model actor is one IActor.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "lang/Exceptions.h"
#include "library/PlayerConfig.h"

namespace Korvo::Game {

class IUnit;

class IId {
public:
    virtual ~IId() = default;
    virtual std::string Id() const = 0;
};

class IUuid {
public:
    virtual ~IUuid() = default;
    virtual int32_t Uuid() const = 0;
};

class IEnable {
public:
    virtual ~IEnable() = default;
    virtual bool Enable() const = 0;
    virtual void SetEnable(bool value) = 0;
};

class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual Korvo::E_Player Player() const = 0;
    virtual void SetPlayer(Korvo::E_Player value) = 0;
};

class IPosition {
public:
    virtual ~IPosition() = default;
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(const engine::Vector3& value) = 0;
};

class IActor : public virtual IId,
               public virtual IUuid,
               public virtual IEnable,
               public virtual IPlayer,
               public virtual IPosition {};

class IArea : public virtual IActor {
public:
    // The units inside the area now (the area owns the list).
    virtual const std::vector<IUnit*>& GetAllUnitInArea() const = 0;
    virtual void OnUnitEnter(IUnit* unit) = 0;
    virtual void OnUnitExit(IUnit* unit) = 0;
};

class IMoveActor : public virtual IActor {
public:
    virtual void Move() = 0;
    virtual void MoveTo(const engine::Vector3& position) = 0;
};

class IModelActor : public virtual IActor {
public:
    virtual engine::Vector3 Forward() const = 0;
    virtual void SetForward(const engine::Vector3& value) = 0;
};

class IAlive {
public:
    virtual ~IAlive() = default;
    virtual bool Alive() const = 0;
};

class IUnit : public virtual IMoveActor, public virtual IModelActor, public virtual IAlive {
public:
    // The unit's own tag bits.
    virtual int64_t Tag() const = 0;

    // Tag() with the relation bits of this unit's side towards `player` (or-ed in).
    // A side outside None..P2 throws lang::ArgumentOutOfRangeException.
    virtual int64_t GetTagWithPlayer(Korvo::E_Player player) const {
        return Tag() | static_cast<int64_t>(Korvo::PlayerConfig::GetRelation(Player(), player));
    }
    // 1 (the relation Self) when `actor` is this unit, else GetTagWithPlayer(player).
    virtual int64_t GetTagByNullableActor(const IUnit* actor, Korvo::E_Player player) const {
        if (actor == this) return static_cast<int64_t>(Korvo::E_Relation::Self);
        return GetTagWithPlayer(player);
    }
    // 1 (Self) when `actor` is this unit, else GetTagWithPlayer with the actor's side.
    // A null actor throws lang::NullReferenceException.
    virtual int64_t GetTagByActor(const IUnit* actor) const {
        if (actor == this) return static_cast<int64_t>(Korvo::E_Relation::Self);
        if (!actor) throw lang::NullReferenceException();
        return GetTagWithPlayer(actor->Player());
    }
};

class IBullet : public virtual IMoveActor, public virtual IModelActor {
public:
    virtual IUnit* Owner() const = 0;
    virtual void SetOwner(IUnit* value) = 0;
    virtual bool CheckCanHitTarget(IUnit* target) = 0;
    virtual void HitUnit(IUnit* unit) = 0;

    // Hits `target` when the bullet may. A null bullet throws lang::NullReferenceException.
    static void BulletCollisionUnit(IBullet* bullet, IUnit* target) {
        if (!bullet) throw lang::NullReferenceException();
        if (bullet->CheckCanHitTarget(target)) bullet->HitUnit(target);
    }
};

class IStarBullet : public virtual IBullet {
public:
    virtual int64_t TargetTag() const = 0;
    // Seconds until `unit` may be hit again (0 or less: now).
    virtual float GetHitCd(IUnit* unit) = 0;
    virtual void ResetHitCd(IUnit* unit) = 0;
    virtual void OnHitUnit(IUnit* unit) = 0;

    bool CheckCanHitTarget(IUnit* target) override { return GetHitCd(target) <= 0.0F; }
    void HitUnit(IUnit* unit) override {
        ResetHitCd(unit);
        OnHitUnit(unit);
    }
};

class IBulletManager {
public:
    virtual ~IBulletManager() = default;
    virtual void CheckCollision(IBullet* bullet) = 0;
};

// A concrete manager supplies the check; the default does nothing.
class IStarBulletManager : public IBulletManager {
public:
    void CheckCollision(IBullet* bullet) override { (void)bullet; }
};

template <class T>
class IActorCmpt {
public:
    virtual ~IActorCmpt() = default;
    virtual T* Actor() const = 0;
};

class IAreaTrigger : public virtual IActorCmpt<IArea> {};
class IUnitTrigger : public virtual IActorCmpt<IUnit> {};

class IUnitFSM : public virtual IActorCmpt<IUnit> {
public:
    virtual void Start() = 0;
    virtual void Reset() = 0;
    virtual void OnUpdate() = 0;
};

class IBuff : public virtual IActorCmpt<IUnit> {
public:
    virtual float remainTime() const = 0;
    virtual void SetRemainTime(float value) = 0;
    virtual float GetProp(int32_t id) = 0;
    virtual void OnAdd() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnRemove() = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace Korvo::Game
