// The first playable level, headless: the game starts on an empty data directory with the
// first tutorial stored as done, loads into the main menu, and level 1 is played as the start
// page plays it, by a scripted player that touches the pages and the map (buys balls by
// advert, drags offers onto the map and boards to better cells, refreshes the offers, taps
// start, picks an upgrade, confirms the settlement) and wins. A second player does nothing but
// start the battles: the wall falls, the level is revived once by advert, and lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"

#include "channel/ChannelConfig.h"
#include "channel/Platform.h"
#include "channel/bridge/ControllerRegistry.h"
#include "channel/bridge/StandInHostSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/interop/HostInterop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StoredSettings.h"
#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/LevelSaveData.h"
#include "game/core/PendingModuleHooks.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/TeachSaveData.h"
#include "game/modes/BonusBoard.h"
#include "game/modes/GameMode_BonusGame.h"
#include "game/ui/UI_BonusChoosePage.h"
#include "game/ui/UI_BonusGameShopPage.h"
#include "game/ui/UI_RevivePage.h"
#include "game/ui/UI_SettlementPage.h"
#include "game/teach/TeachModule.h"
#include "game/teach/UITeachMaskPage.h"
#include "game/teach/UITeachTipsPage.h"
#include "tests/game/modes/LevelPlayer.h"
#include "tests/game/ui/ShopPagesTestSupport.h"

