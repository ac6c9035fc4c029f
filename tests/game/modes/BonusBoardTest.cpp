// Boards and balls: the notch turns and bounces (with the one-opening notch sending the ball
// back), the raise-only gear and charge, the frozen board, charging from the neighbour
// cells' balls, the shots a charge pays for, the shot bonuses, the board components and the
// board parameter's rules.
#include <array>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "game/battle/UnitActor.h"
#include "tests/game/modes/BoardTestSupport.h"

namespace {

using boardtest::BoardTest;
using engine::Vector2Int;

// One board cell in the middle of a ring: (2, 2).
const std::vector<std::string> kOneCell = {"PPPPP", "P...P", "P...P", "P...P", "PPSPP"};
const Vector2Int kUp(0, 1), kRight(1, 0), kDown(0, -1), kLeft(-1, 0);

class BonusBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        map = BuildMap(kOneCell);
        // The chain stands still on the start pipe: the tests hand its head to the boards.
        map->GetGrid({2, 0})->speedScale = 0.0F;
        map->ResetBall();
        ball = map->Balls()[0].Get();
        IBoardFiring::SetCurrent(&firing);
    }
    // The head ball with this direction, gear 0 and the base charge (1), raised to `charge`.
    BonusBall* Ball(Vector2Int direction, float charge = 1.0F) {
        ball->SetDirection(direction);
        ball->ForceSetGear(0);
        ball->ResetCharge();
        ball->SetCharge(charge);
        return ball;
    }

    BonusMap* map = nullptr;
    BonusBall* ball = nullptr;
    boardtest::RecordingFiring firing;
};

TEST_F(BonusBoardTest, NotchesTurnAtTheCentreAndBounceAtTheOtherSides) {
    struct Case {
        const char* key;
        Vector2Int moving;
        bool entersByAnOpening;
        Vector2Int afterEntry;
        Vector2Int atCentre;  // zero: no turn
    } cases[] = {
        // RightUp opens right and up: in from the right (moving left) out upward, in from above out right.
        {"BB_Arrow", kLeft, true, kLeft, kUp},
        {"BB_Arrow", kDown, true, kDown, kRight},
        {"BB_Arrow", kRight, false, kLeft, {0, 0}},
        {"BB_Arrow", kUp, false, kDown, {0, 0}},
        // RightDown: in from below (moving up) out right.
        {"BB_Turn", kUp, true, kUp, kRight},
        // No notch: everything bounces.
        {"BB_Charge", kLeft, false, kRight, {0, 0}},
        {"BB_Charge", kDown, false, kUp, {0, 0}},
        // One opening (down): in by it, back out the way the ball came; elsewhere a bounce.
        {"BB_Cannon", kUp, true, kUp, kDown},
        {"BB_Cannon", kLeft, false, kRight, {0, 0}},
        // One opening (left): in from the left, back out left.
        {"BB_Speed", kRight, true, kRight, kLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " moving " + std::to_string(c.moving.x) + "," +
                     std::to_string(c.moving.y));
        map->RemoveBoard({2, 2});
        BonusBoard* board = Place(map, Param(c.key), {2, 2});
        ASSERT_NE(board, nullptr);
        Ball(c.moving);
        EXPECT_EQ(board->OnBallEnter(*ball), !c.entersByAnOpening);
        EXPECT_EQ(ball->Direction(), c.afterEntry);
        const bool turned = c.atCentre != Vector2Int::zero;
        if (c.entersByAnOpening) {
            EXPECT_EQ(board->OnBallTouchCenter(*ball), turned);
            EXPECT_EQ(ball->Direction(), turned ? c.atCentre : c.afterEntry);
        }
    }
}

TEST_F(BonusBoardTest, GearAndChargeOnlyRise) {
    // A number board of level 3 (charge 0.5 per level) gives 1.5, unless the ball has more.
    BonusBoard* board = Place(map, Param("BB_Turn", 3), {2, 2});
    Ball(kRight);
    board->OnBallEnter(*ball);  // a bounce: charge 1 to 1.5, gear to BallGear (0: not a speed board)
    EXPECT_FLOAT_EQ(ball->Charge(), 1.5F);
    EXPECT_EQ(ball->Gear(), 0);
    Ball(kUp, 2.0F);
    board->OnBallTouchCenter(*ball);  // a turn: the gear rises to the level, the charge stays 2
    EXPECT_FLOAT_EQ(ball->Charge(), 2.0F);
    EXPECT_EQ(ball->Gear(), 3);
    // A speed board's bounce raises the gear to its level; a lower one leaves a higher gear.
    map->RemoveBoard({2, 2});
    board = Place(map, Param("BB_Speed", 2), {2, 2});
    Ball(kLeft);
    board->OnBallEnter(*ball);
    EXPECT_EQ(ball->Gear(), 2);
    ball->ForceSetGear(3);
    board->OnBallEnter(*ball);
    EXPECT_EQ(ball->Gear(), 3);
}

