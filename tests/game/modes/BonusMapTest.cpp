// The board game's map: its size from the layout, cell lookup and rounding, the ring,
// placing, merging, swapping, selling and refusing boards through finger drags, the drag
// tutorial, apples and the phase reactions, the apple phase's schedule and its end, and every
// shipped level's map built and run.
#include <algorithm>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/input/Input.h"
#include "framework/runtime/AudioUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/Bonus_Phases.h"
#include "tests/game/modes/BoardTestSupport.h"

namespace {

using boardtest::BoardTest;
using engine::Vector2;
using engine::Vector2Int;

// A 5 × 5 map: the ring around 3 × 3 board cells; (2, 2) is the middle.
const std::vector<std::string> kMap = {"PPPPP", "P...P", "P...P", "P...P", "PPSPP"};

// The shop's sell bin as a drop target, left of the map.
class SellBin final : public IGameDragEvent<DragBoardEventParam>, public IBonusSellBin {
public:
    engine::Rect AABB() const override { return engine::Rect(-10.0F, -1.0F, 2.0F, 2.0F); }
    void OnDragStart(DragBoardEventParam) override {}
    void OnDragEnd(DragBoardEventParam) override {}
    void OnPointEnter(DragBoardEventParam) override {}
    void OnPointExit(DragBoardEventParam) override {}
    bool OnDragClick(DragBoardEventParam) override { return true; }
    static constexpr Vector2 kPoint{-9.0F, 0.0F};
};

class BonusMapTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        for (auto* event : {&E_CustomEvent::TeachFail, &E_CustomEvent::TeachSuccess}) {
            const std::string name = E_CustomEvent::ToString(*event);
            KorvoEventSystem::On(*event, lang::Action<>::Lambda([this, name] { heard.push_back(name); }));
        }
    }
    // A finger's drag from the centre of cell `from` to world point `to`.
    void Drag(BonusMap* map, Vector2Int from, Vector2 to, int32_t finger = 1) {
        FingerDrag(map->LocToWorldPos(from), to, finger);
    }
    void DragTo(BonusMap* map, Vector2Int from, Vector2Int to) { Drag(map, from, map->LocToWorldPos(to)); }
    static int32_t Boards(BonusMap* map) {
        const auto all = map->AllBoard();
        return static_cast<int32_t>(std::count_if(all.begin(), all.end(), [](BonusBoard* b) { return b; }));
    }
    static std::string Key(BonusMap* map, Vector2Int at) {
        BonusBoard* board = map->GetBoard(at);
        return board ? board->Config().Key + "@" + std::to_string(board->Lv()) : "-";
    }

    std::vector<std::string> heard;
};

TEST_F(BonusMapTest, TheLayoutGivesTheSizeAndIncompleteColumnsFail) {
    BonusMap* map = BuildMap({"PPPP", "P..P", "PSPP"});  // 12 cells in 4 columns
    EXPECT_EQ(map->Width(), 4);
    EXPECT_EQ(map->Height(), 3);
    EXPECT_EQ(map->GetGrid({1, 1})->GridType(), BonusGrid::E_Type::Grid);
    EXPECT_EQ(map->GetGrid({4, 0}), nullptr);
    engine::Object::Destroy(mapObject.Get());
    Step();

    engine::LogCapture log;
    auto* root = engine::GameObject::Create("Broken", true);
    root->SetActive(false);
    auto* grid = engine::GameObject::Create("Grid", true);
    grid->transform()->SetParent(root->transform(), false);
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(4);
    for (int i = 0; i < 13; ++i) {
        auto* cell = engine::GameObject::Create("Cell", true);
        cell->transform()->SetParent(grid->transform(), false);
        cell->AddComponent<BonusGrid>();
    }
    auto* broken = root->AddComponent<BonusMap>();
    broken->gridLayout = engine::Ref(layout);
    root->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "map grid not full"));
    EXPECT_EQ(IBonusMap::Current(), static_cast<IBonusMap*>(broken));
    engine::Object::Destroy(root);
    Step();
    EXPECT_EQ(IBonusMap::Current(), nullptr);
}

