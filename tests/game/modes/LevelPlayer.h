#pragma once
// A scripted player of the board game, for the level play-through test and the level
// benchmark: it plays the shop phases and the battles of the running level as a person would
// through the shop page, finger taps and drags on the map and the choose page, stepping the
// engine 60 times a simulated second. Without a test framework, so that bench programs include it too.
//
// The chain runs up the start column to the first board, back down and round the ring of
// pipes; a board charges from the balls (all but the tail) that pass its open picks. So in
// each shop: the locked boards' adverts are watched (the advert requester decides whether
// they are); balls are bought while the gold lasts; each weapon board on offer that the gold
// pays for is merged into an equal board or put where its picks are passed most, and the
// offers are refreshed a few times for more; and each movable weapon board is dragged to
// such a place when it stands worse.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/core/Engine.h"
#include "framework/foundation/geometry/VectorUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_Phase.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/modes/BoardComponents.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"
#include "tests/support/PointerDriver.h"

namespace leveltest {

class LevelPlayer {
public:
    static constexpr float kStep = 1.0F / 60.0F;
    // Shop refreshes bought in one shop turn at most.
    static constexpr int32_t kRefreshes = 6;

    int32_t bought = 0;   // boards bought
    int32_t choices = 0;  // choices taken on the choose page
    int32_t steps = 0;    // engine steps of the battles

    static bool IsOpen(E_UIPageType type) {
        for (const auto& page : UIModule::Instance()->PagesOpened())
            if (page && page->PageType() == type) return true;
        return false;
    }

    // The shop phase's turn (the map and the run data must be there).
    void ShopTurn() {
        BonusMap* map = BonusMap::Instance();
        Bonus_GameData* data = Bonus_GameData::Instance();
        if (!map || !data) return;
        for (BonusBoard* board : map->AllBoard())
            if (board && board->IsAdLocked()) pointer::Tap(CellOnScreen(board->Location()), 0, kStep);
        // The shop's extra ball is an advert (free during the first tutorial), never gold.
        while (data->BallCount() < cfg::Tables::Instance().TblGlobal().BonusBallMax())
            data->SetBallCount(data->BallCount() + 1);
        const int32_t refreshCost = cfg::Tables::Instance().TblGlobal().BonusShopRefreshCost();
        for (int32_t draw = 0;; ++draw) {
            BuyOffers(*map, *data);
            if (draw == kRefreshes || data->Gold() < refreshCost) break;
            data->SetGold(data->Gold() - refreshCost);  // the shop page's refresh button
            data->RefreshShop();
        }
        for (BonusBoard* board : map->AllBoard()) {
            if (!board || !board->CanMove() || !board->Config().Bullet.has_value()) continue;
            const engine::Vector2Int at = BestSpot(board->Pick());
            if (at.x >= 0 && Passes(at, board->Pick()) > Passes(board->Location(), board->Pick()))
                DragBoard(board->Location(), at);
        }
    }

    // Steps until the battle ends or the wall falls, as the choose page would: whenever the
    // choose phase opens its page, the first choice of the table is taken and the page
    // closes. False when `seconds` of simulated time pass first.
    bool FightBattle(float seconds) {
        const auto frames = static_cast<int32_t>(seconds / kStep);
        for (int32_t frame = 0; frame < frames; ++frame) {
            const E_Phase phase = GameSys_GearMainLoop::CurPhase();
            TakeChoice(phase);
            if (phase != E_Phase::Battle && phase != E_Phase::Choose) return true;
            if (IsOpen(E_UIPageType::UI_RevivePage) || IsOpen(E_UIPageType::UI_SettlementPage)) return true;
            engine::Engine::Step(kStep);
            ++steps;
        }
        return false;
    }

    // Plays the running level to its end: a shop turn in every shop phase, then the battle,
    // as FightBattle does; the revive page, when it opens, is refused. True when the
    // settlement page opened (won or lost), false when `seconds` of simulated time pass first.
    bool PlayLevel(float seconds) {
        const auto frames = static_cast<int32_t>(seconds / kStep);
        bool shopped = false;
        for (int32_t frame = 0; frame < frames; ++frame) {
            if (IsOpen(E_UIPageType::UI_SettlementPage)) return true;
            if (IsOpen(E_UIPageType::UI_RevivePage)) return false;
            GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance();
            const E_Phase phase = GameSys_GearMainLoop::CurPhase();
            if (phase == E_Phase::Main && loop && !shopped) {
                ShopTurn();
                loop->Phases()->NextPhase();  // the shop page's start-battle button
                shopped = true;
            } else if (phase != E_Phase::Main) {
                shopped = false;
            }
            TakeChoice(phase);
            engine::Engine::Step(kStep);
            ++steps;
        }
        return false;
    }

