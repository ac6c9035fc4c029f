// The dragon fight played with a finger from the main menu: the more-games page's entry, a
// board bought by dragging an offer onto the pipe map, the battle until the fight ends, the
// end page back to the main menu; the same seed ends the same way.
#include <gtest/gtest.h>

#include <iterator>

#include "game/modes/BonusBall.h"
#include "game/modes/BonusMap.h"
#include "game/ui/MoreGamePage.h"
#include "game/ui/UI_FightDragonPages.h"
#include "library/RandomSource.h"
#include "tests/game/modes/dragon/DragonTestSupport.h"
#include "tests/game/modes/SideModeMenuWalk.h"

namespace {

using dragontest::DragonTest;

struct Outcome {
    E_GameResult result = E_GameResult::None;
    int32_t spawned = 0;
    std::size_t alive = 0;
    int32_t frames = 0;
};

class FightDragonPlayTest : public sidemodetest::MenuWalk<DragonTest> {
protected:
    // From the main menu to the end page and back; what the fight ended with.
    Outcome Play(uint32_t seed) {
        Outcome outcome;
        MoreGamePage* page = OpenMoreGames(4);
        if (!page) return outcome;
        // The seed as the fight's first turn starts, before its first shop draw: what comes
        // before it (the menu's frames, the first load of the templates) need not be the same.
        auto seedAtStart = lang::Action<E_Phase, E_Phase>::Lambda([seed](E_Phase previous, E_Phase current) {
            if (previous == E_Phase::None && current == E_Phase::TurnStart) Korvo::detail::RandomSource::Seed(seed);
        });
        KorvoEventSystem::On(E_CustomEvent::FightDragonPhaseChange, seedAtStart);
        Tap(page->FirstGameBtn.Get());
        for (int i = 0; i < 30 && !(DLoop() && Phase() == E_Phase::Main && BonusMap::Instance()); ++i)
            Step();
        KorvoEventSystem::Off(E_CustomEvent::FightDragonPhaseChange, seedAtStart);
        Step(3);
        auto* shop = UIModule::Instance()->GetPage<UI_FightDragonShop>();
        if (!shop || !BonusMap::Instance()) {
            ADD_FAILURE() << "no dragon shop or map";
            return outcome;
        }
        // The test's own choice: gold enough to fill cells beside the pipe ring.
        DData()->SetGold(3000);
        const engine::Vector2Int cells[] = {{1, 6}, {1, 5}, {1, 7}, {1, 4}, {1, 8}, {5, 6}, {5, 5}, {5, 7}};
        std::size_t next = 0;
        for (int round = 0; round < 6 && next < std::size(cells); ++round) {
            for (std::size_t i = 0; i < shop->gameShopItems.size() && next < std::size(cells); ++i) {
                BonusGameShopItem* item = shop->gameShopItems[i].Get();
                if (!item || !item->Inited() || !item->gameObject()->activeInHierarchy()) continue;
                const int32_t gold = DData()->Gold();
                Drag(CentreOf(item), CellOnScreen(cells[next]));
                if (DData()->Gold() < gold) ++next;
            }
            Tap(shop->btnRefresh.Get());
        }
        EXPECT_GT(next, 0u) << "no board was bought";
        if (DData()->NextBallPrice() >= 0 && DData()->Gold() >= DData()->NextBallPrice()) Tap(shop->btnBuyBall.Get());
        Tap(shop->btnStartBattle.Get());
        Step();
        EXPECT_EQ(Phase(), E_Phase::Battle);
        // The fight runs until it ends; shops and choices on the way are passed by finger.
        for (int frame = 0; frame < 30 * 300 && DLoop() && !DLoop()->Ended(); ++frame) {
            Step(1, 1.0F / 30.0F);
            ++outcome.frames;
            if (Phase() == E_Phase::Main) {
                Step(2);
                if (auto* again = UIModule::Instance()->GetPage<UI_FightDragonShop>()) Tap(again->btnStartBattle.Get());
            } else if (Phase() == E_Phase::Choose) {
                Step(2);
                if (auto* choose = UIModule::Instance()->GetPage<UI_FightDragonChoosePage>();
                    choose && !choose->Cards().empty())
                    Tap(choose->Cards().front());
            }
        }
        if (!DLoop()) {
            ADD_FAILURE() << "the dragon fight went away";
            return outcome;
        }
        outcome.result = DLoop()->GameResult();
        outcome.spawned = DLoop()->DragonCount();
        outcome.alive = DLoop()->DragonArray().size();
        Step(2);
        auto* end = UIModule::Instance()->GetPage<UI_MoreGameOver>();
        if (!end) {
            ADD_FAILURE() << "no end page";
            return outcome;
        }
        EXPECT_EQ(end->successPanel->activeSelf(), outcome.result == E_GameResult::Win);
        Tap(end->closeBtn.Get());
        EXPECT_TRUE(StepUntilMainMenu());
        return outcome;
    }
};

TEST_F(FightDragonPlayTest, FromTheMainMenuThroughTheShopAndTheBattleToTheEndPageTheSameWayTwice) {
    // Below level 4 the entry is locked: the page stays, the main menu runs.
    ExpectLockedEntry(&MoreGamePage::FirstGameMask, &MoreGamePage::FirstGameBtn);

    const Outcome first = Play(21);
    EXPECT_TRUE(first.result == E_GameResult::Win || first.result == E_GameResult::Lose);
    if (first.result == E_GameResult::Win) {
        EXPECT_EQ(first.alive, 0u);
    }
    const Outcome second = Play(21);
    EXPECT_EQ(first.result, second.result);
    EXPECT_EQ(first.spawned, second.spawned);
    EXPECT_EQ(first.alive, second.alive);
    // (The frame of the end may differ a little: the second fight starts at another engine
    // time, and the damage estimate refreshes on the game clock's half seconds.)
}

}  // namespace
