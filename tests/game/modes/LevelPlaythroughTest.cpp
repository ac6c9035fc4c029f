// Level 1 of the shipped content played from the loading sequence through every phase of
// every wave on its own map and boards: a scripted player watches the advert of the locked
// board, buys balls and weapon boards in every shop, merges and places them where the chain
// charges them, takes the choices the choose page deals, and wins; then, without shopping,
// the wall falls twice: the revive is refused once, taken once, and the second fall ends the
// level. The level record keeps the stars of the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/foundation/geometry/VectorUtil.h"
#include "game/modes/BoardComponents.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using engine::Vector2Int;
using leveltest::LevelTest;

class LevelPlaythrough : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        KorvoEventSystem::On(E_CustomEvent::PhaseChange,
                             lang::Action<E_Phase, E_Phase>(this, &LevelPlaythrough::OnPhase));
        KorvoEventSystem::On(E_CustomEvent::UnitDead,
                             lang::Action<UnitActor*>(this, &LevelPlaythrough::OnDead));
        // Every advert is watched to its end.
        BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
            [](const std::string&, const std::string&, const lang::Action<bool>& closed) { closed(true); }));
    }
    void TearDown() override {
        BonusAdvert::SetRequester({});
        LevelTest::TearDown();
    }
    void OnPhase(E_Phase, E_Phase phase) { phases.emplace_back(ToString(phase)); }
    void OnDead(UnitActor* unit) {
        if (unit->Player() == Korvo::E_Player::P2) ++kills;
    }

    // The player's shop turn. The chain runs up the start column to the first board, back
    // down and round the ring of pipes, and a board charges from the balls (all but the tail)
    // that pass its open picks. So: the locked boards' adverts are watched; balls are bought
    // while the gold lasts; each weapon board on offer that the gold pays for is merged into
    // an equal board or put where its picks are passed most; and each movable weapon board
    // is dragged to such a place when it stands worse.
    void ShopTurn() {
        BonusMap* map = BonusMap::Instance();
        ASSERT_NE(map, nullptr);
        for (BonusBoard* board : map->AllBoard())
            if (board && board->IsAdLocked()) {
                engine::PointerEventData tap(1);
                board->cmptAdLock->OnPointerClick(tap);
                EXPECT_FALSE(board->IsAdLocked());
            }
        while (Data()->BallCount() < cfg::Tables::Instance().TblGlobal().BonusBallMax() &&
               Data()->GetBallCost() <= Data()->Gold()) {
            Data()->SetGold(Data()->Gold() - Data()->GetBallCost());
            Data()->SetBallCount(Data()->BallCount() + 1);
        }
        for (int32_t slot = 0; slot < 3; ++slot) {
            const BonusBoardParam offer = Data()->GetShopParam(slot);
            if (!offer.config || !offer.config->Bullet.has_value()) continue;
            const auto price = static_cast<int32_t>(static_cast<float>(offer.BaseCost()) * offer.CostScale());
            if (price > Data()->Gold()) continue;
            Vector2Int at = BestSpot(offer.pick);
            for (BonusBoard* board : map->AllBoard())
                if (board && board->CanMove() && board->Param().IsSameBoard(offer) &&
                    board->Param().CanUpgrade())
                    at = board->Location();
            if (at.x < 0 || !map->TryAddBoard(offer, at)) continue;
            Data()->SetGold(Data()->Gold() - price);
            ++bought;
        }
        for (BonusBoard* board : map->AllBoard()) {
            if (!board || !board->CanMove() || !board->Config().Bullet.has_value()) continue;
            const Vector2Int at = BestSpot(board->Pick());
            if (at.x >= 0 && Passes(at, board->Pick()) > Passes(board->Location(), board->Pick()))
                DragBoard(board->Location(), at);
        }
    }
    // The start column up to its first board.
    static std::vector<Vector2Int> Column() {
        BonusMap* map = BonusMap::Instance();
        std::vector<Vector2Int> column;
        const Vector2Int up(0, 1);
        for (Vector2Int l = map->startPipeline.Get()->Location() + up; map->CheckLoc(l) && !map->GetBoard(l);
             l = l + up)
            column.push_back(l);
        return column;
    }
    static bool Contains(const std::vector<Vector2Int>& cells, Vector2Int l) {
        return std::find(cells.begin(), cells.end(), l) != cells.end();
    }
    // How often the head ball passes an open pick of a board at `at` per lap: twice for each
    // pick facing the start column (up and back), once for each facing a pipe.
    static int32_t Passes(Vector2Int at, const std::array<bool, 4>& picks) {
        BonusMap* map = BonusMap::Instance();
        const auto column = Column();
        int32_t passes = 0;
        for (std::size_t i = 0; i < picks.size(); ++i) {
            if (!picks[i]) continue;
            const Vector2Int next = at + Korvo::Engine::VectorUtil::V2IntCross[i];
            const BonusGrid* cell = map->GetGrid(next);
            if (Contains(column, next))
                passes += 2;
            else if (cell && cell->GridType() == BonusGrid::E_Type::Pipeline)
                passes += 1;
        }
        return passes;
    }
    // The free board cell off the start column where `picks` are passed most, or (-1, -1).
    static Vector2Int BestSpot(const std::array<bool, 4>& picks) {
        BonusMap* map = BonusMap::Instance();
        const auto column = Column();
        Vector2Int best(-1, -1);
        int32_t most = 0;
        for (BonusGrid* cell : map->AllGrid()) {
            if (!cell || cell->GridType() != BonusGrid::E_Type::Grid) continue;
            const Vector2Int at = cell->Location();
            if (map->GetBoard(at) || Contains(column, at)) continue;
            if (const int32_t passes = Passes(at, picks); passes > most) {
                most = passes;
                best = at;
            }
        }
        return best;
    }
    // The player drags the board on cell `from` to cell `to` (one pointer).
    static void DragBoard(Vector2Int from, Vector2Int to) {
        BonusMap* map = BonusMap::Instance();
        engine::PointerEventData e(1);
        e.position = map->LocToWorldPos(from);
        BonusGrid* cell = map->GetGrid(from);
        cell->OnBeginDrag(e);
        e.position = map->LocToWorldPos(to);
        cell->OnDrag(e);
        cell->OnEndDrag(e);
    }

    // Plays 60 frames a second until the battle ends or the wall falls, as the choose page
    // would: whenever the choose phase opens its page, the first choice it can deal is taken
    // and the page closes. False when `seconds` pass first.
    bool FightBattle(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0F); ++frame) {
            if (Phase() == E_Phase::Choose && IsOpen(E_UIPageType::UI_BonusChoosePage)) {
                Data()->AddChoose(*cfg::Tables::Instance().TblBonusChoose().DataList().front(), 1);
                ++choices;
                UIModule::Instance()->ClosePage(E_UIPageType::UI_BonusChoosePage);
            }
            if (Phase() != E_Phase::Battle && Phase() != E_Phase::Choose) return true;
            if (IsOpen(E_UIPageType::UI_RevivePage) || IsOpen(E_UIPageType::UI_SettlementPage)) return true;
            Step(1, 1.0F / 60.0F);
        }
        return false;
    }
    // From the shop (with the player's turn or without) into the battle.
    void IntoBattle(bool shop) {
        ASSERT_TRUE(StepUntil(E_Phase::Main, 10));
        if (shop) ShopTurn();
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
    }

    std::vector<std::string> phases;
    int kills = 0;
    int choices = 0;
    int bought = 0;
};

