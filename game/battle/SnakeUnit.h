#pragma once
// Snake enemies. A long wave batch brings one SnakeUnit: a head that crawls
// along a spline path from the road's start towards the player wall, followed by
// a chain of body segments, each an enemy unit that can be shot (the head
// cannot). While it is young (InWave) the snake may not pass the row's
// WaveMaxDis; it backs off when segments die, sprints now and then in the middle
// of its path, and its head reaching the path's end breaks the wall. It dies with
// its last segment.
//
//   SnakeUnit           the snake, an actor of the world;
//   SnakePart           on the head and on every segment: its place on the path;
//   SnakePartAnimation  switches a part's skeletal animation with the sprints;
//   SnakeEvent          the two global sprint events (every part hears every snake);
//   Snake               a scene-only snake without units.
//
// Frame (SnakeUnit, only while the level's phase is Battle): take out dead
// segments, add segments, sprint, move. Progress is a fraction of the path's
// arc length; parts sit one distanceInterval apart behind the head.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Spline.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/Actor.h"
#include "lang/Delegate.h"
#include "library/GameEvent.h"

namespace cfg {
class GameLevelWaveConfig1;
}
namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine
class BindingToGameObject;
class RoadLine;
class SnakeUnit;
class UnitActor;
struct CurrentWaveInfo;

class SnakeEvent {
public:
    SnakeEvent() = delete;
    static inline const GameEvent<> StartSprint{};
    static inline const GameEvent<> EndSprint{};
};

// The spline of a path's nodes (world positions, in node order).
std::shared_ptr<const engine::Spline> MakeSnakePath(RoadLine* path);

class SnakePart : public engine::MonoBehaviour {
public:
    SnakePart() = default;
    SnakePart(const SnakePart& other);

    // ---- set on the template ----
    std::vector<engine::Ref<engine::SpriteRenderer>> subBodys;
    float bodyInterval = 0.0F;
    float rotateSpeed = 15.0F;
    float limitAngle = 15.0F;
    float slerpValue = 0.05F;

    // ---- state ----
    float currentProgress = 0.0F;
    engine::Vector3 currentPosition;
    std::shared_ptr<const engine::Spline> path;
    float pathLength = 0.0F;
    int32_t PartIndex = 0;
    bool isRetreat = false;

    float CurrentProgress() const { return currentProgress; }
    void SetPath(std::shared_ptr<const engine::Spline> spline, float length);
    // Moves the part to `progress` on its path (see SnakeUnit.cpp).
    void UpdateProgress(int32_t partIndex, float progress, bool retreat, float step);
    // Lays the sprites out along local x, bodyInterval apart (one at the origin).
    void LayoutSubBodys();
    // The unit the part belongs to (segments), or null (the head).
    UnitActor* Unit() const;

    // What the tilt works out again only when its setting changed: the two tilted
    // rotations of rotateSpeed, and the cosines that settle most tests of limitAngle
    // without the angle (see NearAnAxis).
    struct TiltCache {
        float speed = std::numeric_limits<float>::quiet_NaN();
        engine::Quaternion left, right;  // Euler(0, 0, -speed), Euler(0, 0, speed)
        float limit = std::numeric_limits<float>::quiet_NaN();
        float surelyNear = 2.0F;   // a cosine at or above it: within the limit
        float surelyFar = -2.0F;   // a cosine at or below it: not within the limit
    };

    // Whether a movement (x, y) lies within `limit` degrees of one of the four axes,
    // as Vector2::Angle to the nearest axis compared with the limit decides it.
    static bool NearAnAxis(const engine::Vector2& m, float limit, TiltCache& cache);

private:
    TiltCache tilt_;
};

class SnakePartAnimation : public engine::MonoBehaviour {
public:
    enum class EAnimationState : int32_t {
        None = 0,
        Normal = 1,
        Sprint = 2,
        RemoveBody = 3,
        RemoveBodying = 4
    };

    SnakePartAnimation() = default;
    SnakePartAnimation(const SnakePartAnimation& other);

    std::string animationSprint;
    std::string animationRemoveBody;
    std::string animationNormal;
    engine::Ref<engine::SkeletonAnimation> Skeleton;
    EAnimationState lastAnimationState = EAnimationState::None;
    EAnimationState animationState = EAnimationState::Normal;

    void UpdateAnimationState(EAnimationState state);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnStartSprint() { UpdateAnimationState(EAnimationState::Sprint); }
    void OnEndSprint() { UpdateAnimationState(EAnimationState::Normal); }
    void OnRemoveBodyComplete(engine::TrackEntry&);
    bool listening_ = false;
};

class SnakeUnit : public Actor {
public:
    static constexpr float MAX_PROGRESS = 1.0F;

    SnakeUnit() = default;
    SnakeUnit(const SnakeUnit& other);
    ~SnakeUnit() override;