TEST_F(BonusBoardTest, AFrozenBoardSteersButGivesNothingAndMeltsInBattle) {
    BonusBoard* board = Place(map, Param("BB_Turn", 3), {2, 2});
    board->cmptFreeze->Freeze(2);
    EXPECT_FALSE(board->CanMove());
    Enter(E_Phase::Main);
    Ball(kUp);
    EXPECT_TRUE(board->OnBallTouchCenter(*ball));
    EXPECT_EQ(ball->Direction(), kRight);  // still turns
    EXPECT_EQ(ball->Gear(), 0);
    EXPECT_FLOAT_EQ(ball->Charge(), 1.0F);
    EXPECT_EQ(board->cmptFreeze->FreezeCount(), 2);  // no melting outside the battle
    Enter(E_Phase::Battle);
    Ball(kRight);
    EXPECT_TRUE(board->OnBallEnter(*ball));  // still bounces
    EXPECT_EQ(board->cmptFreeze->FreezeCount(), 1);
    Ball(kUp);
    board->OnBallTouchCenter(*ball);
    EXPECT_FALSE(board->IsFrozen());
    EXPECT_TRUE(board->CanMove());
    Ball(kUp);
    board->OnBallTouchCenter(*ball);  // thawed: gives again
    EXPECT_EQ(ball->Gear(), 3);
    EXPECT_FLOAT_EQ(ball->Charge(), 1.5F);
}

TEST_F(BonusBoardTest, NeighbourBallsChargeAWeaponBoardOnlyOnAnEnabledPick) {
    // Weapon board at (2, 2) with a pick on its right side; the ball at the centre of (3, 2).
    BonusBoard* board = Place(map, Param("BB_Arrow", 1, {false, true, false, false}), {2, 2});
    ASSERT_NE(board->Unit(), nullptr);
    EXPECT_EQ(firing.armed, std::vector<std::string>{"EG_Archer"});
    const float c = cfg::Tables::Instance().TblBonusBoardCardLv().Get("BB_Arrow", 1)->Charge;
    data->AddBoardProperty("BB_Arrow", cfg::E_BonusBoardProperty::Charge, 0.5F);
    Enter(E_Phase::Battle);
    board->ForceSetCharge(0.0F);

    Ball(kUp, 1.2F);
    EXPECT_FALSE(board->OnBallTouchAdjacent(*ball, kLeft));  // no pick on the left
    EXPECT_TRUE(board->OnBallTouchAdjacent(*ball, kRight));
    Step(20);                                              // the change shows over 0.3 s
    EXPECT_NEAR(board->Charge(), c * 1.2F * 1.5F, 1e-4F);  // no target: the charge waits

    ball->ballState = BallState::Tail;
    EXPECT_FALSE(board->OnBallTouchAdjacent(*ball, kRight));  // tails never charge
    ball->ballState = BallState::Head;
    // A board beside it that does not open towards it closes the pick; one that does keeps it.
    Place(map, Param("BB_Charge"), {3, 2});
    EXPECT_FALSE(board->PickIsEnabled(kRight));
    EXPECT_FALSE(board->OnBallTouchAdjacent(*ball, kRight));
    map->RemoveBoard({3, 2});
    Place(map, Param("BB_Speed"), {3, 2});  // opens left, towards the board
    EXPECT_TRUE(board->PickIsEnabled(kRight));
    // Locked behind an advert: no pick.
    board->cmptAdLock->SetLocked(true);
    EXPECT_FALSE(board->PickIsEnabled(kRight));
    EXPECT_FALSE(board->OnBallTouchAdjacent(*ball, kRight));
    EXPECT_FALSE(board->CanMove());
}

