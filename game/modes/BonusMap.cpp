/*
 * Builds a map of cells from a grid layout, places the level's boards on it, and runs the chain of
 * balls through them. Cells and boards sit in two parallel vectors that share one index, so a
 * location checked once addresses both. Each board enters through CreateBoard and leaves through
 * RemoveBoard, which keep the neighbours' picks in step with the vectors. Set-up has to finish
 * placing the cells before boards are put on them, and it ends with an asynchronous load of the
 * head ball, during which a pause is held on the world. Phase changes then drive the rest: they
 * rebuild the chain, set the boards' charge and clear the apples.
 */
#include "game/modes/BonusMap.h"

#include <cmath>
#include <string>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/foundation/geometry/VectorUtil.h"
#include "framework/runtime/AssetModule.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/World.h"
#include "game/battle/BattleEffects.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/TableUtil.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/Bonus_GameData.h"
#include "lang/Exceptions.h"
#include "library/RandomSource.h"

namespace {

const cfg::TblGlobal& Global() {
    return cfg::Tables::Instance().TblGlobal();
}

// With y pointing up this is a quarter turn to the right: up (0, 1) becomes right (1, 0), and
// right becomes down (0, -1). The zero vector stays zero.
engine::Vector2Int RotateClockwise(engine::Vector2Int v) {
    return {v.y, -v.x};
}

// The effect of a merge, and the sound of a sale.
constexpr const char* kCompositeFx = "CompositeFx";
constexpr const char* kSellSound = "chilunchushou";

}  // namespace

// The comparison matters when another map has registered itself in the meantime: that newer
// registration must survive the end of this one.
BonusMap::~BonusMap() {
    if (IBonusMap::Current() == this) IBonusMap::SetCurrent(nullptr);
}

// ---- set-up and tear-down ----

void BonusMap::Awake() {
    Korvo::InstanceMono<BonusMap>::Awake();
    SetUp();
}

void BonusMap::OnDestroy() {
    TearDown();
    Korvo::InstanceMono<BonusMap>::OnDestroy();
}

void BonusMap::SetUp() {
    IBonusMap::SetCurrent(this);
    engine::GridLayoutGroup* layout = gridLayout.Get();
    if (!layout) throw lang::InvalidOperationException("BonusMap: no grid layout");
    engine::Transform* root = layout->transform();
    const int32_t children = root->childCount();
    _width = layout->constraintCount();
    // The height is rounded up, so 12 children in 5 columns first give 3 rows; the next test then
    // rejects them because 2 are left over. 15 children pass with the same 3 rows.
    _height = children / _width + (children % _width != 0 ? 1 : 0);
    if (children % _width != 0) throw lang::InvalidOperationException("map grid not full");

    if (children > 0) {
        // One step is a cell plus the gap to the next. The start is the centre of cell (0, 0),
        // half the grid's span left of and below the layout's origin: 5 columns with a step of 100
        // give -0.5 × 100 × 4 = -200, so the columns stand at -200, -100, 0, 100 and 200.
        _localOffset = layout->cellSize() + layout->spacing();
        _localStart = engine::Vector2(-0.5F * _localOffset.x * static_cast<float>(_width - 1),
                                      -0.5F * _localOffset.y * static_cast<float>(_height - 1));
        const engine::Vector3 start =
            root->TransformPoint(engine::Vector3(_localStart.x, _localStart.y, 0.0F));
        _worldStart = engine::Vector2(start.x, start.y);
        // The step is a distance and not a point, so it takes the scale alone, while the start
        // above goes through the full transform.
        const engine::Vector3 scale = root->lossyScale();
        _worldOffset = engine::Vector2(_localOffset.x * scale.x, _localOffset.y * scale.y);
    }

    // Both vectors get one slot for each cell before anything is looked up, because GetBoard and
    // GetGrid check the location against the size of the map and not against the vectors.
    const auto total = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _boards.assign(total, {});
    _grids.assign(total, {});
    // The order of this list decides which location a cell gets, since slot i belongs to column i
    // / height and row i % height. With 4 rows, slot 9 is cell (2, 1). Inactive cells are included
    // so that they do not shift those behind them.
    const std::vector<BonusGrid*> cells = root->gameObject()->GetComponentsInChildren<BonusGrid>(true);
    for (std::size_t i = 0; i < cells.size() && i < total; ++i)
        _grids[i] = engine::Ref<BonusGrid>(cells[i]);
    for (int32_t x = 0; x < _width; ++x) {
        for (int32_t y = 0; y < _height; ++y) {
            BonusGrid* cell = GetGrid({x, y});
            if (!cell) continue;
            // The engine's grid layout fills rows from the top; the map's order is columns
            // from the bottom, so the map places its cells itself.
            const engine::Vector2 at = LocToWorldPos({x, y});
            cell->transform()->SetPosition(engine::Vector3(at.x, at.y, cell->transform()->position().z));
            cell->Init(*this, {x, y});
        }
    }
    // The layout has served as a source of measures; left enabled, it could arrange the cells in
    // its own row order again and undo the positions set above.
    layout->SetEnabled(false);

    // The flag keeps a repeated set-up from subscribing twice, and tells TearDown whether there is
    // a subscription to take back.
    if (!listening_) {
        KorvoEventSystem::On(PhaseEvent(), lang::Action<E_Phase, E_Phase>(this, &BonusMap::OnPhaseChange));
        listening_ = true;
    }
    // This has to follow the cell loop, because PlaceBoard asks each cell for its type before it
    // puts a board there.
    if (!isLittleGame) PlaceLevelBoards();
    LoadHeadBall();
}

