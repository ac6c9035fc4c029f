/*
 * Checks the player wall's hit points, its events and its animation states by calling the wall
 * directly and stepping frames. Damage and healing change the hit points at once, while the state
 * is read after a step has let the wall pick it. The fixture listens to two events and stores what
 * they carry, so a test can compare the wall's own numbers with what the rest of the game is told.
 * A test that needs the wall's animation puts a scripted model on the centre unit, which exists
 * only after a few frames.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/UnitCmpt_Model.h"
#include "tests/game/battle/FightTestSupport.h"

namespace {

using Wall = BattleSys_PlayerWall;

// A model whose animation finishes only when told.
class ScriptedModel final : public BaseAnimModel {
public:
    std::vector<std::string> played;
    bool complete = false;
    E_ModelType Type() const override { return E_ModelType::None; }
    void RefreshGrey() override {}
    void LoadRes(const std::string&) override {}
    bool AnimationComplete() const override { return complete; }

protected:
    // Each animation starts unfinished, so a test sets `complete` after the step that started the
    // animation; set earlier, it would be wiped here.
    void InternalSetAnimation() override {
        played.push_back(_animParam.animationName);
        complete = false;
    }
};

// Records the tips and vibrations the wall asks for; camera shakes are dropped and world positions
// pass through unchanged.
class TipsView final : public IBattleView {
public:
    std::vector<std::string> tips;
    int32_t vibrations = 0;
    void ShakeCamera(int32_t) override {}
    void ShowTips(UnitActor*, const std::string& key, float) override { tips.push_back(key); }
    void Vibrate() override { ++vibrations; }
    engine::Vector3 WorldToScreen(const engine::Vector3& world) const override { return world; }
};

class PlayerWall : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The handlers point into this fixture, which dies after its test, so TearDown takes both
        // off again with actions built from the same object and method.
        KorvoEventSystem::On(E_CustomEvent::PlayerWallHpChange,
                             lang::Action<float, float>(this, &PlayerWall::OnHp));
        KorvoEventSystem::On(E_CustomEvent::DamageOrHeal,
                             lang::Action<DamageInfo>(this, &PlayerWall::OnDamage));
    }
    void TearDown() override {
        KorvoEventSystem::Off(E_CustomEvent::PlayerWallHpChange,
                              lang::Action<float, float>(this, &PlayerWall::OnHp));
        KorvoEventSystem::Off(E_CustomEvent::DamageOrHeal,
                              lang::Action<DamageInfo>(this, &PlayerWall::OnDamage));
        // A test's view is a local of its body and is gone by now, so the pointer is dropped
        // before the base class tears the battle down.
        IBattleView::SetCurrent(nullptr);
        BattleTest::TearDown();
    }
    void OnHp(float current, float max) { hp.emplace_back(current, max); }
    void OnDamage(DamageInfo info) { damage.push_back(info); }
    static Wall* W() { return Wall::Instance(); }
    // The wall with a model of its own (after the centre unit arrived).
    ScriptedModel& WithModel() {
        // The centre unit arrives during these frames; before them there is nothing to carry the
        // model.
        Step(2);
        UnitActor* center = W()->CenterWall();
        EXPECT_NE(center, nullptr);
        center->modelCmpt()->SetModel(&model);
        return model;
    }
    // The wall's hit points in the global table (read each time).
    static void SetMaxHp(int32_t value) {
        // Edits a copy of the content rows and loads it over the table. The wall's current hit
        // points do not follow by themselves, so a test calls RecoverHp afterwards to start from
        // the new maximum.
        cfg::Json global = cfgtest::ContentRows("tblglobal");
        global[0]["playerWallHp"] = value;
        cfg::Tables::Instance().InitTableJson("tblglobal", global);
    }

    std::vector<std::pair<float, float>> hp;
    std::vector<DamageInfo> damage;
    // The centre unit gets only a pointer to this model. As a fixture member it stays alive until
    // TearDown has finished.
    ScriptedModel model;
};

TEST_F(PlayerWall, DamageRoundsHalvesToEvenAndClampsWithoutOverflow) {
    // Without a centre unit nothing shows the hits.
    Step(2);
    ASSERT_NE(W()->CenterWall(), nullptr);
    world->RemoveActor(W()->CenterWall());
    struct Case {
        float damage;
        int32_t left;
    };
    // From 1000: 2.5 takes 2, then 3.5 takes 4; more than is left leaves 0; a
    // 2^31 "kill the wall" takes the whole wall from full, with no overflow.
    const Case steps[] = {{2.5F, 998}, {3.5F, 994}, {5000.0F, 0}};
    // The hits add up: 1000 - 2 = 998, 998 - 4 = 994, and 5000 against 994 stops at 0. Rounding
    // halves upward would take 3 for the first hit and leave 997.
    for (const Case& c : steps) {
        W()->OnWallBeDamage(c.damage);
        EXPECT_EQ(W()->CurWallHp(), c.left) << c.damage;
    }
    W()->RecoverHp();
    EXPECT_EQ(W()->CurWallHp(), 1000);
    // 2^31 is one more than an int32_t can hold, so the damage has to be limited before it becomes
    // an integer; infinity below needs the same.
    W()->OnWallBeDamage(2147483648.0F);
    EXPECT_EQ(W()->CurWallHp(), 0);
    W()->RecoverHp();
    W()->OnWallBeDamage(std::numeric_limits<float>::infinity());
    EXPECT_EQ(W()->CurWallHp(), 0);
    ASSERT_FALSE(hp.empty());
    EXPECT_EQ(hp.back(), (std::pair<float, float>{0.0F, 1000.0F}));
    EXPECT_TRUE(damage.empty());
}

TEST_F(PlayerWall, HealingRoundsAndShowsNoNumber) {
    SetMaxHp(5);
    Step(2);
    W()->RecoverHp();
    W()->OnWallBeDamage(5.0F);
    damage.clear();
    // The first argument is a fixed amount, the second a share of the maximum: 0 + 0.5 * 5 = 2.5,
    // rounded to the even 2. The heal travels in the damage event as a negative value.
    W()->AddHp(0, 0.5F);  // 2.5 heals 2
    EXPECT_EQ(W()->CurWallHp(), 2);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].value, -2.0F);
    EXPECT_EQ(damage[0].target, W()->CenterWall());
    EXPECT_EQ(effects.spawned.back().key, "WallRecover");
    W()->AddHp(10, 0.0F);
    EXPECT_EQ(W()->CurWallHp(), 5);  // clamped to the maximum
}

TEST_F(PlayerWall, EvasionShowsAMissAndChangesNothing) {
    TipsView view;
    IBattleView::SetCurrent(&view);
    auto loop = std::make_unique<battletest::TestMainLoop>(1, 0);
    Step(2);
    loop->evade = 1.0F;
    // The hit is evaded only when the evasion chance is above the draw. With a chance of 1, a draw
    // of 1 still hits and takes 10, while 0.5 misses and leaves 990.
    BattleRandom::ScriptDraws({1.0F});  // 1 is not above 1: a hit
    W()->OnWallBeDamage(10.0F);
    EXPECT_EQ(W()->CurWallHp(), 990);
    EXPECT_EQ(view.vibrations, 1);
    BattleRandom::ScriptDraws({0.5F});
    W()->OnWallBeDamage(10.0F);
    EXPECT_EQ(W()->CurWallHp(), 990);
    EXPECT_EQ(view.tips, std::vector<std::string>{"WallMiss"});
}

TEST_F(PlayerWall, HitsLockTheHitAnimationUntilItEnds) {
    ScriptedModel& m = WithModel();
    Step();
    EXPECT_EQ(W()->State(), Wall::E_State::Idle);
    W()->OnWallBeDamage(1.0F);
    Step();
    EXPECT_EQ(W()->State(), Wall::E_State::BeHit);
    ASSERT_EQ(damage.size(), 1u);  // the hurt shows on the centre unit
    EXPECT_EQ(damage[0].attacker, nullptr);
    W()->OnWallBeDamage(1.0F);  // another hit restarts it
    Step();
    EXPECT_EQ(m.played.back(), "BeHit");
    Step(3);
    EXPECT_EQ(W()->State(), Wall::E_State::BeHit);  // not finished: it stays
    // The hit animation is the only thing holding the state, so finishing it lets the next step
    // return to Idle.
    m.complete = true;
    Step();
    EXPECT_EQ(W()->State(), Wall::E_State::Idle);
    EXPECT_EQ(m.played.back(), "Idle");
    // Enemies far along the road frighten it.
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2, {0, 9, 0});
    // The goblin is put exactly on the limit, so reaching the line count is already enough to
    // frighten the wall.
    goblin->SetMoveLine(cfg::Tables::Instance().TblGlobal().BonusBaseAfraidLineCount());
    Step();
    EXPECT_EQ(W()->State(), Wall::E_State::Afraid);
}

TEST_F(PlayerWall, TheGameResultWinsOverHits) {
    auto loop = std::make_unique<battletest::TestMainLoop>(1, 0);
    ScriptedModel& m = WithModel();
    loop->SetResult(E_GameResult::Lose);
    // The lost result and a fresh hit are both waiting when the step runs, and the result decides
    // the state.
    W()->OnWallBeDamage(1.0F);
    Step();
    EXPECT_EQ(W()->State(), Wall::E_State::Death);
    // Neither a finished animation nor another hit leads out of Death, though a finished BeHit
    // would return to Idle.
    m.complete = true;
    W()->OnWallBeDamage(1.0F);
    Step();
    EXPECT_EQ(W()->State(), Wall::E_State::Death);
    EXPECT_EQ(m.played.back(), "Death");
    // The state follows the current result and is not locked by the first one, so Death gives way
    // to Win.
    loop->SetResult(E_GameResult::Win);
    Step();
    EXPECT_EQ(W()->State(), Wall::E_State::Win);
}

}  // namespace
