#pragma once
// BattleSys_Unit: the battle system through which every unit is created and
// destroyed. It loads a unit's template on first use (a spawn of a template that
// is not loaded completes when it arrives; the caller learns of the unit only
// through the spawn's callback), gives enemies their lane of the road, keeps the
// live unit lists by side, and applies every unit's movement once per frame after
// all updates.
//
// The road walk pass: a unit whose state is a road walk (MoveToPointFSM) is
// registered here while the state runs, with what its step needs in one record
// of a dense array (its transform, the segment, speed, end time, the position it
// last wrote and the transform's world stamp after that write). The movement
// pass steps every registered walker exactly as the state and the unit's movement
// component would (same step, dead zone, fight-area clamp, progress and facing),
// writing each transform once, and ends the state on arrival or at its end time.
// Meanwhile the unit's state manager sleeps; whatever may interrupt the walk wakes
// it (see MoveToPointFSM). A walker with any other move request or a hit-fly goes
// the general way (its movement component) for as long as those last.
//
// A walk of a road segment's order that runs out of time mid-segment is not ended
// here: it rests in its slot (out of the pass, the unit counted as standing) and the
// unit's manager wakes; at its next update the state does what its order would do
// then, and walks the segment again in the same state and slot when the order would
// have started a new walk of it (see MoveToPointFSM::Update).
//
// Enemies are counted by road segment reached (MoveLine), so that the player
// wall reads a number rather than every enemy's line.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/AnimationCurve.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/battle/BattleUtil.h"
#include "game/battle/UnitSpawnArgs.h"
#include "game/battle/UnitStates.h"

class UnitActor;
class MoveToPointFSM;

class BattleSys_Unit : public GameModeMonoCmpt<BattleSys_Unit> {
public:
    BattleSys_Unit() = default;
    BattleSys_Unit(const BattleSys_Unit& other)
        : GameModeMonoCmpt<BattleSys_Unit>(other),
          shadowPrefab(other.shadowPrefab),
          parabolaScaleCurve(other.parabolaScaleCurve) {}

    // Set on the mode object: the template of unit shadows, and the scale over a jump.
    engine::Ref<engine::GameObject> shadowPrefab;
    engine::AnimationCurve parabolaScaleCurve;

    // Builds the unit now when its template is loaded, else after the load.
    void SpawnUnit(UnitSpawnArgs spawnArgs);
    // Destroys a unit (nothing for one that is gone): its before-destroy triggers
    // (unless removed by the level), the unit-dead event, the choose phase of a
    // rewarding unit, then out of the world and the lists.
    void DestroyUnit(UnitActor* actor);
    // The live units of a side (P1 or P2; empty for others). Do not modify.
    const UnitList& GetAllUnitsByPlayer(Korvo::E_Player player) const;
    const UnitList& AllUnits() const { return _allUnits; }
    // Loads the template of the unit row with this key (no callback).
    void Warmup(const std::string& key);
    // The unit row of id 0 (looked up once and cached).
    static std::shared_ptr<const cfg::UnitConfig> InvisibleConfig();
    static void ResetInvisibleConfig() { invisibleConfig_().reset(); }
    // Whether the template pool holds the template at the address.
    bool CheckPrefabLoad(const std::string& address) const;

    // Applies every unit's movement for a frame of `dt` world seconds at the
    // world's time scale (the engine's late update does this each frame).
    void ApplyUnitMovement(float dt, float timeScale);
    // A unit leaving the world drops out of the lists (called by the unit).
    void Forget(UnitActor* unit);

    // ---- the road walk pass (called by MoveToPointFSM and the unit) ----
    using WalkSegment = RoadWalkSegment;
    // Registers the walk of `unit` (a unit of this system) and returns its slot,
    // or -1 when the unit is not one of this system's.
    int32_t StartWalk(const MoveToPointFSM* fsm, UnitActor* unit, const WalkSegment& segment);
    // The walk in `slot` ends (nothing unless `fsm` holds it); returns its last progress.
    float EndWalk(int32_t slot, const MoveToPointFSM* fsm);
    // The walk's speed as its unit reads it now (the state's update refreshes it).
    void SetWalkSpeed(int32_t slot, float speed) { _walks[static_cast<std::size_t>(slot)].speed = speed; }
    // The walk turns its unit along the segment again at its next step.
    void FaceWalkAgain(int32_t slot) { _walks[static_cast<std::size_t>(slot)].flags |= kFaceDue; }
    // The walk goes the general way (a move request or a hit-fly) until they are over.
    void WalkGoesGeneral(int32_t slot) { _walks[static_cast<std::size_t>(slot)].flags |= kGeneral; }
    float WalkProgress(int32_t slot) const { return _walks[static_cast<std::size_t>(slot)].progress; }
    // Whether `slot` holds the walk of `fsm`.
    bool Walks(int32_t slot, const MoveToPointFSM* fsm) const {
        return slot >= 0 && slot < WalkSlots() && _walkOwners[static_cast<std::size_t>(slot)].fsm == fsm &&
               (_walks[static_cast<std::size_t>(slot)].flags & kLive);
    }
    // Whether the walk in `slot` of `fsm` ran out of time and waits for its state.
    bool RenewDue(int32_t slot, const MoveToPointFSM* fsm) const {
        return Walks(slot, fsm) && (_walks[static_cast<std::size_t>(slot)].flags & kRenewDue);
    }
    // The walk in `slot` goes on as a new walk of `segment` would start: everything the
    // pass keeps of the unit is read again, and the unit walks in the pass again. False
    // (the walk ended) when the system would not take a new walk of the unit.
    bool RenewWalk(int32_t slot, const MoveToPointFSM* fsm, UnitActor* unit, const WalkSegment& segment);
    int32_t WalkerCount() const { return _walkerCount; }
    int32_t WalkSlots() const { return static_cast<int32_t>(_walks.size()); }

