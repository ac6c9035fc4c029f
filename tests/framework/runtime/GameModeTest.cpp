/*
 * Exercises game mode changes from the request to the finished swap. StartGame builds the instance
 * object and runs one frame; a test then calls ChangeGameMode, and a later Step() delivers the
 * template, on which the world releases the old mode, spawns the new one and reports the change.
 * Results are read from the world itself, from the `changes` list filled through the event bus,
 * and from the Events() log of the test modes. Because loading spans frames, checks before a Step
 * can still see the old mode and a paused world.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/LogConsole.h"
#include "framework/runtime/GameActor.h"
#include "framework/runtime/GameModeCmpt.h"
#include "framework/runtime/GameModeMonoCmpt.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using engine::AssetDatabase;
using runtimetest::Events;
using runtimetest::TestGameInstance;
using runtimetest::TestMode;

namespace {

// The mode changes the bus reported, as "previous>new".
std::vector<std::string> changes;

// Called synchronously or not, a report becomes one entry, so the size of `changes` is the number
// of changes reported and its order is the order of the reports.
void OnChange(EGameModeType previous, EGameModeType next) {
    changes.push_back(ToString(previous) + ">" + ToString(next));
}

class GameModeTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The list lives at namespace scope and outlasts a fixture. Without this, the tests that
        // compare the whole list would also see entries left by an earlier test.
        changes.clear();
        runtimetest::RegisterTestModes();
        KorvoEventSystem::On(FrameEvent::ChangeGameMode, &OnChange);
    }
    // The game's start: an instance whose object carries the gameplay module with
    // its settings, adding its modules on the first frame and starting the game.
    void StartGame(EGameModeType first = EGameModeType::Loading, bool withConfig = true) {
        auto* go = engine::GameObject::Create("GameInstance");
        auto* gameplay = go->AddComponent<GamePlayModule>();
        // Both settings are written before Step() runs the init callback, because GameStart()
        // there begins in the mode chosen here.
        gameplay->m_defaultGameMode = first;
        if (withConfig) gameplay->m_gameModeConfig = runtimetest::LoadGameModeConfig();
        auto* instance = go->AddComponent<TestGameInstance>();
        instance->init = [](TestGameInstance& self) {
            self.Add<PrefabPoolModule>();
            self.Add<GamePlayModule>()->GameStart();
        };
        Step();
        world = World::Current();
        // ASSERT_NE can only be used in a function returning void, so the world is handed over
        // through the member and not as a return value.
        ASSERT_NE(world, nullptr);
    }
    TestMode* Mode() const { return world->GetGameMode<TestMode>(); }
    World* world = nullptr;
};

}  // namespace

TEST_F(GameModeTest, TheGameStartsInItsFirstModeThroughTheWorld) {
    StartGame();
    EXPECT_TRUE(world->IsPause());  // the template is on its way
    Step();
    ASSERT_NE(Mode(), nullptr);
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::Loading);
    EXPECT_EQ(changes, (std::vector<std::string>{"None>Loading"}));
    EXPECT_FALSE(world->IsPause());
    EXPECT_EQ(world->gameObject()->name(), "World");
    EXPECT_EQ(world->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_EQ(Mode()->transform()->parent(), world->transform());
    EXPECT_EQ(TestMode::Instance(), Mode());
    // No frame has run since the Step() that spawned the mode, so its start time must still equal
    // the current time.
    EXPECT_FLOAT_EQ(Mode()->StartTime(), engine::Time::time());
}

TEST_F(GameModeTest, ChangingModeReleasesTheOldOneAndRestartsGuids) {
    StartGame();
    Step();
    world->SpawnActor<TestMode>(Mode());  // one more actor: guid 2
    // Clearing after the extra actor is spawned keeps the start-up entries out of the exact
    // comparison below.
    Events().clear();
    world->ChangeGameMode(EGameModeType::MainMenu, false);
    EXPECT_NE(Mode(), nullptr);  // the old mode waits, paused, while the template loads
    EXPECT_TRUE(world->IsPause());
    Step();
    // Two releases are expected because the extra actor was spawned from the Loading mode and logs
    // the same name. The new mode gets guid 1; had the count gone on after guids 1 and 2, it would
    // read 3.
    EXPECT_EQ(Events(), (std::vector<std::string>{"prerelease Loading", "prerelease Loading",
                                                  "init MainMenu guid 1", "late MainMenu"}));
    EXPECT_EQ(changes.back(), "Loading>MainMenu");
}

TEST_F(GameModeTest, GamePlayIsServedByBonusGame) {
    StartGame(EGameModeType::GamePlay);
    Step();
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::BonusGame);
    EXPECT_EQ(changes, (std::vector<std::string>{"None>BonusGame"}));
    // The request is compared after GamePlay has been turned into BonusGame. Comparing the raw
    // value would find a difference, rebuild the mode and add a second entry to `changes`.
    world->ChangeGameMode(EGameModeType::GamePlay, false);  // the current mode already
    Step();
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FALSE(world->IsPause());
    // With true as the second argument the same mode is replaced anyway, and the report carries
    // the served mode on both sides, not the requested GamePlay.
    world->ChangeGameMode(EGameModeType::GamePlay, true);  // rebuilt from its template
    Step();
    EXPECT_EQ(changes.back(), "BonusGame>BonusGame");
    EXPECT_EQ(AssetDatabase::RequestCount("GameMode_BonusGame"), 1);  // the template is kept
}

TEST_F(GameModeTest, AMissingTableOrEntryLeavesAnEmptyWorldAndStillReports) {
    engine::LogCapture log;
    StartGame(EGameModeType::Loading, false);
    Step();
    // The lack of a table is an error in the log, not an exception: the change still ends, with no
    // mode, one report and the pause lifted.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GameModeConfig is Null"));
    EXPECT_EQ(world->CurGameMode(), nullptr);
    EXPECT_EQ(changes, (std::vector<std::string>{"None>Loading"}));
    EXPECT_FALSE(world->IsPause());

    auto config = std::make_shared<GameModeConfig>();
    config->Add(EGameModeType::Loading, "GameMode_Loading");
    // Nothing here passes `config` to the world. After Init() the expected error is no longer
    // about a missing table but about a missing entry in it.
    config->Init();
    world->ChangeGameMode(EGameModeType::FightDragon, false);
    Step();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "Game Mode Config doest have this gameMode:FightDragon"));
    // The previous side is None although Loading was reported before, since that change left no
    // mode in the world.
    EXPECT_EQ(changes.back(), "None>FightDragon");
}

TEST_F(GameModeTest, AFailedTemplateLoadEmptiesTheWorldAndALaterChangeTriesAgain) {
    StartGame();
    Step();
    AssetDatabase::SetFailure("GameMode_MainMenu");
    world->ChangeGameMode(EGameModeType::MainMenu, false);
    Step();
    // The old Loading mode is gone as well: a failed load does not fall back to the mode that was
    // running.
    EXPECT_EQ(world->CurGameMode(), nullptr);
    EXPECT_EQ(changes.back(), "Loading>MainMenu");
    AssetDatabase::ClearFailure("GameMode_MainMenu");
    // The same request is made again without force. It must start a new load, so neither the
    // failure nor the reported MainMenu may count as the current state.
    world->ChangeGameMode(EGameModeType::MainMenu, false);
    Step();
    ASSERT_NE(Mode(), nullptr);
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::MainMenu);
}

TEST_F(GameModeTest, AFailureDuringTheChangeIsLoggedAndTheWorldResumes) {
    // The last argument makes this mode throw while it starts. It takes the place of the MainMenu
    // template that SetUp registered.
    runtimetest::RegisterTestMode(EGameModeType::MainMenu, "GameMode_MainMenu", true);
    StartGame();
    Step();
    engine::LogCapture log;
    world->ChangeGameMode(EGameModeType::MainMenu, false);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "ChangeGameMode to MainMenu failed: mode start failed"));
    EXPECT_FALSE(world->IsPause());

    // A listener of the change event that throws is handled the same way.
    KorvoEventSystem::On(FrameEvent::ChangeGameMode,
                         lang::Action<EGameModeType, EGameModeType>::Lambda(
                             [](EGameModeType, EGameModeType) { throw std::runtime_error("listener"); }));
    world->ChangeGameMode(EGameModeType::HoleDigging, false);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "failed: listener"));
    EXPECT_FALSE(world->IsPause());
    // The new mode is kept even though the listener threw, because the event is raised once the
    // mode is already in the world.
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::HoleDigging);
}

TEST_F(GameModeTest, OverlappingChangesSpawnOnlyTheLatest) {
    StartGame();
    Step();
    // The first request is made the slower one, so the templates arrive in the opposite order to
    // the requests.
    AssetDatabase::SetLatencyFrames("GameMode_MainMenu", 3);
    world->ChangeGameMode(EGameModeType::MainMenu, false);
    world->ChangeGameMode(EGameModeType::HoleDigging, false);
    Events().clear();
    Step();  // HoleDigging arrives first
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::HoleDigging);
    // One frame has passed already, so these three carry the run beyond MainMenu's latency of 3.
    Step(3);  // MainMenu's template arrives late: superseded
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::HoleDigging);
    EXPECT_EQ(changes, (std::vector<std::string>{"None>Loading", "Loading>HoleDigging"}));
    // Loading is released once and MainMenu never starts, so the late template is dropped before
    // it touches the world.
    EXPECT_EQ(Events(), (std::vector<std::string>{"prerelease Loading", "init HoleDigging guid 1",
                                                  "late HoleDigging"}));
    EXPECT_FALSE(world->IsPause());
}

TEST_F(GameModeTest, TheWorldStaysPausedUntilTheLatestOverlappingChangeIsDone) {
    StartGame();
    Step();
    // Here the latest request is the slow one, the mirror of the test above.
    AssetDatabase::SetLatencyFrames("GameMode_HoleDigging", 3);
    world->ChangeGameMode(EGameModeType::MainMenu, false);
    world->ChangeGameMode(EGameModeType::HoleDigging, false);
    Step();  // MainMenu arrives first but is superseded
    // A superseded arrival must neither release the old mode nor lift the pause, which belongs to
    // the request still loading.
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::Loading);
    EXPECT_TRUE(world->IsPause());
    // Frames two and three complete the latency of 3.
    Step(2);
    EXPECT_EQ(Mode()->GameModeType(), EGameModeType::HoleDigging);
    EXPECT_FALSE(world->IsPause());
}

namespace {

class SpawnSystem;
class GearSystem;

// A plain system of the mode.
class SpawnSystem : public GameModeCmpt<SpawnSystem> {};
// A system declared with another's type argument: it shares (and empties) that slot.
class SharedSlotSystem : public GameModeCmpt<SpawnSystem> {};
// A system attached to the mode's object.
class GearSystem : public GameModeMonoCmpt<GearSystem> {};

class SystemsMode : public TestMode {
public:
    SystemsMode() = default;
    // Only `shared` is copied by this class. The two systems are built afresh, so a copied mode
    // owns its own systems and OnInit registers those, not the template's.
    SystemsMode(const SystemsMode& other) : TestMode(other), shared(other.shared) {}
    SpawnSystem spawn;
    SharedSlotSystem sharedSystem;
    bool shared = false;

protected:
    void OnInit() override {
        TestMode::OnInit();
        _components.push_back(&spawn);
        // Added after `spawn`, so it is the later of the two to reach the slot of
        // GameModeCmpt<SpawnSystem> that both use.
        if (shared) _components.push_back(&sharedSystem);
    }
};

}  // namespace

TEST_F(GameModeTest, ModeSystemsAreReachedThroughTheirSlots) {
    for (auto [type, address, shared] :
         {std::tuple(EGameModeType::MainMenu, "GameMode_MainMenu", false),
          std::tuple(EGameModeType::HoleDigging, "GameMode_HoleDigging", true)}) {
        // The factory runs when the template is requested, after the loop has moved on, so it
        // captures by value. Copying `address` copies a pointer to a string literal, which stays
        // valid.
        AssetDatabase::RegisterTemplate(address, [type, address, shared] {
            auto* go = engine::GameObject::CreateTemplate(address);
            auto* mode = go->AddComponent<SystemsMode>();
            mode->modeType = type;
            mode->shared = shared;
            go->AddComponent<GearSystem>();
            return go;
        });
    }
    StartGame();
    Step();
    world->ChangeGameMode(EGameModeType::MainMenu, false);
    Step();
    auto* menu = world->GetGameMode<SystemsMode>();
    ASSERT_NE(menu, nullptr);
    // The slot must point into the spawned mode's own member, not into the template's.
    EXPECT_EQ(SpawnSystem::Instance(), &menu->spawn);
    EXPECT_EQ(GearSystem::Instance(), menu->GetComponent<GearSystem>());

    world->ChangeGameMode(EGameModeType::HoleDigging, false);
    Step();
    auto* dig = world->GetGameMode<SystemsMode>();
    ASSERT_NE(dig, nullptr);
    EXPECT_EQ(SpawnSystem::Instance(), nullptr);  // emptied by the system that shares the slot
    EXPECT_EQ(GearSystem::Instance(), dig->GetComponent<GearSystem>());

    world->ClearActor();
    // Checked without a Step(): the slot has to be empty as soon as ClearActor() returns, so it
    // can't be left pointing at a dropped object.
    EXPECT_EQ(GearSystem::Instance(), nullptr);
}

TEST_F(GameModeTest, PooledActorsGoBackToTheirPoolWhenTheWorldDropsThem) {
    StartGame();
    Step();
    auto* unitTemplate = engine::GameObject::CreateTemplate("Unit");
    unitTemplate->AddComponent<GameActor>();
    PrefabPoolModule* pools = PrefabPoolModule::Instance();
    ASSERT_NE(pools, nullptr);
    // Passing true registers the instance with its pool, which is how the unit can later be traced
    // back to it.
    auto* unit = pools->GetByPrefab(unitTemplate->GetComponent<GameActor>(), true);
    unit->gameObject()->SetActive(true);
    world->AddActor(unit, true);
    EXPECT_EQ(unit->transform()->parent(), world->transform());
    world->RemoveActor(unit);
    Step();
    // Size() counts the idle items, so 1 means that the unit was returned and not destroyed.
    EXPECT_EQ(pools->GetPool<GameActor>(unitTemplate->GetComponent<GameActor>())->Size(), 1);
    EXPECT_NE(unit->transform()->parent(), world->transform());  // back under its holder
    EXPECT_EQ(pools->GetByPrefab(unitTemplate->GetComponent<GameActor>(), true), unit);
    world->AddActor(unit, true);  // reused: initialised again with a new guid
    EXPECT_TRUE(Actor::IsValid(unit));
}
