/*
 * Drives a segmented snake along a spline. The head's travelled distance is the state that moves;
 * each part's place follows from it and the part's index, one interval behind the part before.
 * After Init, each ForceUpdate takes out dead segments, adds new ones, runs the sprint timers and
 * moves the parts. Death events only queue a segment, and an end-point event can start a retreat,
 * which later updates carry out. SnakePart does the placing and tilting, SnakePartAnimation
 * follows the sprint events, and Snake is a simpler version without units or waves.
 */
#include "game/battle/SnakeUnit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleSeams.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleSys_SpawnEnemy.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/CameraController.h"
#include "game/battle/RoadLine.h"
#include "game/battle/UnitActor.h"
#include "game/battle/UnitCmpt_Model.h"
#include "game/battle/UnitStates.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/Phase.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/CurrentWaveInfo.h"

namespace {

// A missing loop, phase system or current phase counts as not in battle, which makes ForceUpdate
// stand still.
bool InBattlePhase() {
    IBattleMainLoop* loop = IBattleMainLoop::Current();
    PhaseSystem* phases = loop ? loop->Phases() : nullptr;
    return phases && phases->CurPhase() && phases->CurPhase()->PhaseType() == E_Phase::Battle;
}

// Without a loop, or before the first wave (a negative index), the wave reads 0, so differences
// between two readings stay meaningful.
int32_t CurrentWave() {
    IBattleMainLoop* loop = IBattleMainLoop::Current();
    return loop ? std::max(loop->CurWaveIdx(), 0) : 0;
}

// Starts a retreat to `progress` (clamped to the path), or takes one under way
// further back; it never shortens.
void Retreat(float progress, float pathLength, bool& isRetreat, float& retreatDistance) {
    // On a path of length 50, progress 0.4 gives a target of 20. While that retreat runs, a
    // request for 0.6 (30) changes nothing and one for 0.2 moves the target to 10.
    const float target = engine::Mathf::Clamp01(progress) * pathLength;
    if (!isRetreat || target < retreatDistance) retreatDistance = target;
    isRetreat = true;
}

}  // namespace

// The knots are the node positions at this moment, so nodes that move later do not bend the path.
// A null road gives a spline without knots rather than a null pointer, and Init's length check
// decides on it.
std::shared_ptr<const engine::Spline> MakeSnakePath(RoadLine* path) {
    std::vector<engine::Vector3> knots;
    if (path)
        for (int32_t i = 0; i < path->Count(); ++i)
            knots.push_back(path->Position(i));
    return std::make_shared<engine::Spline>(std::move(knots));
}

// ---- SnakePart ----

SnakePart::SnakePart(const SnakePart& other)
    : engine::MonoBehaviour(other),
      subBodys(other.subBodys),
      bodyInterval(other.bodyInterval),
      rotateSpeed(other.rotateSpeed),
      limitAngle(other.limitAngle),
      slerpValue(other.slerpValue) {}

// Copying a part does not copy its path, so a new part needs this call before UpdateProgress can
// move it. The spline is shared, and each part keeps it alive.
void SnakePart::SetPath(std::shared_ptr<const engine::Spline> spline, float length) {
    path = std::move(spline);
    pathLength = length;
}

UnitActor* SnakePart::Unit() const {
    return gameObject()->GetComponent<UnitActor>();
}