void BonusMap::PlaceLevelBoards() {
    const GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
    const cfg::GameLevelConfig1* level = loop ? loop->LevelConfig().get() : nullptr;
    if (!level) return;
    const auto& boards = cfg::Tables::Instance().TblBonusBoard();
    // IntVal1 and IntVal2 are the column and row, and IntVal3 above zero freezes the board by that
    // amount. An entry whose key has no row, or whose cell refuses the board, is skipped without
    // stopping the others. PlaceBoard is used directly so that the tutorial's rule cannot
    // interfere.
    for (const auto& entry : level->DefaultGear) {
        auto row = boards.GetByKey(entry.Key);
        if (!row) continue;
        const engine::Vector2Int at(entry.IntVal1, entry.IntVal2);
        if (!PlaceBoard(BonusBoardParam::WithRandomPick(row, 1, true), at) || entry.IntVal3 <= 0) continue;
        if (BonusBoard* board = GetBoard(at))
            if (Cmpt_Freeze* ice = board->cmptFreeze.Get()) ice->Freeze(entry.IntVal3);
    }
    for (const auto& entry : level->AdsGear) {
        auto row = boards.GetByKey(entry.Key);
        if (!row) continue;
        const engine::Vector2Int at(entry.IntVal1, entry.IntVal2);
        if (!PlaceBoard(BonusBoardParam::WithRandomPick(row, 1, true), at)) continue;
        if (BonusBoard* board = GetBoard(at))
            if (Cmpt_AdLock* lock = board->cmptAdLock.Get()) lock->SetLocked(true);
    }
}

// Each way out of here ends in OnHeadBallLoaded: no skin, a finished load and a failed one. That
// matters because the starting ball count is set there and the pause is released there.
void BonusMap::LoadHeadBall() {
    const GameSaveData* save = SaveDataModule::GameSave();
    const auto skin = cfg::Tables::Instance().TblSkinConfig().GetOrDefault(save ? save->skinChoose : 0);
    if (!skin || skin->HeadSkin.empty()) {
        OnHeadBallLoaded(nullptr);
        return;
    }
    // The pause is taken and noted before the load starts, so even a callback that comes back at
    // once finds it and releases it. The map itself is the pause's key, and Resume has to be given
    // the same one.
    if (World* world = World::Current()) {
        world->Pause(static_cast<const engine::Object*>(this));
        holdsPause_ = true;
    }
    AssetModule::LoadAsset<engine::GameObject>(
        skin->HeadSkin,
        lang::Action<const std::string&, engine::GameObject*>(
            this,
            [this](const std::string&, engine::GameObject* head) {
                OnHeadBallLoaded(head ? head->GetComponent<BonusBall>() : nullptr);
            }),
        false, lang::Action<const std::string&>(this, [this](const std::string& address) {
            engine::Debug::LogError("BonusMap: the head ball \"" + address +
                                    "\" of the chosen skin cannot be loaded");
            OnHeadBallLoaded(nullptr);
        }));
}

