#pragma once
// Fixture of the play-through tests: the game started as the executable starts it on an empty
// data directory, with the stand-in host installed first (its rewarded videos play for a few
// frames and complete) and the first tutorial stored as done, up to the main menu; a scripted
// player that plays level 1 as the start page plays it, touching the pages and the map (buys
// balls by advert, drags offers onto the map and boards to better cells, refreshes the offers,
// taps start, picks an upgrade, confirms the settlement); and a later start of the game on the
// data the last one left.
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
#include "tests/game/play/PlayTestSupport.h"
#include "tests/support/TestDataDir.h"

namespace firstlevel {

class FirstLevelTest : public playtest::ShopTurnTest {
protected:
    // As LevelTest starts the game, with the stand-in host installed first (its rewarded
    // videos play for a few frames and complete), and the first tutorial stored as done.
    void SetUp() override {
        dir_ = testsupport::TestDataDir("first-level");
        std::filesystem::remove_all(dir_);
        Launch();
    }
    // A later start of the game on this device: the running game goes (after the frames in
    // which the save-data module stores what changed) and a new one starts on the data
    // directory the last one left.
    void Relaunch() {
        Step(2);
        runtimetest::RuntimeTest::TearDown();
        engine::interop::HostInterop::ResetForTests();
        ControllerRegistry::ResetForTests();
        Launch();
    }
    // Called in every start of the game, after the engine was reset and before the game starts
    // (a fixture adds its engine systems here).
    virtual void OnEngineStarted() {}
    void Launch() {
        runtimetest::RuntimeTest::SetUp();
        OnEngineStarted();
        leveltest::ResetLevelState();
        engine::Random::InitState(7);
        KorvoContent::RegisterGameCoreContent();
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
        ShopTurnTest::TearDown();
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
                if (active) out.boardsBought += ShopTurn(*shop);
                Tap(shop->btnStartBattle.Get());
                continue;
            }
            Step();
        }
        return out;
    }
};

}  // namespace firstlevel
