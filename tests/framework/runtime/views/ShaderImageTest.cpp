/*
 * Checks the meshes ShaderImage builds for its image types: which vertices carry the component's
 * five extra values, and where a fill cuts positions and texture coordinates. A test takes an
 * image from MakeImage, changes it through setters and reads image->mesh(), comparing with numbers
 * worked out from the 200 x 50 rectangle and the 100 x 100 sprite. The extra values are plain
 * fields, so writing one does not touch a mesh already built; a setter that rebuilds must follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/runtime/views/ShaderImage.h"
#include "tests/support/EngineTest.h"

using engine::Image;
using engine::Rect;
using engine::Sprite;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector4;

namespace {

class ShaderImageTest : public EngineTest {
protected:
    // A shader image on a 200 x 50 rectangle from (0, 0), without canvas (100 pixels per unit).
    ShaderImage* MakeImage(Vector4 border = Vector4()) {
        auto* go = engine::GameObject::Create("bar", true);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta({200, 50});
        // With the pivot in the bottom left corner, vertex x runs from 0 to 200 and y from 0 to
        // 50, so tests can compare positions without an offset.
        rect->SetPivot({0, 0});
        auto* image = go->AddComponent<ShaderImage>();
        auto sprite = std::make_shared<Sprite>("bar", Rect(0, 0, 100, 100));
        sprite->SetBorder(border);
        image->SetSprite(sprite);
        // The components differ from one another, so a channel written to the wrong slot or in the
        // wrong order fails the comparison.
        image->uv1 = Vector4(1, 2, 3, 4);
        image->uv2 = Vector4(5, 6, 7, 8);
        image->uv3 = Vector4(9, 10, 11, 12);
        // A vertex normal has three components: CarriesTheFields expects (0, 1, 0), so the 7 must
        // be dropped.
        image->normal = Vector4(0, 1, 0, 7);
        image->tangent = Vector4(0, 0, 1, 1);
        return image;
    }

    static float MaxX(const std::vector<UIVertex>& vs) {
        // Lies far below any coordinate used here, so an empty list cannot pass for a real edge.
        float m = -1e9F;
        for (const UIVertex& v : vs)
            m = std::max(m, v.position.x);
        return m;
    }
};

bool CarriesTheFields(const UIVertex& v) {
    return v.uv1.Equals({1, 2, 3, 4}) && v.uv2.Equals({5, 6, 7, 8}) && v.uv3.Equals({9, 10, 11, 12}) &&
           v.normal.Equals({0, 1, 0}) && v.tangent.Equals({0, 0, 1, 1});
}

// Stricter than a false CarriesTheFields, which one differing value is enough to cause: here all
// five must equal those of simpleVert.
bool CarriesDefaults(const UIVertex& v) {
    const UIVertex& d = UIVertex::simpleVert;
    return v.uv1.Equals(d.uv1) && v.uv2.Equals(d.uv2) && v.uv3.Equals(d.uv3) && v.normal.Equals(d.normal) &&
           v.tangent.Equals(d.tangent);
}

TEST_F(ShaderImageTest, SimpleSlicedAndFilledVerticesCarryTheFiveValuesTheOtherGeometriesNone) {
    struct Case {
        Image::Type type;
        bool spriteMesh;
        bool withSprite;
        bool carries;
    };
    // The last three rows are the exceptions: with the sprite mesh switched on, with tiling, or
    // with no sprite, vertices are still drawn but keep the default values.
    const Case cases[] = {
        {Image::Type::Simple, false, true, true}, {Image::Type::Sliced, false, true, true},
        {Image::Type::Filled, false, true, true}, {Image::Type::Simple, true, true, false},
        {Image::Type::Tiled, false, true, false}, {Image::Type::Simple, false, false, false},
    };
    for (const Case& c : cases) {
        ShaderImage* image = MakeImage(Vector4(20, 20, 20, 20));
        image->SetType(c.type);
        image->SetUseSpriteMesh(c.spriteMesh);
        if (!c.withSprite) image->SetSprite(nullptr);
        const auto& vs = image->mesh().vertices();
        // An empty mesh would let the loop below pass without checking anything.
        ASSERT_FALSE(vs.empty());
        for (const UIVertex& v : vs) {
            EXPECT_EQ(CarriesTheFields(v), c.carries) << static_cast<int>(c.type) << " mesh " << c.spriteMesh;
            if (!c.carries) {
                EXPECT_TRUE(CarriesDefaults(v));
            }
        }
    }
}

TEST_F(ShaderImageTest, ChangingTheFieldsWaitsForTheNextRebuild) {
    ShaderImage* image = MakeImage();
    EXPECT_TRUE(CarriesTheFields(image->mesh().vertices()[0]));
    // A bare assignment marks nothing as changed, so the next read still returns the vertices
    // built with (1, 2, 3, 4).
    image->uv1 = Vector4(0, 0, 0, 1);
    EXPECT_TRUE(CarriesTheFields(image->mesh().vertices()[0]));
    image->SetFillAmount(0.5F);  // any change that rebuilds
    EXPECT_TRUE(image->mesh().vertices()[0].uv1.Equals({0, 0, 0, 1}));
}

TEST_F(ShaderImageTest, AFillBelowAThousandthDrawsNothingAndAFullRadialFillTheWholeQuad) {
    ShaderImage* image = MakeImage();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.0005F);
    EXPECT_EQ(image->mesh().currentVertCount(), 0);
    image->SetFillAmount(1.F);
    // At 1 the radial method gives one plain quad, not several pieces: four vertices from (0, 0)
    // to (200, 50), and two triangles sharing the diagonal from vertex 0 to vertex 2.
    const auto& vs = image->mesh().vertices();
    ASSERT_EQ(vs.size(), 4U);
    EXPECT_TRUE(vs[0].position.Equals({0, 0, 0}));
    EXPECT_TRUE(vs[2].position.Equals({200, 50, 0}));
    EXPECT_EQ(image->mesh().indices(), (std::vector<int32_t>{0, 1, 2, 2, 3, 0}));

    // A sliced sprite below a thousandth draws nothing either.
    ShaderImage* sliced = MakeImage(Vector4(20, 20, 20, 20));
    sliced->SetType(Image::Type::Filled);
    sliced->SetFillMethod(Image::FillMethod::Horizontal);
    // Just under the limit of 0.001; the bordered fill has to apply the same limit as the radial
    // one above.
    sliced->SetFillAmount(0.0009F);
    EXPECT_EQ(sliced->mesh().currentVertCount(), 0);
}

TEST_F(ShaderImageTest, ASlicedHorizontalFillKeepsTheLeftBorderWholeAndCutsTheMiddleFromTheLeft) {
    // Grid x lines 0, 20, 180, 200 (texture 0, 0.2, 0.8, 1); fill line at 100.
    ShaderImage* image = MakeImage(Vector4(20, 20, 20, 20));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5F);
    for (int32_t origin : {0, 1}) {  // a right origin still fills from the left
        image->SetFillOrigin(origin);
        const auto& vs = image->mesh().vertices();
        // The line at 0.5 x 200 = 100 lies before the right column's start at 180, so that column
        // drops out: 2 columns x 3 rows x 4 vertices = 24.
        ASSERT_EQ(vs.size(), 24U) << "three rows of the left and middle columns";
        EXPECT_FLOAT_EQ(MaxX(vs), 100.F);
        // Quads come column by column, so 0 to 2 are the left column and 3 to 5 the middle one. In
        // a quad, vertex 0 is the bottom left corner and vertex 2 the top right.
        for (int q = 0; q < 3; ++q) {  // left column: whole border art
            EXPECT_FLOAT_EQ(vs[q * 4 + 2].position.x, 20.F);
            EXPECT_FLOAT_EQ(vs[q * 4 + 2].uv0.x, 0.2F);
        }
        // The cut lies at (100 - 20) / (180 - 20) = 0.5 of the column, so the texture stops at 0.2
        // + 0.5 x (0.8 - 0.2) = 0.5.
        for (int q = 3; q < 6; ++q) {  // middle column: cut at half its length and texture
            EXPECT_FLOAT_EQ(vs[q * 4 + 0].position.x, 20.F);
            EXPECT_FLOAT_EQ(vs[q * 4 + 2].position.x, 100.F);
            EXPECT_FLOAT_EQ(vs[q * 4 + 2].uv0.x, 0.5F);
        }
    }

    // Vertically at 0.25 the line is y = 12.5: only the bottom row, cut at 12.5 / 20.
    image->SetFillMethod(Image::FillMethod::Vertical);
    image->SetFillAmount(0.25F);
    const auto& vs = image->mesh().vertices();
    // The grid's y lines are 0, 20, 30 and 50, so 12.5 falls in the bottom row: three cells of
    // four vertices.
    ASSERT_EQ(vs.size(), 12U);
    for (const UIVertex& v : vs)
        EXPECT_LE(v.position.y, 12.5F);
    // Vertex 1 is the top left corner. Its texture height shrinks with the cell, 12.5 / 20 = 0.625
    // of 0.2, which keeps the border art unstretched.
    EXPECT_FLOAT_EQ(vs[1].uv0.y, 0.2F * 0.625F);

    // Without the centre slice the middle cell of the cut column is left out.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5F);
    image->SetFillCenter(false);
    // The two remaining columns have six cells; leaving out the centre one gives 5 x 4 = 20.
    EXPECT_EQ(image->mesh().currentVertCount(), 20);
}

TEST_F(ShaderImageTest, WithoutABorderAHorizontalFillIsThePlainFill) {
    ShaderImage* image = MakeImage();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25F);
    const auto& vs = image->mesh().vertices();
    ASSERT_EQ(vs.size(), 4U);
    EXPECT_FLOAT_EQ(vs[2].position.x, 50.F);
    EXPECT_FLOAT_EQ(vs[2].uv0.x, 0.25F);
    image->SetFillOrigin(1);  // the plain fill honours its origin
    // From the right, a quarter of 200 covers 150 to 200, so the bottom left corner moves to 150.
    // The bordered fill ignores the same setting.
    EXPECT_FLOAT_EQ(image->mesh().vertices()[0].position.x, 150.F);
    EXPECT_TRUE(CarriesTheFields(image->mesh().vertices()[0]));
}

}  // namespace
