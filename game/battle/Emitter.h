#pragma once
// Emitters: one emitter configuration turned into bullet launches. An emitter is
// a pooled scene object under an emitter group, owned by a unit. It fires on a
// timer, spread over frames (OnUpdate, driven by its group with the group's
// scaled time), or as one instant volley (FireOneShot).
//
// The record of shot k+1 is the record of shot k plus the step that shot k+1
// belongs to; a step of bulletAmount n fires n shots. Timed firing allows at
// most one shot per frame while the interval of the shot just fired is above 0
// (the next time counts from the frame's clock); an interval of 0 or less fires
// the next shot in the same frame.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "config/gen/Battle.h"
#include "engine/core/MonoBehaviour.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/LaunchBulletArgs.h"

class EmitterGroup;

class EmitterBase : public engine::MonoBehaviour {
public:
    // What an instant volley adds: extra property values by type (Attack
    // multiplies the unit's by 1 + extra, every other type adds), and the buff ids
    // its hits give. Either may be absent.
    struct FireParam {
        std::shared_ptr<const std::vector<float>> exProperties;
        std::shared_ptr<const std::vector<int32_t>> hitBuffs;
    };

    EmitterBase() = default;
    EmitterBase(const EmitterBase& other) : engine::MonoBehaviour(other) {}

    // Starts timed firing: a fresh pass from the start record at emitter time 0.
    void Fire();
    // Fire, with the first shot waiting `startCD` seconds of emitter time.
    void Fire(float startCD);
    void Stop();
    // Advances the emitter clock by `deltaTime` and launches what is due.
    void OnUpdate(float deltaTime);
    // One instant volley: every shot up to and including the first whose record
    // has an interval above 0. Timed firing is not touched.
    virtual void FireOneShot(const FireParam& fireParam);

    const EmitterConfig* Config() const { return config; }
    bool Running() const { return running; }
    float FireTime() const { return fireTime; }
    void SetFireTime(float value) { fireTime = value; }
    float TotalTime() const { return totalTime; }

protected:
    static constexpr float kMaxFloat = std::numeric_limits<float>::max();

    virtual void LaunchBullet(const EmitterParam& param) = 0;
    virtual void LaunchBullet(const EmitterParam& param, const FireParam& fireParam) {
        (void)param;
        (void)fireParam;
    }
    virtual void LookAtTarget() = 0;
    // The extra shots per step of an instant volley and their spacing in x.
    virtual int32_t ExtraTrajectories(const FireParam& fireParam) const;
    virtual float TrajectorySpread() const { return 0.5F; }
    // Called once per instant volley before its first shot.
    virtual void PrepareVolley(const FireParam& fireParam) { (void)fireParam; }
    void ResetData();

    const EmitterConfig* config = nullptr;
    float fireTime = 0.0F;
    float loopTime = kMaxFloat;
    int32_t loop = 0;
    int32_t index = 0;
    int32_t count = 0;
    EmitterParam param;
    bool running = false;
    float totalTime = 0.0F;
};

// The battle's emitter: launches through the bullet system with its owner's
// property snapshot and its group's target.
class Emitter final : public EmitterBase {
public:
    Emitter() = default;
    Emitter(const Emitter& other) : EmitterBase(other) {}

    void InitEmitter(EmitterGroup* owningGroup, const EmitterConfig* emitterConfig,
                     std::shared_ptr<const cfg::BulletConfig> bullet);
    // Stops and forgets configuration, bullet row and group (before going back to its pool).
    void Clear();

    EmitterGroup* Group() const { return group; }
    const std::shared_ptr<const cfg::BulletConfig>& BulletConfig() const { return bulletConfig; }
    // The row a volley's Bullet property chose for later timed launches, or none.
    const std::shared_ptr<const cfg::BulletConfig>& OverrideBulletConfig() const {
        return overrideBulletConfig;
    }

    // Builds the launch record of one shot (snapshot of the owner, the group's
    // target); false without an owning unit or bullet row.
    bool BuildArgs(const EmitterParam& shot, LaunchBulletArgs& args) const;

protected:
    void LaunchBullet(const EmitterParam& shot) override;
    void LaunchBullet(const EmitterParam& shot, const FireParam& fireParam) override;
    void LookAtTarget() override {}
    int32_t ExtraTrajectories(const FireParam& fireParam) const override;
    float TrajectorySpread() const override { return 0.25F; }
    void PrepareVolley(const FireParam& fireParam) override;

private:
    EmitterGroup* group = nullptr;
    std::shared_ptr<const cfg::BulletConfig> bulletConfig;
    std::shared_ptr<const cfg::BulletConfig> overrideBulletConfig;
};