    // ---- set on the template ----
    engine::Ref<engine::GameObject> GetHeadPrefab;
    engine::Ref<engine::Text> waveText;
    engine::Ref<BindingToGameObject> binding;
    float Speed = 0.01F;
    float sprintSpeed = 0.02F;
    float sprintDuration = 1.0F;
    float sprintInterval = 10.0F;
    float sprintStartProgress = 0.2F;
    float sprintEndProgress = 0.8F;
    float distanceInterval = 1.5F;
    float retreatInitProgress = 0.3F;
    bool toEndPointRetreat = true;
    float retreatTime = 1.0F;

    // ---- state ----
    std::shared_ptr<const engine::Spline> path;
    engine::Ref<SnakePart> head;
    std::vector<engine::Ref<SnakePart>> headAndBodys;
    int32_t BodyMaxCount = 0;
    int32_t historyBodyCount = 0;
    bool isSprint = false;
    float curSprintDuration = 0.0F;
    float curSprintInterval = 0.0F;
    float pathLength = 0.0F;
    float progressInterval = 0.0F;
    float currentProgress = 0.0F;
    float currentDistance = 0.0F;
    float retreatDistance = 0.0F;
    bool isRetreat = false;
    bool bodyIsChanged = false;
    std::vector<engine::Ref<SnakePart>> removeIndexList;
    bool isInit = false;
    std::shared_ptr<const cfg::GameLevelWaveConfig1> config;
    int32_t level = 1;
    int32_t remvoeBodyCount = 0;
    int32_t SpawnWave = 0;
    // Raised for each part whose progress is 1 or more.
    lang::Event<SnakeUnit*, SnakePart*> OnToEndPointEvent;

    // Sets the snake up on the wave-batch row `id` and a path, and adds it to the
    // world. False, with an error naming the row, when the row is missing or has
    // no segments, or the path has no length: the snake's object is then destroyed.
    bool Init(const std::string& id, int32_t level, RoadLine* path);
    bool Init(const std::string& id, int32_t level, std::shared_ptr<const engine::Spline> path);
    // One frame of the snake (nothing before Init or outside the Battle phase).
    void ForceUpdate(float deltaTime);
    // Backs off to `progress` (clamped to the path); a retreat under way only
    // goes further back.
    void RetreatProgress(float progress);
    void RetreatToInitProgress() { RetreatProgress(retreatInitProgress); }
    void OnToEndPoint(SnakePart* part) { OnToEndPointEvent.Invoke(this, part); }

    // Waves lived since the snake came (the main loop's wave index, at least 0,
    // minus SpawnWave), and whether it is still within its row's waves.
    int32_t LiveWave() const;
    bool InWave() const;
    // The label: the waves left, or empty once none is.
    void RefreshWaveText();

    // Long batches make their snake through this factory (installed by Install):
    // the head's template is instantiated, set up and advanced at once by
    // WaveMaxDis / Speed × 0.5 seconds.
    static void Install();
    static SnakeUnit* Create(const cfg::GameLevelWaveConfig1& row, int32_t enemyLevel, RoadLine* path,
                             engine::GameObject* head);

protected:
    void OnUpdate(float delta) override { ForceUpdate(delta); }
    void OnRelease() override;

private:
    void TakeOutDeadSegments();
    void AddSegments();
    void Sprint(float dt);
    void Move(float dt);
    void FetchPartsAhead() const;
    void SpawnSegment();
    void OnSegmentSpawned(UnitActor* unit);
    void OnSelfToEndPoint(SnakeUnit* snake, SnakePart* part);
    void OnUnitDead(UnitActor* unit);
    void OnWaveInfoChange(CurrentWaveInfo info);
    void Listen(bool on);
    void Die();
    void LetSegmentsGo();

    bool listening_ = false;
    std::vector<engine::Ref<SnakePart>> movingParts_;  // Move's copy of the parts, kept
};

// The scene-only snake: plain segments from a template, no units, no wave cap,
// no phase test, no sprint; at its end point it retreats and deals no damage.
class Snake : public engine::MonoBehaviour {
public:
    Snake() = default;
    Snake(const Snake& other);

    engine::Ref<engine::GameObject> headPrefab;
    engine::Ref<engine::GameObject> bodyPrefab;
    std::shared_ptr<const engine::Spline> path;
    int32_t maxBodyCount = 20;
    float Speed = 0.1F;
    float distanceInterval = 1.5F;
    float retreatInitProgress = 0.3F;
    float retreatTime = 1.0F;
    bool toEndPointRetreat = true;

    float currentProgress = 0.0F;
    float currentDistance = 0.0F;
    float pathLength = 0.0F;
    float progressInterval = 0.0F;
    float retreatDistance = 0.0F;
    bool isRetreat = false;
    std::vector<engine::Ref<SnakePart>> parts;

    void RetreatProgress(float progress);
    // One frame (the engine's Update calls it with the frame time).
    void Step(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    bool started_ = false;
};
