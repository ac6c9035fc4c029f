/*
 * Exercises the helpers that work on engine objects: hierarchy walks, components, camera
 * mathematics, event triggers, shared rendering resources, assets and axes. Each test starts from
 * a reset engine and builds its own objects; two of them share a small tree whose one-letter names
 * make a visiting order readable as a string. Some state is static and not plainly tied to the
 * scene, such as the depth buffer convention and the settings instance, so the tests that change
 * it put it back themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/EventTrigger.h"
#include "extensions/Axis.h"
#include "extensions/EngineUtils.h"
#include "extensions/MathUtils.h"
#include "extensions/RenderingUtils.h"
#include "extensions/ScriptableAsset.h"
#include "extensions/SerializableInterface.h"

using namespace EngineExtensions;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class EngineHelpers : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // A with children B (with child D) and C.
    GameObject* Tree() {
        // The order of the SetParent calls matters: B becomes a child of A before C, and the
        // expected walks rely on that sibling order.
        a = GameObject::Create("A");
        b = GameObject::Create("B");
        c = GameObject::Create("C");
        d = GameObject::Create("D");
        b->transform()->SetParent(a->transform());
        c->transform()->SetParent(a->transform());
        d->transform()->SetParent(b->transform());
        return a;
    }
    // Filled by Tree and null until then, so a test that uses them must call Tree first.
    GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
};

std::string Names(EngineUtils::TransformDescendantsEnumerable walk) {
    std::string s;
    for (Transform* t : walk)
        s += t->name();
    return s;
}

class Marker : public engine::MonoBehaviour {};

class IShape {
public:
    // Makes the interface polymorphic, so that an object can be tested for it at run time.
    virtual ~IShape() = default;
};
class ShapeAsset : public ScriptableAsset, public IShape {};
class PlainAsset : public ScriptableAsset {};
// The class passes itself as the template argument, so the instance accessor returns a Settings
// pointer without a cast.
class Settings : public ScriptableAssetSingleton<Settings> {
public:
    int value = 0;
};

}  // namespace

TEST_F(EngineHelpers, Walks) {
    Tree();
    // The walk is depth first and includes its root: B's child D comes before B's sibling C.
    EXPECT_EQ(Names(EngineUtils::Descendants(a->transform())), "ABDC");
    EXPECT_EQ(Names(EngineUtils::Descendants(d->transform())), "D");
    EXPECT_EQ(Names(EngineUtils::Descendants(b->transform())), "BD");

    std::string seen;
    auto record = [&](Transform* t) { seen += t->name(); };
    // The last argument limits the depth below the root: 0 visits the root alone, 1 adds its
    // children, and -1 sets no limit.
    EngineUtils::TraverseHierarchy(a->transform(), record, 0);
    EXPECT_EQ(seen, "A");
    seen.clear();
    EngineUtils::TraverseHierarchy(a->transform(), record, -1);
    EXPECT_EQ(seen, "ABDC");
    seen.clear();
    EngineUtils::TraverseHierarchy(a->transform(), record, 1);
    EXPECT_EQ(seen, "ABC");
    seen.clear();
    // The inverse walk visits children before their parent but keeps the sibling order, so D and B
    // still precede C. This order suits work that destroys objects on the way.
    EngineUtils::InverseTraverseHierarchy(a->transform(), record, -1);
    EXPECT_EQ(seen, "DBCA");

    seen.clear();
    // Accepts everything, so the recorded names show which transform is tested first and that the
    // search stops at the first match.
    auto any = [&](Transform* t) {
        seen += t->name();
        return true;
    };
    EXPECT_EQ(EngineUtils::SearchHierarchy(a->transform(), any), a->transform());
    EXPECT_EQ(seen, "A");  // the root, before any child
    EXPECT_EQ(EngineUtils::SearchHierarchy(a->transform(), [](Transform* t) { return t->name() == "D"; }),
              d->transform());
    // D lies two levels below A, out of reach of a limit of 1.
    EXPECT_EQ(EngineUtils::SearchHierarchy(
                  a->transform(), [](Transform* t) { return t->name() == "D"; }, 1),
              nullptr);
}

TEST_F(EngineHelpers, NamesAndComponents) {
    Tree();
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    EXPECT_EQ(EngineUtils::GetFullName(d), scene + "/A/B/D");
    // The cast selects the GameObject overload, since a bare nullptr does not say which type is
    // meant.
    EXPECT_THROW(EngineUtils::GetFullName(static_cast<GameObject*>(nullptr)), lang::ArgumentNullException);
    EXPECT_EQ(EngineUtils::FindScene([&](const engine::Scene& s) { return s.name() == scene; }),
              engine::SceneManager::GetActiveScene());
    EXPECT_FALSE(EngineUtils::FindScene([](const engine::Scene& s) { return s.name() == "none"; }).IsValid());
    EXPECT_EQ(EngineUtils::FindSceneIndex([](const engine::Scene&) { return false; }), -1);

    auto* marker = EngineUtils::GetOrAddComponent<Marker>(a);
    EXPECT_EQ(EngineUtils::GetOrAddComponent<Marker>(a), marker);
    Marker* found = nullptr;
    // Neither D nor B has a marker, so the search climbs two levels to A.
    EXPECT_TRUE(EngineUtils::TryGetComponentInParent(d->transform(), found));
    EXPECT_EQ(found, marker);
    EXPECT_FALSE(
        EngineUtils::TryGetComponentInParent<Marker>(GameObject::Create("alone")->transform(), found));
    // A failed search clears the output instead of leaving the earlier marker in it.
    EXPECT_EQ(found, nullptr);

    // A plain object has an ordinary Transform. Only one created with true, as below, has a
    // RectTransform.
    EXPECT_THROW(EngineUtils::GetRectTransform(a), lang::InvalidCastException);
    GameObject* ui = GameObject::Create("ui", true);
    engine::RectTransform* rt = EngineUtils::GetRectTransform(ui);
    rt->SetSizeDelta(engine::Vector2(100, 50));
    rt->SetPivot(engine::Vector2(0.5f, 0.5f));
    EngineUtils::SetAnchoredPositionX(rt, 10);
    EngineUtils::SetSizeDeltaY(rt, 20);
    EXPECT_EQ(rt->anchoredPosition().x, 10);
    // The single-axis setter changes the height and keeps the width of 100.
    EXPECT_EQ(rt->sizeDelta(), engine::Vector2(100, 20));
    const engine::Rect world = EngineUtils::GetRectTransformWorldRect(rt);
    EXPECT_FLOAT_EQ(world.width(), 100);
    EXPECT_FLOAT_EQ(world.height(), 20);

    b->transform()->SetLocalPosition(Vector3(1, 2, 3));
    EngineUtils::SetLocalPositionXY(b->transform(), 7, 8);
    // Only x and y are replaced; z keeps its 3.
    EXPECT_EQ(b->transform()->localPosition(), Vector3(7, 8, 3));
    b->transform()->SetLocalScale(Vector3(2, 2, 2));
    EngineUtils::ResetLocal(b->transform());
    EXPECT_EQ(b->transform()->localScale(), Vector3::one);
    EXPECT_EQ(b->transform()->localPosition(), Vector3::zero);

    // The reference is taken before the object is destroyed, because the raw pointer c could not
    // tell afterwards whether its object still exists.
    engine::Ref<GameObject> cRef(c);
    EngineUtils::DestroySafely(c);
    EngineUtils::DestroySafely(static_cast<engine::Object*>(nullptr));
    // The check waits for a frame, so it holds even if the destruction is carried out only at the
    // end of one.
    engine::Engine::Step(0.1f);
    EXPECT_FALSE(cRef);
    EngineUtils::DestroySafely(cRef);  // already destroyed: nothing
}

TEST_F(EngineHelpers, CameraHelpers) {
    auto* go = GameObject::Create("camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetPixelSize(500, 1000);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    // The orthographic size is half the view height, so 10 units span 1000 pixels and 100 pixels
    // are 1 unit. The distance of 0 plays no part.
    EXPECT_FLOAT_EQ(EngineUtils::ScreenToWorldSize(camera, 100, 0), 1.f);
    EXPECT_FLOAT_EQ(EngineUtils::WorldToScreenSize(camera, 1, 0), 100.f);
    camera->SetOrthographic(false);
    camera->SetFieldOfView(90);
    // In perspective the distance counts: at 10 units a 90 degree view is 2 x 10 x tan(45) = 20
    // units high, so 100 of 1000 pixels are 2 units.
    EXPECT_NEAR(EngineUtils::ScreenToWorldSize(camera, 100, 10), 2.f, 1e-5f);
    EXPECT_NEAR(EngineUtils::WorldToScreenSize(camera, 2, 10), 100.f, 1e-3f);

    camera->SetNearClipPlane(1);
    camera->SetFarClipPlane(101);
    const engine::Vector4 z = EngineUtils::GetZBufferParams(camera);
    // With near 1 and far 101 the values are x = 1 - 101 / 1, y = 101 / 1 and w = y / 101.
    EXPECT_FLOAT_EQ(z.x, -100.f);
    EXPECT_FLOAT_EQ(z.y, 101.f);
    EXPECT_FLOAT_EQ(z.w, 1.f);
    engine::Camera::SetUsesReversedZBuffer(true);
    // With a reversed depth buffer x becomes 101 / 1 - 1.
    EXPECT_FLOAT_EQ(EngineUtils::GetZBufferParams(camera).x, 100.f);
    // The flag belongs to the class, not to this camera, so it is put back for whatever runs next.
    engine::Camera::SetUsesReversedZBuffer(false);

    // Looking down +z from the origin: view space looks down -z.
    const engine::Vector4 plane = EngineUtils::GetClipPlane(camera, Vector3(0, 0, 5), Vector3(0, 0, -2));
    // The normal is scaled to length 1 and its z changes sign in view space, giving (0, 0, 1). The
    // point becomes (0, 0, -5), and w is the negated dot product of the two, 5.
    EXPECT_NEAR(plane.x, 0, 1e-6f);
    EXPECT_NEAR(plane.z, 1, 1e-6f);
    EXPECT_NEAR(plane.w, 5, 1e-5f);
    // A normal of length zero has no direction; the result must be 0 here and not the NaN that a
    // division by its length would give.
    EXPECT_EQ(EngineUtils::GetClipPlane(camera, Vector3(0, 0, 5), Vector3(0, 0, 0)).x, 0.f);
}

TEST_F(EngineHelpers, EventTriggerListeners) {
    auto* trigger = GameObject::Create("t")->AddComponent<engine::EventTrigger>();
    int clicks = 0, downs = 0;
    lang::Action<engine::BaseEventData*> click =
        lang::Action<engine::BaseEventData*>::Lambda([&](engine::BaseEventData*) { ++clicks; });
    lang::Action<engine::BaseEventData*> down =
        lang::Action<engine::BaseEventData*>::Lambda([&](engine::BaseEventData* e) {
            ++downs;
            e->Use();
        });
    // Listeners for the same event type share one entry, so the three calls here make two entries.
    EngineUtils::AddListener(trigger, engine::EventTriggerType::PointerClick, click);
    EngineUtils::AddListener(trigger, engine::EventTriggerType::PointerDown, down);
    EngineUtils::AddListener(trigger, engine::EventTriggerType::PointerClick, click);
    EXPECT_EQ(trigger->triggers().size(), 2u);
    engine::BaseEventData data;
    trigger->Execute(engine::EventTriggerType::PointerClick, &data);
    trigger->Execute(engine::EventTriggerType::PointerDown, &data);
    // The same listener was added twice and therefore runs twice for one event.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(data.used());
    // Each call takes away one registration, so two are needed to undo the two additions. Removing
    // from a type without an entry, as with Drag, does nothing.
    EngineUtils::RemoveListener(trigger, engine::EventTriggerType::PointerClick, click);
    EngineUtils::RemoveListener(trigger, engine::EventTriggerType::PointerClick, click);
    EngineUtils::RemoveListener(trigger, engine::EventTriggerType::Drag, click);
    EXPECT_EQ(trigger->triggers().size(), 2u);  // the emptied entry stays
    trigger->Execute(engine::EventTriggerType::PointerClick, &data);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EngineHelpers, RenderingResourcesAreMadeAgainWhenDestroyed) {
    engine::Mesh* quad = RenderingUtils::quadMesh();
    EXPECT_EQ(RenderingUtils::quadMesh(), quad);
    ASSERT_EQ(quad->vertexCount(), 4);
    EXPECT_EQ(quad->vertices()[1], Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(quad->uv()[2], engine::Vector2(1, 0));
    // Both triangles use the edge between vertices 0 and 1 but run along it in opposite
    // directions, so they wind the same way and face the same side.
    EXPECT_EQ(quad->triangles(), (std::vector<int32_t>{0, 1, 2, 1, 0, 3}));
    EXPECT_EQ(quad->normals()[0], Vector3(0, 0, -1));
    EXPECT_EQ(quad->bounds().size(), Vector3(1, 1, 0));
    // Destroys the shared mesh behind the helper's back; the next request must notice the dead
    // object and build a new one rather than return the old pointer.
    engine::Object::DestroyImmediate(quad);
    engine::Mesh* again = RenderingUtils::quadMesh();
    EXPECT_TRUE(again->IsTrackedAlive());
    EXPECT_EQ(again->vertexCount(), 4);

    engine::Texture2D* clear = RenderingUtils::transparentTexture();
    EXPECT_EQ(clear->width(), 1);
    EXPECT_FALSE(clear->isReadable());
    EXPECT_EQ(clear->mipmapCount(), 1);
    // The texture is not readable, so reading a pixel back throws.
    EXPECT_THROW(clear->GetPixel(0, 0), lang::InvalidOperationException);
}

TEST_F(EngineHelpers, SerializableInterfaceAndAssetSingleton) {
    ShapeAsset shape;
    PlainAsset plain;
    SerializableInterface<IShape> holder(&shape);
    EXPECT_EQ(holder.value(), &shape);
    EXPECT_EQ(static_cast<IShape*>(holder), &shape);
    holder.SetObject(&plain);  // stored as an editor would: not an IShape
    // SetObject accepts any object without a type check. The mismatch shows only on reading: value
    // gives null, while the conversion throws.
    EXPECT_EQ(holder.value(), nullptr);
    EXPECT_THROW((void)static_cast<IShape*>(holder), lang::InvalidCastException);
    // Implements the interface but is no engine object, so there is nothing the holder could
    // store.
    IShape notAnObject;
    EXPECT_THROW(holder.SetValue(&notAnObject), lang::InvalidCastException);
    holder.SetValue(nullptr);
    EXPECT_EQ(holder.object(), nullptr);

    // Drops an instance that an earlier test may have left, since it is held statically.
    Settings::ResetInstance();
    Settings* made = Settings::instance();
    EXPECT_EQ(Settings::instance(), made);
    Settings mine;  // a newly made asset becomes the instance
    EXPECT_EQ(Settings::instance(), &mine);
    engine::Object::DestroyImmediate(&mine);
    // Once the current instance is destroyed, the accessor no longer returns it.
    EXPECT_NE(Settings::instance(), &mine);
    Settings::ResetInstance();
}

TEST_F(EngineHelpers, AxesAndFramingInATransformsSpace) {
    auto* go = GameObject::Create("camera");
    go->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));  // forward is +x
    // The local backward direction is turned by the rotation: forward is +x, so back is -x.
    const Vector3 back = AxisUtils::ToVector(Axis::NegativeZ, go->transform());
    EXPECT_NEAR(back.x, -1.f, 1e-6f);
    EXPECT_NEAR(back.z, 0.f, 1e-6f);
    // A combination of axes has no single direction and gives the zero vector.
    EXPECT_EQ(AxisUtils::ToVector(Axis::XY, go->transform()), Vector3::zero);
    float fov = 0;
    // Only the distance along the forward direction counts, so the target's height of 5 is ignored
    // and the distance is 1. A view 2 units wide there needs 2 x atan(1 / 1) = 90 degrees.
    MathUtils::DollyZoom(fov, 2.f, go->transform(), Vector3(1, 5, 0));
    EXPECT_NEAR(fov, 90.f, 1e-3f);
}