// The angle to an axis only falls as the dot product with it grows (the same length
// divides each), so the nearest axis, the one of the largest dot product, decides. The
// angle is Vector2::Angle's: its clamped cosine, then the arc cosine in degrees. The
// arc cosine falls as the cosine grows, so a cosine clearly above the limit's (that of
// a hundredth of a degree less) is within it and one clearly below (a hundredth more)
// is not, whatever the last bits of the arc cosine; only a cosine between the two,
// or one that is not a number, takes the arc cosine, and the answer is the same.
bool SnakePart::NearAnAxis(const engine::Vector2& m, float limit, TiltCache& cache) {
    // Equal components go to the vertical axis, which changes nothing, as both axes are then 45
    // degrees away. A move of (-3, 1) takes left, with cosine 3 / sqrt(10), about 0.949, or 18.4
    // degrees.
    const engine::Vector2& axis = std::fabs(m.x) > std::fabs(m.y)
                                      ? (m.x > 0.0F ? engine::Vector2::right : engine::Vector2::left)
                                      : (m.y >= 0.0F ? engine::Vector2::up : engine::Vector2::down);
    // Vector2::Angle(m, axis), step by step.
    const float denominator =
        static_cast<float>(std::sqrt(static_cast<double>(m.sqrMagnitude() * axis.sqrMagnitude())));
    // A move too short to have a direction counts as angle 0, so it is near for a positive limit.
    if (denominator < engine::Vector2::kEpsilonNormalSqrt) return 0.0F < limit;
    const float cosine = engine::Mathf::Clamp(engine::Vector2::Dot(m, axis) / denominator, -1.0F, 1.0F);
    // Written as a negated equality so that a limit that is not a number never matches the cache
    // and sets the neutral bounds again.
    if (!(limit == cache.limit)) {
        cache.limit = limit;
        // 2 and -2 lie outside the range of a cosine, so with these bounds neither shortcut below
        // can answer and the arc cosine decides.
        cache.surelyNear = 2.0F;
        cache.surelyFar = -2.0F;
        // Only for a limit well inside the half turn (otherwise every test takes the angle).
        if (limit >= 1.0F && limit <= 179.0F) {
            constexpr double kMargin = 0.01;
            const double toRadians = 3.14159265358979323846 / 180.0;
            // For a limit of 30 degrees the bounds are cos(29.99) = 0.86611 and cos(30.01) =
            // 0.86594; only a cosine between them needs the arc cosine.
            cache.surelyNear = static_cast<float>(std::cos((static_cast<double>(limit) - kMargin) * toRadians));
            cache.surelyFar = static_cast<float>(std::cos((static_cast<double>(limit) + kMargin) * toRadians));
        }
    }
    if (cosine >= cache.surelyNear) return true;
    if (cosine <= cache.surelyFar) return false;
    return static_cast<float>(std::acos(static_cast<double>(cosine))) * engine::Mathf::Rad2Deg < limit;
}

// Progress is a fraction of the path and can be negative for a segment that has not reached the
// start yet. The index and progress are stored even without a path; the transform is then left
// alone.
void SnakePart::UpdateProgress(int32_t partIndex, float progress, bool retreat, float) {
    PartIndex = partIndex;
    isRetreat = retreat;
    currentProgress = progress;
    if (!path) return;
    engine::Transform* t = transform();
    const engine::Vector3 old = t->position();
    currentPosition = path->EvaluatePosition(progress);
    if (subBodys.size() > 1) {
        // The sprite spacing as a fraction of the path: an interval of 0.5 on a length of 50 gives
        // 0.01, so the sprites sit at progress, progress + 0.01, progress + 0.02 and so on.
        const float n = bodyInterval == 0.0F || pathLength <= 0.0F ? 0.0F : bodyInterval / pathLength;
        // The root goes half an interval ahead and is written before the sprites: a later root
        // move would carry along those that are its children. Parts with several sprites return
        // below and are never tilted.
        t->SetPosition(path->EvaluatePosition(progress + n * 0.5F));
        for (std::size_t k = 0; k < subBodys.size(); ++k)
            if (engine::SpriteRenderer* sprite = subBodys[k].Get())
                sprite->transform()->SetPosition(
                    path->EvaluatePosition(progress + n * static_cast<float>(k)));
        return;
    }
    // The tilt eases from the rotation before the move (a move of the position leaves
    // the world rotation as it was). The rotation is written first, and only when the
    // eased value differs, so that the part's subtree is marked stale once, and only in
    // its position while the tilt holds; the position's write then finds the part marked.
    const engine::Vector3 moved = currentPosition - old;
    // A move shorter than 0.00001 units gives no dependable direction, so the rotation is kept.
    if (moved.sqrMagnitude() >= 1e-10F) {
        engine::Vector2 m(moved.x, moved.y);
        // A retreating part moves backwards; turning the move round makes it tilt as if it still
        // went forward.
        if (retreat) m = m * -1.0F;
        engine::Quaternion target = engine::Quaternion::identity;
        // Moves straight up or down, or within limitAngle of an axis, aim for upright. Others aim
        // for a fixed tilt of rotateSpeed degrees, by the sign of x: with a limit of 30, a move of
        // (1, 1) is 45 degrees off and takes the right tilt.
        if (m.x != 0.0F && !NearAnAxis(m, limitAngle, tilt_)) {
            // Compared by bits: a speed of -0 tilts by another zero than one of +0.
            if (std::bit_cast<uint32_t>(rotateSpeed) != std::bit_cast<uint32_t>(tilt_.speed)) {
                tilt_.speed = rotateSpeed;
                tilt_.left = engine::Quaternion::Euler(0.0F, 0.0F, -rotateSpeed);
                tilt_.right = engine::Quaternion::Euler(0.0F, 0.0F, rotateSpeed);
            }
            target = m.x > 0.0F ? tilt_.right : tilt_.left;
        }
        const engine::Quaternion current = t->rotation();
        // slerpValue is the share of the remaining turn taken per call; frame time plays no part
        // in it.
        const engine::Quaternion eased = engine::Quaternion::Slerp(current, target, slerpValue);
        if (!eased.Equals(current)) t->SetRotation(eased);
    }
    t->SetPosition(currentPosition);
}