TEST_F(BonusMapTest, CellsAreFoundByRoundingHalvesToEvenAndTheRingRunsClockwise) {
    BonusMap* map = BuildMap(kMap);
    EXPECT_EQ(map->LocToWorldPos({0, 0}), Vector2(-2.0F, -2.0F));
    struct Case {
        Vector2 at;
        Vector2Int loc;
    } cases[] = {
        {{0.5F, 0.5F}, {2, 2}},   // halfway between columns (rows) 2 and 3
        {{1.5F, -0.5F}, {4, 2}},  // between 3 and 4, and between rows 1 and 2
        {{0.49F, 0.51F}, {2, 3}},
        {{-2.5F, -2.4F}, {0, 0}},  // between -1 and 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(map->WorldPosToLoc(c.at), c.loc) << c.at.x << "," << c.at.y;
    struct Ring {
        Vector2Int cell;
        Vector2Int direction;
    } ring[] = {{{0, 0}, {0, 1}},  {{0, 4}, {1, 0}}, {{4, 4}, {0, -1}}, {{4, 0}, {-1, 0}},
                {{2, 0}, {-1, 0}}, {{0, 2}, {0, 1}}, {{2, 2}, {0, 0}}};
    for (const Ring& r : ring)
        EXPECT_EQ(map->GetGrid(r.cell)->Direction(), r.direction) << r.cell.x << "," << r.cell.y;
}

TEST_F(BonusMapTest, DragsMergeSwapOrSendTheBoardHome) {
    BonusMap* map = BuildMap(kMap);
    Enter(E_Phase::Main);
    Place(map, Param("BB_Charge", 1, {true, false, false, false}), {1, 1});
    Place(map, Param("BB_Charge", 1, {false, false, true, false}), {2, 1});
    DragTo(map, {1, 1}, {2, 1});  // the same row and level: one board, a level up, both picks
    EXPECT_EQ(Key(map, {1, 1}), "-");
    EXPECT_EQ(Key(map, {2, 1}), "BB_Charge@2");
    EXPECT_EQ(map->GetBoard({2, 1})->Pick(), (std::array<bool, 4>{true, false, true, false}));

    Place(map, Param("BB_Turn"), {3, 3});
    DragTo(map, {2, 1}, {3, 3});  // different boards swap cells
    EXPECT_EQ(Key(map, {3, 3}), "BB_Charge@2");
    EXPECT_EQ(Key(map, {2, 1}), "BB_Turn@1");

    struct Refusal {
        const char* what;
        Vector2Int to;
    } refusals[] = {{"frozen", {1, 3}}, {"ad-locked", {2, 3}}, {"fixed", {3, 1}}, {"pipe", {0, 2}}};
    Place(map, Param("BB_Turn"), {1, 3})->cmptFreeze->Freeze(2);
    Place(map, Param("BB_Turn"), {2, 3})->cmptAdLock->SetLocked(true);
    Place(map, Param("BB_Turn", 1, {}, false), {3, 1});
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        const std::string there = Key(map, r.to);
        DragTo(map, {2, 1}, r.to);
        EXPECT_EQ(Key(map, {2, 1}), "BB_Turn@1");  // home again
        EXPECT_EQ(Key(map, r.to), there);
    }
    // The frozen, locked and fixed boards cannot be picked up.
    const int32_t count = Boards(map);
    for (Vector2Int from : {Vector2Int(1, 3), Vector2Int(2, 3), Vector2Int(3, 1)}) {
        DragTo(map, from, {2, 2});
        EXPECT_EQ(Key(map, {2, 2}), "-");
    }
    EXPECT_EQ(Boards(map), count);
    // At the top level equal boards no longer merge: they trade places.
    map->RemoveBoard({3, 3});
    const int32_t top = cfg::Tables::Instance().TblGlobal().BonusMaxBoardLv();
    Place(map, Param("BB_Charge", top), {3, 3});
    Place(map, Param("BB_Charge", top), {2, 2});
    DragTo(map, {2, 2}, {3, 3});
    EXPECT_EQ(Key(map, {3, 3}), "BB_Charge@" + std::to_string(top));
    EXPECT_EQ(Key(map, {2, 2}), "BB_Charge@" + std::to_string(top));
}

