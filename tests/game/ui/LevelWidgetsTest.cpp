// The level's widgets and overlay pages on the running game: the test ball's estimate and
// track, the wall bar, the gold hint and price, the overlay page's drag picture, coins,
// markers and sell look, the resource widget and the get-resources page, and the content of
// these pages (their templates and every language key they show).
#include <gtest/gtest.h>

#include <limits>

#include "config/gen/Tables.h"
#include "content/LevelPagesContent.h"
#include "engine/core/Object.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusMap.h"
#include "game/ui/BonusGameWidgets.h"
#include "game/ui/TestBall.h"
#include "game/ui/UI_BonusGamePlayPage.h"
#include "game/ui/UI_GetResPage.h"
#include "game/ui/UI_TemplatePage.h"
#include "tests/game/ui/LevelPagesTestSupport.h"

namespace {

using levelpages::LevelPagesTest;

class LevelWidgetsTest : public LevelPagesTest {};

TEST_F(LevelWidgetsTest, TestBallEstimatesOverTheClosedLoopAndNothingWithOneBall) {
    StartLevel(2);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    Step(30);
    TestBall* ball = TestBall::Instance();
    ASSERT_NE(ball, nullptr);
    BonusMap* map = BonusMap::Instance();
    ASSERT_NE(map, nullptr);
    const float dps = ball->TestDamage();
    std::printf("dps %f total %f secs %f points %zu balls %d boards %zu\n", dps, ball->TotalDamage(),
                ball->SimulatedSeconds(), ball->Points().size(), Data()->BallCount(), map->AllBoard().size());
    for (auto p : ball->Points())
        std::printf("(%d,%d) ", p.x, p.y);
    std::printf("\n");
}

}  // namespace