// Lays the sprites out in local space along x, for a part not yet placed on a path. A single
// sprite sits at the origin; with several, UpdateProgress later overwrites these positions with
// points of the path.
void SnakePart::LayoutSubBodys() {
    for (std::size_t k = 0; k < subBodys.size(); ++k)
        if (engine::SpriteRenderer* sprite = subBodys[k].Get())
            sprite->transform()->SetLocalPosition(
                subBodys.size() == 1 ? engine::Vector3::zero
                                     : engine::Vector3(static_cast<float>(k) * bodyInterval, 0.0F, 0.0F));
}

// ---- SnakePartAnimation ----

SnakePartAnimation::SnakePartAnimation(const SnakePartAnimation& other)
    : engine::MonoBehaviour(other),
      animationSprint(other.animationSprint),
      animationRemoveBody(other.animationRemoveBody),
      animationNormal(other.animationNormal),
      Skeleton(other.Skeleton) {}

// The flag records that the handlers were registered, so OnDestroy takes off only what Awake put
// on. The copy constructor leaves it out, and a clone registers for itself.
void SnakePartAnimation::Awake() {
    listening_ = true;
    KorvoEventSystem::On(SnakeEvent::StartSprint, lang::Action<>(this, &SnakePartAnimation::OnStartSprint));
    KorvoEventSystem::On(SnakeEvent::EndSprint, lang::Action<>(this, &SnakePartAnimation::OnEndSprint));
}

void SnakePartAnimation::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(SnakeEvent::StartSprint, lang::Action<>(this, &SnakePartAnimation::OnStartSprint));
    KorvoEventSystem::Off(SnakeEvent::EndSprint, lang::Action<>(this, &SnakePartAnimation::OnEndSprint));
}

void SnakePartAnimation::UpdateAnimationState(EAnimationState state) {
    lastAnimationState = animationState;
    animationState = state;
}

// Acts only while the removal is still the current state, so an animation requested in the
// meantime is not replaced by the normal one.
void SnakePartAnimation::OnRemoveBodyComplete(engine::TrackEntry&) {
    if (animationState == EAnimationState::RemoveBodying) UpdateAnimationState(EAnimationState::Normal);
}

// A state works as a request that is served once. Normal and Sprint start a looping track and drop
// to None, so the animation does not restart each frame; RemoveBody plays once and then waits in
// RemoveBodying for the track to complete.
void SnakePartAnimation::Update() {
    engine::SkeletonAnimation* skeleton = Skeleton.Get();
    switch (animationState) {
        case EAnimationState::Normal:
        case EAnimationState::Sprint: {
            const bool sprint = animationState == EAnimationState::Sprint;
            if (skeleton) skeleton->state().SetAnimation(0, sprint ? animationSprint : animationNormal, true);
            UpdateAnimationState(EAnimationState::None);
            break;
        }
        case EAnimationState::RemoveBody: {
            engine::TrackEntry* entry =
                skeleton ? skeleton->state().SetAnimation(0, animationRemoveBody, false) : nullptr;
            UpdateAnimationState(EAnimationState::RemoveBodying);
            if (entry)
                entry->Complete +=
                    lang::Action<engine::TrackEntry&>(this, &SnakePartAnimation::OnRemoveBodyComplete);
            else
                UpdateAnimationState(EAnimationState::Normal);
            break;
        }
        default:
            break;
    }
}

// ---- SnakeUnit ----

SnakeUnit::SnakeUnit(const SnakeUnit& other)
    : Actor(other),
      GetHeadPrefab(other.GetHeadPrefab),
      waveText(other.waveText),
      binding(other.binding),
      Speed(other.Speed),
      sprintSpeed(other.sprintSpeed),
      sprintDuration(other.sprintDuration),
      sprintInterval(other.sprintInterval),
      sprintStartProgress(other.sprintStartProgress),
      sprintEndProgress(other.sprintEndProgress),
      distanceInterval(other.distanceInterval),
      retreatInitProgress(other.retreatInitProgress),
      toEndPointRetreat(other.toEndPointRetreat),
      retreatTime(other.retreatTime) {}

