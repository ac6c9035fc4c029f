// The plain gear mode's own hooks: what it attaches and makes at its start (the gear main
// loop, the gear shop, the gear drag hub), the first-game guide record, its two pages, and
// what its release gives back. The world never starts this mode in play (it plays the board
// game's), so the test spawns it into the world itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/BattleContent.h"
#include "engine/LogConsole.h"
#include "game/battle/GameMode_GamePlay.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/gears/Gear_ShopSystem.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

class GamePlayModeTest : public leveltest::LevelTest {
protected:
    static long GuideEvents(const engine::LogCapture& log) {
        const auto lines = log.Messages(engine::LogType::Info);
        return std::count(lines.begin(), lines.end(), std::string("Lunvik打点guide1---------"));
    }
    GameMode_GamePlay* StartPlainMode() {
        TheWorld()->ClearActor();
        auto* modeTemplate =
            engine::AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kGamePlayModeAddress);
        auto* mode = dynamic_cast<GameMode_GamePlay*>(
            TheWorld()->SpawnActor<GameModeBase<>>(modeTemplate->GetComponent<GameModeBase<>>()));
        Step(3);
        return mode;
    }
};

TEST_F(GamePlayModeTest, TheModeAttachesTheGearGameOpensItsPagesAndGivesThemBack) {
    ASSERT_EQ(Save().GuideRecord, 0);
    engine::LogCapture log;
    GameMode_GamePlay* mode = StartPlainMode();
    ASSERT_NE(mode, nullptr);
    // The loop first, then the shop, then the battle systems of the object.
    ASSERT_GE(mode->components().size(), 3u);
    EXPECT_EQ(dynamic_cast<void*>(mode->components()[0]), dynamic_cast<void*>(mode->GearMainLoop()));
    EXPECT_EQ(dynamic_cast<void*>(mode->components()[1]), dynamic_cast<void*>(mode->GearShop()));
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), mode->GearMainLoop());
    EXPECT_EQ(Gear_ShopSystem::Instance(), mode->GearShop());
    EXPECT_EQ(GameDragEventMgr<GearDragParams>::Instance(), mode->GearDrag());
    EXPECT_NE(BattleSys_Unit::Instance(), nullptr);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_GamePlay));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_Template));
    EXPECT_EQ(Save().GuideRecord, 1);
    EXPECT_EQ(GuideEvents(log), 1);

    TheWorld()->RemoveActor(mode);
    Step();
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_GamePlay));
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_Template));
    EXPECT_EQ(GameDragEventMgr<GearDragParams>::Instance(), nullptr);
    EXPECT_EQ(Gear_ShopSystem::Instance(), nullptr);

    // A second game: no second guide event.
    mode = StartPlainMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(GuideEvents(log), 1);
    TheWorld()->RemoveActor(mode);
    Step();
}

// The shop offers every gate, and the gears of the cards the player has unlocked.
// The board mode starts and ends its level as the plain mode does: one guide event ever, its
// own play page with the template page, both closed when the level ends.
TEST_F(GamePlayModeTest, TheBoardModeSendsTheGuideEventOnceAndGivesItsPagesBack) {
    ASSERT_EQ(Save().GuideRecord, 0);
    engine::LogCapture log;
    StartLevel(1);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_BonusGamePlay));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_Template));
    EXPECT_EQ(Save().GuideRecord, 1);
    EXPECT_EQ(GuideEvents(log), 1);

    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_BonusGamePlay));
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_Template));
    StartLevel(1);
    EXPECT_EQ(GuideEvents(log), 1);
}

TEST_F(GamePlayModeTest, TheGearShopOffersGatesAndUnlockedGears) {
    auto offered = [](const Gear_ShopSystem& shop) {
        std::vector<std::string> keys;
        for (const auto& row : shop.Offerable().Items)
            keys.push_back(row->Key);
        return keys;
    };
    const Gear_ShopSystem locked;
    for (const auto& row : locked.Offerable().Items)
        EXPECT_EQ(row->Type, cfg::E_InnerShopItemType::Gate) << row->Key;
    EXPECT_FALSE(locked.Offerable().Items.empty());
    const auto card = cfg::Tables::Instance().TblGearCard().GetByKey("C_Archer");
    ASSERT_NE(card, nullptr);
    std::vector<ResInfo> got;
    Save().AddRes(ResSave(cfg::E_ResType::BoardCard, card->Id, 1, 0, -1), got, false, true);
    const Gear_ShopSystem unlocked;
    const auto keys = offered(unlocked);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "IS_Archer"), keys.end());
    EXPECT_EQ(unlocked.Offerable().Weights.size(), keys.size());
    // The plain loop has no level: its wave weighs nothing, and the offer stays empty.
    Gear_ShopSystem shop;
    for (const auto& row : shop.Random())
        EXPECT_EQ(row, nullptr);
}

}  // namespace
