// The hole-digging game: its run data (lives, energy, experience, choices), the loop and its
// phases entered through the world's mode change, the end of the game and what a finished
// mode leaves behind.
#include <gtest/gtest.h>

#include <limits>

#include "framework/runtime/ui/UIModule.h"
#include "game/battle/BattleSeams.h"
#include "game/modes/Bonus_ChooseSystem.h"
#include "game/modes/Bonus_ShopSystem.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/modes/hole/HoleDigDraws.h"
#include "game/modes/hole/HoleWidgets.h"
#include "tests/game/modes/hole/HoleDigTestSupport.h"

namespace {

using holetest::HoleDigTest;

// A choice row of the attack bonus with that key and cap.
cfg::BonusChooseConfig Choice(const std::string& key, int32_t maxLv) {
    return cfg::BonusChooseConfig(cfg::Json{{"key", key},           {"maxLv", maxLv}, {"property", 1},
                                            {"value", 0.5},         {"board", ""},    {"boardProperties", cfg::Json::array()},
                                            {"weightIndex", 0},     {"weightScale", 1}, {"appearHp", 1},
                                            {"bg", 0},              {"icon", ""},     {"desc", ""},
                                            {"isDragonPlaying", false}});
}

TEST_F(HoleDigTest, TheModeOpensInTheShopWithAFullOfferAndNoStaleLevelLoop) {
    // A level played before: its loop must not be what the side mode reads.
    StartLevel(1);
    ASSERT_NE(GameSys_GearMainLoop::Instance(), nullptr);
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    ASSERT_TRUE(StepUntilMainMenu());
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);
    EXPECT_EQ(GameSys_GearMainLoop::CurPhase(), E_Phase::None);
    EXPECT_EQ(IBattleMainLoop::Current(), nullptr);

    EnterHole();
    EXPECT_EQ(GameSys_GearMainLoop::Instance(), nullptr);
    ASSERT_NE(HoleLoop(), nullptr);
    EXPECT_EQ(HoleLoop()->GameResult(), E_GameResult::Gaming);
    ASSERT_TRUE(StepUntilHole(E_Phase::Main, 5));
    Step();
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_HoleDigBonusShop));
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_GameMode_HoleDig));
    // Without a wave the draw is not weighted by one, and it fills its three slots.
    int filled = 0;
    for (const BonusBoardParam& offer : HoleData()->ShopRandomArray())
        if (offer.config) ++filled;
    EXPECT_EQ(filled, 3);
    EXPECT_EQ(HoleData()->Gold(), cfg::Tables::Instance().TblHoleDigGameConfig().StartCoin());
    EXPECT_EQ(HoleData()->CurHp(), 3);
    EXPECT_FLOAT_EQ(HoleData()->CurEnergy(), 3.0F);
}

TEST_F(HoleDigTest, TheFourthHurtLosesAndTheEndHappensOnce) {
    EnterHole();
    int hurts = 0;
    int hpChanges = 0;
    auto onHurt = lang::Action<>::Lambda([&] { ++hurts; });
    auto onHp = lang::Action<>::Lambda([&] { ++hpChanges; });
    KorvoEventSystem::On(E_CustomEvent::hurtEvent, onHurt);
    KorvoEventSystem::On(E_CustomEvent::HoleHpChange, onHp);
    for (int i = 1; i <= 3; ++i) {
        HoleData()->Hurt();
        EXPECT_EQ(HoleData()->CurHp(), 3 - i);
        EXPECT_EQ(HoleLoop()->GameResult(), E_GameResult::Gaming);
    }
    EXPECT_EQ(hurts, 3);
    HoleData()->Hurt();
    EXPECT_EQ(hurts, 4);
    EXPECT_EQ(HoleLoop()->GameResult(), E_GameResult::Lose);
    EXPECT_TRUE(TheWorld()->IsPause());
    // A later end (the boss dying under the page) changes nothing; nor does a phase request.
    const E_Phase phase = HolePhase();
    HoleLoop()->GameEnd(E_GameResult::Win);
    HoleLoop()->ChangePhase(E_Phase::Choose);
    EXPECT_EQ(HoleLoop()->GameResult(), E_GameResult::Lose);
    EXPECT_EQ(HolePhase(), phase);
    Step();
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_HoleSettlement));
    KorvoEventSystem::Off(E_CustomEvent::hurtEvent, onHurt);
    KorvoEventSystem::Off(E_CustomEvent::HoleHpChange, onHp);

    // Leaving gives back the game-over pause: the main menu runs.
    TheWorld()->ChangeGameMode(EGameModeType::MainMenu, false);
    EXPECT_TRUE(StepUntilMainMenu());
    EXPECT_EQ(HoleDigGameLoop::Instance(), nullptr);
}