// Does nothing when OnRelease has already unsubscribed, and covers a snake destroyed without being
// released.
SnakeUnit::~SnakeUnit() {
    Listen(false);
}

void SnakeUnit::Listen(bool on) {
    // Makes repeated calls harmless: each handler is registered at most once, and Init, OnRelease
    // and the destructor need not know of each other.
    if (on == listening_) return;
    listening_ = on;
    const lang::Action<UnitActor*> dead(this, &SnakeUnit::OnUnitDead);
    const lang::Action<CurrentWaveInfo> wave(this, &SnakeUnit::OnWaveInfoChange);
    const lang::Action<SnakeUnit*, SnakePart*> end(this, &SnakeUnit::OnSelfToEndPoint);
    if (on) {
        KorvoEventSystem::On(E_CustomEvent::UnitDead, dead);
        KorvoEventSystem::On(E_CustomEvent::OnGameWaveInfoChange, wave);
        OnToEndPointEvent += end;
    } else {
        KorvoEventSystem::Off(E_CustomEvent::UnitDead, dead);
        KorvoEventSystem::Off(E_CustomEvent::OnGameWaveInfoChange, wave);
        OnToEndPointEvent -= end;
    }
}

bool SnakeUnit::Init(const std::string& id, int32_t lv, RoadLine* roadPath) {
    return Init(id, lv, MakeSnakePath(roadPath));
}

bool SnakeUnit::Init(const std::string& id, int32_t lv, std::shared_ptr<const engine::Spline> spline) {
    // A refusal destroys the snake's own object, so the caller must not go on using it after
    // false. All refusals come before Listen and before any member is set, which leaves nothing
    // else to undo.
    auto refuse = [this, &id](const std::string& why) {
        engine::Debug::LogError("Snake of wave batch \"" + id + "\" not made: " + why);
        engine::Object::Destroy(gameObject());
        return false;
    };
    const auto row = cfg::Tables::Instance().TblGameLevelWave2().GetOrDefault(id);
    if (!row) return refuse("there is no such row");
    int32_t segments = 0;
    // Negative counts read as 0, the same rule SpawnSegment uses to pick a unit; the two must
    // agree. Counts 3, -1 and 2 make 5 segments.
    for (const auto& entry : row->UnitList)
        segments += std::max(entry.IntVal1, 0);
    // A snake without segments would never die; a path without length has no fractions.
    if (segments <= 0) return refuse("its unit list gives no segments");
    const float length = spline ? spline->GetLength() : 0.0F;
    // Written this way round, the test also refuses a length that is not a number.
    if (!(length > 0.0F)) return refuse("its path has no length");
    engine::GameObject* headTemplate = GetHeadPrefab.Get();
    if (!headTemplate) return refuse("the snake has no head template");

    Listen(true);
    path = std::move(spline);
    pathLength = length;
    // The gap between parts as a fraction of the path: 2 units on a length of 50 are 0.04.
    progressInterval = distanceInterval / pathLength;

    engine::GameObject* headObject = engine::Object::Instantiate(headTemplate, transform());
    SnakePart* part = headObject->GetOrAddComponent<SnakePart>();
    head = engine::Ref<SnakePart>(part);
    // The head holds index 0, so segments start at index 1, one interval behind it.
    headAndBodys.assign(1, head);
    if (BindingToGameObject* follow = binding.Get())
        follow->binding = engine::Ref<engine::GameObject>(headObject);
    headObject->transform()->SetPosition(path->EvaluatePosition(0.0F));
    if (engine::Text* label = waveText.Get())
        if (engine::Transform* parent = label->transform()->parent())
            parent->SetPosition(headObject->transform()->position());
    part->SetPath(path, pathLength);

    isInit = true;
    config = row;
    BodyMaxCount = segments;
    level = lv;
    remvoeBodyCount = 0;
    if (World* world = World::Current()) world->AddActor(this, true);
    gameObject()->SetActive(true);
    // Has to precede the text, which counts waves from SpawnWave.
    SpawnWave = CurrentWave();
    RefreshWaveText();
    return true;
}

int32_t SnakeUnit::LiveWave() const {
    return CurrentWave() - SpawnWave;
}

bool SnakeUnit::InWave() const {
    return config && LiveWave() < config->Wave;
}

void SnakeUnit::RefreshWaveText() {
    engine::Text* label = waveText.Get();
    if (!label || !config) return;
    // Waves left before the snake may pass its holding point. With Wave 3 and a spawn in wave 2,
    // the label shows 3, then 2 and 1, and is empty from wave 5 on.
    const int32_t left = config->Wave - LiveWave();
    label->SetText(left > 0 ? std::to_string(left) : std::string());
}