namespace {

class FirstLevelTest : public shoppagestest::PagesTest {
protected:
    // As LevelTest starts the game, with the stand-in host installed first (its rewarded
    // videos play for a few frames and complete), and the first tutorial stored as done.
    void SetUp() override {
        runtimetest::RuntimeTest::SetUp();
        leveltest::ResetLevelState();
        engine::Random::InitState(7);
        KorvoContent::RegisterGameCoreContent();
        dir_ = std::filesystem::temp_directory_path() /
               ("korvo-first-level-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        engine::Application::SetPersistentDataPath(dir_);
        host::SdkOptions options;
        options.analyticsFile.clear();
        options.analyticsToLog = false;
        host_ = InstallStandInHost(options);
        // The build of the phone host's channel: its adverts are the host's.
        engine::AssetDatabase::RegisterAsset<
            Korvo::Channel::ChannelConfigAssets<Korvo::Channel::ChannelConfig>>(
            Korvo::Channel::ChannelConfig::ResourcesPath(), [] {
                auto assets =
                    std::make_shared<Korvo::Channel::ChannelConfigAssets<Korvo::Channel::ChannelConfig>>();
                auto config = std::make_shared<Korvo::Channel::ChannelConfig>();
                config->platformType = Korvo::Channel::E_PlatformType::Tessaly;
                config->appSecret = "first-level-secret";
                config->lunvikKey = "first-level-key";
                config->tkConfig.appId = "first-level-app";
                assets->configs.push_back(config);
                return assets;
            });
        if (playFirstTutorial_) {
            // The game's own module hooks: a fresh start goes straight into level 1, where
            // the first tutorial runs.
            PendingModuleHooks::Current() = PendingModuleHooks::Game();
            KorvoContent::StartGame();
            return;
        }
        KorvoContent::StartGame();
        for (int i = 0; i < 300 && !InMainMenu(); ++i)
            Step();
        ASSERT_TRUE(InMainMenu());
        SaveDataModule::TeachSave()->SetState(1, TeachSaveData::CompleteState);
        SaveRecordNow(SaveDataModule::TeachSave());
    }
    void TearDown() override {
        PagesTest::TearDown();
        // The bridge to the host starts again with the next game.
        engine::interop::HostInterop::ResetForTests();
        ControllerRegistry::ResetForTests();
    }
    StandInHostSetup host_;
    // Set by a fixture that plays the first tutorial: the game starts with its own hooks and
    // the tutorial state is left as a fresh start has it.
    bool playFirstTutorial_ = false;

    struct Outcome {
        bool settled = false;
        bool win = false;
        int32_t revives = 0;
        int32_t boardsBought = 0;
        int32_t upgradesTaken = 0;
        int frames = 0;
    };

    // Plays level 1 to its settlement (at most `maxFrames` frames; started from the menu unless
    // it runs already). An active player buys what it can afford and picks the first upgrade; a
    // passive one only starts battles.
    Outcome Play(bool active, int maxFrames, bool startLevel = true) {
        Outcome out;
        if (startLevel) StartLevel(1);
        for (; out.frames < maxFrames && !out.settled; ++out.frames) {
            if (auto* settlement = Page<UI_SettlementPage>();
                settlement && settlement->ShownWaveCount() > 0) {
                out.settled = true;
                out.win = settlement->IsWin;
                Tap(settlement->confirmButton.Get());
                break;
            }
            if (auto* revive = Page<UI_RevivePage>(); revive && IsOpen(E_UIPageType::UI_RevivePage)) {
                // The first fall is revived by the page's advert button, the second given up.
                if (out.revives == 0 && revive->RevivesLeft() > 0) {
                    ++out.revives;
                    Tap(revive->AdsReviveBtn.Get());
                } else {
                    Step(110);  // the give-up button answers after 2 s
                    Tap(revive->CloseBtn.Get());
                }
                for (int i = 0; i < 30 && IsOpen(E_UIPageType::UI_RevivePage); ++i)
                    Step();
                continue;
            }
            if (auto* choose = Page<UI_BonusChoosePage>(); choose && !choose->Cards().empty() &&
                                                               !choose->WaitingForCard()) {
                Tap(choose->Cards()[0].Get());
                ++out.upgradesTaken;
                continue;
            }
            auto* shop = Page<UI_BonusGameShopPage>();
            if (Phase() == E_Phase::Main && shop) {
                if (active) out.boardsBought += BuyWhatIsAffordable(*shop);
                Tap(shop->btnStartBattle.Get());
                continue;
            }
            Step();
        }
        return out;
    }

    // Buys balls by the shop's advert button up to the maximum, then each weapon offer the gold
    // pays for, dragged onto an equal board (a merge) or where the chain passes its picks most.
    int32_t BuyWhatIsAffordable(UI_BonusGameShopPage& shop) {
        const int32_t maxBalls = cfg::Tables::Instance().TblGlobal().BonusBallMax();
        for (int tries = 0; tries < maxBalls && Data()->BallCount() < maxBalls; ++tries) {
            Tap(shop.btnBuyBall.Get());
            Step(8);  // the host's advert plays for a few frames
        }
        // Locked boards: their advert is watched by a tap on the lock.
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
        // Weapon boards standing where the chain passes their picks less than it could are
        // dragged there on the map.
        for (BonusBoard* board : BonusMap::Instance()->AllBoard()) {
            if (!board || !board->CanMove() || !board->Config().Bullet.has_value()) continue;
            const engine::Vector2Int at = leveltest::LevelPlayer::BestSpot(board->Pick());
            if (at.x >= 0 && leveltest::LevelPlayer::Passes(at, board->Pick()) >
                                 leveltest::LevelPlayer::Passes(board->Location(), board->Pick()))
                Drag(CellOnScreen(board->Location()), CellOnScreen(at));
        }
        return bought;
    }

    int32_t BuyOffers(UI_BonusGameShopPage& shop) {
        int32_t bought = 0;
        for (const auto& ref : shop.gameShopItems) {
            BonusGameShopItem* item = ref.Get();
            if (!item || !item->Inited() || item->IsAd() || item->Cost() > Data()->Gold()) continue;
            const auto& offer = item->Param().board;
            if (!offer || !offer->config || !offer->config->Bullet.has_value()) continue;
            engine::Vector2Int cell = leveltest::LevelPlayer::BestSpot(offer->pick);
            for (BonusBoard* board : BonusMap::Instance()->AllBoard())
                if (board && board->CanMove() && board->Param().IsSameBoard(*offer) &&
                    board->Param().CanUpgrade())
                    cell = board->Location();
            if (cell.x < 0) continue;
            Drag(ScreenCenter(item), CellOnScreen(cell));
            if (!item->Inited()) ++bought;
        }
        return bought;
    }
};

// The scripted player buys boards by dragging the offers onto the map and starts every battle
// with the start button; the level runs to its settlement, which it confirms.
TEST_F(FirstLevelTest, AnActivePlayerBuysBoardsAndPlaysToTheSettlement) {
    const Outcome out = Play(true, 60000);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_GT(out.boardsBought, 0);
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
}

// The win, with the shipped start gold, start boards and offers.
TEST_F(FirstLevelTest, AnActivePlayerWinsLevelOne) {
    const int32_t coinsBefore = Save().GetCurrency(1).count;
    const Outcome out = Play(true, 60000);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_TRUE(out.win) << "bought " << out.boardsBought << ", upgrades " << out.upgradesTaken << ", frames "
                         << out.frames;
    EXPECT_EQ(out.revives, 0);
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
    EXPECT_GT(Save().levelStars[1], 0);
    EXPECT_GE(Save().playerUnlockedLv, 2);
    EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(1)->RewardType, E_LvRewardType::CanReward);
    EXPECT_GT(Save().GetCurrency(1).count, coinsBefore);
}

TEST_F(FirstLevelTest, APassivePlayerIsRevivedOnceAndLoses) {
    const Outcome out = Play(false, 60000);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_FALSE(out.win);
    EXPECT_EQ(out.revives, 1);
    EXPECT_EQ(out.boardsBought, 0);
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
    EXPECT_EQ(Save().levelStars[1], 0);
}

// A fresh start plays the first tutorial: the game loads straight into level 1, the welcome
// is closed by a tap after its cool-down, the tap in the mask's hole reaches the battle layer,
// and the tutorial ends; the same level is then won, and the records hold the tutorial's end,
// the stars, the rewards and the next level.
class FirstTutorialTest : public FirstLevelTest {
protected:
    FirstTutorialTest() { playFirstTutorial_ = true; }
    template <class T>
    static bool Showing() {
        return UIModule::Instance() && UIModule::Instance()->GetPage<T>() != nullptr;
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }
    static TeachSaveData StoredTeach() {
        TeachSaveData record;
        DataStrategyText::Read(engine::StoredSettings::GetString("TeachData"), record);
        return record;
    }
};

TEST_F(FirstTutorialTest, TheFirstTutorialIsPlayedThroughAndLevelOneIsWon) {
    ASSERT_TRUE(StepUntil([] { return GameMode_BonusGame::Instance() != nullptr; }, 300));
    EXPECT_EQ(Save().playerSelectedLv, 1);
    ASSERT_TRUE(StepUntil([] { return Showing<UITeachTipsPage>(); }, 200));
    Step(60);  // the welcome's cool-down
    Tap(engine::Vector2(540.0F, 300.0F));
    ASSERT_TRUE(StepUntil([] { return Korvo::Script::TeachModule::GetState(1) == 30; }, 10));
    ASSERT_TRUE(StepUntil([] { return Showing<UITeachMaskPage>(); }, 10));
    Step(30);  // the mask's cool-down
    const engine::Vector2 middle(engine::Screen::width() * 0.5F, engine::Screen::height() * 0.5F);
    Tap(middle);
    ASSERT_TRUE(StepUntil([] { return Korvo::Script::TeachModule::GetState(1) == 60; }, 10));
    ASSERT_TRUE(StepUntil(
        [] { return Korvo::Script::TeachModule::GetState(1) == TeachSaveData::CompleteState; }, 400));

    const int32_t coinsBefore = Save().GetCurrency(1).count;
    const Outcome out = Play(true, 60000, false);
    ASSERT_TRUE(out.settled) << "after " << out.frames << " frames";
    EXPECT_TRUE(out.win) << "bought " << out.boardsBought << ", frames " << out.frames;
    for (int i = 0; i < 60 && !InMainMenu(); ++i)
        Step();
    EXPECT_TRUE(InMainMenu());
    Step(2);                                  // the save-data module stores the changes
    engine::StoredSettings::ResetForTests();  // what a new start reads
    EXPECT_EQ(StoredTeach().states[1], TeachSaveData::CompleteState);
    EXPECT_GT(Save().levelStars[1], 0);
    EXPECT_GE(Save().playerUnlockedLv, 2);
    EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(1)->RewardType, E_LvRewardType::CanReward);
    EXPECT_GT(Save().GetCurrency(1).count, coinsBefore);
}

}  // namespace
