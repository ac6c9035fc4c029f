/*
 * Builds the board, fills its cells from the level and keeps links and power in step with what
 * stands on them. The cell map is the source for every lookup; links and their power are derived
 * from it. Placing or removing a driven gear therefore changes the map first, then the links, then
 * the power. A drop goes through TryAddDriven, which merges by removing the old gear and adding
 * its upgrade. Drives enter through TriggerGear and go to the link of the gear at that cell.
 */
#include "game/gears/GearManager.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleEffects.h"
#include "game/battle/TimoBlade.h"
#include "game/battle/UnitFsmKinds.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/GearAds.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearLink.h"
#include "game/gears/GearPower.h"
#include "game/gears/Gear_Phase.h"
#include "game/gears/GridMono.h"
#include <cstdio>

namespace {

constexpr const char* kCompositeFx = "CompositeFx";
constexpr const char* kSpawnSound = "SFX_Spawn";
constexpr float kSoundInterval = 0.15F;
// Gears that attack through their triggers alone.
constexpr int32_t kTriggerAttackFirst = 1267;
constexpr int32_t kTriggerAttackLast = 1276;

// Coordinates are padded to two digits: prefix Grid at (3, 1) gives Grid_03_01.
std::string CellName(const char* prefix, engine::Vector2Int l) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s_%02d_%02d", prefix, l.x, l.y);
    return buffer;
}

// Takes a gear out of the world; the world destroys its object in its sweep.
void Discard(Actor* actor) {
    if (World* world = World::Current(); world && actor->inited())
        world->RemoveActor(actor);
    else
        engine::Object::Destroy(actor->gameObject());
}

// Nearest integer, halves to even.
int32_t RoundEven(float value) {
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int32_t>(std::nearbyint(value));
}

bool HasText(const std::optional<std::string>& key) {
    return key.has_value() && !key->empty();
}

}  // namespace

GearManager::~GearManager() {
    // The same teardown as OnRelease, for an object destroyed without it. Each step tests its own
    // flag or the current pointer, so running after OnRelease changes nothing.
    Listen(false);
    if (IScriptGears::Current() == this) IScriptGears::SetCurrent(nullptr);
    if (installedTimoStart_) Korvo::Script::ScriptBulletStates::SetTimoStart({});
}

void GearManager::ResetModeStatics() {
    GridMono::ResetDrag();
    Gear_VictoryPhase::PlayingAnim = false;
}

void GearManager::OnInit() {
    Listen(true);
    IScriptGears::SetCurrent(this);
    // The thrown blade of TimoShoot starts with the battle's own start state.
    using Korvo::Script::ScriptBulletStates;
    // A start state that is already set stays. The flag records that this manager set its own, so
    // that only then is it cleared on release.
    if (!ScriptBulletStates::TimoStart()) {
        ScriptBulletStates::SetTimoStart([](const engine::Vector3& start, const engine::Vector3& mid) {
            auto state = TakePooled<TimoStart>();
            state->Init(start, mid);
            return std::unique_ptr<ActorFSM<BulletActor>>(std::move(state));
        });
        installedTimoStart_ = true;
    }
}

void GearManager::OnRelease() {
    Listen(false);
    if (IScriptGears::Current() == this) IScriptGears::SetCurrent(nullptr);
    if (installedTimoStart_) Korvo::Script::ScriptBulletStates::SetTimoStart({});
    installedTimoStart_ = false;
}

void GearManager::Listen(bool on) {
    // Repeated calls with the same value return here, so the phase handler is registered and taken
    // off once per change.
    if (on == listening_) return;
    listening_ = on;
    KorvoEventSystem::Set(E_CustomEvent::Gear_PhaseStart, lang::Action<E_Phase>(this, &GearManager::OnPhaseStart),
                          on);
}

// ---- the board ----

void GearManager::Init(engine::Transform* parent) {
    Init(kWidth, kHeight, parent ? parent : transform());
    PlaceLevelGears();
}

