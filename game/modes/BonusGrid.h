#pragma once
// BonusGrid: one cell of the board game's map: a board cell, a pipe of the ring around the
// map, or a wall. A cell is a drop target of the board drag hub (it shows whether the
// dragged board can be set on it, and a merge hint over an equal board) and the handler of
// the pointer drags that pick a board up from it during the shop phase. It acts on the balls
// that enter it (a wall bounces them, a pipe resets their gear and charge) and that pass its
// centre (a pipe steers them along the ring; the start pipe turns them into the map). Board
// cells may hold an apple during the battle.
//
// The map sets every cell up (Init) once it knows the cell's location; a cell leaves the drag
// hub when it is destroyed. Authored fields are copied by Instantiate.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"
#include "extensions/tween/TweenPlayer.h"
#include "framework/foundation/motion/UIClickBlock.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"

class BonusBall;
class BonusBoardParam;
class BonusMap;

class BonusGrid : public engine::MonoBehaviour,
                  public IGameDragEvent<DragBoardEventParam>,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    enum class E_Type : int32_t { None = 0, Grid = 1, Pipeline = 2, Wall = 3 };
    enum class E_State : int32_t { None = 0, Empty = 1, CanSet = 2, CanNotSet = 3 };

    BonusGrid() = default;
    BonusGrid(const BonusGrid& other)
        : engine::MonoBehaviour(other),
          speedScale(other.speedScale),
          startBoard(other.startBoard),
          tweenPlayer(other.tweenPlayer),
          apple(other.apple),
          objCanSet(other.objCanSet),
          objCanNotSet(other.objCanNotSet),
          _type(other._type) {}
    ~BonusGrid() override;

    // Authored: the factor of a ball's speed in this cell, the key of a fixed board placed
    // here at start, the bump animation, the apple picture and the drop highlights.
    float speedScale = 1.0F;
    std::string startBoard;
    engine::Ref<EngineExtensions::Tween::TweenPlayer> tweenPlayer;
    engine::Ref<engine::GameObject> apple;
    engine::Ref<engine::GameObject> objCanSet;
    engine::Ref<engine::GameObject> objCanNotSet;

    E_Type GridType() const { return _type; }
    void SetGridType(E_Type type) { _type = type; }
    engine::Vector2Int Location() const { return _location; }
    E_State State() const { return _state; }
    // Shows objCanSet only in CanSet and objCanNotSet only in CanNotSet.
    void SetState(E_State state);
    bool Apple() const { return _apple; }
    void SetApple(bool value);
    // Always reads false; true announces the merge hint over this cell and loops the bump of
    // its board, false ends both.
    bool ShowCanUpgrade() const { return false; }
    void SetShowCanUpgrade(bool value);
    // The ring direction: up along the left column, right along the top row, down along the
    // right column, left along the bottom row (clockwise), zero inside the map.
    engine::Vector2Int Direction() const;

    // Set-up by the map: the drop area, the drag hub, the fixed start board.
    void Init(BonusMap& map, engine::Vector2Int location);
    // Whether the dragged board can be set here: a board cell that is empty, or holds a
    // movable, upgradable board equal to it.
    bool CheckCanSet(const BonusBoardParam& param) const;
    // A ball steps into the cell: true when the cell itself dealt with it (wall, pipe).
    bool OnBallEnter(BonusBall& ball);
    // A ball passes the centre: a pipe steers it.
    void OnBallTouchCenter(BonusBall& ball);
    // In the battle, a ball takes the apple: 1 gold.
    void EatApple();

    // ---- drop target ----
    engine::Rect AABB() const override { return _aabb; }
    void OnDragStart(DragBoardEventParam info) override;
    void OnDragEnd(DragBoardEventParam info) override;
    void OnPointEnter(DragBoardEventParam) override {}
    void OnPointExit(DragBoardEventParam) override {}
    bool OnDragClick(DragBoardEventParam) override { return true; }

    // ---- pointer drags: a board picked up from this cell ----
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The board being dragged off a cell (shared by all cells; empty when none).
    static const DragBoardEventParam& DraggedParam() { return _dragBoardParam; }
    static void ResetDragForTests() { _dragBoardParam = {}; }

protected:
    void OnDestroy() override;
    // Picks this cell's movable board up under the pointer: when it holds one and no other
    // pointer holds the drag hub, the pointer takes the hub, the pages are blocked, the
    // board leaves the map as the shared drag parameter (FromGrid) and the drag begins
    // (BeginDragBonus). What may start a drag (the phase, the cell's type) is the caller's.
    void PickUpBoard(engine::PointerEventData& eventData);

private:
    BonusMap* Map() const;
    void LeaveDragHub();
    // The cell as the reason of the tap block that covers the pages while it drags.
    KorvoCommon::ClickBlockReason BlockReason() const;

    static inline DragBoardEventParam _dragBoardParam{};

    E_Type _type = E_Type::None;
    E_State _state = E_State::None;
    engine::Vector2Int _location;
    engine::Rect _aabb;
    bool _apple = false;
    bool registered_ = false;
    engine::Ref<BonusMap> map_;
};
