/*
 * Queues simulated touches, mouse buttons and keys, advances the engine frame by frame, and reads
 * back the state the polling calls report. Simulated input becomes visible at the next Step. A
 * press and release queued together are spread over two frames, so polling code sees both edges.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "lang/Exceptions.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
class InputTest : public EngineTest {};
}  // namespace

// The down and the move share the first frame, the up is held back to the second, and the third
// has no touch left.
TEST_F(InputTest, ATapQueuedInOneGoReadsBeganThenEndedThenIsGone) {
    Input::SimulateTouchDown(3, {10, 20});
    Input::SimulateTouchMove(3, {15, 20});
    Input::SimulateTouchUp(3);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 20));  // a move in the frame it began
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::PendingCount(), 0);
}

TEST_F(InputTest, MovesReportTheirDeltaAndStillFingersStandStill) {
    Input::SimulateTouchDown(0, {0, 0});
    Step();
    Input::SimulateTouchMove(0, {5, 0});
    Input::SimulateTouchMove(0, {8, 4});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fall into one frame, so the delta runs from the last frame's (0, 0) to (8, 4),
    // not from (5, 0).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
    EXPECT_THROW(Input::GetTouch(1), lang::ArgumentOutOfRangeException);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsSeen) {
    Input::SetMultiTouchEnabled(false);
    Input::SimulateTouchDown(0, {0, 0});
    Input::SimulateTouchDown(1, {5, 5});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // A reset restores the multi-touch setting as well as dropping the touches, so the switch does
    // not leak into later tests.
    Engine::Reset();
    EXPECT_TRUE(Input::multiTouchEnabled());
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseButtonsWentDownAndUpInTheirFrames) {
    Input::SimulateMouseButton(0, true);
    Input::SimulateMouseButton(0, false);
    Step();
    // The release queued with the press has not been applied yet, so the button still reads as
    // held.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_THROW(Input::SimulateMouseButton(3, true), lang::ArgumentOutOfRangeException);
}

TEST_F(InputTest, KeysWentDownAndUpInTheirFramesAndAreHeldBetween) {
    Input::SimulateKey(KeyCode::LeftAlt, true);
    Input::SimulateKey(KeyCode::Alpha1, true);
    // Holding back this release does not delay the key presses queued before it: both appear in
    // the first frame.
    Input::SimulateKey(KeyCode::Alpha1, false);  // a tap queued in one go
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha1));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftAlt));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftAlt));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Alpha1));
    EXPECT_FALSE(Input::GetKey(KeyCode::Alpha1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftAlt));  // down only in its frame
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftAlt));
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
    EXPECT_THROW(Input::SimulateKey(KeyCode::None, true), lang::ArgumentOutOfRangeException);
    // The held key is let go at once, without a Step or a queued release.
    Input::Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftAlt));
}