void BonusMap::OnHeadBallLoaded(BonusBall* head) {
    // Without a loaded head the authored template stays in use. The template is replaced before
    // the ball count is set, so a head spawned from then on already has the chosen skin.
    if (head) headBall = engine::Ref<BonusBall>(head);
    if (Bonus_GameData* data = Bonus_GameData::Instance()) data->SetBallCount(StartBallCount());
    if (holdsPause_) {
        holdsPause_ = false;
        if (World* world = World::Current()) world->Resume(static_cast<const engine::Object*>(this));
    }
}

const GameEvent<E_Phase, E_Phase>& BonusMap::PhaseEvent() const {
    return E_CustomEvent::PhaseChange;
}

// Both flags are cleared as their work is undone, so a second call does nothing. The pause is
// released here too, for a map that goes away while its head ball is still loading; otherwise the
// world would keep a pause whose holder is gone.
void BonusMap::TearDown() {
    if (listening_) {
        KorvoEventSystem::Off(PhaseEvent(), lang::Action<E_Phase, E_Phase>(this, &BonusMap::OnPhaseChange));
        listening_ = false;
    }
    if (holdsPause_) {
        holdsPause_ = false;
        if (World* world = World::Current()) world->Resume(static_cast<const engine::Object*>(this));
    }
    if (IBonusMap::Current() == this) IBonusMap::SetCurrent(nullptr);
}

// ---- cells ----

BonusBoard* BonusMap::GetBoard(engine::Vector2Int l) const {
    return CheckLoc(l) ? _boards[Index(l)].Get() : nullptr;
}

BonusGrid* BonusMap::GetGrid(engine::Vector2Int l) const {
    return CheckLoc(l) ? _grids[Index(l)].Get() : nullptr;
}

std::vector<BonusBoard*> BonusMap::AllBoard() const {
    std::vector<BonusBoard*> all;
    all.reserve(_boards.size());
    for (const auto& board : _boards)
        all.push_back(board.Get());
    return all;
}

std::vector<BonusGrid*> BonusMap::AllGrid() const {
    std::vector<BonusGrid*> all;
    all.reserve(_grids.size());
    for (const auto& grid : _grids)
        all.push_back(grid.Get());
    return all;
}

// This is the inverse of LocToWorldPos. With a start of -4 and a step of 2, x = -0.9 gives 3.1 / 2
// = 1.55 and so column 2. The result is not limited to the map: a point left of it gives a
// negative column, which callers have to put through CheckLoc or a method that does.
engine::Vector2Int BonusMap::WorldPosToLoc(engine::Vector2 pos) const {
    const float x = std::nearbyint((pos.x - _worldStart.x) / _worldOffset.x);
    const float y = std::nearbyint((pos.y - _worldStart.y) / _worldOffset.y);
    return {engine::CheckedToInt(x), engine::CheckedToInt(y)};
}

// ---- boards ----

bool BonusMap::TryAddBoard(const BonusBoardParam& param, engine::Vector2Int l) {
    // A drop on the start cell passes by this block, so the board can be put back while the
    // tutorial goes on. For other cells, a pointer inside the highlighted area counts as the end
    // cell even if l says otherwise.
    if (isTeaching && l != _teachingStartLoc) {
        const bool inArea = teachPointerInArea && teachPointerInArea();
        const engine::Vector2Int target = inArea ? _teachingEndLoc : l;
        if (target != _teachingEndLoc) {
            KorvoEventSystem::Emit(E_CustomEvent::TeachFail);
            return false;
        }
        isTeaching = false;
        KorvoEventSystem::Emit(E_CustomEvent::TeachSuccess);
        l = _teachingEndLoc;
    }
    return PlaceBoard(param, l);
}

bool BonusMap::PlaceBoard(const BonusBoardParam& param, engine::Vector2Int l) {
    if (!CheckLoc(l) || !param.config) return false;
    BonusGrid* cell = GetGrid(l);
    BonusBoard* board = GetBoard(l);
    if (!board) {
        // A new board needs a cell of type Grid, so pipes and walls refuse it. ReturnBoard goes
        // around this test for boards that already stood on another type.
        if (!cell || cell->GridType() != BonusGrid::E_Type::Grid) return false;
        if (!CreateBoard(param, l)) return false;
    } else {
        if (!board->CanUpgrade()) return false;
        // The merge is worked out on a copy, so a refused upgrade leaves both the caller's
        // parameters and the standing board as they were.
        BonusBoardParam upgraded = param;
        if (!upgraded.TryUpgrade(board->Param())) return false;
        // The old board goes first because CreateBoard overwrites the slot without discarding what
        // it holds. The merged parameters are complete by now, so nothing is read from the old
        // board afterwards.
        RemoveBoard(l);
        CreateBoard(upgraded, l);
        if (IBattleEffects* effects = IBattleEffects::Current()) {
            const engine::Vector2 at = LocToWorldPos(l);
            EffectSpawnArgs fx;
            fx.key = kCompositeFx;
            fx.position = engine::Vector3(at.x, at.y, 0.0F);
            fx.autoRecycle = true;
            effects->Spawn(fx);
        }
    }
    // RemoveBoard has already sent this event during a merge, but at that moment the cell was
    // empty. This one lets listeners count the board that now stands there.
    KorvoEventSystem::Emit(E_CustomEvent::BonusRefreshBallDPS);
    return true;
}

