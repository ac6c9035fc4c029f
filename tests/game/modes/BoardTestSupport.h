#pragma once
// Fixture of the board game's map, board and ball tests: the battle fixture (shipped tables,
// battle and map content, a world driven by the engine's frames, the gameplay mode with its
// battle systems), the run's data and board drag hub, and a loop of the test's own whose
// phases only announce themselves, so that a test puts the map into the shop or the battle.
// Maps are built in the test from rows of cell kinds (top row first):
//   'P' pipe, 'S' start pipe, 'W' wall, '.' board cell, '-' board cell at 0.5 speed.
// A recording firing stands in for the battle's when a test installs it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BonusMapContent.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "framework/runtime/ui/KorvoPointerInputModule.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/gears/Gear_Phase.h"
#include "game/modes/BoardFiring.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/IBonusMap.h"
#include "tests/game/battle/BattleTestSupport.h"
#include "tests/game/gears/GearLoopTestSupport.h"
#include "tests/support/PointerDriver.h"
#include "tests/game/modes/AnnouncedPhase.h"

namespace boardtest {

using phasetest::AnnouncedPhase;

// Every shot the boards fire; the target found is the unit the test names.
class RecordingFiring final : public IBoardFiring {
public:
    struct Shot {
        UnitActor* unit;
        UnitActor* target;
        float attack;
        std::vector<int32_t> buffs;
    };
    std::vector<Shot> shots;
    std::vector<std::string> armed;
    ActorGuid<UnitActor> target;

    void Arm(UnitActor&, const std::shared_ptr<const cfg::EmitterGroupConfig>& group) override {
        armed.push_back(group ? group->Key : "");
    }
    UnitActor* FindTarget(UnitActor&, cfg::E_SearchTargetMode) override { return target.Actor(); }
    void FireOneShot(UnitActor& unit, UnitActor* at, const ShotProperties& props,
                     const std::vector<int32_t>& hitBuffs) override {
        shots.push_back({&unit, at, props[static_cast<std::size_t>(cfg::E_PropertyType::Attack)], hitBuffs});
    }
};

class BoardTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetBoardState();
        // The game's event system (the menu canvas carries it in the game); the mode's camera
        // carries the world raycaster.
        auto* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<KorvoPointerInputModule>();
        data = std::make_unique<Bonus_GameData>();
        drag = std::make_unique<GameDragEventMgr<DragBoardEventParam>>();
        loop = std::make_shared<geartest::TestLoop>();
        loop->SetLevel(0);  // no level row: maps get no start boards
        for (E_Phase type : {E_Phase::TurnStart, E_Phase::Main, E_Phase::CreateApple, E_Phase::Battle,
                             E_Phase::Victory, E_Phase::TurnEnd})
            loop->Phases()->AddPhase(std::make_unique<AnnouncedPhase>(type));
        loop->Attach();
    }
    void TearDown() override {
        if (mapObject.Get()) engine::Object::Destroy(mapObject.Get());
        Step();
        loop->Release();
        loop.reset();
        drag.reset();
        data.reset();
        ResetBoardState();
        BattleTest::TearDown();
    }
    static void ResetBoardState() {
        IBoardFiring::SetCurrent(nullptr);
        BonusAdvert::SetRequester({});
        BonusGrid::ResetDragForTests();
        BonusBall::ResetLastMove();
        IBonusMap::SetCurrent(nullptr);
        GameSys_GearMainLoop::ResetInstance();
        PhaseSystem::ResetInstance();
    }

    void Enter(E_Phase phase) { loop->Phases()->ChangePhase(phase); }

    // Builds a map from rows of cell kinds (top row first), with the shipped board and ball
    // templates; the start pipe is the 'S' cell. Returns once its head ball has loaded.
    BonusMap* BuildMap(const std::vector<std::string>& rows) {
        const int width = static_cast<int>(rows.front().size());
        const int height = static_cast<int>(rows.size());
        auto* root = engine::GameObject::Create("TestMap", true);
        root->SetActive(false);
        mapObject = engine::Ref<engine::GameObject>(root);
        auto* grid = engine::GameObject::Create("Grid", true);
        grid->transform()->SetParent(root->transform(), false);
        auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
        layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(width);
        layout->SetCellSize(engine::Vector2(1.0F, 1.0F));
        BonusGrid* start = nullptr;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const char kind = rows[static_cast<std::size_t>(height - 1 - y)][static_cast<std::size_t>(x)];
                auto* cellObject = engine::GameObject::Create("Cell", true);
                cellObject->transform()->SetParent(grid->transform(), false);
                auto* cell = cellObject->AddComponent<BonusGrid>();
                if (kind != 'W') cellObject->AddComponent<engine::BoxCollider2D>();  // one cell's size  // one cell's size
                cell->SetGridType(kind == 'P' || kind == 'S' ? BonusGrid::E_Type::Pipeline
                                  : kind == 'W'              ? BonusGrid::E_Type::Wall
                                                             : BonusGrid::E_Type::Grid);
                if (kind == '-') cell->speedScale = 0.5F;
                auto* apple = engine::GameObject::Create("Apple");
                apple->transform()->SetParent(cellObject->transform(), false);
                apple->SetActive(false);
                cell->apple = engine::Ref(apple);
                if (kind == 'S') start = cell;
            }
        }
        auto* map = root->AddComponent<BonusMap>();
        map->pfBoard = engine::Ref(
            engine::AssetDatabase::LoadAssetImmediate<BonusBoard>(KorvoContent::kBonusBoardAddress));
        map->bodyBall = engine::Ref(
            engine::AssetDatabase::LoadAssetImmediate<BonusBall>(KorvoContent::kBonusBodyBallAddress));
        map->headBall =
            engine::Ref(engine::AssetDatabase::LoadAssetImmediate<BonusBall>("Skins/Default/Head"));
        map->gridLayout = engine::Ref(layout);
        map->startPipeline = engine::Ref(start);
        root->SetActive(true);
        for (int i = 0; i < 5 && world->IsPause(); ++i)
            Step();
        return map;
    }

    // A board row of the shipped table with a level and picks.
    static BonusBoardParam Param(const std::string& key, int32_t level = 1, std::array<bool, 4> picks = {},
                                 bool movable = true) {
        return BonusBoardParam(cfg::Tables::Instance().TblBonusBoard().GetByKey(key), level, picks, movable);
    }
    // A board placed on cell `at` whose unit, if it has one, has arrived.
    BonusBoard* Place(BonusMap* map, const BonusBoardParam& param, engine::Vector2Int at) {
        EXPECT_TRUE(map->PlaceBoard(param, at));
        BonusBoard* board = map->GetBoard(at);
        if (board && param.config->Bullet.has_value())
            for (int i = 0; i < 3 && !board->Unit(); ++i)
                Step();
        return board;
    }

    // A finger's drag from world point `from` to `to` on the map, at the pixels the main camera
    // shows them, through the event system.
    static void FingerDrag(engine::Vector2 from, engine::Vector2 to, int32_t finger = 1) {
        pointer::Drag(BonusMap::WorldToScreen(from), BonusMap::WorldToScreen(to), finger);
    }

    std::unique_ptr<Bonus_GameData> data;
    std::unique_ptr<GameDragEventMgr<DragBoardEventParam>> drag;
    std::shared_ptr<geartest::TestLoop> loop;
    engine::Ref<engine::GameObject> mapObject;
};

}  // namespace boardtest
