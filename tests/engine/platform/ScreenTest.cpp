#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include "lang/Exceptions.h"

using engine::Screen;

TEST(Screen, DefaultsAreAPortraitPhoneAndValuesAreSettable) {
    Screen::ResetForTests();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::safeArea(), (engine::Rect{0, 0, 1080, 1920}));

    Screen::SetSafeArea({0, 96, 1080, 1728});
    Screen::SetDpi(320);
    Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), (engine::Rect{0, 96, 1080, 1728}));
    EXPECT_EQ(Screen::dpi(), 320.0f);
    EXPECT_EQ(Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);

    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::safeArea(), (engine::Rect{0, 0, 1920, 1080})) << "a new size resets the safe area";
    EXPECT_THROW(Screen::SetResolution(0, 100), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(Screen::width(), 1920);

    Screen::ResetForTests();
    EXPECT_EQ(Screen::height(), 1920);
}
