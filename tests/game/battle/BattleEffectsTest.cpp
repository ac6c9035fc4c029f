#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime/AudioUtil.h"
#include "game/battle/BattleSys_VFX.h"
#include "game/battle/Buff.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class BattleEffects : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        IBattleEffects::SetCurrent(Vfx());
    }
    void TearDown() override {
        AudioUtil::Reset();
        BattleTest::TearDown();
    }
    static BattleSys_VFX* Vfx() { return BattleSys_VFX::Instance(); }
    // Loads an effect's template, so that spawns of it are placed at once.
    void Warm(const std::string& address) {
        pools->LoadPrefab(address, lang::Action<>());
        Step();
    }
    static EffectSpawnArgs Free(const std::string& key, E_VFXType kind, bool autoRecycle = false,
                                float lifeTime = -1.0F) {
        EffectSpawnArgs args;
        args.key = key;
        args.vfxType = kind;
        args.autoRecycle = autoRecycle;
        args.lifeTime = lifeTime;
        return args;
    }
    static bool Placed(const engine::Ref<engine::GameObject>& fx) {
        return fx && fx->GetComponent<Actor_VFX>()->placed;
    }
};

TEST_F(BattleEffects, EachKindHasItsCap) {
    Warm("Effects/Hit");
    std::vector<engine::Ref<engine::GameObject>> live;
    for (int i = 0; i < 8; ++i)
        live.push_back(Vfx()->SpawnFx(Free("VFX_Hit", E_VFXType::HitFx)));
    for (const auto& fx : live)
        EXPECT_TRUE(Placed(fx));
    EXPECT_EQ(Vfx()->CurCount(E_VFXType::HitFx), 8);
    EXPECT_FALSE(Vfx()->SpawnFx(Free("VFX_Hit", E_VFXType::HitFx)));   // the ninth
    EXPECT_TRUE(Vfx()->SpawnFx(Free("VFX_Hit", E_VFXType::BeHitFx)));  // another kind has its own cap
    Vfx()->Recycle(live[0]);
    EXPECT_EQ(Vfx()->CurCount(E_VFXType::HitFx), 7);
    Vfx()->Recycle(live[0]);  // twice: the count is not lowered again
    EXPECT_EQ(Vfx()->CurCount(E_VFXType::HitFx), 7);
    EXPECT_TRUE(Placed(Vfx()->SpawnFx(Free("VFX_Hit", E_VFXType::HitFx))));
    // No row, or a row without a template: nothing.
    EXPECT_FALSE(Vfx()->SpawnFx(Free("VFX_Nothing", E_VFXType::None)));
    cfg::Json rows = cfgtest::ContentRows("tblvfx");
    rows[0]["resPath"] = "";
    cfg::Tables::Instance().InitTableJson("tblvfx", rows);
    EXPECT_FALSE(Vfx()->SpawnFx(Free(rows[0]["key"].get<std::string>(), E_VFXType::None)));
}

TEST_F(BattleEffects, FreeEffectsLiveUntilRecycledOrForTheirTime) {
    Warm("Effects/Hit");
    const auto kept = Vfx()->SpawnFx(Free("VFX_Hit", E_VFXType::None, false, -1.0F));
    // Auto-recycled with a time of 0: the row's duration (0.4 s).
    const auto timed = Vfx()->SpawnFx(Free("VFX_Hit", E_VFXType::FireFx, true, 0.0F));
    EXPECT_EQ(Vfx()->PendingCount(), 1);
    Step(6, 0.0625F);  // 0.375 s
    EXPECT_TRUE(Placed(timed));
    Step(2, 0.0625F);
    EXPECT_FALSE(Placed(timed));
    EXPECT_EQ(Vfx()->CurCount(E_VFXType::FireFx), 0);
    Step(100, 0.1F);
    EXPECT_TRUE(Placed(kept));
}

