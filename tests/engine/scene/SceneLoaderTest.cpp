/*
 * Tests loading and unloading scenes by name through SceneLoader, whose operations finish at a
 * later frame. A test starts an operation, steps a frame and then reads the handle's status and
 * the SceneManager's scenes. Registered builders stand in for scene content: they count their runs
 * and create one root object named after the scene, which shows whether a scene was built, left
 * alone or removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/LogConsole.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/EngineTest.h"

using engine::AsyncOperationStatus;
using engine::LoadSceneMode;
using engine::SceneLoader;
using engine::SceneManager;

namespace {

class SceneLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"MainMenu", "GamePlay"}) {
            // The builder writes to this fixture's counter through the captured pointer, so it
            // must not run once the test object is gone. The name is captured by value because the
            // loop variable changes.
            SceneManager::RegisterSceneBuilder(name, [this, name](engine::Scene) {
                ++builds;
                engine::GameObject::Create(std::string(name) + "Root");
            });
        }
    }
    int builds = 0;
};

}  // namespace

TEST_F(SceneLoaderTest, AdditiveLoadBuildsBesideTheOthersAtTheNextFrame) {
    auto handle = SceneLoader::LoadSceneAsync("MainMenu", LoadSceneMode::Additive);
    EXPECT_EQ(builds, 0);
    Step();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(handle.Result().activated());
    EXPECT_EQ(handle.Result().scene().name(), "MainMenu");
    // Two, because a scene is already there before the load and an additive load keeps it.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_NE(engine::GameObject::Find("MainMenuRoot"), nullptr);
}

TEST_F(SceneLoaderTest, SingleLoadReplacesEveryLoadedScene) {
    SceneLoader::LoadSceneAsync("MainMenu", LoadSceneMode::Additive);
    Step();
    SceneLoader::LoadSceneAsync("GamePlay", LoadSceneMode::Single);
    Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "GamePlay");
    EXPECT_EQ(engine::GameObject::Find("MainMenuRoot"), nullptr);
}

TEST_F(SceneLoaderTest, LoadWithoutActivationBuildsOnActivate) {
    // With false the load succeeds without building, so the result holds no valid scene until
    // ActivateAsync, which builds at once and needs no step.
    auto handle = SceneLoader::LoadSceneAsync("MainMenu", LoadSceneMode::Additive, false);
    Step();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(handle.Result().scene().IsValid());
    EXPECT_TRUE(handle.Result().ActivateAsync());
    EXPECT_TRUE(handle.Result().ActivateAsync());  // a second activation builds nothing more
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(handle.Result().scene().isLoaded());
}

TEST_F(SceneLoaderTest, UnloadByNameAndItsFailures) {
    SceneLoader::LoadSceneAsync("MainMenu", LoadSceneMode::Additive);
    Step();
    auto unload = SceneLoader::UnloadSceneAsync("MainMenu");
    EXPECT_TRUE(SceneManager::GetSceneByName("MainMenu").IsValid());  // unloads complete later too
    Step();
    EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(SceneManager::GetSceneByName("MainMenu").IsValid());

    // Capturing starts before the two failing calls so that their errors are caught.
    engine::LogCapture log;
    auto notLoaded = SceneLoader::UnloadSceneAsync("MainMenu");
    // The scene unloaded above is gone, which leaves one; the manager must keep at least one, so
    // this fails.
    auto last = SceneLoader::UnloadSceneAsync(SceneManager::GetActiveScene().name());
    Step();
    EXPECT_EQ(notLoaded.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(last.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "last loaded scene"));
}

TEST_F(SceneLoaderTest, UnknownOrFailingAddressesLoadNothing) {
    // GamePlay has a registered builder, so it is this set failure alone that stops it, unlike
    // Nowhere, which has none.
    engine::AssetDatabase::SetFailure("GamePlay", "test failure");
    engine::LogCapture log;
    auto unknown = SceneLoader::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    auto failing = SceneLoader::LoadSceneAsync("GamePlay", LoadSceneMode::Single);
    Step();
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(failing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(builds, 0);
    // A failed single load must not remove what is there: the scene from before the call is still
    // loaded.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Asset 'Nowhere' couldn't be loaded"));
}