TEST_F(LevelPlaythrough, LevelOneIsWonThenLostWithARevive) {
    const int32_t waves =
        static_cast<int32_t>(cfg::Tables::Instance().TblGameLevel1().GetOrDefault(1)->EnemyList.size());
    ASSERT_EQ(waves, 3);
    // The player starts with more gold than the shipped 100: the start kit alone does not yet
    // beat the first level's boss wave (the goblins' coin drops have no script yet).
    const cfg::Json shipped = cfgtest::ContentRows("tblglobal");
    cfg::Json rich = shipped;
    rich[0]["InitCoin"] = 2000;
    cfg::Tables::Instance().InitTableJson("tblglobal", rich);
    phases.clear();
    StartLevel(1);
    std::vector<int32_t> goldAfterShop;
    for (int32_t wave = 0; wave < waves; ++wave) {
        SCOPED_TRACE(wave);
        IntoBattle(true);
        goldAfterShop.push_back(Data()->Gold());
        EXPECT_EQ(Loop()->CurWaveIdx(), wave);
        ASSERT_TRUE(FightBattle(180.0F));
        ASSERT_EQ(Phase(), E_Phase::Victory) << "kills " << kills << " wall " << WallHp();
        const int32_t battleCoin =
            Loop()->LevelConfig()->EnemyList[static_cast<std::size_t>(wave)].BattleCoin;
        EXPECT_GE(Data()->Gold(), goldAfterShop.back() + battleCoin);
        ASSERT_TRUE(StepUntil(E_Phase::TurnStart));
        Step();
    }
    EXPECT_GE(kills, 4 + 11 + 5);  // every enemy of the three waves
    EXPECT_GT(bought, 0);
    EXPECT_EQ(Data()->BallCount(), cfg::Tables::Instance().TblGlobal().BonusBallMax());
    EXPECT_EQ(Loop()->GameResult(), E_GameResult::Win);
    auto* settlement = Page<UISettlementPlaceholderPage>();
    ASSERT_NE(settlement, nullptr);
    EXPECT_TRUE(settlement->win);
    // Every wave ran the whole ring; level 1 deals choices in its third wave only.
    std::vector<std::string> ring{"TurnStart"};
    for (int32_t wave = 0; wave < waves; ++wave) {
        for (const char* p : {"Main", "CreateApple", "Battle"})
            ring.emplace_back(p);
        if (wave == 2)
            for (int i = 0; i < choices; ++i) {
                ring.emplace_back("Choose");
                ring.emplace_back("Battle");
            }
        for (const char* p : {"Victory", "TurnEnd", "TurnStart"})
            ring.emplace_back(p);
    }
    EXPECT_EQ(phases, ring);
    const int32_t stars = WallHp() >= BattleSys_PlayerWall::MaxHp() ? 3 : WallHp() > 0 ? 2 : 1;
    Step(2);
    EXPECT_EQ(Save().levelStars[1], stars);
    EXPECT_EQ(Save().levelWave[1], waves);
    EXPECT_EQ(Save().playerSelectedLv, 2);
    EXPECT_EQ(Save().playerUnlockedLv, 2);
    for (int32_t id = 1; id <= 3; ++id)
        EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(id)->RewardType,
                  id <= stars ? E_LvRewardType::CanReward : E_LvRewardType::None);
    // The settlement page's button: closed, back to the menu.
    UIModule::Instance()->ClosePage(E_UIPageType::UI_SettlementPage);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());

    // With the shipped gold and no shopping the start boards stand off the chain's path and
    // never charge: the wall falls, the revive is refused, the player is back on the menu.
    cfg::Tables::Instance().InitTableJson("tblglobal", shipped);
    StartLevel(1);
    IntoBattle(false);
    ASSERT_TRUE(FightBattle(600.0F));
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    EXPECT_EQ(Page<UIRevivePlaceholderPage>()->revivesShown, 1);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());

    // Again: the revive is taken, the wave is played again from its shop and lost for good.
    StartLevel(1);
    IntoBattle(false);
    ASSERT_TRUE(FightBattle(600.0F));
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage);
    Loop()->Revive();
    IntoBattle(false);
    EXPECT_EQ(Loop()->CurWaveIdx(), 0);
    EXPECT_EQ(WallHp(), BattleSys_PlayerWall::MaxHp());
    ASSERT_TRUE(FightBattle(600.0F));
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RevivePage));
    settlement = Page<UISettlementPlaceholderPage>();
    ASSERT_NE(settlement, nullptr);
    EXPECT_FALSE(settlement->win);
    Step(2);
    EXPECT_EQ(Save().levelStars[1], stars);  // the win's stars stay
    UIModule::Instance()->ClosePage(E_UIPageType::UI_SettlementPage);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());
}

}  // namespace
