// The main-menu mode reached from the real loading: its pages and scene on entry, its pages
// gone on leaving; and publisher data untouched by start-up.
#include <gtest/gtest.h>

#include "content/PlaceholderPage.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Camera.h"
#include "framework/runtime/AssetModule.h"
#include "game/core/GameMode_MainMenu.h"
#include "game/core/LunvikUtil.h"
#include "tests/game/core/LoadingTestSupport.h"

namespace {

using loadingtest::LoadingTest;

TEST_F(LoadingTest, TheMainMenuOpensItsPagesAndSceneAndClosesThePagesWhenLeft) {
    // The change to GamePlay below ends in the BonusGame mode, so that mode must be registered
    // before the menu is left.
    runtimetest::RegisterTestMode(EGameModeType::BonusGame, "GameMode_BonusGame");
    // Cleared before the start, so the unsettled values checked below can only come from this
    // start-up.
    LunvikUtil::ResetForTests();
    KorvoContent::StartGame();
    ASSERT_TRUE(StepUntilMode(EGameModeType::MainMenu));
    Step(3);
    UIModule* ui = UIModule::Instance();
    // A page that is not found is left out, so the comparison fails with a shorter list instead of
    // a null pointer being followed.
    std::vector<E_UIPageType> open;
    for (engine::GameObject* go :
         {engine::GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer/UI_MainTopMenu(Clone)"),
          engine::GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer/UI_MainBottomMenu(Clone)")})
        if (go) open.push_back(go->GetComponent<UIPageBase<>>()->PageType());
    EXPECT_EQ(open,
              (std::vector<E_UIPageType>{E_UIPageType::UI_MainTopMenu, E_UIPageType::UI_MainBottomMenu}));
    EXPECT_EQ(AssetModule::PrevSceneName(), GameMode_MainMenu::kSceneAddress);
    EXPECT_NE(engine::Camera::main(), nullptr);
    EXPECT_FALSE(World::Current()->IsPause());
    // Start-up asks nothing of the publisher's platform.
    EXPECT_FALSE(LunvikUtil::TestInited());
    // -1 means no group was requested or settled; even a failed request would have left 0.
    EXPECT_EQ(LunvikUtil::UserGroup(), -1);
    EXPECT_EQ(engine::HttpClient::Pending(), 0);

    // GamePlay is requested, but the mode to wait for is BonusGame, which serves it here.
    World::Current()->ChangeGameMode(EGameModeType::GamePlay, false);
    ASSERT_TRUE(StepUntilMode(EGameModeType::BonusGame));
    Step(2);
    // The pages must be gone both from the UI module and from the object tree, so dropping only
    // one of the two would fail.
    EXPECT_EQ(ui->GetPage<UIPlaceholderPage>(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer/UI_MainTopMenu(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer/UI_MainBottomMenu(Clone)"),
              nullptr);
}

}  // namespace
