/*
 * Starts a UI module with three pages registered as templates and a configuration built in code,
 * then checks its bookkeeping: layer roots, current page type, release and reuse, preloading,
 * point mapping and animation lookup. The fixture builds just the configuration, and the tests
 * call StartModule themselves, so that one can put objects under the page root beforehand and
 * another can start without a configuration. Opening and closing may take frames, which Open and
 * Step run. Page callbacks and bus events collect in one shared list until TakeEvents empties it.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/runtime/GamePlayModule.h"
#include "tests/framework/runtime/ui/UITestSupport.h"

using uitest::TestPage;
using Strings = std::vector<std::string>;

namespace {

constexpr E_UIPageType kStart = E_UIPageType::UI_StartPage;
constexpr E_UIPageType kTop = E_UIPageType::UI_MainTopMenu;
constexpr E_UIPageType kShop = E_UIPageType::UI_ShopPage;

class UIModuleRegistryTest : public uitest::UIModuleTest {
protected:
    void SetUp() override {
        UIModuleTest::SetUp();
        uitest::RegisterPage("Start", kStart);
        uitest::RegisterPage("Top", kTop);
        // The shop alone gets Show and Hide clips, 0.1 s each, so a test can look at it while it
        // is closing but still visible.
        uitest::RegisterPage("Shop", kShop, 0.1f);
        // After the layer index come multi, cache and isPage, which default to true, false and
        // true. Shop is the one cached page, so it goes to the page pool when closed; Top is the
        // one entry that does not count as a page.
        config = uitest::MakeConfig({{"BaseLayer", true, false}, {"PopLayer", true, false}},
                                    {{kStart, "Start", 0},
                                     {kTop, "Top", 1, true, false, false},  // an overlay
                                     {kShop, "Shop", 1, true, true}});
    }
    std::shared_ptr<UIConfig> config;
};

}  // namespace

TEST_F(UIModuleRegistryTest, LayerRootsFillThePageRootAndAnExistingRootIsKeptWhereItIs) {
    // Both objects must exist before StartModule. "PopLayer" matches a configured layer name and
    // is adopted as its root; "Decoration" matches none and just occupies sibling slot 1.
    auto* existing = engine::GameObject::Create("PopLayer", true);
    existing->transform()->SetParent(pageRoot, false);
    auto* other = engine::GameObject::Create("Decoration", true);
    other->transform()->SetParent(pageRoot, false);
    StartModule(config);
    ASSERT_EQ(module->PageLayerRoots().size(), 2u);
    EXPECT_EQ(module->PageLayerRoots()[1].Get(), existing->transform());
    EXPECT_EQ(existing->transform()->GetSiblingIndex(), 0);
    engine::RectTransform* base = module->PageLayerRoots()[0].Get();
    EXPECT_EQ(base->name(), "BaseLayer");
    EXPECT_EQ(base->GetSiblingIndex(), 2);  // made last
    EXPECT_EQ(base->anchorMin(), engine::Vector2::zero);
    EXPECT_EQ(base->anchorMax(), engine::Vector2::one);
    EXPECT_EQ(base->sizeDelta(), engine::Vector2::zero);
    // A layer's index is its position in the configuration, the same index PageLayerRoots uses; an
    // unknown name gives -1.
    EXPECT_EQ(module->UIConfig()->GetLayerByName("PopLayer"), 1);
    EXPECT_EQ(module->UIConfig()->GetLayerByName("Nope"), -1);
    EXPECT_EQ(module->UICanvas(), pageRoot->GetComponentInParent<engine::Canvas>());
}

TEST_F(UIModuleRegistryTest, WithoutAConfigurationNothingIsBuiltAndADuplicateTypeFailsStartUp) {
    StartModule(nullptr);
    EXPECT_TRUE(module->PageLayerRoots().empty());
    EXPECT_EQ(module->OpenPage(kStart).GetResult(), nullptr);

    // Entry 0 is Start, so adding it again gives one page type two entries.
    config->m_configs.push_back(config->m_configs[0]);
    module->m_uiConfig = config;
    EXPECT_THROW(module->InitGameModule(), lang::ArgumentException);
}

TEST_F(UIModuleRegistryTest, TheCurrentPageSkipsOverlaysAndClosingPagesAndFallsBackToTheMode) {
    StartModule(config);
    EXPECT_EQ(module->CurUIPageType(), E_UIPageType::None);  // no world
    Open(kStart);
    Open(kTop);  // above, but not a page
    EXPECT_EQ(module->CurUIPageType(), kStart);
    UIPageBase<>* shop = Open(kShop);
    EXPECT_EQ(module->CurUIPageType(), kShop);
    module->ClosePage(shop);  // still visible while its hide clip plays
    EXPECT_TRUE(shop->gameObject()->activeSelf());
    EXPECT_EQ(module->CurUIPageType(), kStart);
    // The three pages are of class TestPage, so the class alone does not tell them apart and the
    // order of opening decides.
    EXPECT_EQ(module->GetPage<TestPage>()->PageType(), kStart);  // the oldest open one
}

TEST_F(UIModuleRegistryTest, AGameModeChangeRefreshesTheCurrentPageType) {
    StartModule(config);
    // No page is opened in this test, so a type reported later can come from the game mode alone.
    EXPECT_EQ(module->CurUIPageType(), E_UIPageType::None);
    runtimetest::RegisterTestModes();
    auto* go = engine::GameObject::Create("GameInstance");
    auto* gameplay = go->AddComponent<GamePlayModule>();
    gameplay->m_defaultGameMode = EGameModeType::MainMenu;
    gameplay->m_gameModeConfig = runtimetest::LoadGameModeConfig();
    auto* instance = go->AddComponent<runtimetest::TestGameInstance>();
    // The mode and its configuration are set before frames run, because GameStart is called from
    // this hook.
    instance->init = [](runtimetest::TestGameInstance& self) { self.Add<GamePlayModule>()->GameStart(); };
    Step(3);
    ASSERT_NE(World::Current(), nullptr);
    ASSERT_NE(World::Current()->CurGameMode(), nullptr);
    EXPECT_EQ(module->CurUIPageType(), E_UIPageType::UI_GameMode_MainMenu);  // the test mode's page type
}

TEST_F(UIModuleRegistryTest, ReleasingAPageDestroysItsOpenInstancesButKeepsItsKeptOnes) {
    StartModule(config);
    UIPageBase<>* kept = Open(kShop);
    module->ClosePage(kept);
    // Ten frames of 0.02 s make 0.2 s, past the 0.1 s hide clip, so the close completes and the
    // page reaches the pool.
    Step(10, 0.02f);
    ASSERT_EQ(module->PagePool().size(), 1u);
    UIPageBase<>* start = Open(kStart);
    // A Ref can be asked later whether its object still exists; the raw pointer could not.
    engine::Ref<UIPageBase<>> startRef(start);
    // Drops what opening and closing recorded, so the next check sees just what the release
    // causes.
    TakeEvents();
    module->ReleasePage({kStart, kShop});
    EXPECT_TRUE(TakeEvents().empty());  // no callback, no event
    EXPECT_TRUE(module->PagesOpened().empty());
    EXPECT_FALSE(module->IsPageLoaded(kShop));
    Step();
    EXPECT_FALSE(startRef);
    EXPECT_EQ(Open(kShop), kept);      // the kept one is reused
    EXPECT_NE(Open(kStart), nullptr);  // loaded again
    // One request for the first open and one for the open after the release.
    EXPECT_EQ(engine::AssetDatabase::RequestCount("Start"), 2);
}

TEST_F(UIModuleRegistryTest, AnAutoInstancedLoadKeepsOneInstanceOfACachedType) {
    StartModule(config);
    module->LoadPageAsync(kShop, true);
    Step();
    ASSERT_EQ(module->PagePool().size(), 1u);
    EXPECT_FALSE(module->PagePool()[0]->gameObject()->activeSelf());
    module->LoadPageAsync(kStart, true);  // not cached: loaded only
    Step();
    EXPECT_EQ(module->PagePool().size(), 1u);
    EXPECT_TRUE(module->IsPageLoaded(kStart));
}

TEST_F(UIModuleRegistryTest, ScreenAndWorldPointsMapOntoAPageRectangle) {
    StartModule(config);
    engine::RectTransform* base = module->PageLayerRoots()[0].Get();
    EXPECT_EQ(module->ScreenPositionToUIPosition(base, {100, 200}), engine::Vector2(100, 200));
    EXPECT_EQ(module->WorldPositionToUIPosition(base, {1, 2, 0}), engine::Vector2::zero);  // no main camera

    auto* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(9.6f);  // 1 world unit = 100 pixels on 1080 x 1920
    camGo->transform()->SetPosition({0, 0, -10});
    const engine::Vector2 p = module->WorldPositionToUIPosition(base, {1, 2, 0});
    // With the camera at x = y = 0, the world origin falls on the screen centre (540, 960), and
    // the point (1, 2) lies 100 and 200 pixels from it.
    EXPECT_NEAR(p.x, 540.f + 100.f, 1e-2f);
    EXPECT_NEAR(p.y, 960.f + 200.f, 1e-2f);
}

TEST_F(UIModuleRegistryTest, AnimationEntriesAreFoundById) {
    auto animations = std::make_shared<UIAnimationConfig>();
    animations->Datas.push_back({7, {}, 6, true, false, false, false});
    StartModule(config);
    // Set after InitGameModule has run, so the lookup cannot depend on something start-up built
    // from these entries.
    module->m_animationConfig = animations;
    ASSERT_NE(module->GetUIAnimationConfigById(7), nullptr);
    EXPECT_EQ(module->GetUIAnimationConfigById(7)->spritePerFrame, 6);
    EXPECT_EQ(module->GetUIAnimationConfigById(8), nullptr);
}
