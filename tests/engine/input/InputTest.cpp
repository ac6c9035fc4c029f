// One touch at a time while multi-touch is off.
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace {

TEST(InputTest, WithMultiTouchOffTwoTouchesDeliverOne) {
    engine::Input::ResetForTests();
    EXPECT_TRUE(engine::Input::BeginTouch(0));
    EXPECT_TRUE(engine::Input::BeginTouch(1));  // multi-touch is on by default
    engine::Input::EndTouch(0);
    engine::Input::EndTouch(1);

    engine::Input::SetMultiTouchEnabled(false);
    EXPECT_TRUE(engine::Input::BeginTouch(0));
    EXPECT_FALSE(engine::Input::BeginTouch(1));
    EXPECT_FALSE(engine::Input::IsDelivered(1));
    EXPECT_FALSE(engine::Input::EndTouch(1));  // its end is not delivered either
    EXPECT_TRUE(engine::Input::EndTouch(0));
    EXPECT_TRUE(engine::Input::BeginTouch(1));  // the next touch after the first is
    engine::Input::ResetForTests();
}

}  // namespace
