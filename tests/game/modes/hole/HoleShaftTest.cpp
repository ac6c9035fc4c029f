// The hole shaft, the pipe map's tiles, the boss bar's arithmetic and the enemy column, in
// the running hole mode where they need it.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/BattleSys_Unit.h"
#include "game/battle/UnitActor.h"
#include "game/modes/hole/HoleBossBar.h"
#include "game/modes/hole/HoleDigMap.h"
#include "tests/game/modes/hole/HoleDigTestSupport.h"

namespace {

using holetest::HoleDigTest;

TEST_F(HoleDigTest, TheShaftRisesJumpsAnExactDistanceAndSnapsBackWithoutItsFollowers) {
    EnterHole();
    HoleBackGround* back = HoleBackGround::Instance();
    ASSERT_NE(back, nullptr);
    engine::Transform* shaft = back->backTrans.Get();
    ASSERT_NE(shaft, nullptr);
    // A follower of the shaft.
    float followed = 0.0F;
    auto follower = HoleBackGround::MoveHandler::Lambda([&](engine::Vector3 step) { followed += step.y; });
    back->RegisterMapMove(follower);

    // Outside the battle it stands still.
    const float start = shaft->position().y;
    Step(5);
    EXPECT_FLOAT_EQ(shaft->position().y, start);

    StartHoleBattle();
    back->resetY = 1e6F;  // no snap while measuring
    const float risen = shaft->position().y;
    Step(10, 0.02F);
    EXPECT_GT(shaft->position().y, risen);
    EXPECT_GT(back->CurSpeed(), 0.0F);
    EXPECT_NEAR(followed, shaft->position().y - start, 1e-4F);

    // A jump covers exactly its distance whatever the frame time (0.07 does not divide 0.3).
    HoleData()->SetCurEnergy(3.0F);
    back->Jump();
    ASSERT_TRUE(back->IsJumping());
    EXPECT_FLOAT_EQ(back->CurSpeed(), 0.0F);
    const float before = shaft->position().y;
    const float followedBefore = followed;
    for (int i = 0; i < 100 && back->IsJumping(); ++i)
        Step(1, 0.07F);
    EXPECT_FALSE(back->IsJumping());
    // The frame that ends the jump does not move; the rise restarts on the next one from 0.
    EXPECT_NEAR(before - shaft->position().y, back->jumpDistance, 1e-3F);
    EXPECT_NEAR(followedBefore - followed, back->jumpDistance, 1e-3F);

    // A hurt pushes back without energy.
    const float energy = HoleData()->CurEnergy();
    HoleData()->Hurt();
    EXPECT_TRUE(back->IsJumping());
    EXPECT_FLOAT_EQ(HoleData()->CurEnergy(), energy);
    for (int i = 0; i < 100 && back->IsJumping(); ++i)
        Step();

    // The snap back: the background returns, the follower keeps its way.
    back->resetY = 0.05F;
    const float followedAtSnap = followed;
    for (int i = 0; i < 100 && std::fabs(shaft->position().y - back->ResetPosition().y) < 1e-6F; ++i)
        Step();
    Step(30);
    EXPECT_LT(std::fabs(shaft->position().y - back->ResetPosition().y), 0.05F);
    EXPECT_GT(followed, followedAtSnap);
    back->CancelMapMove(follower);
}

TEST(HoleDigMapTiles, TheRingCornersAndStartPipeFollowTheMapHeight) {
    using Kind = HoleDigMap::TileKind;
    struct Case {
        int32_t mapY;
        int32_t startRow;
    };
    for (const Case c : {Case{5, 3}, Case{12, 6}, Case{4, 2}}) {
        int starts = 0;
        for (int32_t j = 0; j < 7; ++j) {
            for (int32_t i = 0; i < c.mapY; ++i) {
                const HoleDigMap::Tile tile = HoleDigMap::TileAt(j, i, 7, c.mapY);
                const bool edgeX = j == 0 || j == 6;
                const bool edgeY = i == 0 || i == c.mapY - 1;
                if (edgeX && edgeY)
                    EXPECT_EQ(tile.kind, Kind::Corner) << j << "," << i;
                else if (j == 0 && i == c.startRow)
                    EXPECT_EQ(tile.kind, Kind::Start);
                else if (edgeX || edgeY)
                    EXPECT_EQ(tile.kind, Kind::Border) << j << "," << i;
                else
                    EXPECT_EQ(tile.kind, Kind::Normal) << j << "," << i;
                starts += tile.kind == Kind::Start ? 1 : 0;
            }
        }
        EXPECT_EQ(starts, 1) << c.mapY;
    }
    EXPECT_FLOAT_EQ(HoleDigMap::TileAt(0, 0, 7, 5).rotation, 180.0F);
    EXPECT_EQ(HoleDigMap::TileAt(6, 4, 7, 5).name, "BoardPipe");
    EXPECT_FLOAT_EQ(HoleDigMap::TileAt(0, 3, 7, 5).rotation, 90.0F);
    // With 3 rows or fewer the start lands on a corner: such a size is refused naming the table.
    for (const int32_t mapY : {2, 3}) {
        try {
            HoleDigMap::CheckSize(7, mapY, "tblholediggameconfig");
            ADD_FAILURE() << mapY;
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("tblholediggameconfig: mapY " + std::to_string(mapY)),
                      std::string::npos);
        }
    }
    EXPECT_NO_THROW(HoleDigMap::CheckSize(7, 4, "t"));
    EXPECT_THROW(HoleDigMap::CheckSize(1, 12, "t"), lang::InvalidOperationException);
}

