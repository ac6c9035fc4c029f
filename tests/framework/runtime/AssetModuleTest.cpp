/*
 * Checks asset and scene loading through AssetModule, with frames advanced by hand so that each
 * test can look at the state before and after a load completes. A request is made, Step lets the
 * loader answer, and the results show in the fixture's list of calls, the loader's request count,
 * the scenes held by SceneManager and the reasons held by LoadingBlock. The scene tests first
 * enter "Loading", so that there is a previous scene to unload or to keep. Failures are injected
 * into AssetDatabase before the request that should meet them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneManager.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using engine::AssetDatabase;
using engine::SceneManager;

namespace {

class AssetModuleTest : public runtimetest::RuntimeTest {
protected:
    // The base set-up runs first, and the factory is registered after it. "Text" then yields an
    // asset whose text is "hello".
    void SetUp() override {
        RuntimeTest::SetUp();
        AssetDatabase::RegisterAsset<engine::TextAsset>(
            "Text", [] { return std::make_shared<engine::TextAsset>("Text", "hello"); });
    }
    // Calls seen by the text callback.
    lang::Action<const std::string&, engine::TextAsset*> Recorder() {
        // Each call appends address and text, so one load of "Text" adds "Text:hello". The
        // callback holds the fixture's this pointer and reads the asset unchecked, so it suits
        // loads that succeed while the test is running.
        return lang::Action<const std::string&, engine::TextAsset*>::Lambda(
            [this](const std::string& address, engine::TextAsset* asset) {
                calls.push_back(address + ":" + asset->text());
            });
    }
    // Loads "Loading" as the start scene does.
    void StartInLoading() { SceneManager::LoadScene("Loading", engine::LoadSceneMode::Single); }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(AssetModuleTest, UncachedRequestsEachGoToTheLoader) {
    AssetModule::LoadAsset<engine::TextAsset>("Text", Recorder());
    AssetModule::LoadAsset<engine::TextAsset>("Text", Recorder());
    // An uncached load does not answer inside LoadAsset; the callbacks wait for the next frame.
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Text:hello", "Text:hello"}));
    // Two requests for one address are not merged when caching is off: the loader sees both, and
    // neither leaves the asset remembered.
    EXPECT_EQ(AssetDatabase::RequestCount("Text"), 2);
    EXPECT_FALSE(AssetModule::IsCached("Text"));
}

TEST_F(AssetModuleTest, CachedRequestCallsBackAtOnceUntilReleased) {
    // The last argument asks for the asset to be remembered. The first such load still needs a
    // frame, because nothing is cached yet.
    AssetModule::LoadAsset<engine::TextAsset>("Text", Recorder(), true);
    Step();
    AssetModule::LoadAsset<engine::TextAsset>("Text", Recorder(), true);
    // No Step lies between the second request and this check, so the second entry can only come
    // from a callback run inside LoadAsset.
    EXPECT_EQ(calls.size(), 2u);  // before returning
    EXPECT_EQ(AssetDatabase::RequestCount("Text"), 1);
    // A remembered asset of another kind is loaded anew.
    bool asObject = false;
    // The remembered asset is a TextAsset and cannot serve a GameObject request, so the loader's
    // count goes from 1 to 2.
    AssetModule::LoadAsset<engine::GameObject>(
        "Text", lang::Action<const std::string&, engine::GameObject*>::Lambda(
                    [&](const std::string&, engine::GameObject*) { asObject = true; }));
    EXPECT_EQ(AssetDatabase::RequestCount("Text"), 2);
    // Releasing forgets the asset: the same request that was answered at once above now leaves the
    // count at 2 until the next frame brings it to 3.
    AssetModule::ReleaseAsset("Text");
    AssetModule::LoadAsset<engine::TextAsset>("Text", Recorder(), true);
    EXPECT_EQ(calls.size(), 2u);
    Step();
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(asObject);  // the text is no object template: its load failed
}

TEST_F(AssetModuleTest, AFailedLoadCallsNothing) {
    // The failure is set before the request, and caching is requested too, so the test also shows
    // that a failed load is not remembered.
    AssetDatabase::SetFailure("Text");
    engine::LogCapture log;
    AssetModule::LoadAsset<engine::TextAsset>("Text", Recorder(), true);
    AssetModule::LoadAssetsByLabel<engine::TextAsset>(
        "none", lang::Action<const std::string&, const std::vector<engine::TextAsset*>&>::Lambda(
                    [this](const std::string&, const std::vector<engine::TextAsset*>&) {
                        // An unknown label must not be reported as an empty list: any call here
                        // would make the list of calls non-empty.
                        calls.push_back("label");
                    }));
    Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AssetModule::IsCached("Text"));
}

TEST_F(AssetModuleTest, TheSceneChainUnloadsThePreviousScene) {
    StartInLoading();
    AssetModule::LoadScene("MainMenu", engine::LoadSceneMode::Additive, {});
    Step(2);
    EXPECT_FALSE(SceneManager::GetSceneByName("Loading").IsValid());
    EXPECT_TRUE(SceneManager::GetSceneByName("MainMenu").IsValid());
    // The name has moved on to the scene just loaded, which makes "MainMenu" the one that the next
    // load in the chain unloads.
    EXPECT_EQ(AssetModule::PrevSceneName(), "MainMenu");
    std::string loaded;
    AssetModule::LoadScene("GamePlay", engine::LoadSceneMode::Additive,
                           lang::Action<const std::string&, engine::SceneInstance>::Lambda(
                               [&loaded](const std::string& address, engine::SceneInstance scene) {
                                   // Joins the requested address with the name of the scene
                                   // actually delivered, so a wrong scene handle would show up as
                                   // a mismatch.
                                   loaded = address + ":" + scene.scene().name();
                               }));
    Step(2);
    EXPECT_EQ(loaded, "GamePlay:GamePlay");
    EXPECT_FALSE(SceneManager::GetSceneByName("MainMenu").IsValid());
    EXPECT_TRUE(SceneManager::GetSceneByName("GamePlay").IsValid());
}

TEST_F(AssetModuleTest, TheBlockIsHeldThroughTheCompletionAndReleasedAfter) {
    StartInLoading();
    bool heldDuringCallback = false;
    AssetModule::LoadSceneWithBlock(
        "MainMenu", lang::Action<>::Lambda([&] {
            // The reason is built from the scene's address, so the check fails if the block is
            // held for something else or was dropped before the completion ran.
            heldDuringCallback =
                LoadingBlock::IsBlock() &&
                LoadingBlock::BlockReason().count(KorvoCommon::ClickBlockReason("loadScene:::MainMenu"));
        }));
    EXPECT_TRUE(LoadingBlock::IsBlock());
    Step();
    EXPECT_TRUE(heldDuringCallback);
    EXPECT_FALSE(LoadingBlock::IsBlock());
}

TEST_F(AssetModuleTest, OverlappingBlockedLoadsHoldTwoReasons) {
    StartInLoading();
    // With three frames of latency "GamePlay" outlasts "MainMenu": the first Step finishes one
    // load, and the further Step(2) reaches frame three and finishes the other.
    AssetDatabase::SetLatencyFrames("GamePlay", 3);
    AssetModule::LoadSceneWithBlock("MainMenu", {});
    AssetModule::LoadSceneWithBlock("GamePlay", {});
    // Each address gives its own reason, so finishing one load removes one entry and the block
    // stays until the set is empty.
    EXPECT_EQ(LoadingBlock::BlockReason().size(), 2u);
    Step();
    EXPECT_EQ(LoadingBlock::BlockReason().size(), 1u);
    EXPECT_TRUE(LoadingBlock::IsBlock());
    Step(2);
    EXPECT_FALSE(LoadingBlock::IsBlock());
}

TEST_F(AssetModuleTest, AThrowingCompletionStillReleasesTheBlock) {
    StartInLoading();
    engine::LogCapture log;
    // The exception must end up in the error log and not escape through Step, and the release has
    // to happen even though the completion did not return normally.
    AssetModule::LoadSceneWithBlock("MainMenu",
                                    lang::Action<>::Lambda([] { throw std::runtime_error("page broke"); }));
    Step();
    EXPECT_FALSE(LoadingBlock::IsBlock());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "page broke"));
}

TEST_F(AssetModuleTest, AFailedSceneLoadKeepsThePreviousSceneAndReleasesTheBlock) {
    StartInLoading();
    AssetDatabase::SetFailure("MainMenu", "no such bundle");
    engine::LogCapture log;
    bool completed = false;
    AssetModule::LoadSceneWithBlock("MainMenu", lang::Action<>::Lambda([&] { completed = true; }));
    Step(2);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(LoadingBlock::IsBlock());
    EXPECT_TRUE(SceneManager::GetSceneByName("Loading").IsValid());
    // A failed load does not advance the previous scene's name, which still matches the scene that
    // stayed loaded.
    EXPECT_EQ(AssetModule::PrevSceneName(), "Loading");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Scene 'MainMenu' failed to load"));
}
