/*
 * Reads enemy formations from JSON into a registry by name, measures their curved tracks, and
 * steers the player ship. Prewarm and LoadNow both go through RegisterEntries to FromJson, which
 * builds the tracks before the enemies that name them. Each track is measured as its curves are
 * stored, and EnemyTrackConfig::Lerp depends on those lengths. The ship part is separate:
 * TouchHandler writes a static aim between 0 and 1, and PlayerShipFsm::Update moves the unit
 * toward it. Aim and bounds are static, so all ship states share them.
 */
#include "game/battle/EnemyFormation.h"

#include <algorithm>
#include <cmath>

#include "config/Json.h"
#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "framework/runtime/ActorFsmMgr_cmpt.h"
#include "framework/runtime/AssetModule.h"
#include "game/battle/UnitActor.h"
#include "lang/Exceptions.h"
#include "library/ArrayUtil.h"
#include "library/MathUtil.h"

using cfg::Json;

// ---- BezierCurve2 ----

void BezierCurve2::CalcLength() {
    // The speed along the curve is |A + 2Bt|. With B small beside A (nearly evenly
    // spaced points on a nearly straight line, B = 0 included) the closed form
    // divides by |B| and cancels away its precision: a curve whose middle point is
    // off by a float's rounding measured 0 or far more than its chord. There the
    // speed is nearly constant, and five Gauss-Legendre points measure it exactly
    // enough; elsewhere the closed form holds.
    const double ax = 2.0 * (static_cast<double>(p1.x) - p0.x);
    const double ay = 2.0 * (static_cast<double>(p1.y) - p0.y);
    // The derivative of the curve is 2(p1 - p0) + 2t(p0 - 2·p1 + p2), which gives A above and B
    // here.
    const double bx = static_cast<double>(p0.x) - 2.0 * p1.x + p2.x;
    const double by = static_cast<double>(p0.y) - 2.0 * p1.y + p2.y;
    // Both sides are squared, so 0.01 means |B| is at least a tenth of |A|. Points (0,0), (1,1),
    // (2,0) give 4 against 0.08 and take the closed form; (0,0), (1,0), (2,0) give B = 0 and go on
    // to the quadrature.
    if (bx * bx + by * by >= 0.01 * (ax * ax + ay * ay)) {
        length = Korvo::MathUtil::GetBezierLenght(p0, p1, p2);
        return;
    }
    static constexpr double kNodes[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                         0.9061798459386640};
    static constexpr double kWeights[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                           0.4786286704993665, 0.2369268850561891};
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) {
        // The nodes lie in -1 … 1 and are mapped to 0 … 1, which halves the interval; the factor
        // 0.5 on the sum accounts for that. The weights add up to 2, so a constant speed of 2 sums
        // to 4 and gives a length of 2.
        const double t = 0.5 * (kNodes[k] + 1.0);
        sum += kWeights[k] * std::hypot(ax + 2.0 * bx * t, ay + 2.0 * by * t);
    }
    length = static_cast<float>(0.5 * sum);
}

// Here t is the curve's own parameter, not a share of its length. The three weights add up to 1:
// at t = 0.5 they are 0.25, 0.5 and 0.25.
engine::Vector2 BezierCurve2::Lerp(float t) const {
    const float u = 1.0F - t;
    return p0 * (u * u) + p1 * (2.0F * t * u) + p2 * (t * t);
}

// ---- EnemyTrackConfig ----

void EnemyTrackConfig::SetLines(std::vector<BezierCurve2> value) {
    lines = std::move(value);
    // Measuring at once keeps distances in step with the curves. Code that changes the public
    // lines directly has to call UpdateData itself.
    UpdateData();
}

