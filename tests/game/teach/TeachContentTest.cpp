// The shipped tutorial content: every text a shipped script shows has its language row,
// and the first tutorial runs from its start in the battle to its saved completion on the
// shipped pages, tables and scripts.

#include "engine/input/Input.h"
#include "framework/runtime/TeachBlock.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/teach/UITeachMaskPage.h"
#include "game/teach/UITeachTipsPage.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/teach/TeachTestSupport.h"

using namespace teachtest;

TEST_F(TeachTest, EveryTextTheShippedScriptsShowHasItsLanguageRow) {
    LoadShippedScripts();
    std::vector<std::string> shown;
    for (const auto& [name, config] : ScriptUtil::ScriptConfigs())
        for (const Instruction& instruction : config->Action())
            if (instruction.KeyString() == "ShowTeachTips" || instruction.KeyString() == "ShowTips") {
                ASSERT_FALSE(instruction.Params.empty()) << name << " line " << instruction.Line;
                ASSERT_EQ(instruction.Params[0].type, ParseResult::Type::String)
                    << name << " line " << instruction.Line;
                shown.push_back(instruction.Params[0].s());
            }
    EXPECT_FALSE(shown.empty());
    for (const std::string& key : shown) {
        auto row = cfg::Tables::Instance().TblLanguage().GetOrDefault(key);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_FALSE(row->ZHCN.empty() || row->ZHHK.empty() || row->EN.empty()) << key;
    }
}

TEST_F(TeachUITest, TheFirstTutorialShowsItsTipAndMaskPassesTheTouchOnAndIsSavedComplete) {
    LanguageUtil::SetCurLanguage(engine::SystemLanguage::English);
    World* world = engine::GameObject::Create("World")->AddComponent<World>();
    baseLayer->gameObject()->AddComponent<uitest::Recorder>();  // what the mask's hole is over
    uitest::Log().clear();
    LoadShippedScripts();
    StartTeach();
    ASSERT_EQ(teach->OpenTeaches().size(), 2u);  // the first battle and the bonus board

    Frames(5);  // the loading and main-menu modes do not start it
    EXPECT_EQ(teach->CurTeach(), nullptr);
    TestGameMode::mode = 4;  // the battle (a GamePlay request is served by the bonus game mode)
    Frame();
    ASSERT_NE(teach->CurTeach(), nullptr);
    EXPECT_EQ(teach->CurTeach()->Id, 1);
    EXPECT_TRUE(TeachBlock::IsBlock());  // while the battle appears

    Frames(30);
    EXPECT_FALSE(TeachBlock::IsBlock());
    EXPECT_TRUE(world->IsPause());
    UITeachTipsPage* tip = ui->GetPage<UITeachTipsPage>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->content->text(), "Welcome to the battle! Enemies are coming from above.");
    Frames(60);  // its cool-down
    engine::Input::SimulateTouchDown(0, {540, 300});
    Frame();
    engine::Input::SimulateTouchUp(0);
    Frame();
    EXPECT_EQ(ui->GetPage<UITeachTipsPage>(), nullptr);
    Frames(5);
    EXPECT_EQ(TeachModule::GetState(1), 30);

    UITeachMaskPage* mask = ui->GetPage<UITeachMaskPage>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->maskParent->anchoredPosition(), engine::Vector2(540, 960));
    EXPECT_EQ(mask->maskParent->sizeDelta(), engine::Vector2(480, 480));
    Frames(30);  // its cool-down
    engine::Input::SimulateTouchDown(0, {600, 1000});
    Frame();
    engine::Input::SimulateTouchUp(0);
    Frame();
    EXPECT_EQ(uitest::Log(), (std::vector<std::string>{"BaseLayer down", "BaseLayer up", "BaseLayer click"}));
    EXPECT_EQ(ui->GetPage<UITeachMaskPage>(), nullptr);
    Frames(3);
    EXPECT_EQ(TeachModule::GetState(1), 60);
    EXPECT_FALSE(world->IsPause());
    ASSERT_NE(ui->GetPage<UITeachTipsPage>(), nullptr);  // the last hint, at the top

    Frames(160);
    EXPECT_EQ(ui->GetPage<UITeachTipsPage>(), nullptr);
    EXPECT_EQ(TeachModule::GetState(1), 100);
    ASSERT_NE(teach->CurTeach(), nullptr);
    EXPECT_EQ(teach->CurTeach()->Id, 2);  // the bonus board's tutorial follows the first
    const std::string stored = StoredTeachData();
    EXPECT_NE(stored.find(R"("states":{"1":100})"), std::string::npos) << stored;
}
