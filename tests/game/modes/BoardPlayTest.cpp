// A level played with real boards: in the started game a scripted player buys boards by
// dragging the shop page's offers onto the map with a finger, merges two of them by
// dragging one onto the other, starts the battle, and the ball chain charges the boards,
// whose shots through their invisible units win the wave (choices dealt on the way are
// taken). Nothing ends the battle but the enemies' fall.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/modes/BoardFiring.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "tests/game/modes/LevelTestSupport.h"
#include "tests/game/ui/ShopPagesTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

using engine::Vector2;
using engine::Vector2Int;

// The battle's firing, counting the shots of each unit on the way.
class CountingFiring final : public IBoardFiring {
public:
    explicit CountingFiring(IBoardFiring& battle) : battle_(battle) {}
    void Arm(UnitActor& unit, const std::shared_ptr<const cfg::EmitterGroupConfig>& group) override {
        battle_.Arm(unit, group);
    }
    UnitActor* FindTarget(UnitActor& unit, cfg::E_SearchTargetMode mode) override {
        return battle_.FindTarget(unit, mode);
    }
    void FireOneShot(UnitActor& unit, UnitActor* target, const ShotProperties& props,
                     const std::vector<int32_t>& hitBuffs) override {
        ++shots[&unit];
        battle_.FireOneShot(unit, target, props, hitBuffs);
    }
    std::map<const UnitActor*, int> shots;

private:
    IBoardFiring& battle_;
};

class BoardPlayTest : public shoppagestest::PagesTest {
protected:
    void TearDown() override {
        IBoardFiring::SetCurrent(nullptr);
        PagesTest::TearDown();
    }
    static BonusMap* Map() { return BonusMap::Instance(); }
    // A finger drags the shop page's offer `slot` onto cell `to`; true when bought (the page
    // takes the price and the offer leaves its slot).
    bool Buy(int32_t slot, Vector2Int to) {
        auto* shop = Page<UI_BonusGameShopPage>();
        if (!shop || slot < 0 || static_cast<std::size_t>(slot) >= shop->gameShopItems.size()) return false;
        BonusGameShopItem* item = shop->gameShopItems[static_cast<std::size_t>(slot)].Get();
        if (!item || !item->Inited()) return false;
        Drag(ScreenCenter(item), CellOnScreen(to));
        return !item->Inited();
    }
    // The player's drag of the board on `from` onto cell `to`: a finger through the event system.
    static void Move(Vector2Int from, Vector2Int to) {
        pointer::Drag(BonusMap::WorldToScreen(Map()->LocToWorldPos(from)),
                      BonusMap::WorldToScreen(Map()->LocToWorldPos(to)));
    }
    static std::string At(Vector2Int l) {
        BonusBoard* board = Map()->GetBoard(l);
        return board ? board->Config().Key + "@" + std::to_string(board->Lv()) : "-";
    }
    // Archer boards of a level with a pick on every side, offered in every slot of the shop page.
    void OfferArchers(int32_t level = 1) {
        Data()->ClearShop();
        const auto row = cfg::Tables::Instance().TblBonusBoard().GetByKey("BB_Arrow");
        for (int i = 0; i < 3; ++i)
            Data()->AddGameShopBoard(BonusBoardParam(row, level, {true, true, true, true}, true));
        for (int i = 0; i < 60 && !IsOpen(E_UIPageType::UI_BonusGameShop); ++i)
            Step();
        auto* shop = Page<UI_BonusGameShopPage>();
        ASSERT_NE(shop, nullptr);
        shop->RefreshShopItem();
    }
};

TEST_F(BoardPlayTest, BoughtAndMergedBoardsFiredByTheChainWinTheWave) {
    StartLevel(2);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    ASSERT_NE(Map(), nullptr);
    Data()->SetGold(10000);
    OfferArchers();

    // Two archers bought onto cells next to the ring's bottom and merged into one of level 2
    // by a drag; two more on the other corners.
    ASSERT_TRUE(Buy(0, {1, 1}));
    ASSERT_TRUE(Buy(1, {2, 1}));
    EXPECT_EQ(Data()->Gold(), 10000 - 2 * 30);
    EXPECT_FALSE(Buy(2, {4, 3}));  // a wall cell takes no board
    EXPECT_EQ(Data()->Gold(), 10000 - 2 * 30);
    Move({2, 1}, {1, 1});
    EXPECT_EQ(At({2, 1}), "-");
    EXPECT_EQ(At({1, 1}), "BB_Arrow@2");
    // More archers of level 2 along the ring, and a longer chain (the shop's extra balls).
    const std::vector<Vector2Int> more{{2, 1}, {5, 1}, {6, 1}, {7, 1}, {1, 5},
                                       {2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}};
    for (std::size_t i = 0; i < more.size(); ++i) {
        if (i % 3 == 0) OfferArchers(2);
        ASSERT_TRUE(Buy(static_cast<int32_t>(i % 3), more[i])) << more[i].x << "," << more[i].y;
    }
    Data()->SetBallCount(12);

    CountingFiring firing(IBoardFiring::Current());
    IBoardFiring::SetCurrent(&firing);
    std::vector<UnitActor*> units;
    for (Vector2Int l : {Vector2Int(1, 1), Vector2Int(7, 1), Vector2Int(1, 5), Vector2Int(7, 5)}) {
        ASSERT_NE(Map()->GetBoard(l), nullptr);
        units.push_back(Map()->GetBoard(l)->Unit());
        EXPECT_NE(units.back(), nullptr) << l.x << "," << l.y;
    }
    const int32_t wave = Loop()->CurWaveIdx();
    StartBattle();
    ASSERT_TRUE(StepUntil(E_Phase::Battle));
    ASSERT_FALSE(Map()->Balls().empty());
    // The battle ends by itself: every enemy of the wave falls to the boards' shots.
    bool won = false;
    for (int frame = 0; frame < 120 * 50 && !won; ++frame) {
        Step();
        // Experience from the kills raises choose levels: the player takes the first choice dealt.
        if (Phase() == E_Phase::Choose && IsOpen(E_UIPageType::UI_BonusChoosePage)) {
            std::array<Bonus_ChooseSystem::Row, 3> deal;
            ASSERT_GT(Bonus_ChooseSystem::Instance()->Random(deal), 0);
            Data()->AddChoose(*deal[0], 1);
            UIModule::Instance()->ClosePage(E_UIPageType::UI_BonusChoosePage);
        }
        won = Phase() == E_Phase::Victory || Phase() == E_Phase::TurnEnd || Loop()->CurWaveIdx() > wave;
        ASSERT_NE(Loop()->GameResult(), GameSys_GearMainLoop::E_GameResult::Lose) << "frame " << frame;
    }
    EXPECT_TRUE(won);
    int fired = 0;
    for (UnitActor* unit : units)
        fired += firing.shots.count(unit) ? 1 : 0;
    EXPECT_GE(fired, 2);
    EXPECT_GT(firing.shots[units[0]], 0);  // the merged board
    EXPECT_GT(WallHp(), 0);
    ASSERT_TRUE(StepUntil(E_Phase::Main));
    EXPECT_EQ(Loop()->CurWaveIdx(), wave + 1);
}

}  // namespace
