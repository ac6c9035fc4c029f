#pragma once
// BulletActor: every projectile, beam, melee swing and area effect of the
// battle: a pooled world actor launched from a LaunchBulletArgs record. A
// movement state carries it (BulletMovement.h); units that touch its trigger
// collider (or that its movement marks) join its contact list, and its damage
// step hits each of them through the damage pipeline at a per-unit cool-down,
// until its hits, its lifetime or its movement run out. Then it launches its
// death volley, shows its death effect and goes back to its pool.
//
// Within a frame the bullet's own update (damage step, then lifetime) runs
// before its movement state, so a unit marked by the movement is hit on the
// next frame.
//
// Life: pooled -> launched (BattleSys_BulletActor::LaunchBullet: in the world,
// Init) -> removed (RemoveSelf: last hit, lifetime, or the destroy order after
// its movement) -> released (OnPreRelease) -> back to its pool.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "framework/runtime/ActorOrder.h"
#include "framework/runtime/GameActor.h"
#include "framework/runtime/PrefabPool.h"
#include "game/battle/LaunchBulletArgs.h"
#include "game/core/triggers/TriggerInfo.h"

class BulletActor;
class UnitActor;

// A bullet's state machine: its states get the frame time × (1 + Flight_Speed).
// The bullet keeps a copy of whether it sleeps while enabled (its straight flight,
// see BulletMoveDirectionTargetFsm), so its frame reads no line of the manager.
class BulletActorFsmMgr final : public ActorFsmMgr_cmpt<BulletActor> {
public:
    void OnUpdate(float delta) override;
    void SetEnabled(bool value);
    void SetRunning(bool value);

protected:
    void OnSleepChanged() override;
};
using BulletFsmMgr = ActorFsmMgr_cmpt<BulletActor>;

// Removes its bullet and is done (queued behind movements that end).
class BulletDestroyOrder final : public ActorOrder<BulletActor> {
public:
    bool Update(ActorFsmMgr_cmpt<BulletActor>* mgr) override;
};

// One float driven by a sequence of tweens, played one after another.
class TweenTrack {
public:
    // Starts the sequence (nothing plays for an empty one).
    void Start(const std::vector<TweenSegment>* segments);
    // Advances by dt; false once the sequence has ended (the last value stays).
    bool Step(float dt, float& value);
    bool Active() const { return segments_ != nullptr; }

private:
    const std::vector<TweenSegment>* segments_ = nullptr;
    std::size_t index_ = 0;
    float time_ = 0.0F;
};

class BulletActor : public GameActor, public ITriggerBullet {
public:
    BulletActor() = default;
    // A copy of a template keeps its authored colliders (pointed at the copy's own).
    BulletActor(const BulletActor& other);

private:
    // What a bullet's frame reads, first and side by side (one cache line after the
    // actor's own fields): the own update's and a straight flight's fields, then the
    // contact list's bounds.
    friend class BulletActorFsmMgr;
    struct Stay {
        uint64_t id = 0;
        // The unit, from the reference taken at its first look-up (null until then):
        // the unit's identity slot and its generation then, checked as ActorGuid checks
        // them. `checked` is the actors' identity count when the reference was last
        // found valid (Actor::IdentityEpoch; the unit's identity is watched): while the
        // count stands the reference holds without a read of its slot.
        UnitActor* unit = nullptr;
        uint64_t checked = 0;
        float until = 0.0F;  // the unit's cool-down (the cool-down list's entry, kept in step)
        uint32_t slot = 0;
        uint32_t generation = 0;