TEST_F(HoleDigTest, EnergyRegeneratesOnlyInBattleAndAJumpNeedsMoreThanOne) {
    EnterHole();
    ASSERT_TRUE(StepUntilHole(E_Phase::Main, 5));
    HoleDiggingGameData& data = *HoleData();
    data.SetCurEnergy(0.5F);
    Step(10);
    EXPECT_FLOAT_EQ(data.CurEnergy(), 0.5F);  // the shop phase
    StartHoleBattle();
    Step(10);
    EXPECT_GT(data.CurEnergy(), 0.5F);

    HoleBackGround* back = HoleBackGround::Instance();
    ASSERT_NE(back, nullptr);
    struct Case {
        float energy;
        bool jumps;
    };
    for (const Case c : {Case{1.0F, false}, Case{1.01F, true}, Case{0.99F, false}}) {
        data.SetCurEnergy(c.energy);
        const float before = data.CurEnergy();
        back->Jump();
        EXPECT_EQ(back->IsJumping(), c.jumps) << c.energy;
        EXPECT_FLOAT_EQ(data.CurEnergy(), c.jumps ? before - 1.0F : before) << c.energy;
        EXPECT_EQ(data.CanJump(), data.CurEnergy() > 1.0F);
        Step(60);  // the jump ends
        EXPECT_FALSE(back->IsJumping());
    }
}

TEST_F(HoleDigTest, ChooseLevelsStopAtTheLastEntryAndChoicesAtTheLowerCap) {
    EnterHole();
    HoleDiggingGameData& data = *HoleData();
    const std::vector<int32_t>& exp = data.MaxExp();
    ASSERT_GE(exp.size(), 3u);
    EXPECT_EQ(data.ChooseLv(), 1);
    EXPECT_EQ(data.MaxExpCurLv(), exp[1]);
    data.AddExp(exp[1] - 1);
    EXPECT_FALSE(data.ChooseCanLevelUp());
    data.AddExp(1);
    EXPECT_TRUE(data.ChooseCanLevelUp());
    // Far more experience than every level needs: the level stops at the top.
    data.AddExp(1000000);
    for (int i = 0; i < 20; ++i)
        data.ChooseLevelUp();
    EXPECT_EQ(data.ChooseLv(), data.TopChooseLv());
    EXPECT_FALSE(data.ChooseCanLevelUp());
    EXPECT_EQ(data.MaxExpCurLv(), exp.back());

    struct Case {
        int32_t maxLv;
        int32_t cap;
    };
    for (const Case c : {Case{3, 3}, Case{20, 10}, Case{-1, 10}}) {
        const cfg::BonusChooseConfig row = Choice("CH_Test" + std::to_string(c.maxLv), c.maxLv);
        data.AddChoose(row, 100);
        EXPECT_EQ(data.GetChooseLv(row.Key), c.cap) << c.maxLv;
        const float attack = data.GetChooseProperty(cfg::E_BonusChooseProperty::ATTACK);
        data.AddChoose(row, 1);  // at its cap: nothing changes
        EXPECT_EQ(data.GetChooseLv(row.Key), c.cap);
        EXPECT_FLOAT_EQ(data.GetChooseProperty(cfg::E_BonusChooseProperty::ATTACK), attack);
    }
    // The deal leaves out a choice taken up to the lower cap.
    auto capped = std::make_shared<cfg::BonusChooseConfig>(Choice("CH_Test3", 3));
    auto open = std::make_shared<cfg::BonusChooseConfig>(Choice("CH_Open", 20));
    Korvo::RandomRulePool<Bonus_ChooseSystem::Row> pool(4);
    pool.Add(capped, 1.0F);
    pool.Add(open, 1.0F);
    HoleChooseCapRule().ApplyRuleEvery(pool, {});
    EXPECT_EQ(pool.Weights[0], 0.0F);
    EXPECT_EQ(pool.Weights[1], 1.0F);
}

TEST_F(HoleDigTest, ALevelUpInTheBattleOpensTheChoosePageUntilNoLevelIsDue) {
    EnterHole();
    StartHoleBattle();
    HoleDiggingGameData& data = *HoleData();
    data.AddExp(data.MaxExp()[1] + data.MaxExp()[2]);  // two levels due
    Step();
    ASSERT_EQ(HolePhase(), E_Phase::Choose);
    Step();
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_HoleChoosePage));
    EXPECT_TRUE(TheWorld()->IsPause());
    // The choice taken and the page closed: the page comes back for the second level.
    auto row = Bonus_ChooseSystem::Instance()->BasePool().Items.front();
    data.AddChoose(*row, 1);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_HoleChoosePage);
    Step();
    EXPECT_EQ(HolePhase(), E_Phase::Choose);
    Step();
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_HoleChoosePage));
    data.AddChoose(*Bonus_ChooseSystem::Instance()->BasePool().Items.back(), 1);
    UIModule::Instance()->ClosePage(E_UIPageType::UI_HoleChoosePage);
    Step();
    EXPECT_EQ(HolePhase(), E_Phase::Battle);
    EXPECT_FALSE(TheWorld()->IsPause());
}

TEST_F(HoleDigTest, TheDigButtonEntersTheHoleGameFromTheMainMenu) {
    auto* object = engine::GameObject::Create("HoleDigBtn");
    auto* button = object->AddComponent<UITweenButton>();
    object->AddComponent<HoleDigBtn>();
    Step();  // started: the button's click is bound
    ASSERT_EQ(GameMode_HoleDiggingGame::Instance(), nullptr);
    button->onClick().Invoke();  // what the press-animated button does on a click
    for (int i = 0; i < 20 && !GameMode_HoleDiggingGame::Instance(); ++i)
        Step();
    EXPECT_NE(GameMode_HoleDiggingGame::Instance(), nullptr);
}

}  // namespace
