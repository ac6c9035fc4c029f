// The dragon fight entered through the world's mode change: the shop it opens in, the bodies
// spawning and closing up, the segments that send the game to the shop or a choice, the one
// end in a win or a loss, and what a finished fight leaves behind.
#include <gtest/gtest.h>

#include <set>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "game/modes/dragon/DragonMove.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSeams.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/hole/HoleGrid.h"
#include "game/ui/UI_FightDragonPages.h"
#include "tests/game/modes/dragon/DragonTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

using dragontest::DragonTest;

int32_t Rows() {
    return static_cast<int32_t>(cfg::Tables::Instance().TblFightDragonConfig().DataList().size());
}

// The row a body was spawned from, by its hit points (every row has its own).
int32_t RowOf(const UnitActor* unit) {
    for (const auto& row : cfg::Tables::Instance().TblFightDragonConfig().DataList())
        if (row->HP == unit->Health()) return row->Id;
    return -1;
}

TEST_F(DragonTest, TheFightOpensInItsShopAndSpawnsOneBodyEveryHalfSecondFromItsOwnRows) {
    // A level played before: its loop must not be what the fight reads.
    StartLevel(1);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);

    EnterDragon();
    EXPECT_EQ(DLoop()->CurLevel(), 0);
    EXPECT_EQ(DLoop()->CurWaveIdx(), -1);
    Step();
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_FightDragonBonusShop));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_GameMode_FightDragon));
    const auto& global = cfg::Tables::Instance().TblGlobal();
    EXPECT_EQ(DData()->Gold(), global.DragonInitCoin());
    // The pipe map comes with its head ball and the fight's balls.
    ASSERT_TRUE(StepUntilTrue([] { return BonusMap::Instance() && DData()->BallCount() > 0; }, 20));
    EXPECT_EQ(DData()->BallCount(), global.DragonStartBodyCount() + 1);
    // No wave weights the shop's draw, and it fills its three slots.
    int filled = 0;
    for (const BonusBoardParam& offer : DData()->ShopRandomArray())
        if (offer.config) ++filled;
    EXPECT_EQ(filled, 3);
    ASSERT_NE(DLoop()->Head(), nullptr);
    EXPECT_EQ(DData()->head.Get(), DLoop()->DragonHead());
    EXPECT_TRUE(DLoop()->Head()->propertyCmpt.HasBattleFlag(E_BattleFlagType::Invincible));

    // Fewer rows than the start-up count: every row once, 0.5 s apart, then no more.
    ASSERT_LT(Rows(), DLoop()->InitCreateCount() + 1);
    const int32_t after = static_cast<int32_t>(DLoop()->DragonArray().size());
    Step(25, 0.02F);  // half a second
    EXPECT_EQ(static_cast<int32_t>(DLoop()->DragonArray().size()), after + 1);
    Step(50 * Rows(), 0.02F);
    EXPECT_EQ(DLoop()->DragonCount(), Rows());
    const std::vector<UnitActor*> bodies = Bodies();
    ASSERT_EQ(static_cast<int32_t>(bodies.size()), Rows());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_EQ(RowOf(bodies[i]), static_cast<int32_t>(i));
        // Not damageable outside the battle.
        EXPECT_FALSE(bodies[i]->isDamge);
    }
}

TEST_F(DragonTest, ADeathDuringTheStartUpSpawnsTheNextRowOnceAndNoneTwice) {
    EnterDragon();
    ASSERT_TRUE(StepUntilTrue([] { return Bodies().size() >= 2; }));
    DLoop()->ChangePhase(E_Phase::Battle);
    Kill(Bodies().front());
    Step(50 * Rows(), 0.02F);
    EXPECT_EQ(DLoop()->DragonCount(), Rows());
    std::set<int32_t> rows;
    for (UnitActor* unit : Bodies())
        EXPECT_TRUE(rows.insert(RowOf(unit)).second) << "row " << RowOf(unit) << " twice";
    EXPECT_EQ(static_cast<int32_t>(rows.size()), Rows() - 1);
    EXPECT_EQ(rows.count(0), 0u);
}

