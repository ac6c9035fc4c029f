#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/ActorCmpt_View.h"
#include "game/battle/AtkPopText.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/DamageInfo.h"
#include "game/core/E_CustomEvent.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

class BattleView : public battletest::BattleTest {
protected:
    static BattleSys_GameView* View() { return BattleSys_GameView::Instance(); }
    static int32_t Cached(E_PopupTextType type) {
        const PopupTextData* kind = View()->Kind(type);
        return kind ? static_cast<int32_t>(kind->CachedPopTexts.size()) : -1;
    }
    static AtkPopText* Newest(E_PopupTextType type) {
        const PopupTextData* kind = View()->Kind(type);
        return kind && !kind->CachedPopTexts.empty() ? kind->CachedPopTexts.back().Get() : nullptr;
    }
    static void Hit(UnitActor* target, float value, bool crit = false) {
        KorvoEventSystem::Emit(E_CustomEvent::DamageOrHeal, DamageInfo{target, nullptr, value, crit});
    }
};

// The number shown, its kind by the side that was hit, and the "!" of a crit.
TEST_F(BattleView, DamageNumbersTruncateMarkCritsAndTakeTheKindOfTheSideHit) {
    ASSERT_NE(View(), nullptr);
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    auto archer = Spawn("U_Archer", Korvo::E_Player::P1);
    struct Case {
        UnitActor* target;
        float value;
        bool crit;
        E_PopupTextType kind;
        const char* text;
    };
    const Case cases[] = {
        {goblin.Actor(), 12.7F, false, E_PopupTextType::PlayerNormalAtk, "12"},
        {goblin.Actor(), 30.2F, true, E_PopupTextType::PlayerCriAtk, "30!"},
        {archer.Actor(), 5.9F, false, E_PopupTextType::EnemyNormalAtk, "5"},
        {archer.Actor(), 8.0F, true, E_PopupTextType::EnemyCriAtk, "8!"},
    };
    for (const Case& c : cases) {
        const int32_t before = Cached(c.kind);
        Hit(c.target, c.value, c.crit);
        EXPECT_EQ(Cached(c.kind), before + 1) << c.text;
        AtkPopText* shown = Newest(c.kind);
        ASSERT_NE(shown, nullptr) << c.text;
        EXPECT_EQ(shown->AtkText->text(), c.text);
        EXPECT_TRUE(shown->gameObject()->activeSelf());
    }
    // A heal (or nothing) shows no number.
    const int32_t normal = Cached(E_PopupTextType::PlayerNormalAtk);
    Hit(goblin.Actor(), -20.0F);
    Hit(goblin.Actor(), 0.0F);
    EXPECT_EQ(Cached(E_PopupTextType::PlayerNormalAtk), normal);
}

// A kind at its MaxNum reuses its oldest live number; recycled numbers leave the cache.
TEST_F(BattleView, AKindAtItsCapReusesItsOldestNumberAndRecycledOnesLeaveTheCache) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    PopupTextData* kind = View()->Kind(E_PopupTextType::PlayerNormalAtk);
    ASSERT_NE(kind, nullptr);
    ASSERT_GT(kind->MaxNum, 0);
    Hit(goblin.Actor(), 1.0F);
    AtkPopText* oldest = Newest(E_PopupTextType::PlayerNormalAtk);
    for (int32_t i = 1; i < kind->MaxNum; ++i)
        Hit(goblin.Actor(), 2.0F);
    EXPECT_EQ(Cached(E_PopupTextType::PlayerNormalAtk), kind->MaxNum);
    Hit(goblin.Actor(), 99.0F);
    EXPECT_EQ(Cached(E_PopupTextType::PlayerNormalAtk), kind->MaxNum);
    EXPECT_EQ(Newest(E_PopupTextType::PlayerNormalAtk), oldest);
    EXPECT_EQ(oldest->AtkText->text(), "99");
    // Every number goes back to its pool after its recycle time.
    Step(80, 0.05F);
    EXPECT_EQ(Cached(E_PopupTextType::PlayerNormalAtk), 0);
    EXPECT_EQ(kind->DebugNum, 0);
}

// A reused number's recycle timer starts over with its new play: the first play's timer
// does not hand it back mid-play, and it goes back RecycleTime after the new one.
TEST_F(BattleView, AReusedNumberIsHandedBackItsRecycleTimeAfterItsLastPlay) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    PopupTextData* kind = View()->Kind(E_PopupTextType::PlayerNormalAtk);
    ASSERT_NE(kind, nullptr);
    ASSERT_GT(kind->MaxNum, 0);
    Hit(goblin.Actor(), 1.0F);
    AtkPopText* oldest = Newest(E_PopupTextType::PlayerNormalAtk);
    ASSERT_NE(oldest, nullptr);
    const float recycle = oldest->RecycleTime;
    ASSERT_GT(recycle, 0.2F);
    const auto frames = [](float seconds) { return static_cast<int>(seconds / 0.05F); };
    Step(frames(0.6F * recycle), 0.05F);
    EXPECT_TRUE(oldest->Recycling());
    for (int32_t i = 1; i < kind->MaxNum; ++i)
        Hit(goblin.Actor(), 2.0F);
    Hit(goblin.Actor(), 3.0F);  // at the cap: the oldest plays again
    ASSERT_EQ(Newest(E_PopupTextType::PlayerNormalAtk), oldest);
    Step(frames(0.6F * recycle), 0.05F);  // past the first play's end
    EXPECT_EQ(Cached(E_PopupTextType::PlayerNormalAtk), kind->MaxNum);
    EXPECT_TRUE(oldest->Recycling());
    EXPECT_EQ(oldest->AtkText->text(), "3");
    Step(frames(0.6F * recycle), 0.05F);  // past the new play's end
    EXPECT_EQ(Cached(E_PopupTextType::PlayerNormalAtk), 0);
}

