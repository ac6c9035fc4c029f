/*
 * Checks the colour, rectangle and bounds types against results worked out by hand. The tests
 * share no state; larger sets of inputs sit in tables whose loops print the failing input. How
 * values are compared matters: Color's == tolerates small differences while Rect's is exact, so
 * rectangle cases use numbers that floats hold exactly. Edge rules differ too: rectangles leave
 * out their max edges, but bounds include their faces.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/ColorUtility.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/RectOffset.h"
#include "lang/Exceptions.h"

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::ColorUtility;
using engine::Rect;
using engine::RectInt;
using engine::RectOffset;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;

TEST(Color, NamedColoursArithmeticAndLerp) {
    // The named yellow is not pure (1, 1, 0): its green is 235/255 and its blue 4/255.
    EXPECT_TRUE(Color::yellow.Equals(Color(1, 0.92156863F, 0.015686275F, 1)));
    EXPECT_TRUE(Color::grey.Equals(Color(0.5F, 0.5F, 0.5F, 1)));
    EXPECT_TRUE(Color::clear.Equals(Color(0, 0, 0, 0)));
    EXPECT_EQ(Color(1, 0, 0).a, 1.0F);  // alpha defaults to opaque
    // Addition covers alpha and does not clamp, so two opaque colours give alpha 2.
    EXPECT_TRUE((Color::red + Color::blue).Equals(Color(1, 0, 1, 2)));
    EXPECT_TRUE((Color::white * Color(0.5F, 0.25F, 1, 0.5F)).Equals(Color(0.5F, 0.25F, 1, 0.5F)));
    EXPECT_TRUE((Color::white / 2.0F).Equals(Color(0.5F, 0.5F, 0.5F, 0.5F)));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5F).Equals(Color(0.5F, 0.5F, 0.5F, 1)));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 2.0F).Equals(Color::white));
    // Unclamped, t = 2 goes past the end: 0 + 2 * (1 - 0) = 2. Alpha stays 1 because both ends
    // have 1.
    EXPECT_TRUE(Color::LerpUnclamped(Color::black, Color::white, 2.0F).Equals(Color(2, 2, 2, 1)));
    EXPECT_EQ(Color(0.5F, 0.5F, 0.5F, 1), Color(0.5F, 0.5F, 0.500005F, 1));  // approximate ==
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0F);
    EXPECT_FLOAT_EQ(Color(1, 0, 0).grayscale(), 0.299F);
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_THROW(Color()[4], lang::IndexOutOfRangeException);
    // The sRGB curve gives ((0.5 + 0.055) / 1.055)^2.4 = 0.214. Alpha is not a light value and
    // passes through unchanged.
    EXPECT_NEAR(Color(0.5F, 0.5F, 0.5F, 0.3F).linear().r, 0.21404114F, 1e-6F);
    EXPECT_EQ(Color(0.5F, 0.5F, 0.5F, 0.3F).linear().a, 0.3F);
    EXPECT_NEAR(Color(0.5F, 0.5F, 0.5F).linear().gamma().g, 0.5F, 1e-5F);
}

TEST(Color, HsvRoundTripsAndKnownHues) {
    // Yellow's hue is (g - b) / (max - min) / 6 = 0.90588 / 0.98431 / 6 = 0.15339. For (1, 0, 0.5)
    // the same sum is -0.5 / 6, which wraps by +1 to 0.91667. Greys and black have no spread
    // between channels, so hue and saturation are 0 instead of a division by zero.
    struct Case {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red, 0.0F, 1, 1},
        {Color::green, 1.0F / 3.0F, 1, 1},
        {Color::blue, 2.0F / 3.0F, 1, 1},
        {Color::yellow, 0.1533865F, 0.9843137F, 1},
        {Color(0.5F, 0.25F, 0.25F), 0.0F, 0.5F, 0.5F},
        {Color(0.2F, 0.2F, 0.2F), 0.0F, 0.0F, 0.2F},
        {Color::black, 0.0F, 0.0F, 0.0F},
        {Color(1, 0, 0.5F), 0.9166667F, 1, 1},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5F) << c.rgb.ToString();
        EXPECT_NEAR(s, c.s, 1e-5F) << c.rgb.ToString();
        EXPECT_NEAR(v, c.v, 1e-5F) << c.rgb.ToString();
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5F) << c.rgb.ToString();
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5F) << c.rgb.ToString();
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5F) << c.rgb.ToString();
        // HSV carries no alpha, so the way back gives an opaque colour.
        EXPECT_EQ(back.a, 1.0F);
    }
    EXPECT_TRUE(Color::HSVToRGB(1.0F, 1, 1).Equals(Color::red));  // hue 1 wraps to red
    // With the last argument false, the finished channels are clamped: (2, 1, 1) becomes (1, 1,
    // 1). Clamping the value first would give (1, 0.5, 0.5).
    EXPECT_TRUE(Color::HSVToRGB(0.0F, 0.5F, 2.0F, false).Equals(Color(1, 1, 1)));
}

TEST(Color32, ConversionsRoundHalfToEvenAfterClamping) {
    // Ties go to the even byte: 1.5 and 2.5 both become 2. Values out of range stop at 0 or 255,
    // and NaN becomes 0.
    struct Case {
        float channel;
        uint8_t byte;
    } cases[] = {{0.0F, 0},          {1.0F, 255}, {0.5F, 128},  // 127.5 -> 128 (even)
                 {-3.0F, 0},         {7.0F, 255}, {1.5F / 255.0F, 2},
                 {2.5F / 255.0F, 2}, {0.2F, 51},  {std::nanf(""), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Color32(Color(c.channel, 0, 0, 0)).r, c.byte) << c.channel;
    Color32 c32(255, 128, 0, 51);
    Color back = c32;
    EXPECT_FLOAT_EQ(back.g, 128.0F / 255.0F);
    EXPECT_EQ(Color32(back), c32);
    EXPECT_EQ(c32.ToString(), "RGBA(255, 128, 0, 51)");
    // Interpolation truncates, unlike the conversion from Color: 127.5 becomes 127 here, not 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 10, 100), 0.5F), Color32(127, 127, 5, 50));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 10, 100), 3.0F),
              Color32(255, 255, 10, 100));
    // Results are clamped to a byte rather than wrapped: green is 200 - 3 * 100 = -100, so 0, and
    // alpha is 3 * 100 = 300, so 255.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 200, 0, 0), Color32(255, 100, 10, 100), 3.0F),
              Color32(255, 0, 30, 255));
    EXPECT_THROW(c32[4], lang::IndexOutOfRangeException);
}

TEST(ColorUtility, ParsesHtmlColours) {
    // Short forms double each digit, so A is AA = 170 and 8 is 88 = 136. Without alpha digits the
    // colour is opaque.
    struct Case {
        const char* text;
        bool ok;
        Color32 color;
    } cases[] = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#00ff0080", true, {0, 255, 0, 128}},
        {"#1a2B3c", true, {0x1a, 0x2b, 0x3c, 255}},
        {"#F0A", true, {255, 0, 170, 255}},
        {"#F0A8", true, {255, 0, 170, 136}},
        {"red", true, {255, 0, 0, 255}},
        {"Yellow", true, {255, 255, 0, 255}},  // any case; the html yellow, not Color::yellow
        {"darkblue", true, {0, 0, 160, 255}},
        {"lightblue", true, {173, 216, 230, 255}},
        {"orange", true, {255, 165, 0, 255}},
        {"brown", true, {165, 42, 42, 255}},
        {"grey", true, {128, 128, 128, 255}},
        {"silver", true, {192, 192, 192, 255}},
        {"aqua", true, {0, 255, 255, 255}},
        {"fuchsia", true, {255, 0, 255, 255}},
        {"teal", true, {0, 128, 128, 255}},
        {"", false, {0, 0, 0, 0}},
        {"#", false, {0, 0, 0, 0}},
        {"#12", false, {0, 0, 0, 0}},
        {"#12345", false, {0, 0, 0, 0}},
        {"#1234567", false, {0, 0, 0, 0}},
        {"#GG0000", false, {0, 0, 0, 0}},
        {"FF0000", false, {0, 0, 0, 0}},  // hex needs the '#'
        {"gray", false, {0, 0, 0, 0}},    // only the "grey" spelling is a name
        {"red ", false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starts as white so that a failed parse is seen to overwrite it with transparent black,
        // not leave it alone.
        Color color = Color::white;
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.ok) << c.text;
        EXPECT_EQ(Color32(color), c.color) << c.text;
    }
}

TEST(ColorUtility, WritesUpperCaseHex) {
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5F, 0)), "FF8000");
    // The products with 255 are 25.5, 51, 76.5 and 102. The ties go to even, 26 and 76, giving 1A,
    // 33, 4C and 66.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.1F, 0.2F, 0.3F, 0.4F)), "1A334C66");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(-1, 2, 0.5F, 1)), "00FF80FF");
    // Clamping has to come before the conversion to an integer, since NaN and 1e30 do not fit one.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(std::nanf(""), 1e30F, -1e30F, 0.5F)),
              "00FF0080");  // 127.5 to even
    Color parsed;
    // The writer leaves out the '#', which the parser needs for hex, so it is added here.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.2F, 0.4F, 0.6F, 0.8F)), parsed));
    EXPECT_EQ(Color32(parsed), Color32(51, 102, 153, 204));
}

TEST(Rect, EdgesKeepTheOppositeSide) {
    Rect r(1, 2, 10, 20);
    EXPECT_EQ(r.xMax(), 11.0F);
    EXPECT_EQ(r.yMax(), 22.0F);
    EXPECT_TRUE(r.center().Equals(Vector2(6, 12)));
    // Moving an edge changes the size: the width becomes 11 - 3 = 8. SetCenter, further down,
    // moves the rectangle and keeps its size.
    r.SetXMin(3);
    EXPECT_EQ(r, Rect(3, 2, 8, 20));  // xMax stays 11
    r.SetYMax(30);
    EXPECT_EQ(r, Rect(3, 2, 8, 28));
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-4, -14, 8, 28));
    // The max corner stays at (4, 14), so the size grows to 4 + 5 = 9 by 14 + 15 = 29.
    r.SetMin(Vector2(-5, -15));
    EXPECT_EQ(r, Rect(-5, -15, 9, 29));
    r.SetMax(Vector2(5, 15));
    EXPECT_EQ(r, Rect(-5, -15, 10, 30));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 8), Rect(1, 2, 3, 6));
    EXPECT_NE(Rect(0, 0, 1, 1), Rect(0, 0, 1, 1.0000001F));  // exact ==
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

TEST(Rect, ContainsIncludesMinAndExcludesMaxEdges) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2(9.999F, 9.999F)));
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));
    EXPECT_FALSE(r.Contains(Vector2(5, 10)));
    EXPECT_FALSE(r.Contains(Vector2(-0.001F, 5)));
    EXPECT_TRUE(r.Contains(Vector3(5, 5, 100)));  // z ignored
    // A negative width contains nothing unless inverse rectangles are allowed; then the
    // edge at x is the inclusive one.
    Rect inv(10, 0, -10, 10);
    EXPECT_FALSE(inv.Contains(Vector2(5, 5)));
    EXPECT_TRUE(inv.Contains(Vector3(5, 5, 0), true));
    EXPECT_TRUE(inv.Contains(Vector3(10, 5, 0), true));
    // The far edge, at x + width = 0, is the one left out here.
    EXPECT_FALSE(inv.Contains(Vector3(0, 5, 0), true));
}

TEST(Rect, OverlapsIsStrict) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_FALSE(a.Overlaps(Rect(10, 0, 5, 5)));   // touching edge
    EXPECT_FALSE(a.Overlaps(Rect(0, -5, 5, 5)));   // touching edge below
    EXPECT_FALSE(a.Overlaps(Rect(10, 10, 1, 1)));  // touching corner
    EXPECT_TRUE(a.Overlaps(Rect(2, 2, 1, 1)));     // inside
    Rect inverted(15, 15, -10, -10);               // covers 5..15
    // Without the flag, the negative size is taken literally, with min 15 above max 5, and nothing
    // overlaps it.
    EXPECT_FALSE(a.Overlaps(inverted));
    EXPECT_TRUE(a.Overlaps(inverted, true));
    EXPECT_FALSE(a.Overlaps(Rect(20, 20, -10, -10), true));  // 10..20: touching corner only
}

TEST(Rect, NormalizedCoordinates) {
    Rect r(10, 20, 100, 50);
    EXPECT_TRUE(Rect::NormalizedToPoint(r, Vector2(0.5F, 1)).Equals(Vector2(60, 70)));
    // (2, -1) is first limited to (1, 0), which is the point (10 + 100, 20).
    EXPECT_TRUE(Rect::NormalizedToPoint(r, Vector2(2, -1)).Equals(Vector2(110, 20)));  // clamped
    EXPECT_TRUE(Rect::PointToNormalized(r, Vector2(35, 45)).Equals(Vector2(0.25F, 0.5F)));
    EXPECT_TRUE(Rect::PointToNormalized(r, Vector2(0, 1000)).Equals(Vector2(0, 1)));
}

TEST(RectInt, EdgesContainsAndClamp) {
    RectInt r(0, 0, 4, 3);
    EXPECT_TRUE(r.Contains(Vector2Int(0, 0)));
    EXPECT_TRUE(r.Contains(Vector2Int(3, 2)));
    EXPECT_FALSE(r.Contains(Vector2Int(4, 2)));
    RectInt neg(4, 3, -4, -3);  // same cells, min and max are ordered
    EXPECT_EQ(neg.xMin(), 0);
    EXPECT_EQ(neg.xMax(), 4);
    EXPECT_TRUE(neg.Contains(Vector2Int(1, 1)));
    EXPECT_TRUE(r.Overlaps(RectInt(3, 2, 5, 5)));
    EXPECT_FALSE(r.Overlaps(RectInt(4, 0, 5, 5)));
    RectInt big(-2, 1, 10, 10);
    // The position is pulled inside first, from x = -2 to 0, then the size is cut to the room
    // left: 4 - 0 = 4 wide and 3 - 1 = 2 high.
    big.ClampToBounds(r);
    EXPECT_EQ(big, RectInt(0, 1, 4, 2));
    r.SetMinMax(Vector2Int(1, 1), Vector2Int(3, 5));
    EXPECT_EQ(r, RectInt(1, 1, 2, 4));
    EXPECT_TRUE(r.center().Equals(Vector2(2, 3)));
    EXPECT_EQ(r.ToString(), "(x:1, y:1, width:2, height:4)");
}

TEST(RectOffset, AddAndRemove) {
    RectOffset o(1, 2, 3, 4);
    EXPECT_EQ(o.horizontal(), 3);
    EXPECT_EQ(o.vertical(), 7);
    // Left and top move the origin, 10 - 1 and 10 - 3, while the size grows by both sides
    // together, 3 across and 7 down. Remove does the reverse.
    EXPECT_EQ(o.Add(Rect(10, 10, 100, 100)), Rect(9, 7, 103, 107));
    EXPECT_EQ(o.Remove(Rect(10, 10, 100, 100)), Rect(11, 13, 97, 93));
    EXPECT_EQ(o.Remove(o.Add(Rect(1, 2, 3, 4))), Rect(1, 2, 3, 4));
    EXPECT_EQ(o.ToString(), "RectOffset (l:1 r:2 t:3 b:4)");
}

TEST(Bounds, ContainsEncapsulateAndDistances) {
    // The second argument is the full size, so the extents are half of it.
    Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_TRUE(b.extents().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(b.min().Equals(Vector3(-1, -2, -3)));
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 3)));  // faces included
    EXPECT_FALSE(b.Contains(Vector3(1.01F, 0, 0)));
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching faces
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1F, 0, 0), Vector3(2, 2, 2))));
    // Grows just far enough to take in the point: x now runs from -1 to 5, which moves the centre
    // to 2.
    b.Encapsulate(Vector3(5, 0, 0));
    EXPECT_TRUE(b.min().Equals(Vector3(-1, -2, -3)));
    EXPECT_TRUE(b.max().Equals(Vector3(5, 2, 3)));
    EXPECT_TRUE(b.center().Equals(Vector3(2, 0, 0)));
    b.Encapsulate(Bounds(Vector3(0, 10, 0), Vector3(2, 2, 2)));
    EXPECT_TRUE(b.max().Equals(Vector3(5, 11, 3)));
    // The amount is added to the whole size, so each face moves out by half of it, here 1.
    b.Expand(2.0F);
    EXPECT_TRUE(b.max().Equals(Vector3(6, 12, 4)));
    b.SetMinMax(Vector3::zero, Vector3(2, 2, 2));
    EXPECT_TRUE(b.ClosestPoint(Vector3(5, 1, -3)).Equals(Vector3(2, 1, 0)));
    EXPECT_TRUE(b.ClosestPoint(Vector3(1, 1, 1)).Equals(Vector3(1, 1, 1)));
    // Distance is summed per axis from the nearest face: x is 3 beyond and z is 4 below, while y
    // lies inside and adds nothing.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5, 1, -4)), 9.0F + 16.0F);
    EXPECT_EQ(b.SqrDistance(Vector3(1, 1, 1)), 0.0F);
    EXPECT_EQ(b.ToString(), "Center: (1.00, 1.00, 1.00), Extents: (1.00, 1.00, 1.00)");
}
