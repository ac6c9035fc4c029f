/*
 * Lets a map cell answer dragged boards, start drags of its own board and act on balls. Init comes
 * first: it stores the map and location through which the cell looks its board up, since the cell
 * holds none itself. Picking up moves the board from the map into a drag parameter shared by all
 * cells, and the release hands that parameter to the map to be dropped. Highlights and merge hints
 * last from drag start to drag end.
 */
#include "game/modes/BonusGrid.h"

#include <memory>

#include "config/gen/Tables.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/TopBlock.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/ModePhase.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"

namespace {

using DragHub = GameDragEventMgr<DragBoardEventParam>;

engine::Vector2 ScreenPoint(const engine::PointerEventData& eventData) {
    return eventData.position;
}

}  // namespace

BonusGrid::~BonusGrid() {
    LeaveDragHub();
}

BonusMap* BonusGrid::Map() const {
    return map_.Get();
}

void BonusGrid::OnDestroy() {
    LeaveDragHub();
}

void BonusGrid::LeaveDragHub() {
    // Both OnDestroy and the destructor come here; the flag makes the second call do nothing.
    if (!registered_) return;
    registered_ = false;
    if (DragHub* hub = DragHub::Instance()) hub->Off(this);
}

// ---- state ----

void BonusGrid::SetState(E_State state) {
    _state = state;
    Korvo::Engine::GameObjUitl::SetObjActive(objCanSet.Get(), state == E_State::CanSet);
    Korvo::Engine::GameObjUitl::SetObjActive(objCanNotSet.Get(), state == E_State::CanNotSet);
}

void BonusGrid::SetApple(bool value) {
    _apple = value;
    Korvo::Engine::GameObjUitl::SetObjActive(apple.Get(), value);
}

void BonusGrid::SetShowCanUpgrade(bool value) {
    // The board may be missing, in which case just the event goes out. Both events carry this
    // cell, so a hide can be matched to its show.
    BonusMap* map = Map();
    BonusBoard* board = map ? map->GetBoard(_location) : nullptr;
    if (value) {
        const engine::Vector3 at = transform()->position();
        KorvoEventSystem::Emit(E_CustomEvent::BonusShowCanUpgradeVfx, static_cast<engine::Object*>(this), at);
        if (board) board->TweenLoop();
    } else {
        KorvoEventSystem::Emit(E_CustomEvent::BonusHideCanUpgradeVfx, static_cast<engine::Object*>(this));
        if (board) board->TweenEndLoop();
    }
}

engine::Vector2Int BonusGrid::Direction() const {
    const BonusMap* map = Map();
    if (!map) return engine::Vector2Int::zero;
    const int32_t right = map->Width() - 1;
    const int32_t top = map->Height() - 1;
    const int32_t x = _location.x;
    const int32_t y = _location.y;
    // Each test leaves out the corner where the ring turns, so the next side claims it. On a 5 by
    // 4 map, (0,3) fails here and goes right, (4,3) goes down, (4,0) goes left and (0,0) goes up.
    if (x == 0 && y != top) return {0, 1};
    if (y == top && x != right) return {1, 0};
    if (x == right && y != 0) return {0, -1};
    if (y == 0 && x != 0) return {-1, 0};
    return engine::Vector2Int::zero;
}

// ---- set-up ----

void BonusGrid::Init(BonusMap& map, engine::Vector2Int location) {
    map_ = engine::Ref<BonusMap>(&map);
    const engine::Vector2 centre = map.LocToWorldPos(location);
    const engine::Vector2 size = map.WorldOffset();
    // The rectangle starts at its lower corner, half a cell from the centre: centre (2,3) with
    // size 1 by 1 starts at (1.5,2.5).
    _aabb = engine::Rect(centre.x - size.x * 0.5F, centre.y - size.y * 0.5F, size.x, size.y);
    _location = location;
    if (DragHub* hub = DragHub::Instance()) {
        hub->On(this);
        registered_ = true;
    }
    if (!tweenPlayer.Get()) tweenPlayer = engine::Ref(GetComponent<EngineExtensions::Tween::TweenPlayer>());
    // Needs the map and location set above, as it looks the board up through them.
    SetShowCanUpgrade(false);
    if (_type == E_Type::Grid && !startBoard.empty()) {
        // The start board is level 1 and not movable, which also rules out upgrading it. A key
        // without a row places nothing.
        if (auto row = cfg::Tables::Instance().TblBonusBoard().GetByKey(startBoard))
            map.PlaceBoard(BonusBoardParam::WithRandomPick(std::move(row), 1, false), location);
    }
    SetState(E_State::Empty);
}

bool BonusGrid::CheckCanSet(const BonusBoardParam& param) const {
    if (_type != E_Type::Grid) return false;
    const BonusMap* map = Map();
    const BonusBoard* board = map ? map->GetBoard(_location) : nullptr;
    if (!board) return true;
    // Picks play no part in the match: a level 2 board accepts the same row at level 2 whatever
    // its sides, but refuses it at level 3.
    return board->CanUpgrade() && board->Param().IsSameBoard(param);
}

// ---- balls ----

bool BonusGrid::OnBallEnter(BonusBall& ball) {
    bool handled = false;
    if (_type == E_Type::Wall) {
        const engine::Vector2Int d = ball.Direction();
        // Both axes are negated, so a ball moving (1,0) leaves as (-1,0), back the way it came.
        ball.SetDirection(engine::Vector2Int(-d.x, -d.y));
        handled = true;
    } else if (_type == E_Type::Pipeline) {
        ball.ResetGear();
        ball.ResetCharge();
        handled = true;
    }
    // A test ball is still bounced or reset above, but it must not leave traces on the map: no
    // bump and no eaten apple.
    if (ball.ballState != BallState::Test) {
        const BonusMap* map = Map();
        EngineExtensions::Tween::TweenPlayer* bump = tweenPlayer.Get();
        // A bump that is already playing is not restarted, and a cell with a board does not bump
        // itself.
        if (bump && !bump->enabled() && !(map && map->GetBoard(_location))) bump->ForwardRestart();
        EatApple();
    }
    return handled;
}