// Counts the hooks that deactivating and reactivating its object sends it.
class HookCounter final : public engine::MonoBehaviour {
public:
    int enables = 0, disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// What a text that starts over looks like: its animation, and whether its label is on
// the root canvas above it.
struct Restarted {
    bool playing;
    std::string clip;
    float time;
    bool onCanvas;
    bool operator==(const Restarted&) const = default;
};

Restarted Look(AtkPopText* text) {
    engine::Animation* animation = text->AnimationComp.Get();
    engine::Canvas* root = engine::Canvas::FindRootCanvas(text->transform());
    bool onCanvas = false;
    if (root)
        for (const engine::Graphic* g : root->graphics())
            onCanvas = onCanvas || g == text->AtkText.Get();
    return Restarted{animation->isPlaying(), std::string(animation->playingClip()), animation->time(), onCanvas};
}

// A text started over in place ends as deactivating and reactivating its object leaves
// it, whether its animation plays by itself (a named default or the first clip) or not.
TEST_F(BattleView, ATextStartedOverInPlaceEndsAsTheObjectsToggleLeavesIt) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    struct Case {
        bool playsByItself;
        const char* defaultClip;
    };
    for (const Case c : {Case{true, ""}, Case{true, "PopSide"}, Case{false, ""}}) {
        Hit(goblin.Actor(), 3.0F);
        AtkPopText* toggled = Newest(E_PopupTextType::PlayerNormalAtk);
        Hit(goblin.Actor(), 4.0F);
        AtkPopText* inPlace = Newest(E_PopupTextType::PlayerNormalAtk);
        ASSERT_NE(toggled, nullptr);
        ASSERT_NE(inPlace, nullptr);
        ASSERT_NE(toggled, inPlace);
        for (AtkPopText* text : {toggled, inPlace}) {
            text->AnimationComp->playAutomatically = c.playsByItself;
            text->AnimationComp->clip = c.defaultClip;
            text->AnimationComp->Play("PopUp");
            text->AnimationComp->Advance(0.25F);  // mid-clip
        }
        toggled->gameObject()->SetActive(false);
        toggled->gameObject()->SetActive(true);
        ASSERT_TRUE(inPlace->RestartInPlace()) << c.defaultClip;
        const Restarted want = Look(toggled);
        EXPECT_EQ(Look(inPlace), want) << c.playsByItself << " " << c.defaultClip;
        EXPECT_EQ(want.playing, c.playsByItself);
        EXPECT_TRUE(want.onCanvas);
        EXPECT_FLOAT_EQ(want.time, 0.0F);
    }
}

// A text whose object holds anything else the toggle would reach is not started over in
// place (nothing changes), and a reused one at the cap is deactivated and reactivated.
TEST_F(BattleView, AnObjectWithMoreThanTheTextIsToggledToStartOver) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    struct Case {
        const char* what;
        void (*change)(AtkPopText*);
    };
    const Case cases[] = {
        {"another behaviour", [](AtkPopText* t) { t->gameObject()->AddComponent<HookCounter>(); }},
        {"a child",
         [](AtkPopText* t) { engine::GameObject::Create("Child")->transform()->SetParent(t->transform(), false); }},
        {"its animation off", [](AtkPopText* t) { t->AnimationComp->SetEnabled(false); }},
        {"its label elsewhere",
         [](AtkPopText* t) { t->AtkText = engine::GameObject::Create("Label")->AddComponent<engine::Text>(); }},
    };
    for (const Case& c : cases) {
        Hit(goblin.Actor(), 5.0F);
        AtkPopText* text = Newest(E_PopupTextType::PlayerNormalAtk);
        ASSERT_NE(text, nullptr);
        c.change(text);
        text->AnimationComp->Play("PopUp");
        text->AnimationComp->Advance(0.25F);
        EXPECT_FALSE(text->RestartInPlace()) << c.what;
        EXPECT_FLOAT_EQ(text->AnimationComp->time(), 0.25F) << c.what;
    }
    // At the cap the oldest text is reused; one with a behaviour of its own hears the toggle.
    PopupTextData* kind = View()->Kind(E_PopupTextType::PlayerNormalAtk);
    while (Cached(E_PopupTextType::PlayerNormalAtk) < kind->MaxNum)
        Hit(goblin.Actor(), 6.0F);
    AtkPopText* oldest = kind->CachedPopTexts.front().Get();
    auto* counter = oldest->gameObject()->GetComponent<HookCounter>();
    ASSERT_NE(counter, nullptr);  // the first case's text is the oldest
    const int enables = counter->enables;
    Hit(goblin.Actor(), 7.0F);
    EXPECT_EQ(Newest(E_PopupTextType::PlayerNormalAtk), oldest);
    EXPECT_EQ(counter->disables, 1);
    EXPECT_EQ(counter->enables, enables + 1);
    EXPECT_EQ(oldest->AtkText->text(), "7");
}