void GearManager::Init(int32_t width, int32_t height, engine::Transform* parent) {
    // The old board goes first, while the map and cell lists still hold its objects; the assigns
    // below overwrite both.
    ClearBoard();
    _gearParent = engine::Ref<engine::Transform>(parent);
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    // Half the span between the outer cell centres. At 6 × 3 cells and an interval of 1.2 this
    // gives -3.0 and -1.2, so the centres run from -3.0 to 3.0 and from -1.2 to 1.2.
    _minX = -static_cast<float>(_width - 1) * interval / 2.0F;
    _minY = -static_cast<float>(_height - 1) * interval / 2.0F;
    const std::size_t cells = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _gridMap.assign(cells, {});
    _tempArray.assign(cells, 0);
    _grids.assign(cells, {});
    engine::GameObject* grid = engine::GameObject::Create("GearGrid");
    grid->transform()->SetParent(parent, false);
    _gridObject = engine::Ref<engine::GameObject>(grid);
    for (int32_t x = 0; x < _width; ++x) {
        for (int32_t y = 0; y < _height; ++y) {
            const engine::Vector2Int l(x, y);
            // Without a cell template the board still takes gears; GridAt then returns null.
            if (!pfGrid.Get()) continue;
            GridMono* cell = engine::Object::Instantiate(pfGrid.Get(), grid->transform(), false);
            cell->transform()->SetLocalPosition(LocToV3(l));
            cell->Init(l, interval);
            cell->gameObject()->SetName(CellName("Grid", l));
            _grids[Index(l)] = engine::Ref<GridMono>(cell);
        }
    }
}

void GearManager::ClearBoard() {
    for (engine::Ref<GearBase>& gear : _gridMap)
        if (GearBase* g = gear.Get()) Discard(g);
    _gridMap.clear();
    // The cells are children of the grid object and are destroyed with it below, so they leave the
    // drag hub while they can still be reached.
    for (engine::Ref<GridMono>& cell : _grids)
        if (GridMono* c = cell.Get()) c->LeaveDragHub();
    _grids.clear();
    if (engine::GameObject* grid = _gridObject.Get()) engine::Object::Destroy(grid);
    _gridObject = {};
}

void GearManager::PlaceLevelGears() {
    const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    const auto level = loop ? loop->LevelConfig() : nullptr;
    if (!level) return;
    const auto& gears = cfg::Tables::Instance().TblGear();
    // The level rows serve the board game too: an entry off this board or naming no gear row
    // is left out, with a note naming it.
    const auto usable = [&](const char* field, const std::string& key, engine::Vector2Int l) {
        // An empty key passes because power gears are listed by cell alone and name no row.
        if (CheckLoc(l) && (key.empty() || gears.GetByKey(key))) return true;
        engine::Debug::LogWarning("GearManager: level " + std::to_string(level->Id) + " " + field + " \"" + key +
                                  "\" at (" + std::to_string(l.x) + ", " + std::to_string(l.y) +
                                  ") is not a gear on this board");
        return false;
    };
    // Power gears go first. AddPowerGear does not redistribute power itself, but each default gear
    // placed afterwards runs UpdatePower, which then finds them. When two entries name the same
    // cell, the earlier one keeps it, since the Add methods refuse an occupied cell.
    for (const engine::Vector2Int& l : level->PowerGear)
        if (usable("PowerGear", {}, l)) AddPowerGear(l.x, l.y);
    for (const cfg::SIII& entry : level->DefaultGear) {
        const engine::Vector2Int l(entry.IntVal1, entry.IntVal2);
        if (!usable("DefaultGear", entry.Key, l)) continue;
        GearDriven* gear = AddGearDriven(gears.GetByKey(entry.Key), l);
        if (!gear) continue;
        // Freezing comes after placing, when the gear has its link, because a frozen gear must
        // drop out of the link's modifiers.
        if (entry.IntVal3 > 0) gear->Freeze(entry.IntVal3);
        gear->Default = true;
    }
    for (const cfg::SIII& entry : level->AdsGear) {
        const engine::Vector2Int l(entry.IntVal1, entry.IntVal2);
        if (usable("AdsGear", entry.Key, l)) AddAdsGear(gears.GetByKey(entry.Key), l);
    }
}

GearBase* GearManager::operator[](engine::Vector2Int l) const {
    // The size test matters after ClearBoard, which empties the map but leaves the width and
    // height, so that CheckLoc alone would still accept the cell.
    return CheckLoc(l) && Index(l) < _gridMap.size() ? _gridMap[Index(l)].Get() : nullptr;
}

GearDriven* GearManager::DrivenAt(engine::Vector2Int l) const {
    GearBase* gear = (*this)[l];
    return gear && gear->gearType() == GearType::GearDriven ? static_cast<GearDriven*>(gear) : nullptr;
}

GridMono* GearManager::GridAt(engine::Vector2Int l) const {
    return CheckLoc(l) && Index(l) < _grids.size() ? _grids[Index(l)].Get() : nullptr;
}

std::vector<GearBase*> GearManager::AllGears() const {
    std::vector<GearBase*> gears;
    for (int32_t x = 0; x < _width; ++x)
        for (int32_t y = 0; y < _height; ++y)
            if (GearBase* gear = (*this)[engine::Vector2Int(x, y)]) gears.push_back(gear);
    return gears;
}