TEST_F(BattleEffects, AnAttachmentOfAKeyIsExtendedNotDoubled) {
    Warm("Effects/Burn");
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    goblin->fsmMgr.Clear();
    auto attach = [&](float lifeTime) {
        EffectSpawnArgs args = Free("VFX_Burn", E_VFXType::BeHitFx, false, lifeTime);
        args.parentGuid = goblin->GUID();
        return Vfx()->SpawnFx(args);
    };
    const auto* holder = goblin->gameObject()->GetComponent<ActorCmpt_VFX>();
    ASSERT_NE(holder, nullptr);
    const float now = World::Current()->GameTime();
    const auto first = attach(2.0F);
    EXPECT_TRUE(Placed(first));
    EXPECT_EQ(first->transform()->parent(), goblin->transform());
    const auto second = attach(5.0F);  // later: the first lasts to now + 5, and shows alone
    EXPECT_FALSE(second);
    ASSERT_EQ(holder->Attachments().size(), 1u);
    EXPECT_FLOAT_EQ(holder->Attachments()[0].endTime, now + 5.0F);
    EXPECT_FALSE(attach(2.0F));  // sooner: kept at 5
    EXPECT_FLOAT_EQ(holder->Attachments()[0].endTime, now + 5.0F);
    EXPECT_EQ(Vfx()->CurCount(E_VFXType::BeHitFx), 1);  // the refused instances raised nothing
    // With no parent to attach to, the instance goes back at once.
    EffectSpawnArgs orphan = Free("VFX_Burn", E_VFXType::BeHitFx, false, 1.0F);
    orphan.parentGuid = 987654;
    EXPECT_FALSE(Vfx()->SpawnFx(orphan));
    EXPECT_EQ(Vfx()->CurCount(E_VFXType::BeHitFx), 1);
    Step(60, 0.1F);  // past its end
    EXPECT_TRUE(holder->Attachments().empty());
    EXPECT_FALSE(Placed(first));
    EXPECT_EQ(Vfx()->CurCount(E_VFXType::BeHitFx), 0);
}

// The effect actor lets go of its attachment when disabled; its holder then recycles only
// the placement it holds, not a later life of the same instance.
TEST_F(BattleEffects, ADisabledEffectLetsGoOfItsAttachment) {
    Warm("Effects/Burn");
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    goblin->fsmMgr.Clear();
    EffectSpawnArgs args = Free("VFX_Burn", E_VFXType::BeHitFx, false, 1.0F);
    args.parentGuid = goblin->GUID();
    const auto attached = Vfx()->SpawnFx(args);
    ASSERT_TRUE(Placed(attached));
    auto* fx = attached->GetComponent<Actor_VFX>();
    EXPECT_NE(dynamic_cast<Actor*>(fx), nullptr);
    const auto* holder = goblin->gameObject()->GetComponent<ActorCmpt_VFX>();
    EXPECT_EQ(fx->vfxCmpt.Get(), holder);
    attached->SetActive(false);
    EXPECT_EQ(fx->vfxCmpt.Get(), nullptr);
    ASSERT_EQ(holder->Attachments().size(), 1u);  // the holder was not told

    // Recycled and placed again as a free effect: the holder's expiry leaves that life alone.
    Vfx()->Recycle(attached);
    const auto again = Vfx()->SpawnFx(Free("VFX_Burn", E_VFXType::BeHitFx));
    ASSERT_TRUE(Placed(again));
    ASSERT_EQ(again.Get(), attached.Get());
    Step(30, 0.1F);  // past the attachment's end
    EXPECT_TRUE(holder->Attachments().empty());
    EXPECT_TRUE(Placed(again));
}

TEST_F(BattleEffects, ABuffsEffectsArriveAfterTheirTemplateAndGoWithTheBuff) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    goblin->buffCmpt.AddBuff("BF_Burn", 1);
    Buff* burn = goblin->buffCmpt.GetBuff(1);
    ASSERT_NE(burn, nullptr);
    EXPECT_TRUE(burn->bindingFxs.empty());  // the template is still loading
    Step();
    ASSERT_EQ(burn->bindingFxs.size(), 1u);
    const auto fx = burn->bindingFxs[0];
    EXPECT_TRUE(Placed(fx));
    goblin->buffCmpt.RemoveBuff(1);
    EXPECT_FALSE(Placed(fx));
}

TEST_F(BattleEffects, AnEffectsSoundPlaysAtMostEveryFifteenHundredths) {
    std::vector<std::string> played;
    AudioUtil::SetOneShotPlayer(lang::Action<const std::string&>::Lambda(
        [&played](const std::string& clip) { played.push_back(clip); }));
    Warm("Effects/Explode");
    Step(10);
    Vfx()->SpawnFx(Free("VFX_Explode", E_VFXType::None));
    Vfx()->SpawnFx(Free("VFX_Explode", E_VFXType::None));
    EXPECT_EQ(played, std::vector<std::string>{"SFX_Explode"});
    Step(10);  // 0.2 s later
    Vfx()->SpawnFx(Free("VFX_Explode", E_VFXType::None));
    EXPECT_EQ(played.size(), 2u);
}

}  // namespace
