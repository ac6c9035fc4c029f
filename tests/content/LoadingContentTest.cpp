// The loading page of the loading mode's template, and its language logos.
#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "content/GameCoreContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/battle/EmitterConfig.h"
#include "game/core/GameMode_Loading.h"
#include "game/core/Logo_Switch.h"
#include "game/core/PendingModuleHooks.h"
#include "tests/config/TableTestUtil.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

namespace {

class LoadingContentTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        KorvoContent::RegisterGameCoreContent();
        cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        cfg::Tables::Instance().Reset();
    }
};

TEST_F(LoadingContentTest, TheLoadingPageShowsProgressAndTheLogoOfTheLanguage) {
    auto* modeTemplate =
        engine::AssetDatabase::LoadAssetImmediate<GameMode_Loading>(GameMode_Loading::kTemplateAddress);
    ASSERT_NE(modeTemplate, nullptr);
    engine::GameObject* copy = engine::Object::Instantiate(modeTemplate->gameObject());
    auto* mode = copy->GetComponent<GameMode_Loading>();
    // The copy's bar and text are its own children.
    ASSERT_NE(mode->loadingProgress.Get(), nullptr);
    ASSERT_NE(mode->loadingProgressText.Get(), nullptr);
    EXPECT_TRUE(mode->loadingProgress->transform()->IsChildOf(copy->transform()));
    EXPECT_EQ(mode->loadingProgress->fillAmount(), 0.0F);
    EXPECT_NE(copy->transform()->Find("LoadingCanvas")->gameObject()->GetComponent<engine::Canvas>(),
              nullptr);

    engine::GameObject* chinese = copy->transform()->Find("LoadingCanvas/Logo_CN")->gameObject();
    engine::GameObject* english = copy->transform()->Find("LoadingCanvas/Logo_EN")->gameObject();
    LanguageUtil::SetCurLanguage(engine::SystemLanguage::English);
    Step();
    EXPECT_FALSE(chinese->activeSelf());
    EXPECT_TRUE(english->activeSelf());
    LanguageUtil::SetCurLanguage(engine::SystemLanguage::ChineseSimplified);
    EXPECT_TRUE(chinese->activeSelf());
    EXPECT_FALSE(english->activeSelf());
}

}  // namespace

namespace {

// What the tables name outside them that the loading checks once every line is done: each
// emitter of an emitter group has its file, each bullet and effect sound is in the audio
// catalogue, in every table set.
TEST_F(LoadingContentTest, EveryEmitterAndSoundTheTablesNameResolves) {
    EmitterConfig::LoadNow(EmitterConfig::kAddress);
    for (const char* group : {"01", "02", "03"}) {
        SCOPED_TRACE(group);
        cfg::Tables::Instance().Reset();
        cfg::Tables::Instance().InitTables(cfgtest::ContentSet(group));
        EXPECT_NO_THROW(PendingModuleHooks::CheckEmitterNames());
        EXPECT_NO_THROW(PendingModuleHooks::CheckSoundNames());
    }
    // A name no file has is named with its table, row and field.
    EmitterConfig::Clear();
    try {
        PendingModuleHooks::CheckEmitterNames();
        ADD_FAILURE() << "no emitter is registered, yet every name resolved";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(R"(table "tblemittergroup", row 0, field "emitters[0].emitterId")"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
