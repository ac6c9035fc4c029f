#pragma once
// Emitter configurations: the data of one kind of volley (its start record and
// step records, passes and pause between them) and of the bullets it launches
// (shape, target kind, track kind, lifetime, tuning of the movements).
//
// They are data assets named by the files under "Config/Emitters" (the list
// asset at that address names each one's text asset); Prewarm loads them all
// into the registry that Get reads. A file is a JSON object whose members are
// the fields below by name; absent members keep their defaults, enumerations
// are written by member name or number, and an unknown member is an error.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/gen/Enums.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "lang/Delegate.h"
#include "lang/Dictionary.h"

// One shot's record: how many shots a step fires, where (offset from the
// emitter), how fast and at which angle. Adding two records adds every field.
struct EmitterParam {
    int32_t bulletAmount = 0;
    engine::Vector3 offset;
    float interval = 0.0F;
    float linearVelocity = 0.0F;
    float angularVelocity = 0.0F;
    float angular = 0.0F;

    EmitterParam& operator+=(const EmitterParam& o) {
        bulletAmount += o.bulletAmount;
        offset += o.offset;
        interval += o.interval;
        linearVelocity += o.linearVelocity;
        angularVelocity += o.angularVelocity;
        angular += o.angular;
        return *this;
    }
    friend EmitterParam operator+(EmitterParam a, const EmitterParam& b) { return a += b; }
    bool operator==(const EmitterParam&) const = default;
};

enum class E_BulletColliderType : int32_t { Circle = 0, Laser = 1, NoCollider = 2, Rect = 3, LaserAOE = 4 };
enum class E_BulletTargetType : int32_t {
    DirectionTarget = 0,
    PointTarget = 1,
    UnitTarget = 2,
    NoTarget = 3
};
enum class E_BulletTrackType : int32_t {
    Line = 0,
    Parabola = 1,
    Ellipse = 2,
    Hold = 3,
    Melee = 4,
    Danqiu = 5,
    MoveForward = 6,
    Huixuanbiao = 7,
    Sniper = 8,
    SandSwarm = 9,
    VoidSword = 10,
    Teleport = 11,
    Pumpkin = 12,
    FollowLauncher = 13,
};
const char* ToString(E_BulletColliderType value);
const char* ToString(E_BulletTargetType value);
const char* ToString(E_BulletTrackType value);

// One tween of a bullet's motion: from `from` to `to` over `duration` seconds.
struct TweenSegment {
    float from = 0.0F;
    float to = 0.0F;
    float duration = 0.0F;
    engine::Ease ease = engine::Ease::Linear;
};

class EmitterConfig : public engine::ScriptableObject {
public:
    explicit EmitterConfig(std::string name = "EmitterConfig") : engine::ScriptableObject(std::move(name)) {}

    // ---- bullets ----
    float lifeCycle = 0.0F;  // seconds; negative: no limit
    std::vector<TweenSegment> linearAcceleration;
    std::vector<TweenSegment> angularAcceleration;
    std::vector<TweenSegment> scales;
    // The configuration of the death volley, by name (empty: none).
    std::string child;
    E_BulletColliderType bulletType = E_BulletColliderType::Circle;
    float circleColliderSize = 1.0F;
    engine::Vector2 rectColliderSize{1.0F, 1.0F};
    E_BulletTargetType targetType = E_BulletTargetType::NoTarget;
    E_BulletTrackType trackType = E_BulletTrackType::MoveForward;
    cfg::E_CampType campType = cfg::E_CampType::EnemyCamp;
    engine::AnimationCurve moveForwardScaleCurve;
    bool forwardTeleportToTarget = false;
    float laserLength = 10.0F;
    int32_t bounceTimes = 10;
    float hxbDist = 10.0F;
    float hxbSecondDamageValue = 0.5F;
    engine::AnimationCurve hxbCurve;
    float sandSwarmMoveCd = 0.5F;
    std::string sandSwarmBulletId;
    int32_t sandSwarmTimes = 5;
    std::string sniperActiveAnim;
    float parabolicRadian = 0.15F;
    float ellipseShortHalf = 0.0F;

    // ---- volley ----
    int32_t loop = 1;  // passes over the steps (0 and 1: one; negative: without end)
    float loopInterval = 0.0F;
    EmitterParam startParam;
    std::vector<EmitterParam> paramList;

    // The death volley's configuration (null when `child` is empty or unknown).
    const EmitterConfig* Child() const;

    // ---- reading ----

    // Reads one configuration from its JSON text. Throws lang::FormatException
    // naming the configuration and the member ("emitter configuration 'EM_Lob',
    // member 'loop': expected an integer").
    static std::shared_ptr<EmitterConfig> FromJson(const std::string& name, const std::string& text);

    // ---- the registry ----

    // The configuration of that name, or null.
    static const EmitterConfig* Get(const std::string& name);
    static const lang::Dictionary<std::string, std::shared_ptr<const EmitterConfig>>& Configs();
    // Adds (or replaces) a configuration under its name.
    static void Register(std::shared_ptr<const EmitterConfig> config);
    // Loads the list asset at `address` (its entries are the text assets of the
    // configurations, each named by its file), registers every configuration in
    // list order and calls `onComplete`. A failed load or a malformed file is
    // logged and calls nothing.
    static void Prewarm(const std::string& address, const lang::Action<>& onComplete);
    // The same at once (start-up tools and tests); throws on a malformed file.
    static void LoadNow(const std::string& address);
    // Forgets every configuration (tests, and before the data is read again).
    static void Clear();

    static constexpr const char* kAddress = "Config/Emitters";
};