    // Live enemies (side P2) whose road segment count (MoveLine) is at least `line`.
    int32_t EnemiesFromLine(int32_t line) const;
    // An enemy's MoveLine changed (called by the unit).
    void EnemyLineChanged(int32_t from, int32_t to);

protected:
    void OnInit() override;
    void OnRelease() override;
    void LateUpdate() override;

private:
    // One registered walk: what the pass reads and writes every frame, together.
    enum : uint8_t {
        kLive = 1,       // the slot holds a walk
        kGeneral = 2,    // through the movement component this frame
        kFaceDue = 4,    // turn the unit along the segment at the next step
        kCollider = 8,   // the unit moves (it has a movement collider)
        kClamps = 16,    // the fight area clamps it (not a fake actor)
        kFinished = 32,  // the state ends after the pass
        kTimedOut = 64,  // it ended at its end time, short of the segment's end
        kRenewDue = 128,  // ran out of time: rests out of the pass until its state renews it
    };
    // Marks a walk whose position is read again at its next step.
    static constexpr uint64_t kReadAgain = ~uint64_t{0};
    struct Walk {
        engine::Transform* transform = nullptr;
        // What the position written or read last (`last`) holds for: the parent's world stamp
        // then (0 for a root; the parent is fresh right after, so its next change moves it)
        // and the local position then. While both hold, so does the world position, whoever
        // wrote in between (a write to a stale transform keeps the transform's own stamp).
        uint64_t parentStamp = kReadAgain;
        engine::Vector3 local;
        engine::Vector3 last;
        WalkSegment seg;
        float speed = 0.0F;
        float progress = 0.0F;
        uint8_t flags = 0;
    };
    struct WalkOwner {
        const MoveToPointFSM* fsm = nullptr;
        ActorGuid<UnitActor> unit;
        uint32_t actorSlot = 0;  // the unit's identity slot
    };
    void StepWalks(float dt, float timeScale, const std::optional<engine::Rect>& area, float now);
    void StepWalkGeneral(std::size_t i, float dt, float timeScale, const std::optional<engine::Rect>& area,
                         float now);
    // The walk in `i` arrived or ran out: its state ends after the pass (or, when it
    // only ran out of time, may go on).
    void MarkFinished(std::size_t i, bool timedOut);
    // What a walk starting now reads of the unit: the transform, speed, progress and flags.
    static void FillWalk(Walk& w, UnitActor* unit, const WalkSegment& segment);
    void EndFinishedWalks();
    void ClearLists();
    void AddToLine(int32_t line, int32_t count);

    void BuildUnit(UnitSpawnArgs& args);
    void GiveRoad(UnitActor* unit);
    static std::shared_ptr<const cfg::UnitConfig>& invisibleConfig_() {
        static std::shared_ptr<const cfg::UnitConfig> config;
        return config;
    }

    UnitList _allUnits;
    UnitList _p0Units;  // side P1
    UnitList _p1Units;  // side P2
    // The identity slot of each unit of _allUnits (same order): the movement pass
    // tells walkers from the others without reading a unit.
    std::vector<uint32_t> _allSlots;
    // Per identity slot: 1 while that actor walks in the pass.
    std::vector<uint8_t> _walkingBySlot;
    std::vector<Walk> _walks;
    std::vector<WalkOwner> _walkOwners;
    std::vector<int32_t> _freeWalks;
    std::vector<int32_t> _finishedWalks;
    int32_t _walkerCount = 0;
    // Live enemies by MoveLine (a negative line counts as 0; grown as lines are reached).
    std::vector<int32_t> _enemiesByLine;
    std::vector<engine::Vector3> _path;
};
