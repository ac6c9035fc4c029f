#pragma once
// Fixture of the play tests: the shipped game started up to the main menu (PagesTest), and a
// scripted player who plays the running level only through the pages and the map with taps
// and drags at screen positions. An active player watches the adverts of the locked boards
// and of the shop's extra balls, buys each weapon offer the gold pays for and drags it onto
// an equal board (a merge) or where the chain passes its picks most, refreshes the offers a
// few times, drags badly placed boards to better cells, starts each battle with the shop
// page's button and takes the first card the choose page deals. A passive player only taps
// start; where no board of the level's start does damage, the start is refused and the
// passive player gets no further. Neither takes a revive: the first fall of the wall gives the
// level up, back to the main menu without a settlement.

#include <gtest/gtest.h>

#include <string>

#include "config/gen/Tables.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusMap.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/ui/BottomMenu.h"
#include "game/ui/LevelPageUtil.h"
#include "game/ui/UIStartPage.h"
#include "game/ui/UI_BonusChoosePage.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "game/ui/UI_RevivePage.h"
#include "game/ui/UI_SettlementPage.h"
#include "tests/game/modes/LevelPlayer.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace playtest {

// The scripted player's shop turn on the level's pages, for the play fixtures: it watches the
// adverts of the shop's extra balls up to the maximum and of the locked boards, buys each
// weapon offer the gold pays for (dragged onto an equal board, a merge, or where the chain
// passes its picks most), refreshes the offers a few times while the gold pays, and drags
// badly placed boards to better cells; all by taps and drags at screen positions.
class ShopTurnTest : public shoppagestest::PagesTest {
protected:
    // The active player's shop turn; the number of boards bought.
    int32_t ShopTurn(UI_BonusGameShopPage& shop) {
        const int32_t maxBalls = cfg::Tables::Instance().TblGlobal().BonusBallMax();
        for (int tries = 0; tries < maxBalls && Data()->BallCount() < maxBalls; ++tries) {
            Tap(shop.btnBuyBall.Get());
            Step(8);  // the advert plays for a few frames
        }
        for (BonusBoard* board : BonusMap::Instance()->AllBoard())
            if (board && board->IsAdLocked()) {
                Tap(CellOnScreen(board->Location()));
                Step(8);
            }
        int32_t bought = 0;
        const int32_t refreshCost = cfg::Tables::Instance().TblGlobal().BonusShopRefreshCost();
        for (int32_t draw = 0;; ++draw) {
            bought += BuyOffers(shop);
            if (draw == leveltest::LevelPlayer::kRefreshes || Data()->Gold() < refreshCost) break;
            Tap(shop.btnRefresh.Get());
        }
        for (BonusBoard* board : BonusMap::Instance()->AllBoard()) {
            if (!board || !board->CanMove() || !board->Config().Bullet.has_value()) continue;
            const engine::Vector2Int at = leveltest::LevelPlayer::BestSpot(board->Pick());
            if (at.x >= 0 && leveltest::LevelPlayer::Passes(at, board->Pick()) >
                                 leveltest::LevelPlayer::Passes(board->Location(), board->Pick()))
                Drag(CellOnScreen(board->Location()), CellOnScreen(at));
        }
        return bought;
    }

    // Each weapon offer the gold pays for, dragged onto an equal board that can still grow or
    // onto the free cell where the chain passes its picks most.
    int32_t BuyOffers(UI_BonusGameShopPage& shop) {
        int32_t bought = 0;
        for (const auto& ref : shop.gameShopItems) {
            BonusGameShopItem* item = ref.Get();
            if (!item || !item->Inited() || item->IsAd() || item->Cost() > Data()->Gold()) continue;
            const auto& offer = item->Param().board;
            if (!offer || !offer->config || !offer->config->Bullet.has_value()) continue;
            engine::Vector2Int cell = leveltest::LevelPlayer::BestSpot(offer->pick);
            for (BonusBoard* board : BonusMap::Instance()->AllBoard())
                if (board && board->CanMove() && board->Param().IsSameBoard(*offer) && board->Param().CanUpgrade())
                    cell = board->Location();
            if (cell.x < 0) continue;
            Drag(ScreenCenter(item), CellOnScreen(cell));
            if (!item->Inited()) ++bought;
        }
        return bought;
    }
};

