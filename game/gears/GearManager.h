#pragma once
// GearManager: the gear board of the gear mode, a 6 × 3 grid of cells (GridMono) holding
// gears (GearDriven, GearPower, GearAds). It builds the cells, places the level's power,
// default and advert gears, converts between cells and positions, places, merges, moves and
// removes gears, keeps the links of the driven gears (GearLink: one link per group of
// neighbouring driven gears) and the power the power gears give them, and tells the gears
// when the main and battle phases start. It is the script layer's gear grid
// (GearPowerHighTime) while it lives.
//
// Cells are addressed (x, y): x along a row (0 .. width − 1), y along a column; cell (x, y)
// sits at local (interval × x + _minX, interval × y + _minY) under the board's parent, the
// board centred on it. The neighbour order of every walk is up, right, down, left.
//
// It is a component of the game mode's object (Instance while the mode runs); the conveyor
// belt builds the board under its gear anchor (Init). The cell and gear templates are set
// with the scene. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Gear.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "game/core/E_Phase.h"
#include "game/script/BattleScriptSeams.h"

class GearAds;
class GearBase;
class GearDriven;
class GearLink;
class GearPower;
class GridMono;

class GearManager : public GameModeMonoCmpt<GearManager>, public Korvo::Script::IScriptGears {
public:
    static constexpr int32_t kWidth = 6;
    static constexpr int32_t kHeight = 3;
    static constexpr std::array<engine::Vector2Int, 4> kNeighbours{
        engine::Vector2Int(0, 1), engine::Vector2Int(1, 0), engine::Vector2Int(0, -1), engine::Vector2Int(-1, 0)};

    GearManager() = default;
    GearManager(const GearManager& other)
        : GameModeMonoCmpt<GearManager>(other),
          isTeaching(other.isTeaching),
          _teachingLoc(other._teachingLoc),
          pfGrid(other.pfGrid),
          pfPowerGear(other.pfPowerGear),
          pfGearDriven(other.pfGearDriven),
          pfAdsGear(other.pfAdsGear),
          interval(other.interval),
          sfxs(other.sfxs) {}
    ~GearManager() override;

    // Authored: the tutorial's one cell, the templates, the cell pitch, the spin sounds.
    bool isTeaching = false;
    engine::Vector2Int _teachingLoc;
    engine::Ref<GridMono> pfGrid;
    engine::Ref<GearPower> pfPowerGear;
    engine::Ref<GearDriven> pfGearDriven;
    engine::Ref<GearAds> pfAdsGear;
    float interval = 1.2F;
    std::vector<std::string> sfxs{"SFX_GearSpin1", "SFX_GearSpin2"};

    // ---- the board ----

    // Builds the 6 × 3 board under `parent` (this object's transform when null), then places
    // the level's gears from the current loop's row: power gears, default gears (frozen for
    // their count, marked Default), advert gears.
    void Init(engine::Transform* parent);
    // An empty board of width × height cells centred on `parent`.
    void Init(int32_t width, int32_t height, engine::Transform* parent);
    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    engine::Transform* GearParent() const { return _gearParent.Get(); }

    bool CheckLoc(int32_t x, int32_t y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
    bool CheckLoc(engine::Vector2Int l) const { return CheckLoc(l.x, l.y); }
    // The gear of a cell, null for an empty cell or outside the board.
    GearBase* operator[](engine::Vector2Int l) const;
    GearDriven* DrivenAt(engine::Vector2Int l) const;
    GridMono* GridAt(engine::Vector2Int l) const;
    // Every gear, column by column (x ascending), each column by y ascending.
    std::vector<GearBase*> AllGears() const;

    engine::Vector3 LocToV3(engine::Vector2Int l) const {
        return {_minX + interval * static_cast<float>(l.x), _minY + interval * static_cast<float>(l.y), 0.0F};
    }
    engine::Vector3 LocToWorld(engine::Vector2Int l) const;
    // The cell nearest a local (V3ToLoc) or world (WorldToLoc) point, each axis rounded
    // halves to even; may lie outside the board.
    engine::Vector2Int V3ToLoc(engine::Vector2 local) const;
    engine::Vector2Int WorldToLoc(engine::Vector2 world) const;

    // ---- gears ----

    // A new driven gear on an empty cell, joined to its neighbours' links, power redistributed;
    // null for an occupied cell or outside the board.
    GearDriven* AddGearDriven(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int l);
    // A new advert gear on an empty cell (no link or power change); null otherwise.
    GearAds* AddAdsGear(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int l);
    // A new power gear (the level's).
    GearPower* AddPowerGear(int32_t x, int32_t y);
    // Places a gear from a drop: during the tutorial only on its cell (TeachFail /
    // TeachSuccess); on an equal, unfrozen gear with an Upgrade it merges into the upgraded
    // gear. False when nothing was placed.
    bool TryAddDriven(std::shared_ptr<const cfg::GearConfig> config, engine::Vector2Int l);
    // Whether TryAddDriven would place `config` at l now (while teaching: on its cell only),
    // without placing anything or telling the tutorial.
    bool CanAddDriven(const std::shared_ptr<const cfg::GearConfig>& config, engine::Vector2Int l) const;
    // Takes a driven or advert gear off its cell (a driven gear's link is split, power
    // redistributed); power gears and empty cells stay.
    void RemoveGearDriven(engine::Vector2Int l);
    // Some driven gear can attack: a Unit, a Bullet or an id 1267 … 1276, Charge above 0,
    // and power reaching its link.
    bool HasAttackGear() const;

    // ---- links and power ----

    // A driven gear was placed at l: it joins (and merges) its neighbours' links.
    void UpDateGearLinkAdd(engine::Vector2Int l);
    // The remaining gears of a link a gear left: new links, one per connected group.
    void UpdateGearLink(const std::vector<GearDriven*>& list);
    // Every link's power again from the power gears; emits RefreshGearInfo.
    void UpdatePower();
    // Drives the link of the driven gear at l (false when there is none).
    bool TriggerGear(float value, engine::Vector2Int l, bool clockwise);
    // Every power gear whose HighTime is below `time` gets `time`.
    void SetGearPowerHighTime(float time) override;

    // The next spin sound's index.
    int32_t CurrentSfxIndex() const { return currentIndex; }

    // Back to no gear mode: the cell drag, the victory animation flag (the mode's start).
    static void ResetModeStatics();

protected:
    void OnInit() override;
    void OnRelease() override;

private:
    std::size_t Index(engine::Vector2Int l) const {
        return static_cast<std::size_t>(l.x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(l.y);
    }
    void OnPhaseStart(E_Phase phase);
    void PlaceLevelGears();
    void Listen(bool on);
    void ClearBoard();
    int32_t FloodFill(engine::Vector2Int l, int32_t mark);

    int32_t _width = 0;
    int32_t _height = 0;
    float _minX = 0.0F;
    float _minY = 0.0F;
    std::vector<engine::Ref<GearBase>> _gridMap;
    std::vector<int32_t> _tempArray;
    std::vector<engine::Ref<GridMono>> _grids;
    engine::Ref<engine::Transform> _gearParent;
    engine::Ref<engine::GameObject> _gridObject;
    int32_t currentIndex = 0;
    std::vector<GearDriven*> _temp;
    bool listening_ = false;
    bool installedTimoStart_ = false;
};
