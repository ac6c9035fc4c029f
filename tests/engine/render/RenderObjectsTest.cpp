#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
class RenderObjects : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};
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
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(200, 400, 10));
    ExpectNear(camera->ScreenToWorldPoint(Vector3(0, 0, 10)), Vector3(-2, -4, 0));

    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    ExpectNear(camera->WorldToViewportPoint(Vector3(0, 10, 0)), Vector3(0.5f, 1, 10));
    ExpectNear(camera->ViewportToWorldPoint(Vector3(1, 0.5f, 10)), Vector3(5, 0, 0));
    const Vector3 p(1.5f, -2.f, 3.f);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
    ExpectNear(camera->worldToCameraMatrix().MultiplyPoint(Vector3(0, 0, 0)), Vector3(0, 0, -10));

    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
}

TEST_F(RenderObjects, MainCameraIsTheEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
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
    Engine::Step(0.1f);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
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
    other.CopyPropertiesFromMaterial(m);
    EXPECT_EQ(other.shaderName(), "Sprites/Default");
    EXPECT_TRUE(other.color().Equals(Color::blue));
    EXPECT_FALSE(MaterialPropertyBlock().HasProperty("_Tint"));
}

TEST_F(RenderObjects, RendererMaterialsAndBlocks) {
    Material shared("Sprites/Default", "tint");
    shared.SetFloat("_Progress", 0.25f);
    auto* renderer = GameObject::Create("r")->AddComponent<Renderer>();
    renderer->SetSharedMaterial(&shared);
    MaterialPropertyBlock block;
    block.SetFloat("_Progress", 0.75f);
    renderer->SetPropertyBlock(block);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_FLOAT_EQ(renderer->EffectiveProperties().GetFloat(Shader::PropertyToID("_Progress")), 0.75f);
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Progress"), 0.75f);

    Material* own = renderer->material();
    EXPECT_NE(own, &shared);
    EXPECT_EQ(own->name(), "tint (Instance)");
    EXPECT_EQ(renderer->material(), own);
    own->SetFloat("_Progress", 1.f);
    EXPECT_FLOAT_EQ(shared.GetFloat("_Progress"), 0.25f);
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
    EXPECT_EQ(texture.mipmapCount(), 3);
    texture.SetPixel(3, 1, Color::red);
    EXPECT_EQ(texture.GetPixel(9, 9), Color::red);  // clamped
    EXPECT_THROW(texture.SetPixels(std::vector<Color>(3)), lang::ArgumentException);
    texture.Apply();
    EXPECT_TRUE(texture.isReadable());
    texture.Apply(false, true);
    EXPECT_FALSE(texture.isReadable());
    EXPECT_EQ(texture.applyCount(), 2);

    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), lang::ArgumentException);
    EXPECT_THROW(mesh.SetTriangles({0, 1}), lang::ArgumentException);
    mesh.SetTriangles({0, 1, 2});
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals()[0], Vector3(0, 0, 1));
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.bounds().center(), Vector3(0.5f, 0.5f, 0));
}
