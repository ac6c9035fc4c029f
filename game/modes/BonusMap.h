#pragma once
// BonusMap: the board of the board game: a rectangle of cells (BonusGrid) read from a grid
// layout, each a board cell, a pipe or a wall. The pipes form a clockwise ring around the map
// along which the ball chain runs; the start pipe sends the balls into the map. The map keeps
// the board of every cell, places, merges and removes boards, lets the player drag boards
// between cells or onto the sell bin during the shop phase, keeps the ball chain, and passes
// every ball's entry into a cell and passage through a cell's centre to that cell and to the
// boards around it. It is the run data's map (IBonusMap) while it lives.
//
// Cells are addressed (x, y): x columns from the left, y rows from the bottom. The centre of
// cell l is WorldStart + WorldOffset × l; one cell step of a ball is WorldOffset().x long.
// The layout's children are the cells column by column from the bottom (the first Height
// children are column 0, rows 0 upward); the map places them at their centres itself.
//
// Set-up runs when the component is created (Awake): the cells, the level's default and
// ad-locked boards, and the head ball of the chosen skin, with the world paused until that
// template has loaded. A layout whose children do not fill whole columns fails with
// lang::InvalidOperationException "map grid not full". Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/core/E_Phase.h"
#include "game/core/GearDragParams.h"
#include "game/modes/BallState.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/IBonusMap.h"
#include "library/GameEvent.h"
#include "library/InstanceMono.h"

class BonusBall;
class BonusBoard;
class BonusGrid;

// A drop target of the board drag hub that sells the boards dropped on it (the shop's bin).
class IBonusSellBin {
public:
    virtual ~IBonusSellBin() = default;
};

class BonusMap : public Korvo::InstanceMono<BonusMap>, public IBonusMap {
public:
    BonusMap() = default;
    // A copy keeps the authored templates, layout and start pipe.
    BonusMap(const BonusMap& other)
        : Korvo::InstanceMono<BonusMap>(other),
          pfBoard(other.pfBoard),
          bodyBall(other.bodyBall),
          headBall(other.headBall),
          gridLayout(other.gridLayout),
          startPipeline(other.startPipeline),
          isLittleGame(other.isLittleGame) {}
    ~BonusMap() override;

    // Authored: the board template, the body and head ball templates (the head is replaced by
    // the chosen skin's at set-up), the layout of the cells and the start pipe.
    engine::Ref<BonusBoard> pfBoard;
    engine::Ref<BonusBall> bodyBall;
    engine::Ref<BonusBall> headBall;
    engine::Ref<engine::GridLayoutGroup> gridLayout;
    engine::Ref<BonusGrid> startPipeline;
    // Set by derived maps before set-up: the level's default and ad-locked boards stay off.
    bool isLittleGame = false;

    // The drag tutorial (set by the tutorial's drag page): while isTeaching, a board may only
    // go from the start cell to the end cell; a drop inside the tutorial's highlighted area
    // (teachPointerInArea) lands on the end cell.
    bool isTeaching = false;
    engine::Vector2Int _teachingStartLoc;
    engine::Vector2Int _teachingEndLoc;
    std::function<bool()> teachPointerInArea;