TEST_F(BonusMapTest, OneBoardIsDraggedAtATimeAndOnlyInTheShop) {
    BonusMap* map = BuildMap(kMap);
    Place(map, Param("BB_Charge"), {1, 1});
    Place(map, Param("BB_Charge"), {3, 1});
    Enter(E_Phase::Battle);
    DragTo(map, {1, 1}, {2, 2});
    EXPECT_EQ(Key(map, {1, 1}), "BB_Charge@1");  // not picked up outside the shop
    Enter(E_Phase::Main);

    std::vector<std::string> hints;
    KorvoEventSystem::On(
        E_CustomEvent::BonusShowCanUpgradeVfx,
        lang::Action<engine::Object*, engine::Vector3>::Lambda(
            [&](engine::Object*, engine::Vector3 at) { hints.push_back(std::to_string(at.x)); }));
    // A finger goes down on a cell, or moves, at a point off its centre; each in a frame.
    const auto pixel = [&](Vector2Int cell, float dx = 0.0F) {
        return BonusMap::WorldToScreen(map->LocToWorldPos(cell) + Vector2(dx, 0.0F));
    };
    const auto down = [&](int32_t finger, Vector2 at) {
        engine::Input::SimulateTouchDown(finger, at);
        Step();
    };
    const auto move = [&](int32_t finger, Vector2 to) {
        engine::Input::SimulateTouchMove(finger, to);
        Step();
    };
    const auto up = [&](int32_t finger) {
        engine::Input::SimulateTouchUp(finger);
        Step();
    };
    down(1, pixel({1, 1}));
    EXPECT_FALSE(drag->Press());  // a press alone lifts nothing
    move(1, pixel({1, 1}, 0.3F));
    EXPECT_TRUE(drag->Press());
    EXPECT_EQ(Key(map, {1, 1}), "-");  // off its cell while dragged
    EXPECT_EQ(map->GetGrid({2, 2})->State(), BonusGrid::E_State::CanSet);
    EXPECT_EQ(map->GetGrid({0, 0})->State(), BonusGrid::E_State::CanNotSet);
    EXPECT_EQ(map->GetGrid({3, 1})->State(), BonusGrid::E_State::CanSet);  // an equal board: merge
    EXPECT_EQ(hints.size(), 1U);
    // A second finger picks nothing up, and its release leaves the first finger's drag be.
    down(2, pixel({3, 1}));
    move(2, pixel({3, 1}, 0.3F));
    EXPECT_EQ(Key(map, {3, 1}), "BB_Charge@1");
    up(2);
    EXPECT_TRUE(drag->Press());
    move(1, pixel({2, 2}));
    up(1);
    EXPECT_FALSE(drag->Press());
    EXPECT_EQ(Key(map, {2, 2}), "BB_Charge@1");
    EXPECT_EQ(map->GetGrid({2, 2})->State(), BonusGrid::E_State::Empty);
}

TEST_F(BonusMapTest, TheSellBinPaysTheSellPrice) {
    BonusMap* map = BuildMap(kMap);
    Enter(E_Phase::Main);
    SellBin bin;
    drag->On(&bin);
    std::vector<std::string> played;
    AudioUtil::SetOneShotPlayer(lang::Action<const std::string&>::Lambda(
        [&played](const std::string& clip) { played.push_back(clip); }));
    const BonusBoardParam param = Param("BB_Turn", 3);
    Place(map, param, {2, 2});
    const int32_t gold = data->Gold();
    Step(10);  // sounds are held back for a moment after start-up
    Drag(map, {2, 2}, SellBin::kPoint);
    EXPECT_EQ(Boards(map), 0);
    EXPECT_EQ(data->Gold(), gold + param.SellPrice());
    EXPECT_NE(std::find(played.begin(), played.end(), "chilunchushou"), played.end());
    drag->Off(&bin);
    AudioUtil::Reset();
}

TEST_F(BonusMapTest, TheDragTutorialLandsInItsAreaAndOtherwiseFailsWithoutLosingTheBoard) {
    BonusMap* map = BuildMap(kMap);
    Enter(E_Phase::Main);
    Place(map, Param("BB_Charge"), {1, 1});
    bool inArea = false;
    map->teachPointerInArea = [&inArea] { return inArea; };
    map->isTeaching = true;
    map->_teachingStartLoc = {1, 1};
    map->_teachingEndLoc = {3, 3};
    // A drop elsewhere fails: the board goes home and is neither doubled nor lost.
    DragTo(map, {1, 1}, {2, 2});
    EXPECT_EQ(heard, std::vector<std::string>{"TeachFail"});
    EXPECT_EQ(Key(map, {1, 1}), "BB_Charge@1");
    EXPECT_EQ(Boards(map), 1);
    EXPECT_TRUE(map->isTeaching);
    // A drop inside the highlighted area lands on the target cell.
    inArea = true;
    DragTo(map, {1, 1}, {2, 2});
    EXPECT_EQ(heard, (std::vector<std::string>{"TeachFail", "TeachSuccess"}));
    EXPECT_EQ(Key(map, {3, 3}), "BB_Charge@1");
    EXPECT_EQ(Boards(map), 1);
    EXPECT_FALSE(map->isTeaching);
    // Boards placed by other means during a tutorial obey it too.
    map->isTeaching = true;
    inArea = false;
    EXPECT_FALSE(map->TryAddBoard(Param("BB_Turn"), {2, 2}));
    EXPECT_EQ(heard.back(), "TeachFail");
}

