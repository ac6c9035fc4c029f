/*
 * Checks the vertices an Image generates from its rectangle, sprite and type by reading its mesh
 * back, without drawing. Calling mesh() brings the mesh up to date, so the tests change a property
 * and then read positions, colours or texture coordinates. A plain quad is listed as lower left,
 * upper left, upper right, lower right, and the fixed indices in the tests rely on that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color32.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

using engine::Image;
using engine::Rect;
using engine::Sprite;
using engine::UIVertex;
using engine::Vector2;
using engine::Vector3;

namespace {

class ImageMeshTest : public EngineTest {
protected:
    // An image on a rectangle of `size` from (0, 0) (pivot at its lower left), no canvas.
    static Image* MakeImage(Vector2 size, std::shared_ptr<Sprite> sprite = nullptr) {
        auto* go = engine::GameObject::Create("image", true);
        // The cast holds because of the `true` given to Create, which makes the object with a
        // RectTransform instead of a plain one.
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetSizeDelta(size);
        rect->SetPivot({0, 0});
        auto* image = go->AddComponent<Image>();
        image->SetSprite(std::move(sprite));
        return image;
    }
    static std::vector<Vector2> Positions(Image* image) {
        std::vector<Vector2> out;
        // Going through mesh() rebuilds a dirty mesh first, so this also clears the dirty flag.
        for (const UIVertex& v : image->mesh().vertices())
            out.emplace_back(v.position.x, v.position.y);
        return out;
    }
};

TEST_F(ImageMeshTest, WithoutASpriteTheQuadFollowsTheRectangleAndTheColour) {
    Image* image = MakeImage({100, 40});
    EXPECT_EQ(Positions(image), (std::vector<Vector2>{{0, 0}, {0, 40}, {100, 40}, {100, 0}}));
    EXPECT_FALSE(image->verticesDirty());
    image->SetColor(engine::Color::red);
    EXPECT_TRUE(image->verticesDirty());
    EXPECT_EQ(image->mesh().vertices()[0].color, engine::Color32(255, 0, 0, 255));
    image->rectTransform()->SetSizeDelta({60, 40});
    // The size change has to mark the mesh dirty as well, or the old corner (100, 40) would be
    // returned.
    EXPECT_EQ(Positions(image)[2], Vector2(60, 40));
}

TEST_F(ImageMeshTest, SlicedImagesKeepTheirBordersAndShrinkThemToFit) {
    engine::AssetDatabase::AddCatalogEntry(
        "Frame", "Sprite",
        nlohmann::ordered_json::parse(R"({"width": 100, "height": 100, "border": [20, 10, 20, 10],
                                          "padding": [2, 0, 0, 0], "uv": [0, 0, 0.5, 0.5]})"));
    auto* frame = engine::AssetDatabase::LoadAssetImmediate<Sprite>("Frame");
    ASSERT_NE(frame, nullptr);
    // The database hands out a raw pointer while the image takes shared ownership, so the test
    // gives it a copy.
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>(*frame);
    // The borders are scaled into the sprite's part of the texture: 20 / 100 * 0.5 = 0.1 and 10 /
    // 100 * 0.5 = 0.05 from the low sides, 0.5 - 0.1 = 0.4 and 0.5 - 0.05 = 0.45 at the high ones.
    EXPECT_EQ(sprite->innerUV(), engine::Vector4(0.1F, 0.05F, 0.4F, 0.45F));

    Image* image = MakeImage({200, 100}, sprite);
    image->SetType(Image::Type::Sliced);
    // Leaves out the middle one of the nine cells.
    image->SetFillCenter(false);
    const auto& vs = image->mesh().vertices();
    ASSERT_EQ(vs.size(), 32U);  // eight quads
    // Column 0, row 0: from the padding to the left border, texture outer to inner.
    EXPECT_EQ(vs[0].position, Vector3(2, 0, 0));
    EXPECT_EQ(vs[2].position, Vector3(20, 10, 0));
    EXPECT_EQ(vs[2].uv0, engine::Vector4(0.1F, 0.05F));
    // The last quad is the top right corner.
    EXPECT_EQ(vs[30].position, Vector3(200, 100, 0));
    // The borders keep their size whatever the rectangle's: 200 - 20 = 180 and 100 - 10 = 90.
    EXPECT_EQ(vs[28].position, Vector3(180, 90, 0));

    // A rectangle narrower than both borders shares its width between them.
    image->rectTransform()->SetSizeDelta({20, 100});
    // Both borders want 20 + 20 = 40 but only 20 is there, so each is halved to 10. mesh() is
    // called again because `vs` was read before the change.
    EXPECT_FLOAT_EQ(image->mesh().vertices()[2].position.x, 10.F);
}

TEST_F(ImageMeshTest, SimpleImagesKeepTheSpriteAspectAroundThePivot) {
    Image* image = MakeImage({100, 100}, std::make_shared<Sprite>("wide", Rect(0, 0, 100, 50)));
    image->rectTransform()->SetPivot({0.5F, 0.5F});
    image->SetPreserveAspect(true);
    // The sprite is twice as wide as high, so a 100 x 100 rectangle leaves 100 x 50, centred
    // because the pivot is.
    EXPECT_EQ(Positions(image), (std::vector<Vector2>{{-50, -25}, {-50, 25}, {50, 25}, {50, -25}}));
}

TEST_F(ImageMeshTest, RadialFillsCutTheQuad) {
    Image* image = MakeImage({100, 100}, std::make_shared<Sprite>());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial90);
    image->SetFillAmount(0.25F);  // a 22.5 degree wedge along the left edge
    const auto p = Positions(image);
    ASSERT_EQ(p.size(), 4U);
    // The cut leaves the lower left corner at 22.5 degrees from the left edge and meets the top
    // edge at 100 * tan(22.5) = about 41.4.
    const float edge = 100.F * std::tan(22.5F * engine::Mathf::Deg2Rad);
    EXPECT_EQ(p[0], Vector2(0, 0));
    EXPECT_EQ(p[1], Vector2(0, 100));
    // The wedge is a triangle but keeps four vertices: the last two share the x where the cut
    // meets the top.
    EXPECT_NEAR(p[2].x, edge, 1e-3F);
    EXPECT_NEAR(p[3].x, edge, 1e-3F);
    EXPECT_FLOAT_EQ(p[3].y, 100.F);
    EXPECT_NEAR(image->mesh().vertices()[2].uv0.x, edge / 100.F, 1e-5F);

    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.5F);  // from the bottom, clockwise: the left half in two quarters
    const auto half = Positions(image);
    ASSERT_EQ(half.size(), 8U);
    for (const Vector2& v : half)
        EXPECT_LE(v.x, 50.F + 1e-4F);
    // The quarters are 50 x 50, the lower one first; indices 1 and 5 are their upper left corners.
    EXPECT_EQ(half[1], Vector2(0, 50));
    EXPECT_EQ(half[5], Vector2(0, 100));
}

TEST_F(ImageMeshTest, TheSpriteMeshAndTilesAreFittedToTheRectangle) {
    auto sprite = std::make_shared<Sprite>();  // 100 x 100 pixels, 1 x 1 unit around its centre
    sprite->SetMesh({{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.F, 0.5F}}, {{0, 0}, {1, 0}, {0.5F, 1}}, {0, 1, 2});
    Image* image = MakeImage({200, 100}, sprite);
    image->rectTransform()->SetPivot({0.5F, 0.5F});
    image->SetUseSpriteMesh(true);
    // The sprite's one unit is stretched to the rectangle per axis: -0.5 * 200 = -100 and -0.5 *
    // 100 = -50.
    EXPECT_EQ(Positions(image), (std::vector<Vector2>{{-100, -50}, {100, -50}, {0, 50}}));
    EXPECT_EQ(image->mesh().indices(), (std::vector<int32_t>{0, 1, 2}));

    Image* tiled = MakeImage({250, 100}, std::make_shared<Sprite>());
    tiled->SetType(Image::Type::Tiled);
    const auto& vs = tiled->mesh().vertices();
    // 250 / 100 gives 2.5 tiles, so three quads of four vertices.
    ASSERT_EQ(vs.size(), 12U);  // two whole tiles and a half one
    EXPECT_EQ(vs[10].position, Vector3(250, 100, 0));
    // The last tile is cut, not squeezed: it shows the left half of the texture.
    EXPECT_FLOAT_EQ(vs[10].uv0.x, 0.5F);
}

}  // namespace
