// The hole game's boards: what they do otherwise than the board game's (their unit's bonus,
// the double shot from the run's choice alone, the bump that keeps its arrival action).
#include <string>

#include "config/gen/Tables.h"
#include "content/BonusMapContent.h"
#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "extensions/tween/TweenPlayer.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/UnitActor.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusMap.h"
#include "game/modes/hole/HoleBoard.h"
#include "tests/game/modes/BoardTestSupport.h"
#include "tests/game/modes/hole/HoleDigTestSupport.h"

namespace {

using engine::Vector2Int;

class HoleBoardTest : public holetest::HoleDigTest {
protected:
    void SetUp() override {
        HoleDigTest::SetUp();
        EnterHole();
        map = BonusMap::Instance();
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        IBoardFiring::SetCurrent(nullptr);
        BattleRandom::ClearScript();
        HoleDigTest::TearDown();
    }
    static BonusBoardParam Param(const std::string& key) {
        return BonusBoardParam(cfg::Tables::Instance().TblBonusBoard().GetByKey(key), 1, {}, true);
    }
    // A board on a free inner cell, once its unit is in.
    BonusBoard* Place(const BonusBoardParam& param, Vector2Int at) {
        if (map->GetBoard(at)) map->RemoveBoard(at);
        EXPECT_TRUE(map->PlaceBoard(param, at));
        BonusBoard* board = map->GetBoard(at);
        for (int i = 0; i < 3 && board && !board->Unit(); ++i)
            Step();
        return board;
    }

    BonusMap* map = nullptr;
};

TEST_F(HoleBoardTest, TheHoleMapsBoardsAreHoleBoardsWhoseUnitGetsThirtyMoreOfEntryTen) {
    engine::LogCapture log;
    BonusBoard* hole = Place(Param("BB_Arrow"), {2, 5});
    ASSERT_NE(dynamic_cast<HoleBoard*>(hole), nullptr);
    ASSERT_NE(hole->Unit(), nullptr);
    EXPECT_TRUE(log.Contains(hole->Config().Name));

    // The same board as the board game makes it, on the same map.
    map->pfBoard = engine::Ref<BonusBoard>(
        engine::AssetDatabase::LoadAssetImmediate<BonusBoard>(KorvoContent::kBonusBoardAddress));
    BonusBoard* plain = Place(Param("BB_Arrow"), {4, 5});
    ASSERT_EQ(dynamic_cast<HoleBoard*>(plain), nullptr);
    ASSERT_NE(plain->Unit(), nullptr);

    const auto entry = static_cast<std::size_t>(HoleBoard::kUnitBonusProperty);
    EXPECT_FLOAT_EQ(hole->Unit()->propertyCmpt.Entries()[entry].baseValue,
                    plain->Unit()->propertyCmpt.Entries()[entry].baseValue + HoleBoard::kUnitBonus);
}

TEST_F(HoleBoardTest, ASecondShotComesFromTheRunsChosenDoubleShotAloneAgainstADrawBelowOne) {
    boardtest::RecordingFiring firing;
    IBoardFiring::SetCurrent(&firing);
    BonusBoard* arrow = Place(Param("BB_Arrow"), {2, 5});
    BonusBoard* other = Place(Param("BB_Arrow"), {4, 5});
    ASSERT_NE(arrow->Unit(), nullptr);
    firing.target = ActorGuid<UnitActor>(other->Unit());
    StartHoleBattle();

    // The board's own Double_Shot, sure in the board game, does not count here.
    HoleData()->AddBoardProperty("BB_Arrow", cfg::E_BonusBoardProperty::Double_Shot, 2.0F);
    arrow->ForceSetCharge(1.0F);
    Step(30);
    EXPECT_EQ(firing.shots.size(), 1U);

    // The run's choice of 0.5: a draw of 0.4 is beaten, 0.6 is not (the first draw of each
    // shot is its multi shot's).
    HoleData()->AddChooseProperty(cfg::E_BonusChooseProperty::Double_Shot, 0.5F);
    struct Case {
        float draw;
        std::size_t shots;
    } cases[] = {{0.4F, 2U}, {0.6F, 1U}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        firing.shots.clear();
        BattleRandom::ScriptDraws({0.99F, c.draw});
        arrow->ForceSetCharge(1.0F);
        Step(30);
        EXPECT_EQ(firing.shots.size(), c.shots);
    }
}

TEST_F(HoleBoardTest, TheBumpRestartsTheTweenAndKeepsItsArrivalAction) {
    BonusBoard* arrow = Place(Param("BB_Arrow"), {2, 5});
    auto* player = arrow->tweenPlayer.Get();
    ASSERT_NE(player, nullptr);
    player->arrivedAction = EngineExtensions::Tween::ArrivedAction::KeepPlaying;
    BonusBall* ball = map->Balls()[0].Get();
    ball->SetDirection({-1, 0});  // in through the right opening: turns up at the centre
    ASSERT_TRUE(arrow->OnBallTouchCenter(*ball));
    EXPECT_TRUE(player->enabled());
    EXPECT_EQ(player->arrivedAction, EngineExtensions::Tween::ArrivedAction::KeepPlaying);
}

}  // namespace