// A kind without a cap (the common tips, or MaxNum 0 or below) never reuses: each
// tip is a new text from the pool, even with an empty cache.
TEST_F(BattleView, AKindWithoutACapTakesANewTextEachTime) {
    auto goblin = Spawn("E_Goblin", Korvo::E_Player::P2);
    for (E_PopupTextType type : {E_PopupTextType::CommonTips, E_PopupTextType::PlayerNormalAtk}) {
        PopupTextData* kind = View()->Kind(type);
        ASSERT_NE(kind, nullptr);
        kind->MaxNum = type == E_PopupTextType::CommonTips ? 0 : -1;
        AtkPopText* first = View()->GetPopupTextInst(type);
        ASSERT_NE(first, nullptr);
        first->gameObject()->SetActive(true);
        AtkPopText* second = View()->GetPopupTextInst(type);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_TRUE(kind->CachedPopTexts.empty());
        View()->Release(first);
        View()->Release(second);
    }
    View()->PlayCommonTips("Tip", goblin.Actor(), 1.0F);
    Step(40, 0.05F);
}

// The cache is a ring: it keeps its order through wrapping round and growing, and
// taking a text out (or finding one gone) closes the gap without reordering.
TEST_F(BattleView, TheCacheKeepsItsOrderThroughWrapsGrowthAndRemovals) {
    std::vector<AtkPopText*> texts;
    for (int i = 0; i < 12; ++i)
        texts.push_back(engine::GameObject::Create("Text" + std::to_string(i))->AddComponent<AtkPopText>());
    auto contents = [](const PopTextCache& c) {
        std::vector<AtkPopText*> out;
        PopTextCache copy = c;
        while (!copy.empty()) {
            out.push_back(copy.front().Get());
            copy.pop_front();
        }
        return out;
    };
    PopTextCache cache;
    cache.reserve(3);
    for (int i = 0; i < 3; ++i)
        cache.push_back(texts[static_cast<std::size_t>(i)]);
    cache.pop_front();
    cache.push_back(texts[3]);  // wraps round
    EXPECT_EQ(contents(cache), (std::vector<AtkPopText*>{texts[1], texts[2], texts[3]}));
    for (std::size_t i = 4; i < 12; ++i)
        cache.push_back(texts[i]);  // grows from a wrapped ring
    EXPECT_EQ(cache.size(), 11U);
    EXPECT_EQ(cache.front().Get(), texts[1]);
    EXPECT_EQ(cache.back().Get(), texts[11]);
    cache.remove(texts[5]);
    engine::Object::DestroyImmediate(texts[7]->gameObject());
    cache.remove(texts[2]);
    EXPECT_EQ(contents(cache), (std::vector<AtkPopText*>{texts[1], texts[3], texts[4], texts[6], texts[8],
                                                         texts[9], texts[10], texts[11]}));
    cache.push_back(texts[0]);
    EXPECT_EQ(cache.back().Get(), texts[0]);
    cache.clear();
    EXPECT_TRUE(cache.empty());
    cache.pop_front();  // nothing to take: ignored
    EXPECT_EQ(cache.size(), 0U);
}

// Scale by level: linear between the map's entries, the last entry's scale past
// it, 1 with no map.
TEST_F(BattleView, ScaleByLevelInterpolatesTheGlobalMap) {
    cfg::Json global = cfgtest::ContentRows("tblglobal");
    global[0]["unitScaleMap"] = cfg::Json::array({cfg::Json::array({1, 1.0}), cfg::Json::array({3, 2.0})});
    cfg::Tables::Instance().InitTableJson("tblglobal", global);
    EXPECT_FLOAT_EQ(ActorCmpt_View::GetScaleByLevel(2), 1.5F);
    EXPECT_FLOAT_EQ(ActorCmpt_View::GetScaleByLevel(3), 2.0F);
    EXPECT_FLOAT_EQ(ActorCmpt_View::GetScaleByLevel(9), 2.0F);
    global[0]["unitScaleMap"] = cfg::Json::array();
    cfg::Tables::Instance().InitTableJson("tblglobal", global);
    EXPECT_FLOAT_EQ(ActorCmpt_View::GetScaleByLevel(4), 1.0F);
}

}  // namespace