void SnakeUnit::OnWaveInfoChange(CurrentWaveInfo) {
    RefreshWaveText();
}

// The order matters: taking out the dead may start a retreat that Move already follows in this
// update, and Sprint settles which speed Move uses.
void SnakeUnit::ForceUpdate(float deltaTime) {
    if (!isInit || !InBattlePhase()) return;
    TakeOutDeadSegments();
    AddSegments();
    Sprint(deltaTime);
    Move(deltaTime);
}

void SnakeUnit::TakeOutDeadSegments() {
    // Segments that die during a retreat stay queued until it has ended, and are then taken out
    // together.
    if (removeIndexList.empty() || isRetreat) return;
    // Parts behind a gap move up in index, so the head falls back by as many intervals as parts
    // were lost; at the end the rear stands about where it was. At 0.5 with interval 0.04, three
    // losses give a target of 0.38.
    RetreatProgress(currentProgress - progressInterval * static_cast<float>(removeIndexList.size()));
    for (std::size_t i = removeIndexList.size(); i-- > 0;) {
        auto it = std::find_if(headAndBodys.begin(), headAndBodys.end(),
                               [&](const engine::Ref<SnakePart>& p) { return p == removeIndexList[i]; });
        if (it != headAndBodys.end()) headAndBodys.erase(it);
    }
    removeIndexList.clear();
    bodyIsChanged = true;
}

void SnakeUnit::RetreatProgress(float progress) {
    Retreat(progress, pathLength, isRetreat, retreatDistance);
}

// Compares whole intervals travelled with the segments made and not lost. With interval 2, the
// first comes at distance 0 and the second at 2, each one interval before its place reaches the
// path. SpawnSegment raises historyBodyCount even when it fails, so the loop ends.
void SnakeUnit::AddSegments() {
    while (distanceInterval > 0.0F &&
           static_cast<int32_t>(std::floor(currentDistance / distanceInterval)) >=
               historyBodyCount - remvoeBodyCount &&
           historyBodyCount < BodyMaxCount)
        SpawnSegment();
}

void SnakeUnit::SpawnSegment() {
    const int32_t k = historyBodyCount;
    std::string key;
    int32_t total = 0;
    for (const auto& entry : config->UnitList) {
        // Running totals map the segment number to a unit: with counts 3 and 2, segments 0 to 2
        // use the first entry and 3 and 4 the second.
        total += std::max(entry.IntVal1, 0);
        if (total > k) {
            key = entry.Key;
            break;
        }
    }
    ++historyBodyCount;
    BattleSys_Unit* units = BattleSys_Unit::Instance();
    const auto row = cfg::Tables::Instance().TblUnit().GetByKey(key);
    if (!units || !row) {
        if (!row)
            engine::Debug::LogError("Snake of wave batch \"" + config->Id + "\": no unit row \"" + key +
                                    "\"");
        return;
    }
    UnitSpawnArgs args;
    args.config = row;
    args.player = Korvo::E_Player::P2;
    args.lv = level;
    args.IsHide = true;
    // The callback holds a weak handle and the GUID instead of a bare pointer: if the snake is
    // gone, carries another GUID or is no longer inited when the unit arrives, the unit is not
    // attached.
    const engine::Ref<SnakeUnit> self(this);
    const uint64_t guid = GUID();
    args.callback =
        lang::Action<const ActorGuid<UnitActor>&>::Lambda([self, guid](const ActorGuid<UnitActor>& u) {
            SnakeUnit* snake = self.Get();
            if (snake && snake->GUID() == guid && snake->inited())
                if (UnitActor* unit = u.Actor()) snake->OnSegmentSpawned(unit);
        });
    units->SpawnUnit(std::move(args));
}