bool BonusMap::ReturnBoard(const BonusBoardParam& param, engine::Vector2Int l) {
    if (!CheckLoc(l) || !param.config) return false;
    if (GetBoard(l)) return PlaceBoard(param, l);
    if (!CreateBoard(param, l)) return false;
    KorvoEventSystem::Emit(E_CustomEvent::BonusRefreshBallDPS);
    return true;
}

BonusBoard* BonusMap::CreateBoard(const BonusBoardParam& param, engine::Vector2Int l) {
    if (!CheckLoc(l) || !pfBoard.Get() || !param.config) return nullptr;
    auto* board = engine::Object::Instantiate(pfBoard.Get(), transform());
    // If Init throws, neither the world nor the map knows the new object yet, so it is destroyed
    // here before the exception goes on.
    try {
        board->Init(*this, param, l);
    } catch (...) {
        engine::Object::Destroy(board->gameObject());
        throw;
    }
    const engine::Vector2 at = LocToWorldPos(l);
    board->transform()->SetPosition(engine::Vector3(at.x, at.y, 0.0F));
    if (World* world = World::Current()) world->AddActor(board, false);
    // The slot is filled before the picks are refreshed, so that GetPickActive sees the new board
    // when asked about this cell.
    _boards[Index(l)] = engine::Ref<BonusBoard>(board);
    RefreshPick(l);
    board->RefreshPick();
    return board;
}

namespace {

// Takes an actor of the map out of the world; the world destroys its object in its sweep.
void Discard(Actor* actor) {
    // Only an inited actor is handed to the current world; in the other cases its object is
    // destroyed directly.
    if (World* world = World::Current(); world && actor->inited())
        world->RemoveActor(actor);
    else
        engine::Object::Destroy(actor->gameObject());
}

}  // namespace

bool BonusMap::RemoveBoard(engine::Vector2Int l) {
    BonusBoard* board = GetBoard(l);
    if (!board) return false;
    // The slot is emptied first, since the object may exist until the world's sweep. Lookups, the
    // neighbours' refresh and listeners of the event already find the cell free.
    _boards[Index(l)] = {};
    Discard(board);
    RefreshPick(l);
    KorvoEventSystem::Emit(E_CustomEvent::BonusRefreshBallDPS);
    return true;
}

bool BonusMap::GetPickActive(engine::Vector2Int l, engine::Vector2Int direction) const {
    const BonusBoard* board = GetBoard(l);
    return !board || board->Dir1() == direction || board->Dir2() == direction;
}

void BonusMap::RefreshPick(engine::Vector2Int l) {
    // Neighbours beyond the edge come back as null from GetBoard, so border cells need no special
    // case. The board on l itself is not refreshed; CreateBoard does that separately.
    for (const engine::Vector2Int d : Korvo::Engine::VectorUtil::V2IntCross)
        if (BonusBoard* board = GetBoard(l + d)) board->RefreshPick();
}