class PlayTest : public ShopTurnTest {
protected:
    void SetUp() override {
        ShopTurnTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        // Every advert is watched to its end: the board game's and the pages' own.
        BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
            [](const std::string&, const std::string&, const lang::Action<bool>& done) { done(true); }));
        LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
            [](const std::string&, const std::string&, const lang::Action<bool>& done) { done(true); }));
    }
    void TearDown() override {
        LevelPageUtil::SetRequester({});
        ShopTurnTest::TearDown();
    }

    struct Outcome {
        bool settled = false;  // the settlement page showed and was confirmed
        bool win = false;
        bool gaveUp = false;   // the wall fell and the revive page was closed
        bool refused = false;  // the start button was refused (no board does damage)
        int32_t boardsBought = 0;
        int32_t choicesTaken = 0;
        int32_t waves = 0;  // shop turns played
        int frames = 0;
    };

    // The start page's start button: true once the level runs in the board mode.
    bool PressStart() {
        Step(3);
        auto* page = Page<UIStartPage>();
        if (!page) return false;
        Tap(page->btnStart.Get());
        for (int i = 0; i < 20 && !(GameMode_BonusGame::Instance() && !TheWorld()->IsPause()); ++i)
            Step();
        return GameMode_BonusGame::Instance() != nullptr && !TheWorld()->IsPause();
    }

    // Plays the running level to its settlement and confirms it, or until the revive page is
    // closed or the start refused; at most `maxFrames` turns of one frame or more each.
    Outcome PlayLevel(bool active, int maxFrames) {
        Outcome out;
        bool shopped = false;  // the shop turn of the current shop phase is played
        int32_t refusals = 0;  // taps on start that left the shop phase as it was
        for (; out.frames < maxFrames; ++out.frames) {
            if (auto* settlement = Page<UI_SettlementPage>(); settlement && settlement->ShownWaveCount() > 0) {
                out.settled = true;
                out.win = settlement->IsWin;
                Tap(settlement->confirmButton.Get());
                break;
            }
            if (auto* revive = Page<UI_RevivePage>(); revive && IsOpen(E_UIPageType::UI_RevivePage)) {
                Step(110);  // the give-up button answers after 2 s
                Tap(revive->CloseBtn.Get());
                for (int i = 0; i < 30 && IsOpen(E_UIPageType::UI_RevivePage); ++i)
                    Step();
                out.gaveUp = !IsOpen(E_UIPageType::UI_RevivePage);
                if (out.gaveUp) break;
                continue;
            }
            if (auto* choose = Page<UI_BonusChoosePage>();
                choose && IsOpen(E_UIPageType::UI_BonusChoosePage) && !choose->Cards().empty() &&
                !choose->WaitingForCard()) {
                Tap(choose->Cards()[0].Get());
                ++out.choicesTaken;
                continue;
            }
            auto* shop = Page<UI_BonusGameShopPage>();
            if (Phase() == E_Phase::Main && shop && IsOpen(E_UIPageType::UI_BonusGameShop)) {
                if (!shopped) {
                    shopped = true;
                    ++out.waves;
                    if (active) out.boardsBought += ShopTurn(*shop);
                }
                Tap(shop->btnStartBattle.Get());
                // Refused three times over: the player leaves it at that.
                if (Phase() == E_Phase::Main && ++refusals == 3) {
                    out.refused = true;
                    break;
                }
                continue;
            }
            if (Phase() != E_Phase::Main) {
                shopped = false;
                refusals = 0;
            }
            Step();
        }
        return out;
    }

    // Back on the menu after a confirmed settlement.
    bool BackOnTheMenu() {
        for (int i = 0; i < 120 && !InMainMenu(); ++i)
            Step();
        return InMainMenu();
    }

};

}  // namespace playtest
