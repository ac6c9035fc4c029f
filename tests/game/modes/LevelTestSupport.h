#pragma once
// Fixture of the level tests: the game started as the executable starts it (the start scene,
// the game instance and its modules, the loading sequence on the shipped content) up to the
// main menu, and the analytics events as they are sent; helpers start a level through the
// world as the start page does, drive its phases as the shop page and the battle would, and
// read the open pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "channel/AnalyticsHelper.h"
#include "channel/ChannelConfig.h"
#include "channel/ChannelUtil.h"
#include "config/gen/Tables.h"
#include "content/BonusGameContent.h"
#include "content/GameCoreContent.h"
#include "content/GameStateReset.h"
#include "content/UIContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/battle/BattleSys_Unit.h"
#include "game/battle/PropertyUtil.h"
#include "game/battle/UnitActor.h"
#include "game/core/AdsUtils.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/PhaseSystem.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/gears/Gear_Phase.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/GameMode_BonusGame.h"
#include "game/modes/GameSys_BonusMainLoop.h"
#include "game/modes/IBonusMap.h"
#include "tests/config/TableTestUtil.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"
#include "tests/support/TestDataDir.h"

namespace leveltest {

inline void ResetLevelState() {
    KorvoContent::ResetGameStateForTests();
    Korvo::Channel::Analytics::TessalyDataAdapter::SetSink(nullptr);
    PropertyUtil::ResetForTests();
}

class LevelTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ResetLevelState();
        engine::Random::InitState(7);
        KorvoContent::RegisterGameCoreContent();
        dir_ = testsupport::TestDataDir("level");
        std::filesystem::remove_all(dir_);
        engine::Application::SetPersistentDataPath(dir_);
        Korvo::Channel::Analytics::TessalyDataAdapter::SetSink(
            [this](const std::string& name, const nlohmann::ordered_json& params) {
                analytics.push_back(name + " " + params.dump());
            });
        // The game starts as the executable starts it and loads into the main menu.
        KorvoContent::StartGame();
        for (int i = 0; i < 300 && !InMainMenu(); ++i)
            Step();
        ASSERT_TRUE(InMainMenu());
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        ResetLevelState();
        engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir_);
    }

    // Steps until the main menu runs (at most `frames`).
    bool StepUntilMainMenu(int frames = 60) {
        for (int i = 0; i < frames && !InMainMenu(); ++i)
            Step();
        return InMainMenu();
    }
    static bool InMainMenu() {
        World* world = World::Current();
        return world && world->CurGameMode() &&
               world->CurGameMode()->GameModeType() == EGameModeType::MainMenu && !world->IsPause();
    }
    static GameSaveData& Save() { return *SaveDataModule::GameSave(); }
    static World* TheWorld() { return World::Current(); }
    static GameSys_BonusMainLoop* Loop() {
        return dynamic_cast<GameSys_BonusMainLoop*>(GameSys_GearMainLoop::Instance());
    }
    static E_Phase Phase() { return GameSys_GearMainLoop::CurPhase(); }
    static Bonus_GameData* Data() { return Bonus_GameData::Instance(); }

    // Plays `level` as the start page does: the world is asked for the gameplay mode; returns
    // once the level's map is in and the world runs.
    void StartLevel(int32_t level) {
        // The player starts from the start page, so it has opened (its opening is asynchronous);
        // else it would open over the level.
        for (int i = 0; i < 60 && !IsOpen(E_UIPageType::UI_StartPage); ++i)
            Step();
        Save().playerSelectedLv = level;
        TheWorld()->ChangeGameMode(EGameModeType::GamePlay, false);
        for (int i = 0; i < 10 && !(GameMode_BonusGame::Instance() && !TheWorld()->IsPause()); ++i)
            Step();
        ASSERT_NE(GameMode_BonusGame::Instance(), nullptr);
        ASSERT_FALSE(TheWorld()->IsPause());
    }
    // Steps frames until the phase is current (at most `frames`).
    bool StepUntil(E_Phase phase, int frames = 600) {
        for (int i = 0; i < frames && Phase() != phase; ++i)
            Step();
        return Phase() == phase;
    }
    // The shop page's start-battle action.
    static void StartBattle() { Loop()->Phases()->NextPhase(); }
    // What the spawner announces when the wave's enemies are all gone.
    static void EndBattle() { KorvoEventSystem::Emit(E_CustomEvent::Gear_BattleEnd); }
    // From the shop to the battle's end and back to the next shop (or the win).
    void PlayWave() {
        ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
        EndBattle();
        Step();
        ASSERT_EQ(Phase(), E_Phase::Victory);
        ASSERT_TRUE(StepUntil(E_Phase::TurnStart));
        Step();
    }

    // The wall falls (all of its hit points in one blow).
    static void FellWall() { BattleSys_PlayerWall::Instance()->OnWallBeDamage(1e9F); }
    static int32_t WallHp() { return BattleSys_PlayerWall::Instance()->CurWallHp(); }

    static bool IsOpen(E_UIPageType type) {
        for (const auto& page : UIModule::Instance()->PagesOpened())
            if (page && page->PageType() == type) return true;
        return false;
    }
    template <class T>
    static T* Page() {
        return UIModule::Instance()->GetPage<T>();
    }

    std::vector<std::string> analytics;
    std::filesystem::path dir_;
};

}  // namespace leveltest