    // ---- cells ----

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }
    engine::Vector2 WorldStart() const { return _worldStart; }
    engine::Vector2 WorldOffset() const { return _worldOffset; }
    bool CheckLoc(int32_t x, int32_t y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }
    bool CheckLoc(engine::Vector2Int l) const { return CheckLoc(l.x, l.y); }
    // The cell's board or cell; null outside the map.
    BonusBoard* GetBoard(engine::Vector2Int l) const;
    BonusGrid* GetGrid(engine::Vector2Int l) const;
    BonusBoard* operator[](engine::Vector2Int l) const { return GetBoard(l); }
    // Every board or cell, column 0 bottom to top, then column 1, ...; empty cells as null.
    std::vector<BonusBoard*> AllBoard() const;
    std::vector<BonusGrid*> AllGrid() const;
    engine::Vector2 LocToWorldPos(engine::Vector2Int l) const {
        return {_worldStart.x + _worldOffset.x * static_cast<float>(l.x),
                _worldStart.y + _worldOffset.y * static_cast<float>(l.y)};
    }
    // The cell under a world point, each axis rounded to the nearest cell, halves to even.
    engine::Vector2Int WorldPosToLoc(engine::Vector2 pos) const;

    // ---- boards ----

    // Places a board: on an empty board cell, or merged into a movable, upgradable equal
    // board (one level up, both pick sets); false otherwise. During the drag tutorial only
    // the tutorial's move is allowed (TeachFail / TeachSuccess).
    bool TryAddBoard(const BonusBoardParam& param, engine::Vector2Int l);
    // The same without the tutorial's rule.
    bool PlaceBoard(const BonusBoardParam& param, engine::Vector2Int l);
    // Puts a board that stood on cell l (or swaps onto it) back there: on the cell when it is
    // empty, whatever its type (a hole pipe may hold a board), else as PlaceBoard does.
    bool ReturnBoard(const BonusBoardParam& param, engine::Vector2Int l);
    // Takes the board off its cell (its unit goes with it); false for an empty cell.
    bool RemoveBoard(engine::Vector2Int l);
    // A new board on cell l, its neighbours' picks and its own refreshed; null outside.
    BonusBoard* CreateBoard(const BonusBoardParam& param, engine::Vector2Int l);
    // No board on l, or a board that opens towards `direction`.
    bool GetPickActive(engine::Vector2Int l, engine::Vector2Int direction) const;
    // The picks of the boards on the four neighbours of l.
    void RefreshPick(engine::Vector2Int l);

    // The end of a drag of a board picked up from cell `from`: the board lands on the cell
    // under the pointer (merged or swapped), is sold on the sell bin, or goes home.
    void DropBoard(engine::Vector2 worldPos, engine::Vector2 screenPos, const DragBoardEventParam& param,
                   engine::Vector2Int from);

    // ---- balls ----

    void CreateBall(BallState state, float offset) override;
    void DestroyBall() override;
    // Every ball out, then the run's BallCount again from the start pipe.
    void ResetBall();
    const std::vector<engine::Ref<BonusBall>>& Balls() const { return _balls; }
    // A ball steps into cell l: the cell acts, else its board.
    void EnterGrid(BonusBall& ball, engine::Vector2Int l);
    // A ball passes its cell's centre: the cell, its board, then the boards on the four
    // neighbours (up, right, down, left) act.
    virtual void TouchGridCenter(BonusBall& ball);

    // ---- the run data's map ----

    bool UpgradeRandomBoard(bool numberBoard) override;
    void CollectAppleCells(std::vector<engine::Vector2Int>& cells) const override;
    void PutApple(engine::Vector2Int cell) override;

    // A screen point on the ground of the world (the main camera's; without one, the same
    // numbers), and back.
    static engine::Vector2 ScreenToWorld(engine::Vector2 screen);
    static engine::Vector2 WorldToScreen(engine::Vector2 world);

protected:
    void Awake() override;
    void OnDestroy() override;
    // The set-up and the tear-down (see the top).
    virtual void SetUp();
    virtual void TearDown();
    // The event that announces the phases to the map (the side modes have their own).
    virtual const GameEvent<E_Phase, E_Phase>& PhaseEvent() const;
    // The ball count the run starts with once the head ball is in.
    virtual int32_t StartBallCount() const { return 2; }

private:
    std::size_t Index(engine::Vector2Int l) const {
        return static_cast<std::size_t>(l.x) * static_cast<std::size_t>(_height) +
               static_cast<std::size_t>(l.y);
    }
    void PlaceLevelBoards();
    void LoadHeadBall();
    void OnHeadBallLoaded(BonusBall* head);
    void OnPhaseChange(E_Phase previous, E_Phase current);
    BonusBall* SpawnBall(BallState state);

    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<engine::Ref<BonusBoard>> _boards;
    std::vector<engine::Ref<BonusGrid>> _grids;
    engine::Vector2 _localStart;
    engine::Vector2 _localOffset;
    engine::Vector2 _worldStart;
    engine::Vector2 _worldOffset{1.0F, 1.0F};
    std::vector<engine::Ref<BonusBall>> _balls;
    bool listening_ = false;
    bool holdsPause_ = false;
};