void EnemyTrackConfig::UpdateData() {
    for (BezierCurve2& line : lines)
        line.CalcLength();
    // One entry more than there are curves, so that curve k runs from distances[k] to distances[k
    // + 1]. Without curves a single 0 remains.
    distances.assign(lines.size() + 1, 0.0F);
    totalLength = 0.0F;
    if (lines.empty()) return;
    for (std::size_t k = 0; k < lines.size(); ++k)
        distances[k + 1] = distances[k] + lines[k].length;
    totalLength = distances.back();
    // Lengths 2 and 6 give 0, 2, 8 and then 0, 0.25, 1. A track without length keeps its zeros,
    // since dividing by 0 would fill the list with NaN.
    if (totalLength > 0.0F)
        for (float& d : distances)
            d /= totalLength;
}

engine::Vector2 EnemyTrackConfig::Lerp(float t) const {
    if (lines.empty()) throw lang::InvalidOperationException("config must be contain at least one line");
    if (distances.empty() || lines.size() < distances.size() - 1)
        throw lang::InvalidOperationException("lines count is not match distances");
    // A looping track takes 1.25 as 0.25, and a whole lap as 0, the start of the first curve. fmod
    // keeps the sign, so a negative t stays at the start. A track that does not loop rests at its
    // last point from 1 on.
    if (loop) t = std::fmod(t, 1.0F);
    if (t <= 0.0F) return lines.front().p0;
    if (t >= 1.0F) return lines.back().p2;
    const int32_t i = Korvo::ArrayUtil::SmartSearch(distances, t);
    // No running length reaches t only on a track without length (every curve a
    // single point): it stays at its start.
    if (i <= 0 || static_cast<std::size_t>(i) >= distances.size()) return lines.front().p0;
    const auto at = static_cast<std::size_t>(i);
    // Rescales t to its place between the two neighbouring distances. With distances 0, 0.25, 1
    // and t = 0.5, index 2 gives a span of 0.75 and u = 0.25 / 0.75, about 0.33, on the second
    // curve.
    const float span = distances[at] - distances[at - 1];
    const float u = span > 0.0F ? (t - distances[at - 1]) / span : 0.0F;
    return lines[at - 1].Lerp(u);
}

// ---- EnemyParam ----

bool EnemyParam::Equals(const EnemyParam* a, const EnemyParam* b) {
    if (!a && !b) return true;
    if (!a || !b) return false;
    // The squared tolerance is a distance of 1e-5, while trackStart has to match exactly. Tracks
    // compare by address, so two separately built tracks with the same curves count as different.
    return (a->startPos - b->startPos).sqrMagnitude() < 1e-10F && a->trackStart == b->trackStart &&
           a->trackConfig == b->trackConfig;
}

// ---- EnemyFormationConfig ----

namespace {

// The dictionary is built on the first call, so code that runs during static initialisation can
// use it as well.
lang::Dictionary<std::string, std::shared_ptr<const EnemyFormationConfig>>& Registry() {
    static lang::Dictionary<std::string, std::shared_ptr<const EnemyFormationConfig>> configs;
    return configs;
}

// The place is a path into the file, such as enemyParams[2].startPos[0]. Being noreturn, a failed
// check needs no return after it, and the code below can rely on the value's type.
[[noreturn]] void Fail(const std::string& name, const std::string& where, const std::string& why) {
    throw lang::FormatException("formation '" + name + "', " + where + ": " + why);
}

float Number(const std::string& name, const std::string& where, const Json& v) {
    if (!v.is_number()) Fail(name, where, "expected a number");
    return v.get<float>();
}

engine::Vector2 Point(const std::string& name, const std::string& where, const Json& v) {
    if (!v.is_array() || v.size() != 2) Fail(name, where, "expected a point [x, y]");
    return engine::Vector2(Number(name, where + "[0]", v[0]), Number(name, where + "[1]", v[1]));
}

std::shared_ptr<EnemyTrackConfig> Track(const std::string& name, const std::string& where, const Json& v) {
    if (!v.is_object()) Fail(name, where, "expected a track object");
    auto track = std::make_shared<EnemyTrackConfig>();
    std::vector<BezierCurve2> lines;
    for (const auto& [key, value] : v.items()) {
        if (key == "loop") {
            if (!value.is_boolean()) Fail(name, where + ".loop", "expected true or false");
            track->loop = value.get<bool>();
        } else if (key == "lines") {
            if (!value.is_array()) Fail(name, where + ".lines", "expected a list of curves");
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::string at = where + ".lines[" + std::to_string(i) + "]";
                const Json& c = value[i];
                // The keys are checked before c["p0"] is read, because a lookup in a const object
                // requires the key to exist.
                if (!c.is_object() || !c.contains("p0") || !c.contains("p1") || !c.contains("p2"))
                    Fail(name, at, "expected a curve {\"p0\", \"p1\", \"p2\"}");
                lines.push_back(BezierCurve2{Point(name, at + ".p0", c["p0"]),
                                             Point(name, at + ".p1", c["p1"]),
                                             Point(name, at + ".p2", c["p2"])});
            }
        } else {
            // Unknown members are errors, so a misspelt "loop" cannot silently leave the default
            // of true in place.
            Fail(name, where + "." + key, "unknown member");
        }
    }
    // Handed over after the whole object is read, so the curves are measured once and the order of
    // "loop" and "lines" does not matter. A track without "lines" still loads, but its Lerp
    // throws.
    track->SetLines(std::move(lines));
    return track;
}