void BonusMap::DropBoard(engine::Vector2 worldPos, engine::Vector2 screenPos,
                         const DragBoardEventParam& param, engine::Vector2Int from) {
    IGameDragEvent<DragBoardEventParam>* target = nullptr;
    // The hub hears of the end of the drag before the parameters are tested, so the drag is closed
    // there even when it carried no usable board. From here on the board exists only as
    // parameters: each path has to place it, send it home or sell it, or the player loses it.
    if (auto* drag = GameDragEventMgr<DragBoardEventParam>::Instance())
        target = drag->OnDragEnd(worldPos, param);
    if (!param.board || !param.board->config) return;
    const BonusBoardParam& board = *param.board;
    if (dynamic_cast<BonusGrid*>(target)) {
        engine::Vector2Int l = WorldPosToLoc(worldPos);
        // The tutorial is settled here and not left to TryAddBoard, because a wrong drop must also
        // bring the board home. Once the flag is cleared, TryAddBoard skips its own check and
        // TeachSuccess is not sent twice.
        if (isTeaching) {
            if (teachPointerInArea && teachPointerInArea()) l = _teachingEndLoc;
            if (l != _teachingEndLoc) {
                KorvoEventSystem::Emit(E_CustomEvent::TeachFail);
                ReturnBoard(board, from);
                return;
            }
            isTeaching = false;
            KorvoEventSystem::Emit(E_CustomEvent::TeachSuccess);
        }
        if (TryAddBoard(board, l)) return;
        BonusBoard* other = GetBoard(l);
        if (other && other->CanMove()) {
            // The two boards change cells, whatever the cells' types: each cell held one.
            const BonusBoardParam swapped = other->Param();
            // The other board's parameters were copied because it is discarded here. With cell l
            // empty, the dragged board can be created on it, and the copy then goes to the cell
            // the drag came from. For a drag from (0, 1) to (2, 1), the two boards end up
            // exchanged.
            RemoveBoard(l);
            ReturnBoard(board, l);
            ReturnBoard(swapped, from);
        } else {
            ReturnBoard(board, from);
        }
        return;
    }
    // A sold board is not put back anywhere, so the gold takes its place.
    if (dynamic_cast<IBonusSellBin*>(target)) {
        if (Bonus_GameData* data = Bonus_GameData::Instance())
            data->AddGoldAndPlayAnim(board.SellPrice(), screenPos);
        AudioUtil::PlayOneShot(kSellSound, 0.15F);
        return;
    }
    ReturnBoard(board, from);
}

// ---- balls ----

BonusBall* BonusMap::SpawnBall(BallState state) {
    // A tail shares the body's template; its role comes from the state given to it later.
    BonusBall* source = state == BallState::Head ? headBall.Get() : bodyBall.Get();
    if (!source) {
        engine::Debug::LogError("BonusMap: no template for a ball of role " +
                                std::to_string(static_cast<int32_t>(state)));
        return nullptr;
    }
    auto* ball = engine::Object::Instantiate(source, transform());
    ball->SetMap(this);
    if (World* world = World::Current()) world->AddActor(ball, false);
    return ball;
}

void BonusMap::CreateBall(BallState state, float offset) {
    BonusBall* ball = SpawnBall(state);
    if (!ball) return;
    BonusBall* tail = _balls.empty() ? nullptr : _balls.back().Get();
    // A body added to a chain that already ends in a tail is put in front of that tail: [head,
    // tail] becomes [head, body, tail]. The new ball takes over the tail's data, and the tail then
    // moves back by one interval to make room. Its role is set after InitData, so it is Body
    // whatever the tail handed over.
    if (state == BallState::Body && _balls.size() > 1 && tail && tail->ballState == BallState::Tail) {
        ball->InitData(*tail);
        ball->ballState = BallState::Body;
        ball->Init();
        tail->Back(Global().BonusBallInterval());
        _balls.back() = engine::Ref<BonusBall>(ball);
        _balls.emplace_back(tail);
        return;
    }
    const BonusGrid* start = startPipeline.Get();
    if (!start) engine::Debug::LogError("BonusMap: no start pipe; balls start at cell (0, 0)");
    ball->Init(start ? start->Location() : engine::Vector2Int::zero, state, offset);
    // Balls leave at a right angle to the pipe's direction: a pipe facing (0, 1) sends them along
    // (1, 0).
    ball->SetDirection(RotateClockwise(start ? start->Direction() : engine::Vector2Int::zero));
    _balls.emplace_back(ball);
}

void BonusMap::DestroyBall() {
    if (_balls.empty()) return;
    // The chain shrinks from its end, and the entry is dropped even if its ball is already gone.
    BonusBall* ball = _balls.back().Get();
    _balls.pop_back();
    if (ball) Discard(ball);
}

