/*
 * Checks the curves and tracks that enemy formations move along, then the reading and loading of
 * the formations themselves. Curves are measured first and joined into tracks, where a fraction
 * from 0 to 1 is mapped to a point by length. Broken texts must fail with a message that names the
 * formation and the fault, and loading runs over several frames until its callback arrives.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/assets/AssetList.h"
#include "game/battle/EnemyFormation.h"
#include "lang/Exceptions.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

// Measures the curve at once, because the track tests join these curves by their lengths.
BezierCurve2 Curve(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2) {
    BezierCurve2 c{p0, p1, p2};
    c.CalcLength();
    return c;
}

// A straight curve with its middle point half-way (B = 0) measures its chord;
// a bent one more than its chord.
TEST(Tracks, AStraightEvenCurveMeasuresItsChord) {
    // A 3-4-5 triangle: the chord from (0, 0) to (3, 4) is 5.
    EXPECT_FLOAT_EQ(Curve({0, 0}, {1.5F, 2}, {3, 4}).length, 5.0F);
    EXPECT_FLOAT_EQ(Curve({2, 2}, {2, 2}, {2, 2}).length, 0.0F);
    EXPECT_GT(Curve({0, 0}, {2, 3}, {4, 0}).length, 4.0F);
    // Evenly spaced points give p0 - 2·p1 + p2 = 0; a length formula that divides by this term
    // would yield NaN or infinity.
    EXPECT_TRUE(std::isfinite(Curve({0, 0}, {1, 0}, {2, 0}).length));
}

TEST(Tracks, ALoopTrackWrapsAndAnOpenOneStopsAtItsEnds) {
    EnemyTrackConfig track;
    // Two curves of length 2 each, so 0.25 is the middle of the first, (1, 0), and 0.75 the middle
    // of the second, (2, 1).
    track.SetLines({Curve({0, 0}, {1, 0}, {2, 0}), Curve({2, 0}, {2, 1}, {2, 2})});
    EXPECT_FLOAT_EQ(track.totalLength, 4.0F);
    auto near = [](engine::Vector2 a, engine::Vector2 b) { return (a - b).magnitude() < 1e-4F; };
    track.loop = true;
    EXPECT_TRUE(near(track.Lerp(1.25F), track.Lerp(0.25F)));
    EXPECT_TRUE(near(track.Lerp(0.25F), engine::Vector2(1, 0)));
    EXPECT_TRUE(near(track.Lerp(0.75F), engine::Vector2(2, 1)));
    track.loop = false;
    EXPECT_TRUE(near(track.Lerp(1.25F), engine::Vector2(2, 2)));
    EXPECT_TRUE(near(track.Lerp(-0.5F), engine::Vector2(0, 0)));
    EnemyTrackConfig empty;
    EXPECT_THROW(empty.Lerp(0.5F), lang::InvalidOperationException);
}

// Float rounding leaves a small B on points typed as evenly spaced on a line: such
// a curve still measures its chord, and a bent one its arc.
TEST(Tracks, ANearlyStraightCurveMeasuresItsChordAndABentOneItsArc) {
    struct Case {
        BezierCurve2 curve;
        float length;
    };
    // The bulge of 0.001 adds only about 3e-7 to the length of 2, far below the allowed 2e-5, so
    // the chord is a fair expectation there.
    const Case cases[] = {
        {{{0.1F, 0.3F}, {1.7F, 2.9F}, {3.3F, 5.5F}}, std::hypot(3.2F, 5.2F)},
        {{{10.1F, 3.3F}, {12.2F, 5.4F}, {14.3F, 7.5F}}, std::hypot(4.2F, 4.2F)},
        {{{1.1F, 0.0F}, {2.2F, 0.0001F}, {3.3F, 0.0F}}, 2.2F},
        {{{0, 0}, {1, 0.001F}, {2, 0}}, 2.0F},
        // |(2, 2 − 4t)| over [0, 1]: √2 + asinh 1.
        {{{0, 0}, {1, 1}, {2, 0}}, std::sqrt(2.0F) + std::asinh(1.0F)},
    };
    // Taken by value, since CalcLength writes the length into the curve and the table is const.
    for (Case c : cases) {
        c.curve.CalcLength();
        EXPECT_NEAR(c.curve.length, c.length, 1e-5F * c.length) << c.curve.p0.x << ", " << c.curve.p0.y;
    }
}

// Curves of lengths 3 and 1 split the track at 0.75; a longer track (searched by
// halves rather than in turn) finds the same curves; a track without length stays
// at its start.
TEST(Tracks, FractionsFallOnTheCurveThatCoversThem) {
    EnemyTrackConfig track;
    track.loop = false;
    track.SetLines({Curve({0, 0}, {1.5F, 0}, {3, 0}), Curve({3, 0}, {3, 0.5F}, {3, 1})});
    // One entry more than there are curves: the running share of the length at each joint, here 0,
    // 3/4 and 4/4. Fraction 0.875 lies half-way between 0.75 and 1, hence the middle of the second
    // curve, (3, 0.5).
    ASSERT_EQ(track.distances.size(), 3u);
    EXPECT_FLOAT_EQ(track.distances[1], 0.75F);
    EXPECT_FLOAT_EQ(track.distances[2], 1.0F);
    EXPECT_EQ(track.Lerp(0.75F), engine::Vector2(3, 0));
    EXPECT_EQ(track.Lerp(0.875F), engine::Vector2(3, 0.5F));

    // Twelve unit curves along x: the point at t is 12 t along.
    std::vector<BezierCurve2> lines;
    for (int k = 0; k < 12; ++k)
        lines.push_back(Curve({static_cast<float>(k), 0}, {k + 0.5F, 0}, {k + 1.0F, 0}));
    EnemyTrackConfig line;
    line.loop = false;
    line.SetLines(lines);
    // Includes a joint (1/12) and values close to both ends, where a search by halves is most
    // easily off by one curve. With each middle point half-way, position grows evenly along a
    // curve, so 0.3 gives x = 3.6.
    for (float t : {0.01F, 1.0F / 12.0F, 0.3F, 0.5F, 0.74F, 11.5F / 12.0F, 0.999F})
        EXPECT_NEAR(line.Lerp(t).x, 12.0F * t, 1e-4F) << t;

    EnemyTrackConfig point;
    // The total length is 0, so there are no shares to divide into.
    point.SetLines({Curve({2, 3}, {2, 3}, {2, 3})});
    EXPECT_EQ(point.Lerp(0.5F), engine::Vector2(2, 3));
}

TEST(Formations, ABrokenFileNamesTheFormationAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"[1]", "expected an object"},
        {R"({"enemyParams": [{"track": "none"}]})", "no track 'none'"},
        {R"({"enemyParams": [{"startPos": [1]}]})", "enemyParams[0].startPos"},
        {R"({"tracks": {"a": {"lines": [{"p0": [0, 0]}]}}})", "tracks.a.lines[0]"},
        {R"({"colour": 1})", "unknown member"},
        {"{", "is not JSON"},
    };
    for (const Case& c : cases) {
        try {
            EnemyFormationConfig::FromJson("FM_Test", c.text);
            // Reached only when the text was accepted; a fault must throw, not yield a partly
            // filled formation.
            ADD_FAILURE() << c.text;
        } catch (const lang::FormatException& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("FM_Test"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

class FormationLoading : public battletest::BattleTest {
protected:
    void TearDown() override {
        // The loaded formations are static and would otherwise carry over into the next test.
        EnemyFormationConfig::Clear();
        BattleTest::TearDown();
    }
};

TEST_F(FormationLoading, TheShippedListLoadsAndAnEmptyListStillCompletes) {
    int32_t done = 0;
    const auto count = lang::Action<>::Lambda([&done] { ++done; });
    EnemyFormationConfig::Prewarm(EnemyFormationConfig::kAddress, count);
    // Completion comes during a later frame; the limit of ten keeps a callback that never arrives
    // from hanging the test.
    for (int i = 0; i < 10 && done == 0; ++i)
        Step();
    ASSERT_EQ(done, 1);
    ASSERT_GE(EnemyFormationConfig::Configs().Count(), 1);
    const EnemyFormationConfig* circle = EnemyFormationConfig::Get("FM_Circle");
    ASSERT_NE(circle, nullptr);
    ASSERT_EQ(circle->enemyParams.size(), 3u);
    EXPECT_TRUE(circle->enemyParams[0].UseTrack());
    EXPECT_FALSE(circle->enemyParams[2].UseTrack());
    EXPECT_EQ(circle->enemyParams[0].trackConfig, circle->enemyParams[1].trackConfig);

    // With no entries there is no last load to trigger the callback, so completion has to be
    // reported separately. The counter is shared with the first call, so it must end at exactly 2.
    engine::AssetDatabase::RegisterAsset<engine::AssetList>(
        "Test/NoFormations", [] { return std::make_shared<engine::AssetList>("NoFormations"); });
    EnemyFormationConfig::Prewarm("Test/NoFormations", count);
    for (int i = 0; i < 10 && done == 1; ++i)
        Step();
    EXPECT_EQ(done, 2);
}

}  // namespace