// Registers every formation of the list. Strict: the first that does not read throws (the
// loading fails on it); else it is logged and left out.
void RegisterEntries(const engine::AssetList& list, const std::string& address, bool strict) {
    for (const auto& entry : list.entries()) {
        const auto* text = dynamic_cast<const engine::TextAsset*>(entry.get());
        try {
            if (!text)
                throw lang::FormatException(strict ? "the formation list names '" + entry->name() + "', not a text asset"
                                                   : "'" + entry->name() + "' is not a text asset");
            // The text is parsed before anything is stored, so a formation that fails adds no
            // entry. In strict mode, those registered before it remain.
            Registry().Set(text->name(), EnemyFormationConfig::FromJson(text->name(), text->text()));
        } catch (const std::exception& e) {
            if (strict) throw;
            engine::Debug::LogError("Formation left out of " + address + ": " + e.what());
        }
    }
}

}  // namespace

const lang::Dictionary<std::string, std::shared_ptr<const EnemyFormationConfig>>&
EnemyFormationConfig::Configs() {
    return Registry();
}

// Null for an unknown name. The pointer is borrowed from the registry's shared ownership, so it
// must not be kept across Clear.
const EnemyFormationConfig* EnemyFormationConfig::Get(const std::string& name) {
    std::shared_ptr<const EnemyFormationConfig> found;
    return Registry().TryGetValue(name, found) ? found.get() : nullptr;
}

std::shared_ptr<EnemyFormationConfig> EnemyFormationConfig::FromJson(const std::string& name,
                                                                     const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {
        throw lang::FormatException("formation '" + name + "' is not JSON: " + e.what());
    }
    if (!root.is_object()) Fail(name, "the file", "expected an object");
    auto config = std::make_shared<EnemyFormationConfig>();
    config->name = name;
    lang::Dictionary<std::string, std::shared_ptr<const EnemyTrackConfig>> tracks;
    // Tracks are read in a pass of their own, because enemies look them up by name and the members
    // may be visited with "enemyParams" first.
    if (root.contains("tracks")) {
        const Json& t = root["tracks"];
        if (!t.is_object()) Fail(name, "tracks", "expected tracks by name");
        for (const auto& [key, value] : t.items())
            tracks.Set(key, Track(name, "tracks." + key, value));
    }
    for (const auto& [key, value] : root.items()) {
        if (key == "tracks") continue;
        if (key == "height") {
            config->height = Number(name, key, value);
        } else if (key == "enemyParams") {
            if (!value.is_array()) Fail(name, key, "expected a list of enemies");
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::string at = "enemyParams[" + std::to_string(i) + "]";
                const Json& p = value[i];
                if (!p.is_object()) Fail(name, at, "expected an object");
                // Absent fields keep their defaults: no track and a trackStart of 0.
                EnemyParam param;
                for (const auto& [field, v] : p.items()) {
                    if (field == "startPos") {
                        param.startPos = Point(name, at + ".startPos", v);
                    } else if (field == "trackStart") {
                        param.trackStart = Number(name, at + ".trackStart", v);
                    } else if (field == "track") {
                        if (!v.is_string()) Fail(name, at + ".track", "expected a track name");
                        std::shared_ptr<const EnemyTrackConfig> track;
                        if (!tracks.TryGetValue(v.get<std::string>(), track))
                            Fail(name, at + ".track", "no track '" + v.get<std::string>() + "'");
                        // Enemies naming the same track share one object. It outlives the local
                        // dictionary through this pointer, while a track no enemy names is dropped
                        // on return.
                        param.trackConfig = std::move(track);
                    } else {
                        Fail(name, at + "." + field, "unknown member");
                    }
                }
                config->enemyParams.push_back(std::move(param));
            }
        } else {
            Fail(name, key, "unknown member");
        }
    }
    return config;
}