void BonusMap::ResetBall() {
    engine::Debug::Log("BonusMap: ResetBall " + std::to_string(_balls.size()));
    for (const auto& ref : _balls)
        if (BonusBall* ball = ref.Get()) Discard(ball);
    _balls.clear();
    const Bonus_GameData* data = Bonus_GameData::Instance();
    const int32_t count = data ? data->BallCount() : 0;
    const float interval = Global().BonusBallInterval();
    // Four balls become head, body, body, tail at 0, 1, 2 and 3 intervals; a single ball is a
    // head. The tail is created last, so the bodies never meet one and each takes its place from
    // its own offset.
    for (int32_t i = 0; i < count; ++i) {
        const BallState state =
            i == 0 ? BallState::Head : (i == count - 1 ? BallState::Tail : BallState::Body);
        CreateBall(state, interval * static_cast<float>(i));
    }
}

void BonusMap::EnterGrid(BonusBall& ball, engine::Vector2Int l) {
    if (!CheckLoc(l)) return;
    BonusGrid* cell = GetGrid(l);
    // A cell that returns true has used up the entry, and its board is not told.
    if (cell && cell->OnBallEnter(ball)) return;
    if (BonusBoard* board = GetBoard(l)) board->OnBallEnter(ball);
}

void BonusMap::TouchGridCenter(BonusBall& ball) {
    const engine::Vector2Int l = ball.Location();
    if (!CheckLoc(l)) return;
    if (BonusGrid* cell = GetGrid(l)) cell->OnBallTouchCenter(ball);
    if (BonusBoard* board = GetBoard(l)) board->OnBallTouchCenter(ball);
    // Each neighbour is given the direction back to the ball: the board on the right, at offset
    // (1, 0), receives (-1, 0).
    for (const engine::Vector2Int d : Korvo::Engine::VectorUtil::V2IntCross)
        if (BonusBoard* neighbour = GetBoard(l + d))
            neighbour->OnBallTouchAdjacent(ball, engine::Vector2Int(-d.x, -d.y));
}

// ---- the run data's map ----

bool BonusMap::UpgradeRandomBoard(bool numberBoard) {
    std::vector<BonusBoard*> candidates;
    for (const auto& ref : _boards) {
        BonusBoard* board = ref.Get();
        if (board && board->CanUpgrade() && TableUtil::IsNumber(board->Config()) == numberBoard)
            candidates.push_back(board);
    }
    if (candidates.empty()) return false;
    BonusBoard* chosen = candidates[static_cast<std::size_t>(
        Korvo::detail::RandomSource::Range(0, static_cast<int32_t>(candidates.size())))];
    // The upgrade is a merge of the board with an equal copy of itself. The copy has to be
    // separate, because PlaceBoard removes the chosen board on the way.
    const BonusBoardParam copy = chosen->Param();
    return PlaceBoard(copy, chosen->Location());
}

// Cells are added behind whatever the caller's vector already holds. An apple may go to an empty
// board cell or one with a number board; pipes, walls and cells with other boards are left out.
void BonusMap::CollectAppleCells(std::vector<engine::Vector2Int>& cells) const {
    for (int32_t x = 0; x < _width; ++x) {
        for (int32_t y = 0; y < _height; ++y) {
            const BonusGrid* cell = GetGrid({x, y});
            if (!cell || cell->GridType() != BonusGrid::E_Type::Grid) continue;
            const BonusBoard* board = GetBoard({x, y});
            if (!board || TableUtil::IsNumber(board->Config())) cells.emplace_back(x, y);
        }
    }
}

void BonusMap::PutApple(engine::Vector2Int cell) {
    if (BonusGrid* grid = GetGrid(cell)) grid->SetApple(true);
}

void BonusMap::OnPhaseChange(E_Phase previous, E_Phase current) {
    // The chain is rebuilt and the charge emptied on the step from Main to CreateApple alone.
    // Entering Main from any phase fills the charge and takes the apples away; other changes have
    // no effect here.
    if (previous == E_Phase::Main && current == E_Phase::CreateApple) {
        ResetBall();
        for (const auto& ref : _boards)
            if (BonusBoard* board = ref.Get()) board->ForceSetCharge(0.0F);
    } else if (current == E_Phase::Main) {
        for (const auto& ref : _boards)
            if (BonusBoard* board = ref.Get()) board->ForceSetCharge(1.0F);
        for (const auto& ref : _grids)
            if (BonusGrid* cell = ref.Get()) cell->SetApple(false);
    }
}

// ---- screen and world ----

engine::Vector2 BonusMap::ScreenToWorld(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return screen;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0.0F));
    return {world.x, world.y};
}

engine::Vector2 BonusMap::WorldToScreen(engine::Vector2 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return world;
    const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(world.x, world.y, 0.0F));
    return {screen.x, screen.y};
}