TEST(HoleBossBarArithmetic, EachBarLostRewardsWhileThreeRemain) {
    HoleBossBar bar(100.0F, 1000.0F, "tblholediggameconfig");
    EXPECT_EQ(bar.FinalBarIndex(), 10);
    const HoleBossBar::Change opening = bar.Update(1000.0F);
    EXPECT_TRUE(opening.changed);
    EXPECT_FALSE(opening.reward);
    EXPECT_EQ(opening.bars, 10);
    EXPECT_FLOAT_EQ(bar.TopFill(1000.0F), 0.0F);  // a whole multiple: empty top over a full bar
    EXPECT_FALSE(bar.Update(950.0F).changed);       // still ten bars
    EXPECT_FLOAT_EQ(bar.TopFill(950.0F), 0.5F);
    for (int bars = 9; bars >= 0; --bars) {
        const HoleBossBar::Change change = bar.Update(static_cast<float>(bars) * 100.0F);
        EXPECT_TRUE(change.changed) << bars;
        EXPECT_EQ(change.bars, bars);
        EXPECT_EQ(change.reward, bars >= 3) << bars;
    }
    for (const float value : {0.0F, -5.0F}) {
        try {
            HoleBossBar refused(value, 1000.0F, "tblholediggameconfig");
            ADD_FAILURE() << value;
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find("tblholediggameconfig: BossHpBarValue"), std::string::npos);
        }
    }
}

TEST_F(HoleDigTest, TheColumnHoldsTwelveBlocksWithOnlyTheTopOneActive) {
    EnterHole();
    HoleEnemyFactory* factory = HoleEnemyFactory::Instance();
    ASSERT_NE(factory, nullptr);
    Step(3);
    const auto rows = static_cast<int32_t>(cfg::Tables::Instance().TblHoleDigEnemyConfig().DataList().size());
    const int32_t expected = std::min(rows, HoleEnemyFactory::kColumnSize);
    ASSERT_EQ(static_cast<int32_t>(factory->EnemyList().size()), expected);
    EXPECT_EQ(factory->MonsterHisCount(), expected);
    for (std::size_t i = 0; i < factory->EnemyList().size(); ++i) {
        HoleBlock* block = factory->EnemyList()[i];
        EXPECT_EQ(block->Active(), i == 0) << i;
        EXPECT_EQ(block->layerNum, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(block->config->Id, cfg::Tables::Instance().TblHoleDigEnemyConfig().DataList()[i]->Id);
        if (i > 0) {  // spaced below each other
            EXPECT_NEAR(factory->EnemyList()[i - 1]->transform()->position().y - block->transform()->position().y,
                        factory->Spacing(), 1e-4F);
        }
    }

    // The top block broken: gold and progress, the next block becomes the top.
    HoleBlock* top = factory->EnemyList().front();
    const int32_t gold = HoleData()->Gold();
    const int32_t pay = top->config->GoldNum;
    BattleSys_Unit::Instance()->DestroyUnit(top->Unit());
    Step();
    EXPECT_EQ(HoleData()->Gold(), gold + pay);
    EXPECT_FLOAT_EQ(HoleData()->Progress(), 1.0F);
    ASSERT_FALSE(factory->EnemyList().empty());
    EXPECT_TRUE(factory->EnemyList().front()->Active());
    EXPECT_EQ(factory->EnemyList().front()->layerNum, 2);
}

}  // namespace