        void Take(UnitActor* target);
        // Still the same lifetime of the unit, mapped under the id by the current world.
        bool Holds() const;
    };
    // The contact list: a list of Stay entries whose first kInline lie inside the bullet,
    // beside the frame's fields (a bullet stays on one or two units at a time), and the
    // rest in a heap list of its own; the order and the places are a plain list's.
    class StayList {
    public:
        static constexpr std::size_t kInline = 2;
        std::size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        Stay& operator[](std::size_t i) { return i < kInline ? inline_[i] : more_[i - kInline]; }
        const Stay& operator[](std::size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }
        Stay& back() { return (*this)[count_ - 1]; }
        // A new entry at the end, as a fresh Stay.
        Stay& emplace_back() {
            Stay& stay = count_ < kInline ? inline_[count_] : more_.emplace_back();
            stay = Stay{};
            ++count_;
            return stay;
        }
        void pop_back() {
            --count_;
            if (count_ >= kInline) more_.pop_back();
        }
        void clear() {
            count_ = 0;
            more_.clear();
        }
        // Room for `n` entries in all (the heap list keeps its room when emptied).
        void reserve(std::size_t n) {
            if (n > kInline) more_.reserve(n - kInline);
        }
        std::size_t capacity() const { return kInline + more_.capacity(); }
        // The first entry's place, to fetch ahead.
        const void* front_address() const { return inline_; }

    private:
        uint32_t count_ = 0;
        Stay inline_[kInline];
        std::vector<Stay> more_;  // the entries from kInline on
    };
    float rawFrameTime_ = 0.0F;
    float flightFactor_ = 1.0F;  // 1 + Flight_Speed
    float lifeCycle = 0.0F;
    bool _canHit = false;
    bool tracksActive_ = false;  // some tween track still plays
    bool drainsLife_ = false;    // the configuration gives a lifetime (a negative one: no limit)
    bool flying_ = false;        // the state manager sleeps while enabled: the flight is the bullet's
    engine::Transform* transform_ = nullptr;  // the object's transform, for the frame

public:
    // ---- motion ----
    float linearVelocity = 0.0F;   // units per second along the facing
    float angularVelocity = 0.0F;  // degrees per second
    float angle = 0.0F;            // facing about z, degrees

    // The frame transform's world up, x and y (a straight flight's step), kept while the
    // transform's world basis stands (Transform::worldBasisStamp): the same values to the
    // bit as reading it afresh, without the rotation's product each frame.
    void FlightUp(const engine::Transform& t, float& x, float& y) {
        const uint32_t basis = t.worldBasisStamp();
        if (basis != flightBasis_ || flightUpX_ != flightUpX_) {  // another basis, or none kept
            const engine::Vector3 up = t.up();
            flightUpX_ = up.x;
            flightUpY_ = up.y;
            flightBasis_ = t.worldBasisStamp();
        }
        x = flightUpX_;
        y = flightUpY_;
    }

private:
    // FlightUp's: the up and the basis count it was read at (x not a number: none kept).
    float flightUpX_ = __builtin_nanf("");
    float flightUpY_ = 0.0F;
    uint32_t flightBasis_ = 0;
    // The units the bullet stays on, in contact order.
    StayList _stays;
    BulletActorFsmMgr _fsmMgr;

public:
    float DamageFactor = 0.0F;

    // ---- authored on the template ----
    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    // Copies the launch record and sets the bullet up (see BulletActor.cpp).
    void Init(LaunchBulletArgs args);

    // ---- views of the launch record ----
    const LaunchBulletArgs& Args() const { return _args; }
    const ::EmitterConfig* EmitterConfig() const { return _args.emitterConfig; }
    const std::shared_ptr<const cfg::BulletConfig>& BulletConfig() const { return _args.bulletConfig; }
    const EmitterParam& Param() const { return _args.param; }
    const std::vector<int32_t>* HitBuff() const { return _args.hitBuffs.get(); }
    // The firing unit while its reference holds, else null.
    UnitActor* Owner() const;
    UnitActor* TargetUnit() const;
    // A beam aimed at a unit moves its damage to a new valid target.
    void SetTargetUnit(UnitActor* unit);
    const engine::Vector2& TargetPoint() const { return _args.targetPoint; }
    void SetTargetPoint(const engine::Vector2& point) { _args.targetPoint = point; }
    engine::Transform* Parent() const { return _args.parent.Get(); }
    UnitActor* LaserStart() const;
    const SnapshotHandle& PropertySnapshot() const { return _args.propertySnapshot; }
    // Hands over the record's start state (once).
    std::unique_ptr<BulletFsm> TakeStartFSM() { return std::move(_args.startFSM); }
    Korvo::E_Player Player() const override { return _args.player; }
    float MoveSpeed() const override { return linearVelocity; }