TEST_F(DragonTest, StartingTheBattleBeforeAnyBodyExistsKeepsTheFight) {
    TheWorld()->ChangeGameMode(EGameModeType::FightDragon, false);
    ASSERT_TRUE(StepUntilTrue([] { return DLoop() != nullptr; }, 30));
    // The battle before the first body has arrived: the empty dragon is not a lost fight.
    ASSERT_TRUE(DLoop()->DragonArray().empty());
    DLoop()->Phases()->ChangePhase(E_Phase::Battle);
    for (int i = 0; i < 10; ++i) {
        Step();
        ASSERT_NE(DLoop(), nullptr);
        ASSERT_EQ(TheWorld()->CurGameMode()->GameModeType(), EGameModeType::FightDragon);
    }
    EXPECT_FALSE(DLoop()->Ended());
    EXPECT_FALSE(DLoop()->DragonArray().empty());
}

TEST_F(DragonTest, TheFightIsWonOnlyOnceEveryRowHasSpawnedAndNoBodyLives) {
    EnterDragon();
    DLoop()->ChangePhase(E_Phase::Battle);
    // Every body killed as soon as it comes: the fight goes on while rows remain.
    int32_t kills = 0;
    for (int frame = 0; frame < 50 * Rows() && !DLoop()->Ended(); ++frame) {
        for (UnitActor* unit : Bodies()) {
            EXPECT_LT(DLoop()->DragonCount(), Rows() + 1);
            Kill(unit);
            ++kills;
            if (DLoop()->Ended()) break;
            // A shop or choose segment moved the phase: back to the battle.
            if (Phase() != E_Phase::Battle) DLoop()->ChangePhase(E_Phase::Battle);
        }
        Step();
    }
    ASSERT_TRUE(DLoop()->Ended());
    EXPECT_EQ(kills, Rows());
    EXPECT_EQ(DLoop()->GameResult(), E_GameResult::Win);
    EXPECT_TRUE(TheWorld()->IsPause());
    // The end page shows the win; the empty dragon does not send the game to the main menu.
    Step(3);
    auto* end = Page<UI_MoreGameOver>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->successPanel->activeSelf());
    EXPECT_FALSE(end->failurePanel->activeSelf());
    EXPECT_EQ(end->anims->playingClip(), UI_MoreGameOver::kWinAnim);
    EXPECT_EQ(TheWorld()->CurGameMode()->GameModeType(), EGameModeType::FightDragon);
    EXPECT_EQ(DLoop()->DragonCount(), Rows());
    // Back to the main menu: it runs (no pause is left) and nothing of the fight is reachable.
    Tap(end->closeBtn.Get());
    ASSERT_TRUE(StepUntilMainMenu());
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);
    EXPECT_EQ(IBattleMainLoop::Current(), nullptr);
    EXPECT_EQ(Bonus_ChooseSystem::Instance(), nullptr);
}

TEST_F(DragonTest, TheHeadPastTheEndOfThePathLosesOnceAndTheEndPageLeadsToTheMainMenu) {
    EnterDragon();
    ASSERT_TRUE(StepUntilTrue([] { return !Bodies().empty(); }));
    DLoop()->ChangePhase(E_Phase::Battle);
    DLoop()->DragonHead()->Length = 0.995F;
    Step();
    ASSERT_TRUE(DLoop()->Ended());
    EXPECT_EQ(DLoop()->GameResult(), E_GameResult::Lose);
    const int32_t spawned = DLoop()->DragonCount();
    Step(3);
    auto* end = Page<UI_MoreGameOver>();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->successPanel->activeSelf());
    EXPECT_TRUE(end->failurePanel->activeSelf());
    EXPECT_EQ(end->anims->playingClip(), UI_MoreGameOver::kLoseAnim);
    // Nothing spawns or ends again after the end.
    Kill(Bodies().front());
    Step(50);
    EXPECT_EQ(DLoop()->DragonCount(), spawned);
    EXPECT_EQ(DLoop()->GameResult(), E_GameResult::Lose);
    Tap(end->closeBtn.Get());
    EXPECT_TRUE(StepUntilMainMenu());
}