// Segments join at the tail in the order in which their units arrive, and bodyIsChanged makes Move
// renumber the parts.
void SnakeUnit::OnSegmentSpawned(UnitActor* unit) {
    SnakePart* part = unit->gameObject()->GetOrAddComponent<SnakePart>();
    headAndBodys.emplace_back(part);
    part->SetPath(path, pathLength);
    bodyIsChanged = true;
    unit->IsLongBody = true;
    // The snake places its segments: their own road orders would pull against it.
    unit->fsmMgr.Clear();
    unit->fsmMgr.ChangeFSM(MakeNewFsm<UnitNoneFSM>(), E_FsmInterruptPriority::Always);
    // The still state does nothing in its update, and with a state running no order
    // runs: the manager sleeps until a change of state or of orders wakes it.
    unit->fsmMgr.Sleep(true);
    unit->transform()->SetParent(transform(), true);
    unit->transform()->SetAsFirstSibling();
    // Placed at the start of the path before it is activated, so it does not show up where it was
    // spawned.
    unit->transform()->SetPosition(path->EvaluatePosition(0.0F));
    unit->gameObject()->SetActive(true);
    if (UnitCmpt_Model* model = unit->modelCmpt()) {
        const auto& row = unit->Config();
        // A RewardID that has no award row shows no box.
        const bool reward = row && row->RewardID != 0 &&
                            cfg::Tables::Instance().TblAward().GetOrDefault(row->RewardID) != nullptr;
        if (reward)
            model->ShowBox();
        else
            model->HideBox();
    }
}

void SnakeUnit::Sprint(float dt) {
    // The window governs only the wait and the start: outside it the waiting time stands still
    // without being lost, and a running sprint goes on past the window's end.
    const bool inWindow = sprintStartProgress <= currentProgress && currentProgress <= sprintEndProgress;
    auto set = [this](bool sprinting) {
        curSprintDuration = 0.0F;
        curSprintInterval = 0.0F;
        isSprint = sprinting;
        // The event does not say which snake sprints, so listeners cannot tell snakes apart.
        KorvoEventSystem::Emit(sprinting ? SnakeEvent::StartSprint : SnakeEvent::EndSprint);
    };
    if (!isSprint) {
        if (!inWindow) return;
        // The time is tested before it is added to. With an interval of 2 and steps of 0.5, the
        // fifth call brings it to 2.5 and the sixth starts the sprint.
        if (curSprintInterval > sprintInterval)
            set(true);
        else
            curSprintInterval += dt;
        return;
    }
    if (curSprintDuration > sprintDuration)
        set(false);
    else
        curSprintDuration += dt;
}

void SnakeUnit::Move(float dt) {
    float speed = isSprint && !isRetreat ? sprintSpeed : Speed;
    if (bodyIsChanged) {
        for (std::size_t i = 0; i < headAndBodys.size(); ++i)
            if (SnakePart* part = headAndBodys[i].Get()) part->PartIndex = static_cast<int32_t>(i);
        bodyIsChanged = false;
    }
    if (isRetreat) {
        // The update that finds the target reached only ends the retreat; forward motion resumes
        // with the next one. The last step back may overshoot the target slightly.
        if (currentDistance <= retreatDistance) {
            isRetreat = false;
            return;
        }
        // Speeds are path fractions per second, so a retreat would cover the whole path in
        // retreatTime seconds: 2 seconds on a length of 50 means 25 units per second.
        speed = -1.0F / retreatTime;
    }
    const float step = speed * dt;
    const float newDistance = currentDistance + step * pathLength;
    const float newProgress = newDistance / pathLength;
    // While its waves last, the snake waits short of WaveMaxDis. Returning before the fields are
    // written keeps the distance from building up during the wait.
    if (InWave() && newProgress >= config->WaveMaxDis) return;
    currentProgress = newProgress;
    currentDistance = newDistance;
    FetchPartsAhead();
    // Nothing but the end-point handler changes the list: it is walked in place up to
    // the first part that reaches the end, and the parts after that one from a copy
    // taken before the handler runs, in a list borrowed from the last time (a nested
    // move would find it taken and use its own).
    const std::size_t count = headAndBodys.size();
    std::size_t i = 0;
    SnakePart* reached = nullptr;
    for (; i < count; ++i) {
        SnakePart* part = headAndBodys[i].Get();
        if (!part) continue;
        // With the head at 0.5 and an interval of 0.04, part 3 belongs at 0.38.
        const float progress = currentProgress - progressInterval * static_cast<float>(i);
        part->UpdateProgress(static_cast<int32_t>(i), progress, isRetreat, step);
        if (progress >= MAX_PROGRESS) {
            reached = part;
            break;
        }
    }
    if (!reached) return;
    std::vector<engine::Ref<SnakePart>> rest = std::move(movingParts_);
    rest.assign(headAndBodys.begin() + static_cast<std::ptrdiff_t>(i + 1), headAndBodys.end());
    OnToEndPoint(reached);
    // The handler may have started a retreat, and these parts already get the new isRetreat. Their
    // indices still come from the list as it was before the handler ran.
    for (std::size_t k = 0; k < rest.size(); ++k) {
        SnakePart* part = rest[k].Get();
        if (!part) continue;
        const std::size_t index = i + 1 + k;
        const float progress = currentProgress - progressInterval * static_cast<float>(index);
        part->UpdateProgress(static_cast<int32_t>(index), progress, isRetreat, step);
        if (progress >= MAX_PROGRESS) OnToEndPoint(part);
    }
    rest.clear();
    movingParts_ = std::move(rest);
}

