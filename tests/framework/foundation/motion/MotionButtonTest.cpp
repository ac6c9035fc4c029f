/*
 * Sends pointer events to a button with one child object and steps the engine clock to check its
 * clicks, its sounds and the scale of the child. Clicks and sounds are written to one shared log,
 * so the tests can check their order as well as their number. AudioUtil keeps global state, which
 * the fixture resets before and after each test. The two tests at the end use AudioUtil and
 * PointerEventData without a button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ExecuteEvents.h"
#include "framework/foundation/motion/MotionButtonBase.h"
#include "framework/runtime/AudioUtil.h"
#include "tests/support/EngineTest.h"

using namespace KorvoCommon;
using engine::ExecuteEvents;
using engine::GameObject;
using engine::IPointerDownHandler;
using engine::IPointerExitHandler;
using engine::IPointerUpHandler;
using engine::PointerEventData;
using engine::Vector3;

namespace {

// Records clicks for the tests. With releaseOnClick set, the handler itself calls SetPress(false),
// so the press state changes while the button is still handling the release.
class CountingButton final : public MotionButtonBase {
public:
    int clicks = 0;
    std::vector<std::string>* log = nullptr;
    bool releaseOnClick = false;

protected:
    void OnClickButton() override {
        ++clicks;
        if (log) log->push_back("click");
        if (releaseOnClick) SetPress(false);
    }
};

class MotionButtonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioUtil::Reset();
        AudioUtil::SetOneShotPlayer(lang::Action<const std::string&>::Lambda(
            [this](const std::string& clip) { log.push_back("sound " + clip); }));
        auto* root = GameObject::Create("button");
        auto* child = GameObject::Create("visual");
        child->transform()->SetParent(root->transform(), false);
        // A scale other than 1 shows that the press factor is applied to the child's own scale: 2
        // * 0.85 = 1.7.
        child->transform()->SetLocalScale({2, 2, 2});
        visual = child->transform();
        button = root->AddComponent<CountingButton>();
        button->log = &log;
        Step(1, 1.f);  // real time past the sound interval of start-up
    }
    void TearDown() override {
        AudioUtil::Reset();
        EngineTest::TearDown();
    }

    void Down(int32_t id) {
        PointerEventData e(id);
        ExecuteEvents::Execute<IPointerDownHandler>(button->gameObject(), e);
    }
    void Up(int32_t id) {
        PointerEventData e(id);
        ExecuteEvents::Execute<IPointerUpHandler>(button->gameObject(), e);
    }
    void Exit(int32_t id) {
        PointerEventData e(id);
        ExecuteEvents::Execute<IPointerExitHandler>(button->gameObject(), e);
    }
    float ScaleX() const { return visual->localScale().x; }

    std::vector<std::string> log;
    CountingButton* button = nullptr;
    engine::Transform* visual = nullptr;
};

}  // namespace

TEST_F(MotionButtonTest, PressAndReleaseClicksThenSoundsThenGrowsBack) {
    EXPECT_EQ(button->target.Get(), visual);  // the first child
    EXPECT_TRUE(button->startScale().Equals(Vector3(2, 2, 2)));
    Down(0);
    EXPECT_TRUE(button->Press());
    Step(1, 0.1f);
    // The full press takes 0.2 s and shrinks the scale by 0.3, from 2 to 1.7, so 0.1 s takes off
    // 0.15.
    EXPECT_NEAR(ScaleX(), 2.f - 0.15f, 1e-4f);  // half-way to 0.85 of the start
    Step(1, 0.1f);
    EXPECT_NEAR(ScaleX(), 1.7f, 1e-4f);
    Up(0);
    EXPECT_FALSE(button->Press());
    // Both entries come from the one release, and the click handler has run before the sound is
    // asked for.
    EXPECT_EQ(log, (std::vector<std::string>{"click", "sound SFX_Btn"}));
    Step(1, 0.2f);
    EXPECT_NEAR(ScaleX(), 2.f, 1e-4f);
}

TEST_F(MotionButtonTest, ReleaseHalfWayTakesHalfTheDuration) {
    Down(3);
    Step(1, 0.1f);  // half-way down
    Up(3);
    Step(1, 0.05f);
    // The release starts at 1.85 with 0.15 left to regain in 0.1 s. After 0.05 s half of that,
    // 0.075, is back, which gives 1.925.
    EXPECT_NEAR(ScaleX(), 1.85f + 0.075f, 1e-4f);
    Step(1, 0.05f);  // 0.1 s in all: back at the start
    EXPECT_NEAR(ScaleX(), 2.f, 1e-4f);
}

TEST_F(MotionButtonTest, ExitSecondFingerAndInteractable) {
    Down(0);
    Down(1);  // a second finger is ignored
    Up(1);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_TRUE(button->Press());
    // The press belongs to finger 0, so another finger leaving the button must not end it.
    Exit(1);
    EXPECT_TRUE(button->Press());
    Exit(0);  // slid off: no click
    EXPECT_FALSE(button->Press());
    Up(0);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_TRUE(log.empty());

    Down(0);
    Step(1, 0.2f);
    button->SetInteractable(false);  // grows back at once (motion starts now)
    EXPECT_FALSE(button->Press());
    // The press ended when the button was disabled, so this late release must bring neither a
    // click nor a sound.
    Up(0);
    Step(1, 0.2f);
    EXPECT_NEAR(ScaleX(), 2.f, 1e-4f);
    EXPECT_TRUE(log.empty());
    Down(0);
    EXPECT_FALSE(button->Press());  // not interactable: no press
}

TEST_F(MotionButtonTest, ClickMayReleaseAndSoundHasAMinimumInterval) {
    button->releaseOnClick = true;
    button->clickSound = "SFX_Tap";
    Down(0);
    Up(0);
    EXPECT_FALSE(button->Press());
    // No time is stepped between the two presses, so the second sound falls inside the minimum
    // interval, while the click still counts.
    Down(0);
    Up(0);  // within 0.15 s of real time: clicked, but no second sound
    EXPECT_EQ(button->clicks, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"click", "sound SFX_Tap", "click"}));
    Step(1, 0.2f);
    Down(0);
    Up(0);
    // A click is logged before its sound, so the last entry is a sound only if it really played
    // again after the 0.2 s.
    EXPECT_EQ(log.back(), "sound SFX_Tap");
}

TEST(AudioUtil, FirstPlaysCountFromTimeZero) {
    engine::Engine::Reset();
    AudioUtil::Reset();
    std::vector<std::string> played;
    AudioUtil::SetOneShotPlayer(
        lang::Action<const std::string&>::Lambda([&](const std::string& clip) { played.push_back(clip); }));
    engine::Engine::Step(0.1f);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15f);  // 0.1 s after start-up: dropped
    // An empty clip name plays nothing, even though an interval of 0 would not hold it back.
    AudioUtil::PlayOneShot("", 0.f);
    engine::Engine::Step(0.1f);
    // The clock now stands at 0.2 s, past the interval counted from zero, so this call plays. The
    // next one comes at the same moment and is dropped.
    AudioUtil::PlayOneShot("SFX_Hit", 0.15f);
    AudioUtil::PlayOneShot("SFX_Hit", 0.15f);
    EXPECT_EQ(played, std::vector<std::string>{"SFX_Hit"});
    AudioUtil::Reset();
    engine::Engine::Reset();
}

TEST(PointerEventData, MinusTwoIsNeverAPointer) {
    EXPECT_THROW(PointerEventData(-2), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(PointerEventData().pointerId(), PointerEventData::kMousePointerId);
    EXPECT_EQ(PointerEventData(4).pointerId(), 4);
}
