// The hole-digging game played with a finger from the main menu: the more-games page's lock,
// the hole entry, a board bought by dragging an offer onto the pipe map, the battle until the
// game ends, the settlement back to the main menu; the same seed ends the same way.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/platform/Random.h"
#include "game/battle/BattleRandom.h"
#include "game/modes/BonusMap.h"
#include "game/ui/MoreGamePage.h"
#include "game/ui/TestBall.h"
#include "game/ui/UI_HoleDigPages.h"
#include "tests/game/modes/hole/HoleDigTestSupport.h"
#include "tests/game/modes/SideModeMenuWalk.h"

namespace {

using holetest::HoleDigTest;

struct Outcome {
    E_GameResult result = E_GameResult::None;
    float progress = 0.0F;
    int32_t gold = 0;
    int32_t frames = 0;
};

class HoleDigPlayTest : public sidemodetest::MenuWalk<HoleDigTest> {
protected:
    // From the main menu to the hole's settlement and back; what the game ended with.
    Outcome Play(uint32_t seed) {
        engine::Random::InitState(seed);
        Outcome outcome;
        MoreGamePage* page = OpenMoreGames(4);
        if (!page) return outcome;
        Tap(page->holeGame.Get());
        for (int i = 0; i < 30 && !(GameMode_HoleDiggingGame::Instance() && HolePhase() == E_Phase::Main); ++i)
            Step();
        Step(3);
        auto* shop = UIModule::Instance()->GetPage<UI_HoleDigShop>();
        if (!shop || !BonusMap::Instance()) {
            ADD_FAILURE() << "no hole shop or map";
            return outcome;
        }
        // The test's own choice: gold enough to shop until a board deals damage.
        HoleData()->SetGold(2000);
        // Offers go onto cells beside the pipe ring until the estimate shows damage; the
        // shop is refreshed by finger for more.
        const engine::Vector2Int cells[] = {{1, 6}, {1, 5}, {1, 7}, {1, 4}, {1, 8}, {5, 6}, {5, 5}, {5, 7},
                                            {3, 10}, {3, 1}, {2, 10}, {4, 1}};
        std::size_t next = 0;
        int placed = 0;
        auto damage = [] { return TestBall::Instance() ? TestBall::Instance()->TestDamage() : 0.0F; };
        for (int round = 0; round < 12 && damage() <= 0.0F && next < std::size(cells); ++round) {
            for (std::size_t i = 0; i < shop->gameShopItems.size() && next < std::size(cells); ++i) {
                BonusGameShopItem* item = shop->gameShopItems[i].Get();
                if (!item || !item->Inited() || !item->gameObject()->activeInHierarchy()) continue;
                const int32_t gold = HoleData()->Gold();
                Drag(CentreOf(item), CellOnScreen(cells[next]));
                if (HoleData()->Gold() < gold) {
                    ++placed;
                    ++next;
                    Step(2);
                    if (damage() > 0.0F) break;
                }
            }
            if (damage() <= 0.0F) Tap(shop->btnRefresh.Get());
        }
        EXPECT_GT(placed, 0);
        // A ball when the gold allows.
        if (HoleData()->Gold() >= HoleData()->NextBallPrice()) Tap(shop->btnBuyBall.Get());
        Tap(shop->btnStartBattle.Get());
        Step();
        EXPECT_EQ(HolePhase(), E_Phase::Battle) << "placed " << placed << ", estimate "
                                                << (TestBall::Instance() ? TestBall::Instance()->TestDamage() : -1.0F);
        // The battle runs until the game ends; shops and choices on the way are passed by finger.
        for (int frame = 0; frame < 30 * 240 && HoleLoop() && HoleLoop()->GameResult() == E_GameResult::Gaming; ++frame) {
            Step(1, 1.0F / 30.0F);
            ++outcome.frames;
            if (HolePhase() == E_Phase::Main) {
                Step(2);
                if (auto* again = UIModule::Instance()->GetPage<UI_HoleDigShop>()) Tap(again->btnStartBattle.Get());
            } else if (HolePhase() == E_Phase::Choose) {
                Step(2);
                if (auto* choose = UIModule::Instance()->GetPage<UI_HoleBonusChoose>(); choose && !choose->Cards().empty())
                    Tap(choose->Cards().front());
            }
        }
        if (!HoleLoop()) {
            ADD_FAILURE() << "the hole game went away";
            return outcome;
        }
        outcome.result = HoleLoop()->GameResult();
        outcome.progress = HoleData()->Progress();
        outcome.gold = HoleData()->Gold();
        Step(2);
        auto* settle = UIModule::Instance()->GetPage<UI_HoleSettle>();
        if (!settle) {
            ADD_FAILURE() << "no settlement page";
            return outcome;
        }
        EXPECT_EQ(settle->successPanel->activeSelf(), outcome.result == E_GameResult::Win);
        Tap(settle->confirmButton.Get());
        EXPECT_TRUE(StepUntilMainMenu());
        return outcome;
    }
};

TEST_F(HoleDigPlayTest, FromTheMainMenuThroughTheShopAndBattlesToTheSettlementTheSameWayTwice) {
    // Below level 4 the entry is locked: the page stays, the main menu runs.
    ExpectLockedEntry(&MoreGamePage::holeGameGameMask, &MoreGamePage::holeGame);

    const Outcome first = Play(11);
    EXPECT_TRUE(first.result == E_GameResult::Win || first.result == E_GameResult::Lose);
    EXPECT_GT(first.progress, 0.0F);  // the boards broke blocks
    const Outcome second = Play(11);
    // The same end. (The gold may differ: the second game starts at another engine time, and
    // the damage estimate refreshes on the game clock's half seconds.)
    EXPECT_EQ(first.result, second.result);
    EXPECT_EQ(first.progress, second.progress);
}

}  // namespace