TEST_F(BonusMapTest, ApplesAndTheShopAndApplePhasesReactions) {
    BonusMap* map = BuildMap(kMap);
    BonusBoard* board = Place(map, Param("BB_Arrow"), {1, 1});
    Enter(E_Phase::Main);
    EXPECT_FLOAT_EQ(board->Charge(), 1.0F);  // full in the shop
    map->PutApple({2, 1});
    BonusBall* head = map->Balls()[0].Get();
    head->SetDirection({0, 1});
    map->EnterGrid(*head, {2, 1});
    EXPECT_TRUE(map->GetGrid({2, 1})->Apple());  // not eaten outside the battle
    Enter(E_Phase::Battle);
    const int32_t gold = data->Gold();
    map->EnterGrid(*head, {2, 1});
    EXPECT_FALSE(map->GetGrid({2, 1})->Apple());
    EXPECT_EQ(data->Gold(), gold + 1);
    map->PutApple({3, 1});
    Enter(E_Phase::Main);
    EXPECT_FALSE(map->GetGrid({3, 1})->Apple());  // the shop clears them
    // From the shop to the apple phase: the chain back at the start pipe, boards empty.
    data->SetBallCount(3);
    Step(30);
    Enter(E_Phase::CreateApple);
    ASSERT_EQ(map->Balls().size(), 3U);
    for (const auto& ball : map->Balls())
        EXPECT_EQ(ball->Location(), Vector2Int(2, 0));
    EXPECT_FLOAT_EQ(board->Charge(), 0.0F);
}

TEST_F(BonusMapTest, TheApplePhaseDropsApplesOnUnscaledTimeAndLeavesNoTimerBehind) {
    cfg::Json global = cfgtest::ContentRows("tblglobal");
    global[0]["BonusCreateAppleInterval"] = 0.3;
    cfg::Tables::Instance().InitTableJson("tblglobal", global);
    // Five board cells; a weapon board keeps one of them free of apples, a number board does not.
    BonusMap* map = BuildMap({"PPPPPPPPP", "P.......P", "PPPPSPPPP"});
    Place(map, Param("BB_Arrow"), {2, 1});
    Place(map, Param("BB_Charge"), {3, 1});
    map->GetGrid({7, 1})->SetGridType(BonusGrid::E_Type::Wall);
    auto phase = std::make_unique<Bonus_CreateApplePhase>();
    Bonus_CreateApplePhase* apples = phase.get();
    loop->Phases()->AddPhase(std::move(phase));
    auto appleAt = [map](int x) { return map->GetGrid({x, 1})->Apple(); };
    const int cells[] = {1, 3, 4, 5, 6};  // in the map's order, without the weapon board and the wall
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Enter(E_Phase::Main);
        Enter(E_Phase::CreateApple);
        EXPECT_EQ(world->TimeScale(), 0.0F);
        float t = 0.0F;
        std::vector<float> dropped;
        while (t < 3.0F && !apples->End()) {
            Step(1, 0.01F);
            t += 0.01F;
            for (int x : cells)
                if (appleAt(x) && dropped.size() < 5 && x == cells[dropped.size()]) dropped.push_back(t);
            if (run == 1 && t >= 1.5F) break;
        }
        if (run == 0) {
            ASSERT_EQ(dropped.size(), 5U);
            const float expected[] = {1.0F, 1.3F, 1.6F, 1.9F, 2.2F};
            for (std::size_t i = 0; i < 5; ++i)
                EXPECT_NEAR(dropped[i], expected[i], 0.015F) << i;
            EXPECT_NEAR(t, 2.5F, 0.015F);
            EXPECT_FALSE(appleAt(2));
            EXPECT_FALSE(appleAt(7));
        } else {
            // Leaving half-way (the level ends, say) cancels what is left.
            Enter(E_Phase::Battle);
            EXPECT_EQ(world->TimeScale(), 1.0F);
            engine::Object::Destroy(mapObject.Get());
            Step(200, 0.02F);
            EXPECT_FALSE(apples->End());
            EXPECT_EQ(IBonusMap::Current(), nullptr);
        }
    }
}