engine::Vector3 GearManager::LocToWorld(engine::Vector2Int l) const {
    const engine::Vector3 local = LocToV3(l);
    const engine::Transform* parent = _gearParent.Get();
    return parent ? parent->TransformPoint(local) : local;
}

engine::Vector2Int GearManager::V3ToLoc(engine::Vector2 local) const {
    // The inverse of LocToV3. With _minX at -3.0 and an interval of 1.2, x = 0.7 gives 3.08 and so
    // column 3, while x = -3.7 gives -0.58 and so column -1, off the board. Callers have to check
    // the result with CheckLoc or use a lookup that does.
    return {RoundEven((local.x - _minX) / interval), RoundEven((local.y - _minY) / interval)};
}

engine::Vector2Int GearManager::WorldToLoc(engine::Vector2 world) const {
    const engine::Transform* parent = _gearParent.Get();
    const engine::Vector3 local =
        parent ? parent->InverseTransformPoint(engine::Vector3(world.x, world.y, 0.0F)) : engine::Vector3(world.x, world.y, 0.0F);
    return V3ToLoc(engine::Vector2(local.x, local.y));
}

// ---- gears ----

namespace {

// Copies a template under the parent and adds it to the current world, if there is one, before the
// caller initialises it. A missing template gives null, and the callers then leave the cell empty.
template <class T>
T* MakeGear(T* pf, engine::Transform* parent, const std::string& name, const engine::Vector3& local) {
    if (!pf) return nullptr;
    T* gear = engine::Object::Instantiate(pf, parent, false);
    if (World* world = World::Current()) world->AddActor(gear, false);
    gear->gameObject()->SetName(name);
    gear->transform()->SetLocalPosition(local);
    return gear;
}

}  // namespace

GearDriven* GearManager::AddGearDriven(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int l) {
    if (!config || !CheckLoc(l) || (*this)[l]) return nullptr;
    GearDriven* gear = MakeGear(pfGearDriven.Get(), _gearParent.Get(), CellName("GearDriven", l), LocToV3(l));
    if (!gear) return nullptr;
    // The cell is filled before the links are updated, because UpDateGearLinkAdd finds the new
    // gear and its neighbours through the map. Power comes last, as it is added to links that must
    // already be final.
    _gridMap[Index(l)] = engine::Ref<GearBase>(gear);
    gear->InitGearDriven(std::move(config), l);
    UpDateGearLinkAdd(l);
    UpdatePower();
    return gear;
}

GearAds* GearManager::AddAdsGear(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int l) {
    if (!config || !CheckLoc(l) || (*this)[l]) return nullptr;
    GearAds* gear = MakeGear(pfAdsGear.Get(), _gearParent.Get(), CellName("GearDriven", l), LocToV3(l));
    if (!gear) return nullptr;
    _gridMap[Index(l)] = engine::Ref<GearBase>(gear);
    gear->InitAdsGear(std::move(config), l);
    return gear;
}

GearPower* GearManager::AddPowerGear(int32_t x, int32_t y) {
    const engine::Vector2Int l(x, y);
    if (!CheckLoc(l) || (*this)[l]) return nullptr;
    GearPower* gear = MakeGear(pfPowerGear.Get(), _gearParent.Get(), CellName("GearPower", l), LocToV3(l));
    if (!gear) return nullptr;
    gear->Init(l);
    _gridMap[Index(l)] = engine::Ref<GearBase>(gear);
    return gear;
}

bool GearManager::CanAddDriven(const std::shared_ptr<const cfg::GearConfig>& config, engine::Vector2Int l) const {
    // TryAddDriven clears isTeaching before it asks here, so this test serves callers that only
    // want to know.
    if (isTeaching && l != _teachingLoc) return false;
    if (!config || !CheckLoc(l)) return false;
    if (!(*this)[l]) return true;
    if (!HasText(config->Upgrade)) return false;
    const GearDriven* driven = DrivenAt(l);
    // The rows are compared as pointers, so both gears must hold the same row object, not merely
    // equal values.
    return driven && driven->Config() == config && driven->CanUpgrade() && config->Upgrade_Ref();
}

