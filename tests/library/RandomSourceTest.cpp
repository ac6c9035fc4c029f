// The game's one random source: scripted draws map onto each kind of draw, run out into
// the generator, and an unscripted source takes exactly the engine generator's draws.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/platform/Random.h"
#include "library/RandomSource.h"

using Korvo::detail::RandomSource;

TEST(RandomSource, ScriptedDrawsMapOntoEveryKindOfDraw) {
    RandomSource::ScriptDraws({0.2F, 0.75F, 0.999F, 1.0F, 0.5F, 1.0F, 1.0F, 0.25F});
    EXPECT_EQ(RandomSource::Range(0, 10), 2);
    EXPECT_EQ(RandomSource::Range(10, 20), 17);
    EXPECT_EQ(RandomSource::Range(0, 3), 2);
    EXPECT_EQ(RandomSource::Range(5, 5), 5);  // equal bounds take no draw
    EXPECT_EQ(RandomSource::Range(0, 4), 3);  // 1 never gives the maximum
    EXPECT_FLOAT_EQ(RandomSource::Range(-2.0F, 2.0F), 0.0F);
    EXPECT_LT(RandomSource::Value01Exclusive(), 1.0F);
    EXPECT_EQ(RandomSource::NextUInt(), 0xFFFFFFFFU);
    EXPECT_FLOAT_EQ(RandomSource::Value(), 0.25F);
    EXPECT_EQ(RandomSource::ScriptedLeft(), 0);
    // Reversed integer bounds keep the engine's rule: max < r <= min.
    RandomSource::ScriptDraws({0.0F, 1.0F});
    EXPECT_EQ(RandomSource::Range(10, 0), 10);
    EXPECT_EQ(RandomSource::Range(10, 0), 1);
}

TEST(RandomSource, WithoutAScriptTheSeededGeneratorDrawsAsBefore) {
    RandomSource::Seed(77);
    const engine::Random::State start = engine::Random::state();
    const int32_t a = engine::Random::Range(0, 1000);
    const float b = engine::Random::Range(-3.0F, 3.0F);
    const float c = engine::Random::value();
    const engine::Vector2 d = engine::Random::insideUnitCircle();
    engine::Random::SetState(start);
    EXPECT_EQ(RandomSource::Range(0, 1000), a);
    EXPECT_EQ(RandomSource::Range(-3.0F, 3.0F), b);
    EXPECT_EQ(RandomSource::Value(), c);
    const engine::Vector2 e = RandomSource::InsideUnitCircle();
    EXPECT_EQ(e.x, d.x);
    EXPECT_EQ(e.y, d.y);
    // A script that runs out hands over to the generator where it stands.
    RandomSource::Seed(77);
    RandomSource::ScriptDraws({0.5F});
    EXPECT_EQ(RandomSource::Range(0, 1000), 500);
    EXPECT_EQ(RandomSource::Range(0, 1000), a);
}

TEST(RandomSource, AScriptValueOutsideTheUnitRangeIsRefusedWhole) {
    for (float bad : {-0.1F, 1.5F, std::nanf("")}) {
        EXPECT_THROW(RandomSource::ScriptDraws({0.5F, bad}), std::invalid_argument);
        EXPECT_EQ(RandomSource::ScriptedLeft(), 0);
    }
    RandomSource::ScriptDraws({0.5F});
    RandomSource::ClearScript();
    EXPECT_EQ(RandomSource::ScriptedLeft(), 0);
}
