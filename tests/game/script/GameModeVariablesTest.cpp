// CurGameMode, GameTime and CurPage follow the world's game mode from the game's start.

#include "engine/core/Time.h"
#include "framework/runtime/GamePlayModule.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "game/script/GameScriptModules.h"
#include "script/NormalVarSystem.h"
#include "script/ScriptUtil.h"
#include "script/VarUtil.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using namespace Korvo::Script;

namespace {

struct Reader : ISimpleVar<Reader> {
    float operator()(const char* name) { return GetFloat(VarUtil::IndexOf(name)); }
};

class GameModeVariables : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ScriptUtil::ResetForTests();
        ScriptUtil::InitScriptAssemblies(GameScriptModules());
        runtimetest::RegisterTestModes();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0F);
        RuntimeTest::TearDown();
        ScriptUtil::ResetForTests();
    }
    // The game's start in its first mode (the gameplay module with the shipped mode table).
    void StartGame(EGameModeType first) {
        auto* go = engine::GameObject::Create("GameInstance");
        auto* gameplay = go->AddComponent<GamePlayModule>();
        gameplay->m_defaultGameMode = first;
        gameplay->m_gameModeConfig = runtimetest::LoadGameModeConfig();
        auto* instance = go->AddComponent<runtimetest::TestGameInstance>();
        instance->init = [](runtimetest::TestGameInstance& self) {
            self.Add<PrefabPoolModule>();
            self.Add<GamePlayModule>()->GameStart();
        };
        Step(2);
        ASSERT_NE(World::Current(), nullptr);
        ASSERT_NE(World::Current()->CurGameMode(), nullptr);
    }
    Reader read;
};

TEST_F(GameModeVariables, TheyFollowTheCurrentModeOnScaledTime) {
    // Before the first game mode (and without the UI module) they read 0.
    EXPECT_EQ(read("CurGameMode"), 0.0F);
    EXPECT_EQ(read("GameTime"), 0.0F);
    EXPECT_EQ(read("CurPage"), 0.0F);

    StartGame(EGameModeType::MainMenu);
    EXPECT_EQ(read("CurGameMode"), static_cast<float>(EGameModeType::MainMenu));
    const float start = read("GameTime");
    Step(5, 0.1F);
    EXPECT_NEAR(read("GameTime") - start, 0.5F, 1e-4F);
    engine::Time::SetTimeScale(0.0F);
    const float paused = read("GameTime");
    Step(5, 0.1F);
    EXPECT_EQ(read("GameTime"), paused);
    engine::Time::SetTimeScale(1.0F);

    // A request for the gameplay mode is served by the bonus game, whose time starts anew.
    World::Current()->ChangeGameMode(EGameModeType::GamePlay, false);
    Step(2);
    EXPECT_EQ(read("CurGameMode"), static_cast<float>(EGameModeType::BonusGame));
    EXPECT_LT(read("GameTime"), 0.1F);
}

}  // namespace