bool GearManager::TryAddDriven(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int l) {
    if (isTeaching) {
        if (l != _teachingLoc) {
            KorvoEventSystem::Emit(E_CustomEvent::TeachFail);
            return false;
        }
        isTeaching = false;
        KorvoEventSystem::Emit(E_CustomEvent::TeachSuccess);
    }
    if (!CanAddDriven(config, l)) return false;
    // CanAddDriven has passed, so an occupied cell here means a merge with an equal gear.
    if (GearBase* there = (*this)[l]) {
        // The upgrade row is fetched while config still names the old row; config is replaced only
        // after the old gear is gone.
        auto upgraded = config->Upgrade_Ref();
        if (IBattleEffects* effects = IBattleEffects::Current()) {
            EffectSpawnArgs fx;
            fx.key = kCompositeFx;
            fx.position = there->transform()->position();
            fx.autoRecycle = true;
            fx.lifeTime = 5.0F;
            effects->Spawn(fx);
        }
        AudioUtil::PlayOneShot(kSpawnSound, kSoundInterval);
        // AddGearDriven refuses an occupied cell, so the old gear must leave first. The upgraded
        // gear is a new object: the charge, lock count and Default mark of the old one are not
        // carried over.
        RemoveGearDriven(l);
        config = std::move(upgraded);
    }
    return AddGearDriven(std::move(config), l) != nullptr;
}

void GearManager::RemoveGearDriven(engine::Vector2Int l) {
    GearBase* gear = (*this)[l];
    if (!gear) return;
    if (gear->gearType() == GearType::AdsGear) {
        _gridMap[Index(l)] = {};
        Discard(gear);
        return;
    }
    if (gear->gearType() != GearType::GearDriven) return;
    auto* driven = static_cast<GearDriven*>(gear);
    // Taking over the gear's share keeps the link alive while its remaining gears are collected,
    // even if this was its last gear.
    std::shared_ptr<GearLink> link = std::move(driven->GearLink);
    driven->GearLink.reset();
    // The cell is emptied before the links are rebuilt; otherwise the flood fill would still walk
    // through the removed gear and join the two sides.
    _gridMap[Index(l)] = {};
    std::vector<GearDriven*> rest;
    if (link) {
        link->Remove(*driven);
        for (const engine::Ref<GearDriven>& g : link->GearList())
            if (g.Get()) rest.push_back(g.Get());
    }
    Discard(driven);
    // Removing a gear can break its group apart, so the rest is regrouped from scratch before
    // power is handed out again.
    if (link) UpdateGearLink(rest);
    UpdatePower();
}

bool GearManager::HasAttackGear() const {
    for (GearBase* gear : AllGears()) {
        if (gear->gearType() != GearType::GearDriven) continue;
        const auto* driven = static_cast<const GearDriven*>(gear);
        const auto& config = driven->Config();
        if (!config) continue;
        const bool attacks = HasText(config->Unit) || HasText(config->Bullet) ||
                             (config->Id >= kTriggerAttackFirst && config->Id <= kTriggerAttackLast);
        // PowerRate already includes the link's modifiers, so a Mul of 0 in the link also counts
        // as no power.
        if (attacks && config->Charge > 0.0F && driven->GearLink && driven->GearLink->PowerRate() > 0.0F)
            return true;
    }
    return false;
}

// ---- links and power ----

void GearManager::UpDateGearLinkAdd(engine::Vector2Int l) {
    GearDriven* gear = DrivenAt(l);
    if (!gear) return;
    _temp.clear();
    for (const engine::Vector2Int& d : kNeighbours) {
        GearDriven* next = DrivenAt(l + d);
        if (!next) continue;
        // The first neighbour with a link takes the new gear in; the others wait in _temp until
        // the gear's link is settled. A gear set between a link of 2 and a link of 3 joins the
        // first, making 3, and then brings in the second, making 6.
        if (!gear->GearLink && next->GearLink)
            next->GearLink->Add(*gear);
        else
            _temp.push_back(next);
    }
    // With no linked neighbour the gear starts a link of its own. The link must be made as a
    // shared pointer because Add calls shared_from_this; afterwards the gear's pointer keeps it
    // alive.
    if (!gear->GearLink) std::make_shared<GearLink>()->Add(*gear);
    const std::shared_ptr<GearLink> link = gear->GearLink;
    // A neighbour already in this link changes nothing, and one of another link brings all its
    // gears along.
    for (GearDriven* next : _temp)
        link->Add(*next);
    _temp.clear();
    // Once after all merges, so the modifiers cover the complete list.
    link->UpdateProperty();
}