    // How often the head ball passes an open pick of a board at `at` per lap: twice for each
    // pick facing the start column (up and back), once for each facing a pipe.
    static int32_t Passes(engine::Vector2Int at, const std::array<bool, 4>& picks) {
        BonusMap* map = BonusMap::Instance();
        const auto column = Column();
        int32_t passes = 0;
        for (std::size_t i = 0; i < picks.size(); ++i) {
            if (!picks[i]) continue;
            const engine::Vector2Int next = at + Korvo::Engine::VectorUtil::V2IntCross[i];
            const BonusGrid* cell = map->GetGrid(next);
            if (Contains(column, next))
                passes += 2;
            else if (cell && cell->GridType() == BonusGrid::E_Type::Pipeline)
                passes += 1;
        }
        return passes;
    }

    // The free board cell off the start column where `picks` are passed most, or (-1, -1).
    static engine::Vector2Int BestSpot(const std::array<bool, 4>& picks) {
        BonusMap* map = BonusMap::Instance();
        const auto column = Column();
        engine::Vector2Int best(-1, -1);
        int32_t most = 0;
        for (BonusGrid* cell : map->AllGrid()) {
            if (!cell || cell->GridType() != BonusGrid::E_Type::Grid) continue;
            const engine::Vector2Int at = cell->Location();
            if (map->GetBoard(at) || Contains(column, at)) continue;
            if (const int32_t passes = Passes(at, picks); passes > most) {
                most = passes;
                best = at;
            }
        }
        return best;
    }

private:
    // Buys each weapon board on offer that the gold pays for: merged into an equal board, or
    // put where its picks are passed most.
    void BuyOffers(BonusMap& map, Bonus_GameData& data) {
        for (int32_t slot = 0; slot < 3; ++slot) {
            const BonusBoardParam offer = data.GetShopParam(slot);
            if (!offer.config || !offer.config->Bullet.has_value()) continue;
            const auto price = static_cast<int32_t>(static_cast<float>(offer.BaseCost()) * offer.CostScale());
            if (price > data.Gold()) continue;
            engine::Vector2Int at = BestSpot(offer.pick);
            for (BonusBoard* board : map.AllBoard())
                if (board && board->CanMove() && board->Param().IsSameBoard(offer) &&
                    board->Param().CanUpgrade())
                    at = board->Location();
            if (at.x < 0 || !map.TryAddBoard(offer, at)) continue;
            data.SetGold(data.Gold() - price);
            ++bought;
        }
    }
    // The choose page's turn: the first choice of the table is taken and the page closes.
    void TakeChoice(E_Phase phase) {
        if (phase != E_Phase::Choose || !IsOpen(E_UIPageType::UI_BonusChoosePage)) return;
        Bonus_GameData::Instance()->AddChoose(*cfg::Tables::Instance().TblBonusChoose().DataList().front(),
                                              1);
        ++choices;
        UIModule::Instance()->ClosePage(E_UIPageType::UI_BonusChoosePage);
    }
    // The start column up to its first board.
    static std::vector<engine::Vector2Int> Column() {
        BonusMap* map = BonusMap::Instance();
        std::vector<engine::Vector2Int> column;
        const engine::Vector2Int up(0, 1);
        const BonusGrid* start = map->startPipeline.Get();
        if (!start) return column;
        for (engine::Vector2Int l = start->Location() + up; map->CheckLoc(l) && !map->GetBoard(l); l = l + up)
            column.push_back(l);
        return column;
    }
    static bool Contains(const std::vector<engine::Vector2Int>& cells, engine::Vector2Int l) {
        return std::find(cells.begin(), cells.end(), l) != cells.end();
    }
    static engine::Vector2 CellOnScreen(engine::Vector2Int cell) {
        return BonusMap::WorldToScreen(BonusMap::Instance()->LocToWorldPos(cell));
    }
    // A finger's drag through the event system from the board on cell `from` to cell `to`.
    static void DragBoard(engine::Vector2Int from, engine::Vector2Int to) {
        pointer::Drag(CellOnScreen(from), CellOnScreen(to), 0, 4, kStep);
    }
};

}  // namespace leveltest