namespace {

cfg::Json EnemyRow(int id, int type, int hp, int gold) {
    return cfg::Json{{"id", id}, {"blockType", type}, {"hp", hp}, {"goldNum", gold}, {"expNum", 1}};
}

TEST_F(HoleDigTest, BrokenBlocksSendTheGameOnByTheirTypeAndAShortTableMakesNoMore) {
    // Four rows, fewer than the column: a plain block, a monster, a choice, the boss.
    cfg::Tables::Instance().InitTableJson(
        "tblholedigenemyconfig",
        cfg::Json{EnemyRow(1, 0, 10, 1), EnemyRow(2, 1, 50, 2), EnemyRow(3, 3, 1, 3), EnemyRow(4, 2, 100, 4)});
    EnterHole();
    HoleEnemyFactory* factory = HoleEnemyFactory::Instance();
    ASSERT_NE(factory, nullptr);
    Step(3);
    ASSERT_EQ(factory->EnemyList().size(), 4u);
    EXPECT_EQ(factory->MonsterHisCount(), 4);
    StartHoleBattle();
    auto breakTop = [&] {
        BattleSys_Unit::Instance()->DestroyUnit(factory->EnemyList().front()->Unit());
        Step();
    };

    breakTop();  // plain: the battle goes on
    EXPECT_EQ(HolePhase(), E_Phase::Battle);
    EXPECT_EQ(factory->EnemyList().size(), 3u);  // no row is left to request
    EXPECT_EQ(factory->MonsterHisCount(), 4);

    // The monster block: its monster stands on it and its hit points are the block's.
    HoleBlock* monsterBlock = factory->EnemyList().front();
    Step(2);
    UnitActor* monster = monsterBlock->Monster();
    ASSERT_NE(monster, nullptr);
    monster->SetHealth(20.0F);
    Step();
    EXPECT_FLOAT_EQ(monsterBlock->Unit()->Health(), 20.0F);
    // Its monster's death breaks it and opens the shop.
    BattleSys_Unit::Instance()->DestroyUnit(monster);
    Step();
    EXPECT_EQ(HolePhase(), E_Phase::Main);
    EXPECT_EQ(factory->EnemyList().size(), 2u);

    StartHoleBattle();
    breakTop();  // the choice
    EXPECT_EQ(HolePhase(), E_Phase::Choose);
    HoleLoop()->ChangePhase(E_Phase::Battle);
    Step();

    int bosses = 0;
    auto onBoss = lang::Action<>::Lambda([&] { ++bosses; });
    KorvoEventSystem::On(E_CustomEvent::BossComing, onBoss);
    breakTop();  // the boss row brings the boss
    KorvoEventSystem::Off(E_CustomEvent::BossComing, onBoss);
    EXPECT_EQ(bosses, 1);
    EXPECT_TRUE(factory->EnemyList().empty());
    EXPECT_FLOAT_EQ(HoleData()->Progress(), 4.0F);
    EXPECT_EQ(HoleData()->Gold(), cfg::Tables::Instance().TblHoleDigGameConfig().StartCoin() + 1 + 2 + 3 + 4);
}

}  // namespace
