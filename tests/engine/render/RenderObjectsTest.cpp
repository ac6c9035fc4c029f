/*
 * Tests what a renderer draws with and what a camera sees: point conversions, the main camera
 * lookup, materials with their per-renderer overrides, textures and meshes. Values are worked out
 * by hand where the geometry is simple; for a camera whose view keeps changing, a freshly made
 * camera supplies them. Cameras, game objects and the screen size are global state, so the fixture
 * resets the engine around each test, and the test that changes the resolution restores it itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
// Resetting on both sides keeps cameras made by one test out of Camera::main and allCameras in the
// next.
class RenderObjects : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};
// Compares by component with a tolerance, since points that go through the matrices and back pick
// up rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(RenderObjects, CameraConversions) {
    auto* go = GameObject::Create("cam");
    go->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = go->AddComponent<Camera>();
    camera->SetPixelSize(400, 800);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4);
    // The view is 4 wide and 8 high around (0, 0).
    ExpectNear(camera->WorldToViewportPoint(Vector3(2, 4, 0)), Vector3(1, 1, 10));
    // The third component is the distance in front of the camera, not a world z: the camera stands
    // at z -10, so the origin is 10 away. The way back needs that same 10 to land on z 0.
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(200, 400, 10));
    ExpectNear(camera->ScreenToWorldPoint(Vector3(0, 0, 10)), Vector3(-2, -4, 0));

    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    // At 90 degrees half the view's height equals the distance, so at 10 away the top edge is at y
    // 10. The aspect of 0.5 halves that sideways, which puts the right edge at x 5.
    ExpectNear(camera->WorldToViewportPoint(Vector3(0, 10, 0)), Vector3(0.5f, 1, 10));
    ExpectNear(camera->ViewportToWorldPoint(Vector3(1, 0.5f, 10)), Vector3(5, 0, 0));
    const Vector3 p(1.5f, -2.f, 3.f);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
    // View space looks down negative z, so a point 10 in front comes out at -10.
    ExpectNear(camera->worldToCameraMatrix().MultiplyPoint(Vector3(0, 0, 0)), Vector3(0, 0, -10));

    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.f);
    // An aspect set by hand holds until this call; then it follows the pixel size again, 400 /
    // 800.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(RenderObjects, MainCameraIsTheEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    // Has no tag, so it counts among allCameras but is never the main one, even when it is the
    // sole camera left.
    auto* other = GameObject::Create("other")->AddComponent<Camera>();
    auto* go = GameObject::Create("main");
    go->SetTag("MainCamera");
    auto* main = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    main->SetEnabled(true);
    Object::Destroy(go);
    // Destroy isn't immediate; the frame step lets it take effect before the lists are read.
    Engine::Step(0.1f);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

// The camera keeps its view matrices and its field of view's tangent between calls. After
// each way its view can change (a move or turn of the camera or of the rig it sits on, its
// lens, the screen), every conversion answers what a new camera placed the same way does.
TEST_F(RenderObjects, CameraConversionsFollowEveryChangeOfTheView) {
    auto* rig = GameObject::Create("rig")->transform();
    auto* go = GameObject::Create("cam");
    go->transform()->SetParent(rig, false);
    go->transform()->SetLocalPosition(Vector3(0, 2, -10));
    auto* camera = go->AddComponent<Camera>();
    const Vector3 points[] = {Vector3(0, 0, 0), Vector3(3, -2, 5), Vector3(-1, 4, 20)};
    // The twin has no parent and gets the camera's world pose and lens, so it has no earlier view
    // to remember. Neither camera is given a pixel size, so both take theirs from the screen. Any
    // difference therefore means that the tested camera answered from an outdated matrix or
    // tangent.
    const auto expectLikeANewCamera = [&](const char* what) {
        SCOPED_TRACE(what);
        auto* twinObject = GameObject::Create("twin");
        twinObject->transform()->SetPositionAndRotation(go->transform()->position(),
                                                        go->transform()->rotation());
        auto* twin = twinObject->AddComponent<Camera>();
        twin->SetOrthographic(camera->orthographic());
        twin->SetOrthographicSize(camera->orthographicSize());
        twin->SetFieldOfView(camera->fieldOfView());
        for (const Vector3& p : points) {
            ExpectNear(camera->WorldToScreenPoint(p), twin->WorldToScreenPoint(p));
            ExpectNear(camera->WorldToViewportPoint(p), twin->WorldToViewportPoint(p));
            const Vector3 screen(100, 700, 15);
            ExpectNear(camera->ScreenToWorldPoint(screen), twin->ScreenToWorldPoint(screen));
            ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4(p),
                       twin->cameraToWorldMatrix().MultiplyPoint3x4(p));
        }
        EXPECT_EQ(camera->pixelWidth(), Screen::width());
        // Removed at once, as no frame is stepped here and the twins would otherwise pile up with
        // each change.
        Object::DestroyImmediate(twinObject);
    };
    // The changes add up and their order matters: the field of view shows only in perspective, so
    // it comes before the switch to orthographic, and the size shows only after it. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* what;
        void (*change)(Transform* rig, Transform* cam, Camera* camera);
    } changes[] = {
        {"the camera moved",
         [](Transform*, Transform* c, Camera*) { c->SetLocalPosition(Vector3(1, 2, -8)); }},
        {"the camera turned",
         [](Transform*, Transform* c, Camera*) { c->SetLocalRotation(Quaternion::Euler(0, 20, 0)); }},
        {"the rig moved", [](Transform* r, Transform*, Camera*) { r->SetPosition(Vector3(5, 0, 0)); }},
        {"the rig turned",
         [](Transform* r, Transform*, Camera*) { r->SetRotation(Quaternion::Euler(10, 0, 5)); }},
        {"the field of view", [](Transform*, Transform*, Camera* c) { c->SetFieldOfView(35); }},
        {"orthographic", [](Transform*, Transform*, Camera* c) { c->SetOrthographic(true); }},
        {"the size", [](Transform*, Transform*, Camera* c) { c->SetOrthographicSize(9); }},
        {"the screen", [](Transform*, Transform*, Camera*) { Screen::SetResolution(1920, 1080); }},
    };
    expectLikeANewCamera("at the start");
    for (const auto& c : changes) {
        // The conversions of the previous round have already filled the kept values, so each
        // change has to make them invalid again.
        c.change(rig, go->transform(), camera);
        expectLikeANewCamera(c.what);
    }
    // The last change left the shared screen at 1920 by 1080.
    Screen::ResetForTests();
}

// The _Color shortcut, by-name and by-id access reach the same values, and both ways of
// copying a material carry every value over.
TEST_F(RenderObjects, MaterialShortcutsAndCopies) {
    Material m("Sprites/Default");
    m.SetColor(Color::red);
    EXPECT_TRUE(m.GetColor("_Color").Equals(Color::red));
    m.SetColor(Shader::PropertyToID("_Color"), Color::blue);
    EXPECT_TRUE(m.color().Equals(Color::blue));
    m.SetColor("_Tint", Color::green);
    EXPECT_TRUE(m.HasProperty(Shader::PropertyToID("_Tint")));
    m.SetMainTextureOffset(Vector2(0.5f, 0.25f));

    Material copy(m);
    EXPECT_TRUE(copy.GetColor("_Tint").Equals(Color::green));
    EXPECT_TRUE(copy.mainTextureOffset().Equals(Vector2(0.5f, 0.25f)));
    Material other("Unlit/Color");
    // Brings the shader along with the values: the material was made with Unlit/Color and ends up
    // with the source's.
    other.CopyPropertiesFromMaterial(m);
    EXPECT_EQ(other.shaderName(), "Sprites/Default");
    EXPECT_TRUE(other.color().Equals(Color::blue));
    // The name already has an id from the lines above, but having an id doesn't give a block a
    // value.
    EXPECT_FALSE(MaterialPropertyBlock().HasProperty("_Tint"));
}

TEST_F(RenderObjects, RendererMaterialsAndBlocks) {
    Material shared("Sprites/Default", "tint");
    shared.SetFloat("_Progress", 0.25f);
    auto* renderer = GameObject::Create("r")->AddComponent<Renderer>();
    renderer->SetSharedMaterial(&shared);
    MaterialPropertyBlock block;
    block.SetFloat("_Progress", 0.75f);
    // The block's values win over the material's, so 0.75 hides 0.25 without changing the shared
    // material.
    renderer->SetPropertyBlock(block);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_FLOAT_EQ(renderer->EffectiveProperties().GetFloat(Shader::PropertyToID("_Progress")), 0.75f);
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Progress"), 0.75f);

    // The first call makes the renderer its own copy, with a suffix on the name, and later calls
    // return that copy. Writing to it leaves the shared material at 0.25.
    Material* own = renderer->material();
    EXPECT_NE(own, &shared);
    EXPECT_EQ(own->name(), "tint (Instance)");
    EXPECT_EQ(renderer->material(), own);
    own->SetFloat("_Progress", 1.f);
    EXPECT_FLOAT_EQ(shared.GetFloat("_Progress"), 0.25f);
    // An empty block counts as none. The value then comes from the renderer's own copy, 1, and no
    // longer from the shared material.
    renderer->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(renderer->HasPropertyBlock());
    EXPECT_FLOAT_EQ(renderer->EffectiveProperties().GetFloat(Shader::PropertyToID("_Progress")), 1.f);

    Object::DestroyImmediate(&shared);
    Renderer* other = GameObject::Create("r2")->AddComponent<Renderer>();
    other->SetSharedMaterial(&shared);
    EXPECT_EQ(other->sharedMaterial(), nullptr);  // a destroyed material reads as none
    EXPECT_EQ(other->material(), nullptr);
}

TEST_F(RenderObjects, TexturesAndMeshes) {
    EXPECT_THROW(Texture2D(0, 4), lang::ArgumentOutOfRangeException);
    Texture2D texture(4, 2, TextureFormat::RGBA32, true);
    // The levels are 4x2, 2x1 and 1x1: halving goes on until both sides are 1.
    EXPECT_EQ(texture.mipmapCount(), 3);
    texture.SetPixel(3, 1, Color::red);
    // Both coordinates are clamped to the last pixel, (3, 1), the one just set. SetPixels is
    // strict instead: it wants all 8 colours and throws on 3.
    EXPECT_EQ(texture.GetPixel(9, 9), Color::red);  // clamped
    EXPECT_THROW(texture.SetPixels(std::vector<Color>(3)), lang::ArgumentException);
    texture.Apply();
    EXPECT_TRUE(texture.isReadable());
    // The second argument gives up the readable pixels; the call still counts as an apply.
    texture.Apply(false, true);
    EXPECT_FALSE(texture.isReadable());
    EXPECT_EQ(texture.applyCount(), 2);

    Mesh mesh;
    // Vertices come first because the indices are checked against them: with three vertices 3 is
    // out of range, and two indices don't make a triangle.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), lang::ArgumentException);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), lang::ArgumentException);
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    // The winding sets the side: (1, 0, 0) cross (0, 1, 0) points along positive z.
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, 1));
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().center(), Vector3(0.5f, 0.5f, 0));
}
