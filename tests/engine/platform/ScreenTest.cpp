/*
 * Checks the simulated screen's defaults, setters and refusal of a bad size, then reads the size
 * while another thread changes it. The values are static and shared, so both tests reset them at
 * the start and at the end.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
    // The refused call must leave the earlier size in place, hence the second width check.
    EXPECT_THROW(Screen::SetResolution(0, 100), lang::ArgumentOutOfRangeException);
    EXPECT_EQ(Screen::width(), 1920);

    Screen::ResetForTests();
    EXPECT_EQ(Screen::height(), 1920);
}

// The size is read without a lock while the host may set a new one: a reader sees one
// resolution or the other, never the width of one and the height of the other.
TEST(Screen, SizeReadsNeverMixTwoResolutions) {
    Screen::ResetForTests();
    std::atomic<bool> stop{false};
    std::thread host([&] {
        // Odd passes set 1000x2000 and even ones 3000x500. No two resolutions share a width or a
        // height, so a mixed pair such as 3000x2000 is recognisable.
        for (int i = 0; !stop.load(); ++i)
            Screen::SetResolution(i % 2 ? 1000 : 3000, i % 2 ? 2000 : 500);
    });
    int mixed = 0;
    for (int i = 0; i < 20000; ++i) {
        const Screen::Size s = Screen::size();
        // 1080x1920 counts as known because the reader may run before the host thread's first
        // change.
        const bool known = (s.width == 1080 && s.height == 1920) || (s.width == 1000 && s.height == 2000) ||
                           (s.width == 3000 && s.height == 500);
        if (!known) ++mixed;
    }
    // The flag must be set before the join, or the host loop would never end.
    stop = true;
    host.join();
    EXPECT_EQ(mixed, 0);
    Screen::ResetForTests();
}