TEST_F(BonusBoardTest, AWholeChargeFiresAShotAndACoolDownOneShotPerChargeUp) {
    BonusBoard* arrow = Place(map, Param("BB_Arrow"), {1, 2});
    BonusBoard* cannon = Place(map, Param("BB_Cannon"), {3, 2});
    ASSERT_NE(arrow->Unit(), nullptr);
    ASSERT_NE(cannon->Unit(), nullptr);
    firing.target = ActorGuid<UnitActor>(cannon->Unit());  // any unit will do as the target
    Enter(E_Phase::Main);
    arrow->ForceSetCharge(2.5F);  // outside the battle nothing fires
    EXPECT_TRUE(firing.shots.empty());

    Enter(E_Phase::Battle);
    arrow->ForceSetCharge(2.5F);  // two whole units: two shots at once
    ASSERT_EQ(firing.shots.size(), 2U);
    EXPECT_EQ(firing.shots[0].unit, arrow->Unit());
    Step(20);
    EXPECT_NEAR(arrow->Charge(), 0.5F, 1e-4F);
    firing.shots.clear();
    cannon->ForceSetCharge(3.0F);  // Cd > 0: one shot, then nothing left
    EXPECT_EQ(firing.shots.size(), 1U);
    EXPECT_FLOAT_EQ(cannon->Charge(), 0.0F);
    // Without a target the charge waits.
    firing.shots.clear();
    firing.target = {};
    arrow->ForceSetCharge(1.0F);
    EXPECT_TRUE(firing.shots.empty());
    EXPECT_FLOAT_EQ(arrow->Charge(), 1.0F);
}

TEST_F(BonusBoardTest, ShotsCarryTheRunsAndTheBoardsBonuses) {
    BonusBoard* arrow = Place(map, Param("BB_Arrow", 2), {1, 2});
    firing.target = ActorGuid<UnitActor>(arrow->Unit());
    // The card level's attack, times the level, is the unit's own.
    const float attack =
        cfg::Tables::Instance().TblBonusBoardCardLv().Get("BB_Arrow", 1)->BulletProperty[0].FloatVal;
    EXPECT_GE(arrow->Unit()->Get(cfg::E_PropertyType::Attack), 2.0F * attack);
    EXPECT_TRUE(arrow->Unit()->isFakeActor);
    data->AddChooseProperty(cfg::E_BonusChooseProperty::ATTACK, 0.25F);
    data->AddBoardProperty("BB_Arrow", cfg::E_BonusBoardProperty::ATTACK, 0.5F);
    data->AddBoardProperty("BB_Arrow", cfg::E_BonusBoardProperty::HIT_BUFF_2, 7.0F);
    Enter(E_Phase::Battle);
    arrow->ForceSetCharge(1.0F);
    ASSERT_EQ(firing.shots.size(), 1U);
    EXPECT_FLOAT_EQ(firing.shots[0].attack, 0.75F);
    EXPECT_EQ(firing.shots[0].buffs, std::vector<int32_t>{7});
    // A sure double shot fires again 0.2 s of world time later, also through a pause.
    firing.shots.clear();
    data->AddChooseProperty(cfg::E_BonusChooseProperty::Double_Shot, 2.0F);
    arrow->ForceSetCharge(1.0F);
    EXPECT_EQ(firing.shots.size(), 1U);
    world->Pause("test");
    Step(20);
    EXPECT_EQ(firing.shots.size(), 1U);
    world->Resume("test");
    Step(12);
    EXPECT_EQ(firing.shots.size(), 2U);
}

TEST_F(BonusBoardTest, ABoardsUnitGoesWithIt) {
    BonusBoard* arrow = Place(map, Param("BB_Arrow"), {1, 2});
    const ActorGuid<UnitActor> unit(arrow->Unit());
    ASSERT_TRUE(unit.IsValid());
    map->RemoveBoard({1, 2});
    Step();
    EXPECT_FALSE(unit.IsValid());
    // A board taken off at once leaves no unit behind.
    const std::size_t before = BattleSys_Unit::Instance()->GetAllUnitsByPlayer(Korvo::E_Player::P1).size();
    ASSERT_TRUE(map->PlaceBoard(Param("BB_Arrow"), {1, 2}));
    map->RemoveBoard({1, 2});
    Step(3);
    EXPECT_EQ(BattleSys_Unit::Instance()->GetAllUnitsByPlayer(Korvo::E_Player::P1).size(), before);
}

