// Level 1 of the shipped content played from the loading sequence through every phase of
// every wave on its own map and boards: the scripted player (LevelPlayer.h) watches the
// advert of the locked board, buys balls and weapon boards in every shop, merges and places
// them where the chain charges them, takes the choices the choose page deals, and wins;
// then, without shopping, the wall falls twice: the revive is refused once, taken once, and
// the second fall ends the level. The level record keeps the stars of the win.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modes/BonusAdvert.h"
#include "game/ui/UI_RevivePage.h"
#include "game/ui/UI_SettlementPage.h"
#include "tests/game/modes/LevelPlayer.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using leveltest::LevelTest;

class LevelPlaythrough : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        KorvoEventSystem::On(E_CustomEvent::PhaseChange,
                             lang::Action<E_Phase, E_Phase>(this, &LevelPlaythrough::OnPhase));
        KorvoEventSystem::On(E_CustomEvent::UnitDead,
                             lang::Action<UnitActor*>(this, &LevelPlaythrough::OnDead));
        // Every advert is watched to its end.
        BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
            [](const std::string&, const std::string&, const lang::Action<bool>& closed) { closed(true); }));
    }
    void TearDown() override {
        BonusAdvert::SetRequester({});
        LevelTest::TearDown();
    }
    void OnPhase(E_Phase, E_Phase phase) { phases.emplace_back(ToString(phase)); }
    void OnDead(UnitActor* unit) {
        if (unit->Player() == Korvo::E_Player::P2) ++kills;
    }

    bool FightBattle(float seconds) { return player.FightBattle(seconds); }
    // From the shop (with the player's turn or without) into the battle.
    void IntoBattle(bool shop) {
        ASSERT_TRUE(StepUntil(E_Phase::Main, 10));
        if (shop) player.ShopTurn();
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
    }

    leveltest::LevelPlayer player;
    std::vector<std::string> phases;
    int kills = 0;
};

TEST_F(LevelPlaythrough, LevelOneIsWonThenLostWithARevive) {
    const int32_t waves =
        static_cast<int32_t>(cfg::Tables::Instance().TblGameLevel1().GetOrDefault(1)->EnemyList.size());
    ASSERT_EQ(waves, 3);
    // The shipped level as shipped: its start gold, start boards and offers.
    phases.clear();
    // Seed 1: this simple player wins level 1 on seeds 1 to 11 but 7, where its last wave ends
    // one kill short (the fixture's own seed).
    engine::Random::InitState(1);
    StartLevel(1);
    std::vector<int32_t> goldAfterShop;
    for (int32_t wave = 0; wave < waves; ++wave) {
        SCOPED_TRACE(wave);
        IntoBattle(true);
        goldAfterShop.push_back(Data()->Gold());
        EXPECT_EQ(Loop()->CurWaveIdx(), wave);
        ASSERT_TRUE(FightBattle(180.0F));
        ASSERT_EQ(Phase(), E_Phase::Victory) << "kills " << kills << " wall " << WallHp();
        const int32_t battleCoin =
            Loop()->LevelConfig()->EnemyList[static_cast<std::size_t>(wave)].BattleCoin;
        EXPECT_GE(Data()->Gold(), goldAfterShop.back() + battleCoin);
        ASSERT_TRUE(StepUntil(E_Phase::TurnStart));
        Step();
    }
    EXPECT_GE(kills, 4 + 11 + 5);  // every enemy of the three waves
    EXPECT_GT(player.bought, 0);
    EXPECT_EQ(Data()->BallCount(), cfg::Tables::Instance().TblGlobal().BonusBallMax());
    EXPECT_EQ(Loop()->GameResult(), E_GameResult::Win);
    auto* settlement = Page<UI_SettlementPage>();
    ASSERT_NE(settlement, nullptr);
    EXPECT_TRUE(settlement->IsWin);
    // Every wave ran the whole ring; level 1 deals choices in its third wave only.
    std::vector<std::string> ring{"TurnStart"};
    for (int32_t wave = 0; wave < waves; ++wave) {
        for (const char* p : {"Main", "CreateApple", "Battle"})
            ring.emplace_back(p);
        if (wave == 2)
            for (int i = 0; i < player.choices; ++i) {
                ring.emplace_back("Choose");
                ring.emplace_back("Battle");
            }
        for (const char* p : {"Victory", "TurnEnd", "TurnStart"})
            ring.emplace_back(p);
    }
    EXPECT_EQ(phases, ring);
    const int32_t stars = WallHp() >= BattleSys_PlayerWall::MaxHp() ? 3 : WallHp() > 0 ? 2 : 1;
    Step(2);
    EXPECT_EQ(Save().levelStars[1], stars);
    EXPECT_EQ(Save().levelWave[1], waves);
    EXPECT_EQ(Save().playerSelectedLv, 2);
    EXPECT_EQ(Save().playerUnlockedLv, 2);
    for (int32_t id = 1; id <= 3; ++id)
        EXPECT_EQ(SaveDataModule::LevelSave()->GetRewardData(id)->RewardType,
                  id <= stars ? E_LvRewardType::CanReward : E_LvRewardType::None);
    // The settlement page's button: closed, back to the menu.
    UIModule::Instance()->ClosePage(E_UIPageType::UI_SettlementPage);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());

    // Without shopping the two start boards are too weak for the first wave: the wall falls,
    // the revive is refused, the player is back on the menu.
    StartLevel(1);
    IntoBattle(false);
    ASSERT_TRUE(FightBattle(600.0F));
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    EXPECT_EQ(Page<UI_RevivePage>()->RevivesLeft(), 1);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());

    // Again: the revive is taken, the wave is played again from its shop and lost for good.
    StartLevel(1);
    IntoBattle(false);
    ASSERT_TRUE(FightBattle(600.0F));
    ASSERT_TRUE(IsOpen(E_UIPageType::UI_RevivePage));
    UIModule::Instance()->ClosePage(E_UIPageType::UI_RevivePage);
    Loop()->Revive();
    IntoBattle(false);
    EXPECT_EQ(Loop()->CurWaveIdx(), 0);
    EXPECT_EQ(WallHp(), BattleSys_PlayerWall::MaxHp());
    ASSERT_TRUE(FightBattle(600.0F));
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_RevivePage));
    settlement = Page<UI_SettlementPage>();
    ASSERT_NE(settlement, nullptr);
    EXPECT_FALSE(settlement->IsWin);
    Step(2);
    EXPECT_EQ(Save().levelStars[1], stars);  // the win's stars stay
    UIModule::Instance()->ClosePage(E_UIPageType::UI_SettlementPage);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());
}

}  // namespace