void EnemyFormationConfig::Prewarm(const std::string& address, const lang::Action<>& onComplete) {
    AssetModule::LoadAsset<engine::AssetList>(
        address, lang::Action<const std::string&, engine::AssetList*>::Lambda(
                     [onComplete](const std::string& at, engine::AssetList* list) {
                         if (list) RegisterEntries(*list, at, false);
                         if (onComplete) onComplete.Invoke();
                     }));
}

void EnemyFormationConfig::LoadNow(const std::string& address) {
    auto* list = engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(address);
    if (!list) throw lang::InvalidOperationException("no formation list at " + address);
    RegisterEntries(*list, address, true);
}

void EnemyFormationConfig::Clear() {
    Registry().Clear();
}

// ---- PlayerShipFsm and TouchHandler ----

void PlayerShipFsm::SetAimX(float value) {
    _aimX = engine::Mathf::Clamp01(value);
}

void PlayerShipFsm::Start(UnitFsmMgr*) {
    SetAimX(0.5F);
    const auto& global = cfg::Tables::Instance().TblGlobal();
    _minAimX = global.PlayerShipAimMinX();
    _maxAimX = global.PlayerShipAimMaxX();
    _minMoveX = global.PlayerShipMoveMinX();
    _maxMoveX = global.PlayerShipMoveMaxX();
}

bool PlayerShipFsm::Update(UnitFsmMgr* mgr, float deltaTime) {
    UnitActor* unit = mgr->Owner();
    if (!unit) return false;
    engine::Transform* t = unit->transform();
    // The aim is a fraction of the aim range: from -2 to 2, an aim of 0.75 gives x = 1.
    const float target = _minAimX + (_maxAimX - _minAimX) * _aimX;
    engine::Vector3 p = t->localPosition();
    p.x = engine::Mathf::MoveTowards(p.x, target, unit->MoveSpeed() * deltaTime);
    // Clamped after the step, so the move bounds win where the aim range reaches beyond them.
    p.x = engine::Mathf::Clamp(p.x, _minMoveX, _maxMoveX);
    t->SetLocalPosition(p);
    return false;
}

// The drag's start is stored so that each OnDrag works from it instead of adding up small steps.
void TouchHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    startX = eventData.position.x;
    startAimX = PlayerShipFsm::AimX();
}

void TouchHandler::OnDrag(engine::PointerEventData& eventData) {
    const int32_t width = engine::Screen::width();
    // On a width of 1000, dragging from 300 to 550 adds 0.25 to the starting aim. SetAimX clamps
    // only the result, so after overshooting an end the pointer has to come back by the excess
    // before the aim moves again.
    if (width > 0)
        PlayerShipFsm::SetAimX(startAimX + (eventData.position.x - startX) / static_cast<float>(width));
}

void TouchHandler::OnEndDrag(engine::PointerEventData& eventData) {
    // The release position may differ from the last drag event, so it is applied too.
    OnDrag(eventData);
}
