// The hole map's cells pick boards up by the hole's rule: only in the hole's shop, and from a
// cell of any type, so a board on a pipe can be dragged off it, and it goes home, lands or
// swaps without being lost. Played with a finger on the map.
#include <gtest/gtest.h>

#include <string>

#include "config/gen/Tables.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusBoardParam.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/hole/HoleGrid.h"
#include "tests/game/modes/hole/HoleDigTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

using engine::Vector2Int;

class HoleGridTest : public holetest::HoleDigTest {
protected:
    void SetUp() override {
        HoleDigTest::SetUp();
        EnterHole();
        map = BonusMap::Instance();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(StepUntilHole(E_Phase::Main));
        Step(3);
    }
    static BonusBoardParam Param(const std::string& key) {
        return BonusBoardParam(cfg::Tables::Instance().TblBonusBoard().GetByKey(key), 1, {}, true);
    }
    // A finger drags from the middle of one cell to the middle of another.
    void FingerDrag(Vector2Int from, Vector2Int to) const {
        pointer::Drag(BonusMap::WorldToScreen(map->LocToWorldPos(from)),
                      BonusMap::WorldToScreen(map->LocToWorldPos(to)));
    }
    std::string KeyOn(Vector2Int at) const {
        const BonusBoard* board = map->GetBoard(at);
        return board ? board->Config().Key : std::string();
    }

    BonusMap* map = nullptr;
};

// Inner board cells and pipes of the shipped 7 × 12 map (the start pipe is (0, 6)).
constexpr Vector2Int kInner{2, 5};
constexpr Vector2Int kOtherInner{3, 8};
constexpr Vector2Int kPipe{0, 3};
constexpr Vector2Int kOtherPipe{0, 9};

TEST_F(HoleGridTest, EveryCellIsAHoleCellAndABoardMovesOnlyInTheHolesShop) {
    for (int32_t x = 0; x < map->Width(); ++x)
        for (int32_t y = 0; y < map->Height(); ++y)
            ASSERT_NE(dynamic_cast<HoleGrid*>(map->GetGrid({x, y})), nullptr) << x << "," << y;
    ASSERT_EQ(map->GetGrid(kInner)->GridType(), BonusGrid::E_Type::Grid);

    ASSERT_TRUE(map->PlaceBoard(Param("BB_Arrow"), kInner));
    FingerDrag(kInner, kOtherInner);
    EXPECT_EQ(KeyOn(kInner), "");
    EXPECT_EQ(KeyOn(kOtherInner), "BB_Arrow");

    StartHoleBattle();
    FingerDrag(kOtherInner, kInner);
    EXPECT_EQ(KeyOn(kOtherInner), "BB_Arrow");
    EXPECT_EQ(KeyOn(kInner), "");
    EXPECT_FALSE(BonusGrid::DraggedParam().board);
}

// No content puts a board on a pipe (the map places boards on board cells only), so each
// case puts one there itself, then drags it with a finger.
TEST_F(HoleGridTest, ABoardOnAPipeIsDraggedOffItAndIsNeverLost) {
    ASSERT_EQ(map->GetGrid(kPipe)->GridType(), BonusGrid::E_Type::Pipeline);
    struct Case {
        const char* what;
        Vector2Int to;
        const char* onTarget;  // a board already on the target cell, or null
        const char* expectPipe;
        const char* expectTarget;
    };
    const Case cases[] = {
        {"onto an empty board cell: it lands", kInner, nullptr, "", "BB_Arrow"},
        {"onto another pipe: it cannot stand there and goes home", kOtherPipe, nullptr, "BB_Arrow", ""},
        {"onto a different movable board: the two change cells", kInner, "BB_Cannon", "BB_Cannon", "BB_Arrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (Vector2Int at : {kPipe, c.to})
            if (map->GetBoard(at)) map->RemoveBoard(at);
        ASSERT_NE(map->CreateBoard(Param("BB_Arrow"), kPipe), nullptr);
        if (c.onTarget) {
            ASSERT_TRUE(map->PlaceBoard(Param(c.onTarget), c.to));
        }

        FingerDrag(kPipe, c.to);
        EXPECT_EQ(KeyOn(kPipe), c.expectPipe);
        EXPECT_EQ(KeyOn(c.to), c.expectTarget);
        EXPECT_FALSE(BonusGrid::DraggedParam().board);
    }
}

}  // namespace