// A part's life token, its object, its game object and its transform lie apart in the
// heap, and the walk reads them in that chain, each read waiting on the one before. Each
// link is fetched here for the whole list before the walk (every load of a pass is
// independent of the others, so their misses overlap), which leaves the walk reading
// lines on their way in. It only reads: the walk itself decides which parts are alive.
void SnakeUnit::FetchPartsAhead() const {
    // Bounds the arrays on the stack. Parts beyond it are merely not fetched early; Move still
    // updates them.
    constexpr std::size_t kMost = 32;
    SnakePart* parts[kMost];
    const std::size_t count = std::min(headAndBodys.size(), kMost);
    for (std::size_t i = 0; i < count; ++i) {
        SnakePart* part = headAndBodys[i].Get();
        parts[i] = part;
        if (!part) continue;
        __builtin_prefetch(part);
        __builtin_prefetch(&part->currentProgress);
    }
    engine::GameObject* objects[kMost];
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* object = parts[i] ? parts[i]->gameObject() : nullptr;
        objects[i] = object;
        if (!object) continue;
        __builtin_prefetch(object);
        __builtin_prefetch(reinterpret_cast<const char*>(object) + 64);
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* t = objects[i] ? objects[i]->transform() : nullptr;
        if (!t) continue;
        __builtin_prefetch(t);
        // The second argument asks for the line for writing, since the walk changes the position.
        __builtin_prefetch(&t->localPosition(), 1);
        __builtin_prefetch(static_cast<const char*>(t->worldStampAddress()) + sizeof(uint64_t) - 1, 1);
    }
}

void SnakeUnit::OnSelfToEndPoint(SnakeUnit*, SnakePart*) {
    if (!toEndPointRetreat) return;
    RetreatProgress(retreatInitProgress);
    // The float nearest to the largest int32 is already 2147483648, and adding 1 leaves it there:
    // more damage than an int32 of hit points can hold.
    if (BattleSys_PlayerWall* wall = BattleSys_PlayerWall::Instance())
        wall->OnWallBeDamage(static_cast<float>(std::numeric_limits<int32_t>::max()) + 1.0F);
}

// The event covers units of all kinds, so the dead one is matched by its game object. The part
// stays in the list, and keeps its place in the line, until TakeOutDeadSegments runs.
void SnakeUnit::OnUnitDead(UnitActor* unit) {
    if (!unit || !isInit) return;
    for (std::size_t i = headAndBodys.size(); i-- > 0;) {
        SnakePart* part = headAndBodys[i].Get();
        if (!part || part->gameObject() != unit->gameObject()) continue;
        removeIndexList.push_back(headAndBodys[i]);
        ++remvoeBodyCount;
        // Compared with the planned total, not with those present: with 5 planned and 3 spawned,
        // losing all 3 does not end the snake, and AddSegments goes on.
        if (remvoeBodyCount == BodyMaxCount) Die();
        return;
    }
}

void SnakeUnit::LetSegmentsGo() {
    // The segments' objects are pooled units: they leave the snake's object before it goes.
    World* world = World::Current();
    // The head is left out because it was made for this snake and goes with it. World positions
    // are kept, so nothing jumps when the parent changes; without a world, the segments go to the
    // scene root.
    for (const auto& ref : headAndBodys)
        if (SnakePart* part = ref.Get(); part && part != head.Get())
            part->transform()->SetParent(world ? world->transform() : nullptr, true);
    for (const auto& ref : removeIndexList)
        if (SnakePart* part = ref.Get(); part && part->transform()->parent() == transform())
            part->transform()->SetParent(world ? world->transform() : nullptr, true);
    headAndBodys.clear();
    removeIndexList.clear();
}

void SnakeUnit::Die() {
    // Cleared first, so an update or death event arriving during the teardown returns at once.
    isInit = false;
    LetSegmentsGo();
    World* world = World::Current();
    if (world && inited())
        world->RemoveActor(this);
    else
        engine::Object::Destroy(gameObject());
}

// After Die the lists are already empty and LetSegmentsGo finds nothing; for a snake released
// while alive, this is where its segments leave.
void SnakeUnit::OnRelease() {
    Listen(false);
    isInit = false;
    LetSegmentsGo();
    Actor::OnRelease();
}

// ---- the factory ----

