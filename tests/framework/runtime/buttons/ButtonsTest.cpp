/*
 * Sends pointer events straight to button components and checks the clicks, sounds, long clicks
 * and drags that result. The base fixture writes button callbacks and played sounds into one
 * shared log, so a test can compare their order as well as their number. The derived fixture adds
 * a button with a known rectangle and writes its clicks and long clicks into the same log. Game
 * time advances through Step(frames, seconds per frame), which drives the press animations, the
 * sound gate and the hold periods. Presses and releases must therefore be placed between steps
 * with care: the same events at other times give other logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ExecuteEvents.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/buttons/ButtonAnim.h"
#include "framework/runtime/buttons/KorvoButton.h"
#include "framework/runtime/buttons/LitmotionButton.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "tests/extensions/tween/TweenTestSupport.h"

using engine::ExecuteEvents;
using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using EngineExtensions::Tween::PlayDirection;
using EngineExtensions::Tween::TweenPlayer;

namespace {

class ButtonsTest : public tweentest::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        // The one-shot player is static state and its lambda captures this fixture. It is reset
        // here for a known start and again in TearDown, because a player left behind would point
        // to a destroyed fixture.
        AudioUtil::Reset();
        AudioUtil::SetOneShotPlayer(lang::Action<const std::string&>::Lambda(
            [this](const std::string& clip) { log.push_back(clip); }));
        // These 5 × 0.2 s also bring the clock to 1 s, the time from which the long-click test
        // counts.
        Step(5, 0.2F);  // past the sound gate of start-up, 1 s of game time
    }
    void TearDown() override {
        AudioUtil::Reset();
        TweenFixture::TearDown();
    }

    // Delivers one event of the handler type THandler to the object that owns the component. Each
    // call builds its own event data, so a press and its release are linked by the pointer id
    // alone, not by a shared event object.
    template <class THandler>
    static void Send(engine::Component* to, Vector2 position = {}, int32_t pointer = 0) {
        PointerEventData e(pointer);
        e.position = position;
        ExecuteEvents::Execute<THandler>(to->gameObject(), e);
    }
    static void Down(engine::Component* to, int32_t pointer = 0) {
        Send<engine::IPointerDownHandler>(to, {}, pointer);
    }
    static void Up(engine::Component* to, Vector2 position = {}, int32_t pointer = 0) {
        Send<engine::IPointerUpHandler>(to, position, pointer);
    }
    static void Exit(engine::Component* to) { Send<engine::IPointerExitHandler>(to); }

    // A tween button with a press animation of 0.2 s whose clicks are logged.
    UITweenButton* NewTweenButton(const char* name) {
        TweenPlayer* player = NewPlayer();
        player->SetDuration(0.2F);
        // The player starts disabled, so a test that finds it enabled later knows that the press
        // did it.
        player->SetEnabled(false);
        player->gameObject()->SetName(name);
        // The button joins the object that already carries the player, since it is expected to
        // find its tweenPlayer there without being told.
        auto* button = player->gameObject()->AddComponent<UITweenButton>();
        // The lambda keeps the pointer `name`, not a copy of the text, so callers must pass a
        // string that outlives the button; the tests pass literals.
        button->onClick() +=
            lang::Action<>::Lambda([this, name] { log.push_back(std::string("click ") + name); });
        return button;
    }

    // Clicks and sounds in the order they happened. Tests clear it between phases so that each
    // comparison starts from an empty list.
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ButtonsTest, TweenButtonClicksOnReleaseAndSpringsBack) {
    UITweenButton* a = NewTweenButton("a");
    UITweenButton* b = NewTweenButton("b");
    TweenPlayer* player = a->tweenPlayer.Get();
    ASSERT_NE(player, nullptr);  // found on its own object

    Down(a);
    EXPECT_TRUE(a->Press());
    EXPECT_TRUE(player->enabled());
    EXPECT_EQ(player->direction, PlayDirection::Forward);
    // Half of the 0.2 s animation: 0.1 / 0.2 = 0.5.
    Step(1, 0.1F);
    EXPECT_NEAR(player->normalizedTime(), 0.5F, 1e-5F);
    Up(a);
    // The order matters here: the click callback runs before the click sound is played.
    EXPECT_EQ(log, (Log{"click a", "SFX_Btn"}));
    EXPECT_EQ(player->direction, PlayDirection::Back);
    // The way back starts from where the press had got to, so the half that was played takes 0.1 s
    // to undo.
    Step(1, 0.1F);
    EXPECT_NEAR(player->normalizedTime(), 0.F, 1e-5F);

    // Two buttons released 0.1 s apart: two clicks, one sound.
    log.clear();
    // With the 0.1 s above, 0.3 s have passed since the last sound, so b may sound again. The
    // release of a follows 0.1 s after that one and stays silent, though its click still counts.
    Step(1, 0.2F);
    Down(b);
    Up(b);
    Step(1, 0.1F);
    Down(a);
    Up(a);
    EXPECT_EQ(log, (Log{"click b", "SFX_Btn", "click a"}));
}

TEST_F(ButtonsTest, TweenButtonWithoutClick) {
    UITweenButton* button = NewTweenButton("a");
    TweenPlayer* player = button->tweenPlayer.Get();
    Down(button);
    Step(1, 0.1F);
    Exit(button);  // dragged off before release: springs back, no click
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(player->direction, PlayDirection::Back);
    // The exit has already ended the press, so this release finds nothing to click.
    Up(button);
    EXPECT_TRUE(log.empty());

    // Lets the way back run out before the player is switched off by hand. Otherwise the check
    // below could not tell a press that was ignored from an animation still in progress.
    Step(1, 0.2F);
    player->SetEnabled(false);
    button->SetInteractable(false);
    Down(button);
    Up(button);
    EXPECT_FALSE(player->enabled());  // no animation
    EXPECT_TRUE(log.empty());

    // A set click sound is played instead of "SFX_Btn"; a button without a player still clicks.
    button->SetInteractable(true);
    button->clickSound = "SFX_Tab";
    button->tweenPlayer = nullptr;
    Down(button);
    Up(button);
    EXPECT_EQ(log, (Log{"click a", "SFX_Tab"}));
}

TEST_F(ButtonsTest, ButtonAnimOnlyAnimates) {
    TweenPlayer* player = NewPlayer();
    player->SetDuration(0.2F);
    auto* anim = player->gameObject()->AddComponent<ButtonAnim>();
    Down(anim);
    EXPECT_TRUE(anim->press);
    EXPECT_EQ(player->direction, PlayDirection::Forward);
    Up(anim);
    EXPECT_FALSE(anim->press);
    EXPECT_EQ(player->direction, PlayDirection::Back);
    // The fixture logs sounds too, so an empty log rules out a click sound as well.
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonsTest, LitmotionButtonScaleMotionLastsInProportionToTheWay) {
    // Press for `held` seconds, release: the way back lasts duration × |1 − f| / (1 − scale).
    struct Case {
        float held;
        float factorAtRelease;
        float backTime;
    };
    // The second case traced: 0.1 s of the 0.2 s press takes the scale from 1 half-way to 0.85,
    // which is 0.925. The way back lasts 0.2 × 0.075 / 0.15 = 0.1 s, and half-way through it the
    // scale is (0.925 + 1) / 2 = 0.9625.
    for (const Case c : {Case{0.2F, 0.85F, 0.2F}, Case{0.1F, 0.925F, 0.1F}, Case{0.05F, 0.9625F, 0.05F}}) {
        auto* go = GameObject::Create("button");
        auto* visual = GameObject::Create("visual");
        // The child is in place before the button is added. The scale is measured on this child,
        // not on the button's own object.
        visual->transform()->SetParent(go->transform(), false);
        auto* button = go->AddComponent<LitmotionButton>();
        int clicks = 0;
        button->OnClick() += lang::Action<>::Lambda([&clicks] { ++clicks; });

        Down(button);
        Step(1, c.held);
        EXPECT_NEAR(visual->transform()->localScale().x, c.factorAtRelease, 1e-4F) << c.held;
        Up(button);
        EXPECT_EQ(clicks, 1);
        Step(1, c.backTime * 0.5F);
        EXPECT_NEAR(visual->transform()->localScale().x, (c.factorAtRelease + 1.F) * 0.5F, 1e-4F) << c.held;
        Step(1, c.backTime * 0.5F);
        EXPECT_NEAR(visual->transform()->localScale().x, 1.F, 1e-4F) << c.held;
        // The click lambda holds a reference to this pass's `clicks`, so the button is destroyed
        // before that variable goes out of scope.
        engine::Object::DestroyImmediate(go);
    }
}

class KorvoButtonTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        auto* go = GameObject::Create("korvo", true);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        // Around the centre (200, 100) this covers x from 150 to 250 and y from 75 to 125. The
        // release points of the tests are chosen against these edges.
        rect->SetSizeDelta({100, 50});
        rect->SetPosition({200, 100, 0});
        button = go->AddComponent<KorvoButton>();
        button->onClick += lang::Action<>::Lambda([this] { log.push_back("click"); });
        // Logs the seconds since the press. std::to_string writes six decimals, hence entries such
        // as "long 0.100000".
        button->onLongClick += lang::Action<>::Lambda(
            [this] { log.push_back("long " + std::to_string(engine::Time::time() - pressedAt)); });
    }
    void Press() {
        Down(button);
        pressedAt = engine::Time::time();
    }

    KorvoButton* button = nullptr;
    float pressedAt = 0.F;
};

TEST_F(KorvoButtonTest, LongClicksWhileHeldThenAClickInside) {
    Press();  // game time 1 s: more than a period since the last long click (at 0)
    for (int i = 0; i < 12; ++i)
        Step(1, 0.1F);
    Up(button, {220, 110});
    // Held 1.2 s: long clicks on the hold's first frame (0.1 s after the press)
    // and every 0.5 s after it, then the click.
    EXPECT_EQ(log, (Log{"long 0.100000", "long 0.600000", "long 1.100000", "click"}));

    log.clear();
    Press();
    Step(1, 0.1F);           // 0.1 s after the last long click: none yet
    Up(button, {260, 100});  // outside the 100 × 50 rectangle centred on (200, 100)
    // Steps on after the release to show that a button no longer held gives no long click either.
    Step(1, 0.5F);
    EXPECT_TRUE(log.empty());

    button->interactable = false;
    Press();
    Step(1, 0.6F);
    Up(button, {200, 100});
    EXPECT_TRUE(log.empty());

    button->interactable = true;
    Press();
    Step(1, 0.6F);
    // The first 0.6 s give one long click. StopClick then ends the hold without a release, so the
    // second 0.6 s add nothing and the log stays at one entry.
    button->StopClick();
    Step(1, 0.6F);
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(KorvoButtonTest, StateGroupsShowTheirState) {
    std::vector<GameObject*> shown, enabled, disabled;
    for (int i = 0; i < 3; ++i) {
        shown.push_back(GameObject::Create("shown" + std::to_string(i)));
        enabled.push_back(GameObject::Create("enable" + std::to_string(i)));
        disabled.push_back(GameObject::Create("disable" + std::to_string(i)));
        // Starts hidden while the other two kinds start active, so the chosen group has to change
        // this object to pass.
        enabled.back()->SetActive(false);
        ButtonState group;
        group.StateId = i;
        // The null entry checks that a gap in the list is skipped and does not stop the switch.
        group.StateObjects = {shown.back(), nullptr};
        group.StateToEnableObjects = {enabled.back()};
        group.StateDisableObjects = {disabled.back()};
        button->ButtonStates.push_back(group);
    }
    // With state 2, group 2 shows its first two kinds and hides its third; groups 0 and 1 end up
    // the other way round.
    button->ChangeButtonState(2);
    EXPECT_EQ(button->StateId, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i]->activeSelf(), i == 2) << i;
        EXPECT_EQ(enabled[i]->activeSelf(), i == 2) << i;
        EXPECT_EQ(disabled[i]->activeSelf(), i != 2) << i;
    }
}

// Records the drags that reach it.
class DragReceiver : public engine::MonoBehaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Grows across calls and is not cleared by the test, so a size that stays at 3 means that no
    // further drag event arrived.
    std::vector<std::string> got;
    void OnBeginDrag(PointerEventData&) override { got.push_back("begin"); }
    void OnDrag(PointerEventData&) override { got.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { got.push_back("end"); }
};

TEST_F(KorvoButtonTest, DragsGoOnToTheNearestParentThatTakesThem) {
    auto* scroll = GameObject::Create("scroll")->AddComponent<DragReceiver>();
    auto* content = GameObject::Create("content");
    // The content object between button and receiver handles no drags, so the events have to pass
    // over it to reach the grandparent.
    content->transform()->SetParent(scroll->transform(), false);
    button->transform()->SetParent(content->transform(), false);
    auto drag = [this] {
        Send<engine::IBeginDragHandler>(button);
        Send<engine::IDragHandler>(button);
        Send<engine::IEndDragHandler>(button);
    };
    drag();
    EXPECT_EQ(scroll->got, (Log{"begin", "drag", "end"}));
    button->canDrag = false;
    drag();
    EXPECT_EQ(scroll->got.size(), 3U);

    button->canDrag = true;
    button->transform()->SetParent(nullptr, false);  // no parent: ignored
    drag();
    EXPECT_EQ(scroll->got.size(), 3U);
}

}  // namespace
