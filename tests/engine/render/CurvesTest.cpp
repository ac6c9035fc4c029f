/*
 * Pins down the numbers that curves, gradients and property blocks return, including outside the
 * key range and for values never set. The objects are plain locals, so the tests need no engine
 * set-up. What they do share is the table of property names behind Shader::PropertyToID, which
 * gives a name the same id on each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/MaterialPropertyBlock.h"

using namespace engine;

TEST(AnimationCurve, EvaluatesSegmentsAndWraps) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.f);
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2.f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0.f);  // clamped before
    EXPECT_FLOAT_EQ(line.Evaluate(5), 4.f);   // and after
    // The curve is 2 long. Looping takes 3 back to 1, which gives 2; ping-pong runs backwards from
    // 2 to 4, so 3.5 mirrors to 0.5, which gives 1.
    line.SetPostWrapMode(WrapMode::Loop);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 2.f);
    line.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_FLOAT_EQ(line.Evaluate(3.5f), 1.f);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // flat ends: 3t^2 - 2t^3

    const float inf = std::numeric_limits<float>::infinity();
    // Infinite tangents hold the left key's value until the next key instead of blending towards
    // 5.
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.f);

    AnimationCurve keys;
    EXPECT_EQ(keys.AddKey(1, 10), 0);
    // Keys stay sorted by time and the returned index is the sorted place, so 0 goes in front of
    // 1. A time already taken is refused with -1, and moving the first key to 2 puts it behind the
    // key at 1.
    EXPECT_EQ(keys.AddKey(0, 0), 0);
    EXPECT_EQ(keys.AddKey(1, 3), -1);
    EXPECT_EQ(keys.MoveKey(0, Keyframe(2, 2)), 1);
    EXPECT_EQ(keys.keys()[0].time, 1.f);
    EXPECT_FALSE(keys.RemoveKey(5));
    AnimationCurve copy = keys;
    EXPECT_EQ(copy, keys);
}

TEST(Gradient, BlendAndFixed) {
    Gradient g;
    EXPECT_EQ(g.Evaluate(0.3f), Color(1, 1, 1, 1));
    g.SetKeys({GradientColorKey(Color::red, 0), GradientColorKey(Color::blue, 1)},
              {GradientAlphaKey(1, 0), GradientAlphaKey(0, 1)});
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    g.SetMode(GradientMode::Fixed);
    // Fixed mode doesn't mix: between keys it takes the colour of the next one, here blue at 1.
    // Times before the first key still give red.
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).b, 1.f);
    EXPECT_FLOAT_EQ(g.Evaluate(-1).r, 1.f);
}

TEST(MaterialPropertyBlock, ValuesByNameAndId) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_Progress", 0.5f);
    const int32_t id = Shader::PropertyToID("_Progress");
    EXPECT_EQ(Shader::PropertyToID("_Progress"), id);
    EXPECT_NE(Shader::PropertyToID("_Speed"), id);
    EXPECT_EQ(Shader::PropertyName(id), "_Progress");
    EXPECT_FLOAT_EQ(block.GetFloat(id), 0.5f);
    block.SetInt("_Count", 3);
    EXPECT_FLOAT_EQ(block.GetFloat("_Count"), 3.f);
    block.SetColor("_Tint", Color(1, 0, 0, 1));
    EXPECT_EQ(block.GetVector("_Tint"), Vector4(1, 0, 0, 1));
    EXPECT_EQ(block.GetColor("_Missing"), Color(0, 0, 0, 0));
    // Setting the offset alone leaves the scale at (1, 1), not zero.
    block.sheet().SetTextureOffset("_MainTex", Vector2(0.25f, 0));
    EXPECT_EQ(block.sheet().GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_EQ(block.sheet().GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    block.Clear();
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(block.HasProperty("_Progress"));
}
