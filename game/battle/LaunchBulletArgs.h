#pragma once
// LaunchBulletArgs: everything a bullet is launched with (every launcher fills
// one and hands it to BattleSys_BulletActor::LaunchBullet, which copies it into
// the bullet), and SnapshotHandle, the owner of one pooled property snapshot.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/ActorFSM.h"
#include "game/battle/EmitterConfig.h"
#include "game/core/actor/ActorGuid.h"
#include "library/PlayerConfig.h"

class UnitActor;
class BulletActor;
using BulletFsm = ActorFSM<BulletActor>;

// Owns one snapshot array (27 final property values) of PropertyUtil's pool:
// gives it back when reset or destroyed; a copy takes a pooled array of its own.
class SnapshotHandle {
public:
    SnapshotHandle() = default;
    explicit SnapshotHandle(std::unique_ptr<std::vector<float>> values) : values_(std::move(values)) {}
    SnapshotHandle(const SnapshotHandle& other) { CopyFrom(other); }
    SnapshotHandle& operator=(const SnapshotHandle& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    SnapshotHandle(SnapshotHandle&&) noexcept = default;
    SnapshotHandle& operator=(SnapshotHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            values_ = std::move(other.values_);
        }
        return *this;
    }
    ~SnapshotHandle() { Reset(); }

    // A pooled copy of `values` (27 slots).
    static SnapshotHandle Copy(const std::vector<float>& values);
    // Gives the array back to the pool.
    void Reset();

    explicit operator bool() const { return values_ != nullptr; }
    std::vector<float>* get() const { return values_.get(); }
    // The value of a type (0 without an array or for a type outside it).
    float operator[](cfg::E_PropertyType type) const {
        const auto t = static_cast<std::size_t>(type);
        return values_ && t < values_->size() ? (*values_)[t] : 0.0F;
    }

private:
    void CopyFrom(const SnapshotHandle& other);
    std::unique_ptr<std::vector<float>> values_;
};

struct LaunchBulletArgs {
    LaunchBulletArgs() = default;
    // A copy takes its own pooled snapshot and no start state (a state belongs to one bullet).
    LaunchBulletArgs(const LaunchBulletArgs& other);
    LaunchBulletArgs& operator=(const LaunchBulletArgs& other);
    LaunchBulletArgs(LaunchBulletArgs&&) noexcept = default;
    LaunchBulletArgs& operator=(LaunchBulletArgs&&) noexcept = default;

    // Shape, target kind, track kind, lifetime and tuning (configurations live in
    // EmitterConfig's registry).
    const EmitterConfig* emitterConfig = nullptr;
    std::shared_ptr<const cfg::BulletConfig> bulletConfig;
    EmitterParam param;
    // The launch anchor (the emitter's transform), or none.
    engine::Ref<engine::Transform> parent;
    ActorGuid<UnitActor> laserStart;
    engine::Vector3 startPos;
    engine::Quaternion rotation = engine::Quaternion::identity;
    ActorGuid<UnitActor> owner;
    ActorGuid<UnitActor> targetUnit;
    engine::Vector2 targetPoint;
    Korvo::E_Player player = Korvo::E_Player::None;
    // The owner's final properties at launch; the bullet owns it.
    SnapshotHandle propertySnapshot;
    float height = 0.0F;
    // Units already used by a bounce chain (shared along the chain), or none.
    std::shared_ptr<std::vector<uint64_t>> reboundList;
    std::unique_ptr<BulletFsm> startFSM;
    // Buff ids the hit adds, or none.
    std::shared_ptr<const std::vector<int32_t>> hitBuffs;
    // Set on the bullets of an explosion (and carried by their copies): they do
    // not explode again.
    bool fromExplosion = false;
};