TEST_F(BonusMapTest, EveryShippedLevelsMapBuildsAndItsChainKeepsRunning) {
    for (int32_t i = 1; i <= BonusBoard::kTouchSounds; ++i)
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(BonusBoard::TouchSound(i))) << i;
    const auto& levels = cfg::Tables::Instance().TblGameLevel1().DataList();
    ASSERT_FALSE(levels.empty());
    for (const auto& level : levels) {
        SCOPED_TRACE(level->MapPrefab);
        loop->SetLevel(level->Id);
        auto* source = engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(level->MapPrefab);
        ASSERT_NE(source, nullptr);
        auto* copy = engine::Object::Instantiate(source, mode->transform());
        mapObject = engine::Ref<engine::GameObject>(copy);
        for (int i = 0; i < 5 && world->IsPause(); ++i)
            Step();
        BonusMap* map = copy->GetComponent<BonusMap>();
        ASSERT_EQ(BonusMap::Instance(), map);
        ASSERT_GE(map->Width(), 3);
        ASSERT_GE(map->Height(), 3);
        // The border is the ring; the start pipe sends the chain into a board cell.
        for (BonusGrid* cell : map->AllGrid()) {
            const Vector2Int l = cell->Location();
            const bool border = l.x == 0 || l.y == 0 || l.x == map->Width() - 1 || l.y == map->Height() - 1;
            if (border) {
                EXPECT_EQ(cell->GridType(), BonusGrid::E_Type::Pipeline) << l.x << "," << l.y;
            }
        }
        const BonusGrid* start = map->startPipeline.Get();
        ASSERT_NE(start, nullptr);
        const Vector2Int inward(start->Direction().y, -start->Direction().x);
        EXPECT_EQ(map->GetGrid(start->Location() + inward)->GridType(), BonusGrid::E_Type::Grid);
        // The level's start boards stand where it says, frozen or locked as it says.
        for (const auto& entry : level->DefaultGear) {
            BonusBoard* board = map->GetBoard({entry.IntVal1, entry.IntVal2});
            ASSERT_NE(board, nullptr) << entry.Key;
            EXPECT_EQ(board->Config().Key, entry.Key);
            EXPECT_EQ(board->cmptFreeze->FreezeCount(), std::max(entry.IntVal3, 0));
        }
        for (const auto& entry : level->AdsGear) {
            BonusBoard* board = map->GetBoard({entry.IntVal1, entry.IntVal2});
            ASSERT_NE(board, nullptr) << entry.Key;
            EXPECT_TRUE(board->IsAdLocked());
        }
        Enter(E_Phase::Main);
        data->SetBallCount(10);
        Enter(E_Phase::CreateApple);
        Enter(E_Phase::Battle);
        // A chain of ten runs its battle: every ball travels in every second.
        std::vector<Vector2> last;
        for (const auto& ball : map->Balls())
            last.push_back(Vector2(ball->transform()->position().x, ball->transform()->position().y));
        for (int second = 0; second < 20; ++second) {
            std::vector<float> travelled(last.size(), 0.0F);
            for (int frame = 0; frame < 50; ++frame) {
                Step(1, 0.02F);
                for (std::size_t i = 0; i < last.size(); ++i) {
                    const engine::Vector3 p = map->Balls()[i]->transform()->position();
                    travelled[i] += (Vector2(p.x, p.y) - last[i]).magnitude();
                    last[i] = Vector2(p.x, p.y);
                }
            }
            for (std::size_t i = 0; i < last.size(); ++i) {
                // Six cells a second at gear 0; the last ball waits behind the start a little.
                EXPECT_GT(travelled[i], second == 0 ? 2.0F : 4.0F) << "ball " << i << " in second " << second;
                EXPECT_TRUE(map->CheckLoc(map->Balls()[i]->Location()));
            }
        }
        engine::Object::Destroy(copy);
        Step();
        data->SetBallCount(0);
    }
}

}  // namespace