void BonusGrid::OnBallTouchCenter(BonusBall& ball) {
    if (_type != E_Type::Pipeline) return;
    const engine::Vector2Int ring = Direction();
    if (ring == engine::Vector2Int::zero) return;
    const BonusMap* map = Map();
    if (map && map->startPipeline.Get() == this) {
        // A quarter turn clockwise from the ring direction points into the map: up the left column
        // (0,1) becomes right (1,0), and along the top row (1,0) becomes down (0,-1).
        const engine::Vector2Int inward(ring.y, -ring.x);
        const engine::Vector2Int d = ball.Direction();
        // A ball that is leaving the map through the start pipe is not sent back in; it falls
        // through and joins the ring like at other pipes.
        if (!(d.x == -inward.x && d.y == -inward.y)) {
            ball.SetDirection(inward);
            return;
        }
    }
    ball.SetDirection(ring);
}

void BonusGrid::EatApple() {
    if (!_apple || CurModePhase() != E_Phase::Battle) return;
    // Cleared before the gold is paid, so one apple pays once.
    SetApple(false);
    if (Bonus_GameData* data = Bonus_GameData::Instance()) {
        const engine::Vector3 at = transform()->position();
        data->AddGoldAndPlayAnim(1, BonusMap::WorldToScreen(engine::Vector2(at.x, at.y)));
    }
}

// ---- drop target ----

void BonusGrid::OnDragStart(DragBoardEventParam info) {
    const bool hasBoard = info.board && info.board->config;
    // The row test comes first because it guards the dereference of the dragged board. An empty
    // board cell shows CanSet but gets no merge hint, which needs a board to merge with.
    SetState(hasBoard && CheckCanSet(*info.board) ? E_State::CanSet : E_State::CanNotSet);
    const BonusMap* map = Map();
    const BonusBoard* board = map ? map->GetBoard(_location) : nullptr;
    SetShowCanUpgrade(hasBoard && board && board->CanUpgrade() && board->Param().IsSameBoard(*info.board));
}

void BonusGrid::OnDragEnd(DragBoardEventParam) {
    SetShowCanUpgrade(false);
    SetState(E_State::Empty);
}

// ---- pointer drags ----

KorvoCommon::ClickBlockReason BonusGrid::BlockReason() const {
    return KorvoCommon::ClickBlockReason(static_cast<const engine::Object*>(this));
}

void BonusGrid::OnBeginDrag(engine::PointerEventData& eventData) {
    // The drag parameter is shared, so a board lifted from one cell blocks a new drag from the
    // others.
    if (_dragBoardParam.board || CurModePhase() != E_Phase::Main || _type != E_Type::Grid)
        return;
    PickUpBoard(eventData);
}

void BonusGrid::PickUpBoard(engine::PointerEventData& eventData) {
    if (_dragBoardParam.board) return;
    BonusMap* map = Map();
    DragHub* hub = DragHub::Instance();
    BonusBoard* board = map ? map->GetBoard(_location) : nullptr;
    // All refusals happen before anything changes, so a failed pick-up leaves the hub, the block
    // and the map as they were.
    if (!board || !board->CanMove() || !hub || hub->Press()) return;
    hub->SetPointerId(eventData.pointerId());
    TopBlock::AddBlock(BlockReason());
    // Copied while the board is still on the map; nothing reads the board after RemoveBoard.
    // Removing it before the drag begins makes this cell count as empty, so the board can be put
    // back where it came from.
    _dragBoardParam = DragBoardEventParam{std::make_shared<BonusBoardParam>(board->Param()), true};
    map->RemoveBoard(_location);
    const engine::Vector2 screen = ScreenPoint(eventData);
    hub->OnDragBegin(BonusMap::ScreenToWorld(screen), _dragBoardParam);
    KorvoEventSystem::Emit(E_CustomEvent::BeginDragBonus, _dragBoardParam, screen);
}

void BonusGrid::OnDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    // Moves of a second finger are dropped: only the pointer that holds the hub drags the board.
    if (!hub || !hub->Press() || hub->PointerId() != eventData.pointerId() || !_dragBoardParam.board) return;
    const engine::Vector2 screen = ScreenPoint(eventData);
    hub->OnDrag(BonusMap::ScreenToWorld(screen), _dragBoardParam);
    KorvoEventSystem::Emit(E_CustomEvent::OnDragTemp, screen);
}

void BonusGrid::OnEndDrag(engine::PointerEventData& eventData) {
    DragHub* hub = DragHub::Instance();
    // A release by another pointer ends here, keeping the block and the drag parameter for the one
    // that still holds the board.
    if (!hub || !hub->ClearPointerId(eventData.pointerId())) return;
    TopBlock::RemoveBlock(BlockReason());
    // The shared parameter is emptied before the drop, so code that runs during it already sees no
    // drag in progress. The map works with this copy and is told the cell the board came from.
    const DragBoardEventParam param = _dragBoardParam;
    _dragBoardParam = {};
    const engine::Vector2 screen = ScreenPoint(eventData);
    if (BonusMap* map = Map()) map->DropBoard(BonusMap::ScreenToWorld(screen), screen, param, _location);
    KorvoEventSystem::Emit(E_CustomEvent::EndDragTemp);
}