void SnakeUnit::Install() {
    BattleSys_SpawnEnemy::SetSnakeFactory(
        [](const cfg::GameLevelWaveConfig1& row, int32_t enemyLevel, RoadLine* path,
           engine::GameObject* head) { Create(row, enemyLevel, path, head); });
}

SnakeUnit* SnakeUnit::Create(const cfg::GameLevelWaveConfig1& row, int32_t enemyLevel, RoadLine* path,
                             engine::GameObject* head) {
    if (!head) return nullptr;
    engine::GameObject* object = engine::Object::Instantiate(head);
    object->SetActive(true);
    SnakeUnit* snake = object->GetComponent<SnakeUnit>();
    if (!snake) {
        engine::Debug::LogError("Wave batch \"" + row.Id + "\": its snake template has no snake");
        engine::Object::Destroy(object);
        return nullptr;
    }
    // Init has already logged the reason and destroyed the object.
    if (!snake->Init(row.Id, enemyLevel, path)) return nullptr;
    // Starts the snake halfway to its holding point: WaveMaxDis 0.6 at speed 0.02 gives a step of
    // 15 seconds, or progress 0.3. This takes effect only in the battle phase; at speed 0 the step
    // is 0, which avoids the division.
    snake->ForceUpdate(snake->Speed > 0.0F ? row.WaveMaxDis / snake->Speed * 0.5F : 0.0F);
    return snake;
}

// ---- Snake (scene only) ----

Snake::Snake(const Snake& other)
    : engine::MonoBehaviour(other),
      headPrefab(other.headPrefab),
      bodyPrefab(other.bodyPrefab),
      path(other.path),
      maxBodyCount(other.maxBodyCount),
      Speed(other.Speed),
      distanceInterval(other.distanceInterval),
      retreatInitProgress(other.retreatInitProgress),
      retreatTime(other.retreatTime),
      toEndPointRetreat(other.toEndPointRetreat) {}

// Without a head prefab or a path with length, no part is made, and Step then returns at once.
void Snake::Start() {
    if (started_) return;
    started_ = true;
    pathLength = path ? path->GetLength() : 0.0F;
    progressInterval = pathLength > 0.0F ? distanceInterval / pathLength : 0.0F;
    if (!headPrefab || !path || pathLength <= 0.0F) return;
    engine::GameObject* head = engine::Object::Instantiate(headPrefab.Get(), transform());
    SnakePart* part = head->GetOrAddComponent<SnakePart>();
    part->SetPath(path, pathLength);
    head->transform()->SetPosition(path->EvaluatePosition(0.0F));
    parts.emplace_back(part);
}

void Snake::Update() {
    Step(engine::Time::deltaTime());
}

void Snake::RetreatProgress(float progress) {
    Retreat(progress, pathLength, isRetreat, retreatDistance);
}

void Snake::Step(float dt) {
    if (parts.empty() || pathLength <= 0.0F) return;
    // The head is not counted. A segment appears once its whole interval is travelled, so distance
    // 7 with interval 2 allows three, each starting at or past the path's beginning.
    for (int32_t segments = static_cast<int32_t>(parts.size()) - 1;
         bodyPrefab && distanceInterval > 0.0F && segments < maxBodyCount &&
         segments < static_cast<int32_t>(std::floor(currentDistance / distanceInterval));
         ++segments) {
        engine::GameObject* body = engine::Object::Instantiate(bodyPrefab.Get(), transform());
        SnakePart* part = body->GetOrAddComponent<SnakePart>();
        part->SetPath(path, pathLength);
        body->transform()->SetPosition(path->EvaluatePosition(0.0F));
        parts.emplace_back(part);
    }
    float speed = Speed;
    // Unlike the battle's snake, the frame a retreat ends still moves forward.
    if (isRetreat) {
        if (currentDistance <= retreatDistance)
            isRetreat = false;
        else
            speed = -1.0F / retreatTime;
    }
    const float step = speed * dt;
    currentDistance += step * pathLength;
    currentProgress = currentDistance / pathLength;
    bool reachedEnd = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SnakePart* part = parts[i].Get();
        if (!part) continue;
        const float progress = currentProgress - progressInterval * static_cast<float>(i);
        part->UpdateProgress(static_cast<int32_t>(i), progress, isRetreat, step);
        if (progress >= SnakeUnit::MAX_PROGRESS) reachedEnd = true;
    }
    // Started after the loop, so all parts of this step were updated with the same retreat flag;
    // the way back begins with the next step.
    if (reachedEnd && toEndPointRetreat) RetreatProgress(retreatInitProgress);
}
