#pragma once
// Enemy formations and tracks, and the steering of a player ship.
//   BezierCurve2          one quadratic Bézier curve with its arc length;
//   EnemyTrackConfig      a track: curves in travel order, evaluated by a fraction
//                         of the whole length (wrapping when it loops);
//   EnemyFormationConfig  where the enemies of a formation start and which track
//                         each follows; the formations are data read from the
//                         list "Config/Formations" during loading;
//   PlayerShipFsm         the ship's unit state, steered by horizontal drags
//                         through TouchHandler.
//
// A formation file is a JSON object: "height", "tracks" (tracks by name: "loop",
// "lines" of {"p0", "p1", "p2"} points written [x, y]) and "enemyParams" (each
// {"startPos", "track" (a name of "tracks", or absent), "trackStart"}).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "framework/runtime/GameActor.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/UnitFsmKinds.h"
#include "lang/Delegate.h"
#include "lang/Dictionary.h"

struct BezierCurve2 {
    engine::Vector2 p0;
    engine::Vector2 p1;
    engine::Vector2 p2;
    float length = 0.0F;

    // The arc length: the closed form, or, for a nearly straight and evenly spaced
    // curve (p0 − 2·p1 + p2 small or 0), where the closed form divides by that
    // and loses its precision, a quadrature of the speed (the chord when straight).
    void CalcLength();
    engine::Vector2 Lerp(float t) const;
};

class EnemyTrackConfig {
public:
    bool loop = true;
    std::vector<BezierCurve2> lines;
    std::vector<float> distances;
    float totalLength = 0.0F;

    const std::vector<BezierCurve2>& Lines() const { return lines; }
    // Stores the curves and measures them (UpdateData).
    void SetLines(std::vector<BezierCurve2> value);
    // Every curve's length, then the normalised running lengths (0 first, 1 last).
    void UpdateData();
    // The point at fraction t of the track's length. Throws
    // lang::InvalidOperationException without curves ("config must be contain at
    // least one line") or when the lengths are out of date ("lines count is not
    // match distances").
    engine::Vector2 Lerp(float t) const;
};

struct EnemyParam {
    engine::Vector2 startPos;
    std::shared_ptr<const EnemyTrackConfig> trackConfig;
    float trackStart = 0.0F;

    bool UseTrack() const { return trackConfig != nullptr; }
    engine::Vector2 Lerp(float) const { return startPos; }
    // Both missing: equal; one missing: not; else the same start (within 1e-10
    // squared), the same track start and the very same track.
    static bool Equals(const EnemyParam* a, const EnemyParam* b);
};

class EnemyFormationConfig {
public:
    static constexpr const char* kAddress = "Config/Formations";

    std::string name;
    std::vector<EnemyParam> enemyParams;
    float height = 0.0F;

    // The formations by name (filled by Prewarm).
    static const lang::Dictionary<std::string, std::shared_ptr<const EnemyFormationConfig>>& Configs();
    static const EnemyFormationConfig* Get(const std::string& name);
    // Reads one formation file. Throws lang::FormatException naming the formation
    // and what is wrong.
    static std::shared_ptr<EnemyFormationConfig> FromJson(const std::string& name, const std::string& text);
    // Loads the list at `address` and registers every formation in list order,
    // then calls `onComplete` (also for an empty list). A file that does not read
    // is left out with an error naming it; the others still load.
    static void Prewarm(const std::string& address, const lang::Action<>& onComplete);
    // The same at once (the loading): every file is read and registered, and the first that
    // does not read throws, naming it, so that a broken file fails the loading.
    static void LoadNow(const std::string& address);
    static void Clear();
};

// The list assets of the formation and emitter configurations.
struct FormationSoList {
    std::vector<std::shared_ptr<const EnemyFormationConfig>> list;
};
struct EmitterSoList {
    std::vector<std::shared_ptr<const EmitterConfig>> list;
};

class EnemyWaveGroup : public GameActor {
public:
    EnemyWaveGroup() = default;
    EnemyWaveGroup(const EnemyWaveGroup& other) : GameActor(other) {}
};

class ShipWeapon {};

class PlayerShipFsm final : public UnitFsm {
public:
    static float AimX() { return _aimX; }
    // Clamped to 0 … 1.
    static void SetAimX(float value);

    // Aim in the middle; the bounds from the global table.
    void Start(UnitFsmMgr* mgr) override;
    // Moves the unit's local x toward the aimed x at its move speed, within the
    // move bounds. Never done.
    bool Update(UnitFsmMgr* mgr, float deltaTime) override;

    static inline float _aimX = 0.5F;
    static inline float _minAimX = 0.0F;
    static inline float _maxAimX = 0.0F;
    static inline float _minMoveX = 0.0F;
    static inline float _maxMoveX = 0.0F;
};

// Turns horizontal drags into the ship's aim: a drag across the whole screen
// width moves the aim from one end to the other.
class TouchHandler : public engine::MonoBehaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    TouchHandler() = default;
    TouchHandler(const TouchHandler& other) : engine::MonoBehaviour(other) {}

    static inline float startX = 0.0F;
    static inline float startAimX = 0.0F;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};