    bool CanHit() const { return _canHit; }
    void SetCanHit(bool value) { _canHit = value; }
    float LifeCycle() const { return lifeCycle; }
    int32_t HitPoint() const { return hitPoint; }
    engine::GameObject* Model() const { return model.Get(); }
    float Scale() const { return _scale; }
    void SetScale(float value);
    float MotionScale() const { return _motionScale; }
    void SetMotionScale(float value);
    float FinalScale() const { return _scale * _motionScale; }
    // The frame time of this frame before Flight_Speed (states that must not speed up read it).
    float RawFrameTime() const { return rawFrameTime_; }
    BulletActorFsmMgr& FsmMgr() { return _fsmMgr; }
    // transform(), kept by the bullet (the object's transform is its own for life).
    engine::Transform* FrameTransform() const { return transform_ ? transform_ : transform(); }

    // The snapshot's value plus the bullet row's own.
    float GetProperty(cfg::E_PropertyType type) const;

    // ---- contacts and damage ----

    // Adds a unit to the contact list (no duplicates).
    void AddStayUnit(uint64_t unitId);
    void AddStayUnit(UnitActor* unit);
    // The ids of the contact list, in its order.
    std::vector<uint64_t> StayUnits() const;
    void SetColliderEnable(bool enable);
    // The damage step; true when the bullet removed itself.
    virtual bool UpdateDamage();
    // Launches the death volley, shows the death effect and destroys the bullet;
    // nothing unless initialised.
    virtual void RemoveSelf();
    // The chance of a bounce on the next hit.
    float ReboundRate() const;
    void Rebound(UnitActor* curTarget);
    void Explosion(const engine::Vector3& position);

    // The pool the bullet system took this bullet from; its release goes back there.
    void SetHomePool(std::shared_ptr<PrefabPool<BulletActor>> pool);

    // ---- ITriggerBullet ----
    const TriggerRows& TriggerList() const override { return triggers; }
    UnitActor* TriggerOwnerUnit() const override;

    TriggerRows triggers;

protected:
    void OnInit() override;
    void OnPreRelease() override;
    void OnRelease() override;
    void OnUpdate(float delta) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void SetUpMotion();
    void SetUpModel();
    void AttachModel();
    void StepMotion(float delta);
    void ApplyScale();
    float CooldownOf(uint64_t unitId) const;
    void SetCooldown(uint64_t unitId, float until);
    void ForgetCooldown(uint64_t unitId);
    void RemoveStayAt(std::size_t index);
    void PushStay(uint64_t unitId, UnitActor* unit);
    // The unit of the contact list's place `index` while the world maps its id, else null.
    UnitActor* StayUnitAt(std::size_t index, World& world);
    void LaunchDeathVolley();

    float _scale = 1.0F;
    float _motionScale = 1.0F;
    LaunchBulletArgs _args;
    int32_t hitPoint = 1;
    bool _needCheckRebound = false;
    // Unit id -> the game time from which it may be hit again.
    std::vector<std::pair<uint64_t, float>> _lastDamageTime;
    engine::Ref<engine::GameObject> model;
    std::shared_ptr<PrefabPool<>> modelPool_;
    std::shared_ptr<PrefabPool<BulletActor>> homePool_;
    std::string modelAddress_;
    uint64_t launchGuid_ = 0;
    TweenTrack linearTrack_;
    TweenTrack angularTrack_;
    TweenTrack scaleTrack_;
};