// Marks the connected driven gears around start and returns how many it claimed. Mark 0 means
// unclaimed, so marks must not be 0, and a start that is already claimed or holds no driven gear
// returns 0.
int32_t GearManager::FloodFill(engine::Vector2Int start, int32_t mark) {
    int32_t claimed = 0;
    std::vector<engine::Vector2Int> stack{start};
    while (!stack.empty()) {
        const engine::Vector2Int l = stack.back();
        stack.pop_back();
        // A cell may be on the stack several times, so it is tested when taken off. The bounds
        // test has to come before the index is used.
        if (!CheckLoc(l) || _tempArray[Index(l)] != 0 || !DrivenAt(l)) continue;
        _tempArray[Index(l)] = mark;
        ++claimed;
        // Pushed in reverse because the stack returns the last one first; the walk thus keeps the
        // order of kNeighbours.
        for (auto it = kNeighbours.rbegin(); it != kNeighbours.rend(); ++it)
            stack.push_back(l + *it);
    }
    return claimed;
}

void GearManager::UpdateGearLink(const std::vector<GearDriven*>& list) {
    std::fill(_tempArray.begin(), _tempArray.end(), 0);
    // The pointers must be cleared first: GearLink::Add merges the whole link of a gear that still
    // has one, which would bring the old group back together.
    for (GearDriven* gear : list)
        gear->GearLink.reset();
    int32_t group = 1;
    // A number is used up only when a new group was found. If the middle of three gears in a row
    // was removed, the two left get marks 1 and 2, and group ends at 3.
    for (GearDriven* gear : list)
        if (FloodFill(gear->Location(), group) > 0) ++group;
    // Each mark becomes one link. The gears join in list order, which is also the order in which a
    // drive reaches them.
    for (int32_t g = group - 1; g >= 1; --g) {
        auto link = std::make_shared<GearLink>();
        for (GearDriven* gear : list)
            if (CheckLoc(gear->Location()) && _tempArray[Index(gear->Location())] == g) link->Add(*gear);
        link->UpdateProperty();
    }
}

void GearManager::UpdatePower() {
    const std::vector<GearBase*> gears = AllGears();
    // All sums are cleared before any is added to, since several power gears can feed the same
    // link.
    for (GearBase* gear : gears)
        if (gear->gearType() == GearType::GearDriven)
            if (const auto& link = static_cast<GearDriven*>(gear)->GearLink) link->ClearPowerSpeed();
    for (GearBase* gear : gears) {
        if (gear->gearType() != GearType::PowerGear) continue;
        auto* power = static_cast<GearPower*>(gear);
        power->UpdatePower();
        const float speed = power->Speed();
        const float rate = power->Rate();
        // Power is added per touching neighbour, not per link. A power gear of speed 2 and rate 1
        // with two neighbours in one link gives that link 4 and 2.
        for (const engine::Vector2Int& d : kNeighbours)
            if (GearDriven* next = DrivenAt(power->Location() + d); next && next->GearLink)
                next->GearLink->AddPowerSpeed(speed, rate);
    }
    KorvoEventSystem::Emit(E_CustomEvent::RefreshGearInfo);
}

bool GearManager::TriggerGear(float value, engine::Vector2Int l, bool clockwise) {
    GearDriven* gear = DrivenAt(l);
    if (!gear) return false;
    if (GameSys_GearMainLoop::CurPhase() == E_Phase::Battle && !sfxs.empty()) {
        // The index is wrapped before use, so two sounds play as 0, 1, 0, and a list that has
        // become shorter stays in range.
        if (currentIndex >= static_cast<int32_t>(sfxs.size())) currentIndex = 0;
        AudioUtil::PlayOneShot(sfxs[static_cast<std::size_t>(currentIndex)], kSoundInterval);
        ++currentIndex;
    }
    // The local share keeps the link alive through the drive, even if its gears are given other
    // links meanwhile.
    if (const std::shared_ptr<GearLink> link = gear->GearLink) link->DriveGear(value, l, clockwise);
    return true;
}

void GearManager::SetGearPowerHighTime(float time) {
    // The time is only ever raised: 5 seconds left stay 5 when 3 are asked for, and 2 become 3.
    for (GearBase* gear : AllGears())
        if (gear->gearType() == GearType::PowerGear)
            if (auto* power = static_cast<GearPower*>(gear); power->HighTime() < time) power->SetHighTime(time);
}

void GearManager::OnPhaseStart(E_Phase phase) {
    if (phase != E_Phase::Main && phase != E_Phase::Battle) return;
    for (GearBase* gear : AllGears()) {
        if (gear->gearType() == GearType::GearDriven) {
            auto* driven = static_cast<GearDriven*>(gear);
            if (phase == E_Phase::Main)
                driven->OnMainStart();
            else
                driven->OnBattleStart();
        } else if (gear->gearType() == GearType::PowerGear && phase == E_Phase::Main) {
            // Set directly, because SetGearPowerHighTime cannot lower a time. A high time left
            // from the battle thus ends with the main phase.
            static_cast<GearPower*>(gear)->SetHighTime(0.0F);
        }
    }
}