TEST_F(BonusBoardTest, IceAdvertLockAndPicks) {
    BonusBoard* board = Place(map, Param("BB_Arrow", 1, {true, true, true, true}), {2, 2});
    Cmpt_Freeze& ice = *board->cmptFreeze;
    ASSERT_EQ(ice.freezeSprites.size(), 3U);
    ice.Freeze(0);
    EXPECT_FALSE(ice.IsFrozen());
    ice.Freeze(2);
    ice.Freeze(3);  // already frozen: unchanged
    EXPECT_EQ(ice.FreezeCount(), 2);
    EXPECT_EQ(ice.ShownSpriteIndex(), 2);  // (3 - 1) × 2 / 2: the whole ice
    ice.ReduceFreeze();
    EXPECT_EQ(ice.ShownSpriteIndex(), 1);
    EXPECT_TRUE(ice.animation->isPlaying());  // the crack
    ice.ReduceFreeze();
    EXPECT_EQ(ice.ShownSpriteIndex(), -1);
    ice.ReduceFreeze();
    EXPECT_EQ(ice.FreezeCount(), 0);

    // The lock opens only for an advert watched to the end.
    Cmpt_AdLock& lock = *board->cmptAdLock;
    lock.SetLocked(true);
    EXPECT_TRUE(lock.gameObject()->activeSelf());
    EXPECT_EQ(board->GetPick(kUp)->Type(), BonusPickCmpt::PickType::Disable);  // refreshed by the lock
    std::vector<std::string> asked;
    bool watch = false;
    BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
        [&](const std::string& name, const std::string& id, const lang::Action<bool>& done) {
            asked.push_back(name + "/" + id);
            done.Invoke(watch);
        }));
    // Tapped where the main camera shows the board.
    const engine::Vector2 tap = pointer::ScreenOf(*board->gameObject());
    pointer::Tap(tap);
    EXPECT_TRUE(lock.Locked());
    watch = true;
    pointer::Tap(tap);
    EXPECT_FALSE(lock.Locked());
    EXPECT_FALSE(lock.gameObject()->activeSelf());
    EXPECT_EQ(asked, (std::vector<std::string>{"PlateinGame/PlateinGame", "PlateinGame/PlateinGame"}));
    EXPECT_EQ(board->GetPick(kUp)->Type(), BonusPickCmpt::PickType::Enable);

    // Picks: skins by level, and their animations as the type changes.
    EXPECT_EQ(PickSpine::GetSkinNameByLevel(0), "Skin1");
    EXPECT_EQ(PickSpine::GetSkinNameByLevel(1), "Skin1");
    EXPECT_EQ(PickSpine::GetSkinNameByLevel(7), "Skin4");
    BonusPickCmpt& pick = *board->GetPick(kUp);
    EXPECT_EQ(pick.skeleton->AnimationName(), "Show");
    pick.SetType(BonusPickCmpt::PickType::Disable);
    EXPECT_EQ(pick.skeleton->AnimationName(), "Hide");
    pick.SetType(BonusPickCmpt::PickType::None);
    EXPECT_FALSE(pick.gameObject()->activeSelf());
    pick.SetType(BonusPickCmpt::PickType::Disable);
    EXPECT_EQ(pick.skeleton->AnimationName(), "Hide_Idle");
}

TEST(BonusBoardParamTest, PricesLevelsAndPictures) {
    cfg::Tables::Instance().Reset();
    cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
    cfg::Json boards = cfgtest::ContentRows("tblbonusboard");
    boards[2]["cost"] = 3;  // BB_Charge
    cfg::Tables::Instance().InitTableJson("tblbonusboard", boards);
    auto row = cfg::Tables::Instance().TblBonusBoard().GetByKey("BB_Charge");
    const int32_t max = cfg::Tables::Instance().TblGlobal().BonusMaxBoardLv();
    BonusBoardParam three(row, 3, {true, false, false, false}, true);
    EXPECT_EQ(three.SellPrice(), 4);  // 0.5 × 3 × 3, rounded down
    EXPECT_EQ(three.BaseCost(), 9);
    BonusBoardParam other(row, 3, {false, false, true, false}, true);
    EXPECT_TRUE(three.TryUpgrade(other));
    EXPECT_EQ(three.Lv(), 4);
    EXPECT_EQ(three.pick, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_FALSE(three.TryUpgrade(other));  // no longer the same level
    BonusBoardParam top(row, max, {}, true);
    EXPECT_FALSE(top.CanUpgrade());
    EXPECT_FALSE(top.TryUpgrade(BonusBoardParam(row, max, {}, true)));
    EXPECT_FALSE(BonusBoardParam(row, 1, {}, false).CanUpgrade());  // a fixed board
    EXPECT_EQ(BonusBoardParam::GetBgPath(cfg::E_Direction::RightUp, 0), "BonusBoard\\Bg\\BC_JN_BJ_1_1.png");
    EXPECT_EQ(BonusBoardParam::GetBgPath(cfg::E_Direction::Up, 99),
              "BonusBoard\\Bg\\BC_JN_BJ_0_" + std::to_string(max) + ".png");
    cfg::Tables::Instance().Reset();
}

}  // namespace