TEST_F(DragonTest, ShopAndChooseSegmentsMoveThePhaseAndAnyDeathPullsTheHeadBack) {
    EnterDragon();
    ASSERT_TRUE(StepUntilTrue([] { return Bodies().size() >= 3; }));
    DLoop()->ChangePhase(E_Phase::Battle);
    Step();
    // Any unit's death, also one outside the dragon, pulls the head back.
    DLoop()->SetForward(true);
    Kill(DLoop()->Head());
    EXPECT_FALSE(DLoop()->IsForward());

    // An ordinary body pays its coin.
    UnitActor* plain = nullptr;
    UnitActor* shop = nullptr;
    UnitActor* choose = nullptr;
    ASSERT_TRUE(StepUntilTrue([&] {
        for (UnitActor* unit : Bodies()) {
            const int32_t id = unit->Config()->Id;
            if (id == GameSys_FightDragon::kBodyUnitBase && !plain) plain = unit;
            if (id == GameSys_FightDragon::kShopSegment && !shop) shop = unit;
            if (id == GameSys_FightDragon::kChooseSegment && !choose) choose = unit;
        }
        return plain && shop && choose;
    }, 50 * Rows()));
    const int32_t gold = DData()->Gold();
    const int32_t coin = plain->DragonCoin;
    Kill(plain);
    EXPECT_EQ(DData()->Gold(), gold + coin);
    EXPECT_EQ(Phase(), E_Phase::Battle);

    // A shop segment: the turn start and on to the shop.
    Kill(shop);
    Step(2);
    EXPECT_EQ(Phase(), E_Phase::Main);
    DLoop()->NextPhase();
    Step();
    ASSERT_EQ(Phase(), E_Phase::Battle);

    // A choose segment: the choose page; taking a card returns to the battle.
    Kill(choose);
    EXPECT_EQ(Phase(), E_Phase::Choose);
    EXPECT_TRUE(TheWorld()->IsPause());
    Step(2);
    auto* page = Page<UI_FightDragonChoosePage>();
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->Cards().empty());
    Tap(page->Cards().front());
    Step(2);
    EXPECT_EQ(Phase(), E_Phase::Battle);
    EXPECT_FALSE(TheWorld()->IsPause());
}

TEST_F(DragonTest, TheTestComponentSpawnsABodyOfEveryRowOnTheEnemySideAndLogsTheCount) {
    EnterDragon();
    engine::LogCapture log;
    // In the fight's scene: under the mode's object.
    auto* object = engine::GameObject::Create("TestDragon");
    object->transform()->SetParent(GameMode_FightDragon::Instance()->transform(), false);
    const engine::Ref<TestDragon> test(object->AddComponent<TestDragon>());
    Step();
    ASSERT_NE(test.Get(), nullptr);
    EXPECT_TRUE(log.Contains("dragonArray count = "));
    const auto& rows = cfg::Tables::Instance().TblFightDragonConfig().DataList();
    ASSERT_TRUE(StepUntilTrue([&] { return test->dragonArray.size() >= rows.size(); }, 30));
    ASSERT_EQ(test->dragonArray.size(), rows.size());
    std::multiset<int32_t> spawned, wanted;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        UnitActor* unit = test->dragonArray[k].Actor();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->Player(), Korvo::E_Player::P2);
        spawned.insert(unit->Config()->Id);
        wanted.insert(GameSys_FightDragon::kBodyUnitBase + rows[k]->Index);
    }
    EXPECT_EQ(spawned, wanted);
}

}  // namespace

// The fight's map cells are the board game's own: in its shop a finger moves a board between
// board cells, but a board standing on a pipe (no content puts one there: the test does)
// stays where it is.
TEST_F(DragonTest, TheMapsCellsAreBoardGameCellsThatMoveBoardsOnlyFromBoardCells) {
    EnterDragon();
    ASSERT_TRUE(StepUntilTrue([] { return BonusMap::Instance() != nullptr; }, 20));
    Step(3);
    BonusMap* map = BonusMap::Instance();
    ASSERT_EQ(dynamic_cast<HoleGrid*>(map->GetGrid({0, 3})), nullptr);
    ASSERT_EQ(map->GetGrid({0, 3})->GridType(), BonusGrid::E_Type::Pipeline);
    const BonusBoardParam arrow(cfg::Tables::Instance().TblBonusBoard().GetByKey("BB_Arrow"), 1, {}, true);
    auto drag = [map](engine::Vector2Int from, engine::Vector2Int to) {
        pointer::Drag(BonusMap::WorldToScreen(map->LocToWorldPos(from)),
                      BonusMap::WorldToScreen(map->LocToWorldPos(to)));
    };

    ASSERT_TRUE(map->PlaceBoard(arrow, {2, 5}));
    drag({2, 5}, {3, 8});
    EXPECT_EQ(map->GetBoard({2, 5}), nullptr);
    EXPECT_NE(map->GetBoard({3, 8}), nullptr);

    ASSERT_NE(map->CreateBoard(arrow, {0, 3}), nullptr);
    drag({0, 3}, {2, 5});
    EXPECT_NE(map->GetBoard({0, 3}), nullptr);
    EXPECT_EQ(map->GetBoard({2, 5}), nullptr);
}
