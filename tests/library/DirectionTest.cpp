/*
 * Covers three lookups used around a grid: directions held as bit sets, cell positions counted
 * from a corner, and the relations between players. Directions are combined and reduced by their
 * bits and then resolved back to shared values with a unit offset. The position cases initialise a
 * layout first and then ask for cells by a running index.
 */
#include "library/Direction.h"

#include <gtest/gtest.h>

#include "lang/Exceptions.h"
#include "library/GridDirection.h"
#include "library/PlayerConfig.h"

using Korvo::Direction;
using Korvo::E_Direction;
using Korvo::E_Player;
using Korvo::E_Relation;
using Korvo::PlayerConfig;

TEST(Direction, LookupAndBitArithmetic) {
    // Right is 1, Left 2, Up 4 and Down 8. A value holding both bits of one axis, such as 3 (Left
    // and Right) or 12 (Up and Down), resolves to Mid.
    EXPECT_EQ(Direction::GetDirection(3), Direction::Mid);
    EXPECT_EQ(Direction::GetDirection(15), Direction::Mid);
    EXPECT_EQ(Direction::GetDirection(12), Direction::Mid);
    const Direction ld = Direction::GetDirection(10);
    EXPECT_EQ(ld.dir, E_Direction::LeftDown);
    EXPECT_EQ(ld.offset, engine::Vector2Int(-1, -1));

    EXPECT_EQ(Direction::Up + Direction::Right, Direction::RightUp);
    EXPECT_EQ(Direction::Left + Direction::Right, Direction::Mid);
    EXPECT_EQ(Direction::RightUp - Direction::Up, Direction::Right);
    EXPECT_EQ(Direction::Up - Direction::Up, Direction::Mid);
    EXPECT_EQ(Direction::LeftDown - Direction::Down, Direction::Left);
    // Left plus Down is LeftDown, 2 + 8 = 10. Adding Right puts both horizontal bits in the set,
    // and the whole result becomes Mid; the vertical part does not survive as Down.
    EXPECT_EQ(Direction::Left + Direction::Down + Direction::Right, Direction::Mid);
    EXPECT_FALSE(Direction::Up != Direction::GetDirection(E_Direction::Up));
    EXPECT_TRUE(Direction::Up != Direction::Down);
    EXPECT_EQ(Direction::Up.GetHashCode(), Direction::GetDirection(4).GetHashCode());

    ASSERT_EQ(Direction::Cross.size(), 4u);
    EXPECT_EQ(Direction::Cross[0], Direction::Up);
    EXPECT_EQ(Direction::Cross[3].offset, engine::Vector2Int(1, 0));
}

TEST(GridCorner, CellPositionsFromACorner) {
    Korvo::GridCorner grid;
    grid.Init(E_Direction::LeftUp, {100, 50}, {10, 10}, engine::RectOffset(5, 0, 7, 0), 3, 0);
    EXPECT_TRUE(grid.GetPosition(0).Equals({55, 18}));
    // One step along the line is cell width plus spacing, 100 + 10 = 110, so x goes from 55 to
    // 165. Index 3 starts the second line of three, 50 + 10 = 60 lower: 18 - 60 = -42.
    EXPECT_TRUE(grid.GetPosition(1).Equals({165, 18}));
    EXPECT_TRUE(grid.GetPosition(3).Equals({55, -42}));

    Korvo::GridDirection rows;
    Korvo::VirtualLayoutGrid settings;
    settings.anchoredPosition = E_Direction::RightDown;
    settings.cellSize = {10, 10};
    settings.fixedRowCount = 2;
    rows.Init(settings);
    // Filling along y first: cells 0, 1, 2 are (column 0, row 0), (0, 1), (1, 0).
    EXPECT_TRUE(rows.GetPosition(0).Equals({5, 5}));
    EXPECT_TRUE(rows.GetPosition(1).Equals({5, 15}));
    // From the right-down corner the columns grow leftwards and the rows upwards, so the third
    // cell is one cell width, 10, to the left of the first.
    EXPECT_TRUE(rows.GetPosition(2).Equals({-5, 5}));

    Korvo::GridCorner centred;
    centred.Init(E_Direction::Up, {10, 10}, {0, 0}, engine::RectOffset(), 0, 0);
    EXPECT_TRUE(centred.GetPosition(2).Equals({0, 20}));  // one cell per line, from (0, 0)
}

TEST(PlayerConfig, RelationsTeamsAndColours) {
    EXPECT_TRUE(PlayerConfig::IsEnemy(E_Player::P1, E_Player::P2));
    EXPECT_TRUE(PlayerConfig::IsEnemy(E_Player::P2, E_Player::P1));
    EXPECT_FALSE(PlayerConfig::IsEnemy(E_Player::P1, E_Player::P1));
    EXPECT_FALSE(PlayerConfig::IsEnemy(E_Player::None, E_Player::P2));
    EXPECT_EQ(PlayerConfig::GetRelation(E_Player::LocalPlayer, E_Player::LocalEnemy), E_Relation::Enemy);
    EXPECT_EQ(PlayerConfig::GetRelation(E_Player::P2, E_Player::P2), E_Relation::Ally);
    EXPECT_EQ(PlayerConfig::GetRelation(E_Player::None, E_Player::P1), E_Relation::None);
    // Max and -1 lie just outside the valid players at either end, and the two checks put the bad
    // value in the first and in the second argument. The colour lookup below is lenient instead
    // and answers Max with a fully transparent colour.
    EXPECT_THROW(PlayerConfig::GetRelation(E_Player::Max, E_Player::P1), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(PlayerConfig::IsEnemy(E_Player::P1, static_cast<E_Player>(-1)),
                 lang::ArgumentOutOfRangeException);

    EXPECT_TRUE(PlayerConfig::GetColor(E_Player::P1).Equals(engine::Color(0, 0, 1, 1)));
    EXPECT_TRUE(PlayerConfig::GetColor(E_Player::None).Equals(engine::Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_TRUE(PlayerConfig::GetColor(E_Player::Max).Equals(engine::Color(0, 0, 0, 0)));
    EXPECT_EQ(PlayerConfig::GetTeam(E_Player::P2), Korvo::E_Team::T2);
}
