// The board game's content: every name the level loop takes from the tables or opens
// resolves: the mode object, the levels' backdrops and maps, the pages and the music.
#include <gtest/gtest.h>

#include <string>

#include "config/gen/Tables.h"
#include "content/BonusGameContent.h"
#include "content/UIContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/GameObject.h"
#include "framework/runtime/ui/UIConfig.h"
#include "game/modes/GameMode_BonusGame.h"
#include "tests/config/TableTestUtil.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

namespace {

using engine::AssetDatabase;

class BonusGameContentTest : public runtimetest::RuntimeTest {
protected:
    void TearDown() override {
        RuntimeTest::TearDown();
        cfg::Tables::Instance().Reset();
    }
};

TEST_F(BonusGameContentTest, EveryNameTheLevelLoopUsesResolves) {
    // The game-mode table's board game template is the board game mode.
    auto* mode = AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kBonusGameModeAddress);
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->GetComponent<GameMode_BonusGame>(), nullptr);
    EXPECT_EQ(mode->GetComponent<GameMode_BonusGame>()->GameModeType(), EGameModeType::BonusGame);

    cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
    for (const auto& level : cfg::Tables::Instance().TblGameLevel1().DataList()) {
        const std::string at = "table \"tblgamelevel1\", row " + std::to_string(level->Id);
        EXPECT_TRUE(AssetDatabase::IsRegistered(level->LevelImage)) << at << ", field \"LevelImage\"";
        EXPECT_TRUE(AssetDatabase::IsRegistered(level->MapPrefab)) << at << ", field \"mapPrefab\"";
        EXPECT_FALSE(level->EnemyList.empty()) << at;
    }
    for (const char* music : {"BGM_Shop", "BGM_Battle"})
        EXPECT_NE(AssetDatabase::LoadAssetImmediate<engine::AudioClip>(music), nullptr) << music;

    // Each page the loop opens is configured and its template reports its type.
    auto config = std::dynamic_pointer_cast<UIConfig>(
        AssetDatabase::LoadOwnedImmediate(KorvoContent::kUIConfigAddress, typeid(UIConfig)));
    ASSERT_NE(config, nullptr);
    config->Init();
    for (E_UIPageType type : KorvoContent::LevelPageTypes()) {
        SCOPED_TRACE(ToString(type));
        const UIConfigInfo* info = config->Find(type);
        ASSERT_NE(info, nullptr);
        auto* page = AssetDatabase::LoadAssetImmediate<UIPageBase<>>(info->m_pageReference.address());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageType(), type);
    }
}

}  // namespace
