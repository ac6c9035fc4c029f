// Transform hierarchy and spatial values.

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString();
}

class TransformTest : public EngineTest {
protected:
    static Transform* Make(const std::string& name, Transform* parent = nullptr) {
        auto* t = GameObject::Create(name)->transform();
        if (parent) t->SetParent(parent, false);
        return t;
    }
};

TEST_F(TransformTest, WorldValuesComposeThroughTheHierarchy) {
    Transform* root = Make("root");
    root->SetLocalPosition({10, 0, 0});
    root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    root->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", root);
    child->SetLocalPosition({1, 0, 0});

    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->right(), {0, 1, 0});
    ExpectNear(child->up(), {-1, 0, 0});
    ExpectNear(root->TransformPoint({1, 1, 0}), {8, 2, 0});
    ExpectNear(root->InverseTransformPoint({8, 2, 0}), {1, 1, 0});
    ExpectNear(root->TransformDirection({1, 0, 0}), {0, 1, 0});
    ExpectNear(root->TransformVector({1, 0, 0}), {0, 2, 0});
    ExpectNear(root->InverseTransformDirection({0, 1, 0}), {1, 0, 0});

    // Moving the root moves the cached world values of the child.
    root->SetPosition({0, 0, 0});
    ExpectNear(child->position(), {0, 2, 0});
    child->SetPosition({5, 5, 5});
    ExpectNear(child->localPosition(), {2.5F, -2.5F, 2.5F});
    child->SetRotation(Quaternion::identity);
    ExpectNear(child->localEulerAngles(), {0, 0, 270});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    Transform* parent = Make("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});

    Transform* kept = Make("kept");
    kept->SetPosition({1, 2, 3});
    kept->SetParent(parent, true);
    ExpectNear(kept->position(), {1, 2, 3});
    ExpectNear(kept->eulerAngles(), {0, 0, 0});
    ExpectNear(kept->lossyScale(), {1, 1, 1});
    ExpectNear(kept->localScale(), {0.5F, 0.5F, 0.5F});

    Transform* local = Make("local");
    local->SetPosition({1, 2, 3});
    local->SetParent(parent, false);
    ExpectNear(local->localPosition(), {1, 2, 3});
    ExpectNear(local->position(), {16, 4, -2});
    ExpectNear(local->lossyScale(), {2, 2, 2});

    // Back to the root, keeping the world values.
    local->SetParent(nullptr);
    ExpectNear(local->position(), {16, 4, -2});
    EXPECT_EQ(local->parent(), nullptr);
    EXPECT_EQ(local->gameObject()->scene(), engine::SceneManager::GetActiveScene());
}

TEST_F(TransformTest, SiblingOrderAndPaths) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_THROW(root->GetChild(3), lang::ArgumentOutOfRangeException);

    // Two children named "x": the path is followed into the one that has the rest.
    Transform* x1 = Make("x", a);
    Transform* x2 = Make("x", a);
    Transform* y = Make("y", x2);
    EXPECT_EQ(root->Find("a/x"), x1);
    EXPECT_EQ(root->Find("a/x/y"), y);
    EXPECT_EQ(root->Find("a/y"), nullptr);
    EXPECT_EQ(y->root(), root);
    EXPECT_TRUE(y->IsChildOf(a));
    EXPECT_TRUE(y->IsChildOf(y));
    EXPECT_FALSE(a->IsChildOf(y));

    // Roots are ordered within their scene too.
    Transform* other = Make("other");
    EXPECT_EQ(other->GetSiblingIndex(), 1);
    other->SetAsFirstSibling();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().front(), other->gameObject());
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    engine::LogCapture log;
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

TEST_F(TransformTest, MotionHelpers) {
    Transform* t = Make("t");
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->Translate({0, 0, 1});  // along its own forward, which is world +x
    ExpectNear(t->position(), {1, 0, 0});
    t->Translate({0, 0, 1}, engine::Space::World);
    ExpectNear(t->position(), {1, 0, 1});
    t->Rotate({0, 90, 0});
    ExpectNear(t->eulerAngles(), {0, 180, 0});
    t->LookAt(Vector3(1, 0, 5));
    ExpectNear(t->forward(), {0, 0, 1});
    t->SetUp({1, 0, 0});
    ExpectNear(t->up(), {1, 0, 0});
    t->RotateAround(Vector3::zero, Vector3::up, 90);
    ExpectNear(t->position(), {1, 0, -1});
}

TEST_F(TransformTest, FindByNameAndPathOverActiveObjects) {
    Transform* canvas = Make("MenuCanvas(Clone)");
    Transform* content = Make("Content", canvas);
    Transform* layer = Make("BaseLayer", content);
    Transform* hidden = Make("Hidden", content);
    hidden->gameObject()->SetActive(false);

    EXPECT_EQ(GameObject::Find("BaseLayer"), layer->gameObject());
    EXPECT_EQ(GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer"), layer->gameObject());
    EXPECT_EQ(GameObject::Find("Content/BaseLayer"), layer->gameObject());
    EXPECT_EQ(GameObject::Find("/MenuCanvas(Clone)/Content"), content->gameObject());
    EXPECT_EQ(GameObject::Find("/Content/BaseLayer"), nullptr);  // Content is not a root
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("MenuCanvas(Clone)/Content/Hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("Nope"), nullptr);
    EXPECT_EQ(canvas->Find("Content/Hidden"), hidden);  // relative find includes inactive

    layer->gameObject()->SetTag("Player");
    EXPECT_EQ(GameObject::FindWithTag("Player"), layer->gameObject());
    content->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(GameObject::Find("BaseLayer"), nullptr);
}

class Marker : public engine::MonoBehaviour {};
class OtherMarker : public Marker {};

TEST_F(TransformTest, ComponentLookupsFollowHierarchyOrder) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* a1 = Make("a1", a);
    Transform* b = Make("b", root);
    auto* mb = b->gameObject()->AddComponent<Marker>();
    auto* ma1 = a1->gameObject()->AddComponent<OtherMarker>();
    auto* ma1Second = a1->gameObject()->AddComponent<Marker>();

    EXPECT_EQ(root->gameObject()->GetComponentInChildren<Marker>(), ma1);  // depth-first: a1 before b
    EXPECT_EQ(root->gameObject()->GetComponentsInChildren<Marker>(),
              (std::vector<Marker*>{ma1, ma1Second, mb}));
    EXPECT_EQ(a1->gameObject()->GetComponents<Marker>(), (std::vector<Marker*>{ma1, ma1Second}));
    EXPECT_EQ(a1->gameObject()->GetComponent<OtherMarker>(), ma1);
    EXPECT_EQ(b->gameObject()->GetComponent<OtherMarker>(), nullptr);
    EXPECT_EQ(a1->gameObject()->GetComponentInParent<Transform>(), a1);
    EXPECT_EQ(ma1->GetComponentInParent<Marker>(), ma1);

    a->gameObject()->SetActive(false);
    EXPECT_EQ(root->gameObject()->GetComponentInChildren<Marker>(), mb);
    EXPECT_EQ(root->gameObject()->GetComponentInChildren<Marker>(true), ma1);
    EXPECT_EQ(root->gameObject()->GetComponentsInChildren<Marker>(true).size(), 3u);

    Marker* found = nullptr;
    EXPECT_TRUE(b->gameObject()->TryGetComponent(found));
    EXPECT_EQ(found, mb);
    EXPECT_EQ(b->gameObject()->GetOrAddComponent<Marker>(), mb);
    EXPECT_NE(root->gameObject()->GetOrAddComponent<Marker>(), nullptr);
}

// Lookups by a type that is not the first base: interfaces beside the component base (the
// cast moves the pointer), types where the same question has different answers, and more
// types than a lookup remembers at once.
class IProbe {
public:
    virtual ~IProbe() = default;
    virtual int Id() const = 0;
};
class IOther {
public:
    virtual ~IOther() = default;
    int padding = 7;
};
template <int N>
class Probe final : public IOther, public engine::MonoBehaviour, public IProbe {
public:
    int Id() const override { return N; }
};
template <int N>
class Plain final : public engine::MonoBehaviour {};

template <int... N>
void AddProbes(GameObject* go, std::integer_sequence<int, N...>) {
    (go->AddComponent<Probe<N>>(), ...);
    (go->AddComponent<Plain<N>>(), ...);
}

TEST_F(TransformTest, LookupsByInterfaceAndAcrossManyTypes) {
    auto* go = GameObject::Create("probes");
    AddProbes(go, std::make_integer_sequence<int, 40>{});
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first saw
        std::vector<IProbe*> probes;
        go->GetComponents(probes);
        ASSERT_EQ(probes.size(), 40u);
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(probes[static_cast<size_t>(i)]->Id(), i);
        EXPECT_EQ(go->GetComponent<IProbe>()->Id(), 0);
        EXPECT_EQ(go->GetComponent<IOther>()->padding, 7);
        EXPECT_EQ(go->GetComponents<Probe<39>>().size(), 1u);
        EXPECT_EQ(go->GetComponent<Plain<39>>(), go->GetComponents<engine::MonoBehaviour>().back());
        EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(go->GetComponents<engine::MonoBehaviour>().size(), 80u);
    }
    // The same types on another object: answers for that object's components.
    auto* other = GameObject::Create("other");
    auto* probe = other->AddComponent<Probe<5>>();
    EXPECT_EQ(other->GetComponent<IProbe>(), static_cast<IProbe*>(probe));
    EXPECT_EQ(other->GetComponent<Probe<4>>(), nullptr);
}

// The world stamp moves whenever the world values may have moved, through the hierarchy,
// and stays while nothing changes (reads included).
TEST_F(TransformTest, WorldStampMovesWithEveryChangeAboveAndStaysOtherwise) {
    Transform* root = Make("root");
    Transform* mid = Make("mid", root);
    Transform* leaf = Make("leaf", mid);
    (void)leaf->position();
    const uint64_t read = leaf->worldStamp();
    (void)leaf->position();
    (void)root->rotation();
    EXPECT_EQ(leaf->worldStamp(), read);

    root->SetLocalPosition({1, 0, 0});
    const uint64_t moved = leaf->worldStamp();
    EXPECT_NE(moved, read);
    // Not read since: a further change above need not move it again, but it must differ from
    // what a reader kept before the first change.
    mid->SetLocalScale({2, 2, 2});
    EXPECT_NE(leaf->worldStamp(), read);
    ExpectNear(leaf->position(), {1, 0, 0});
    const uint64_t second = leaf->worldStamp();
    // A read of the middle only, then a change of the root: the leaf still hears it.
    (void)mid->position();
    root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_NE(leaf->worldStamp(), second);
    (void)leaf->position();
    const uint64_t third = leaf->worldStamp();
    leaf->SetParent(nullptr, true);
    EXPECT_NE(leaf->worldStamp(), third);
    // A new transform never carries a stamp another one had.
    EXPECT_NE(Make("fresh")->worldStamp(), leaf->worldStamp());
}

}  // namespace

namespace {

// The world matrix rebuilt from the local values alone, for comparing with the cached one.
engine::Matrix4x4 ReferenceWorld(const Transform* t) {
    const engine::Matrix4x4 local =
        engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? ReferenceWorld(t->parent()) * local : local;
}

void ExpectMatrixNear(const engine::Matrix4x4& actual, const engine::Matrix4x4& expected,
                      const std::string& what) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4F) << what << " element " << i;
}

// A unit as the battle builds one: a root under a holder, parts, and a grandchild.
struct Unit {
    Transform* holder;
    Transform* root;
    Transform* part;
    Transform* grandchild;
};

class TransformCacheTest : public TransformTest {
protected:
    Unit MakeUnit() {
        Unit u{};
        u.holder = Make("holder");
        u.holder->SetLocalPosition({1, 2, 3});
        u.holder->SetLocalScale({2, 2, 2});
        u.root = Make("root", u.holder);
        u.part = Make("part", u.root);
        Make("other part", u.root);
        u.grandchild = Make("grandchild", u.part);
        u.grandchild->SetLocalPosition({0, 1, 0});
        return u;
    }
};

}  // namespace

// Every mix of position-only moves, turns and scalings, read at any level in any order,
// gives the world values the local values compose to: a position move leaves the world basis
// of the subtree in place, a later turn must still reach nodes left stale in position only,
// and the walk over children skipped while none was read must not lose a change.
TEST_F(TransformCacheTest, CachedWorldValuesAlwaysMatchTheLocalValues) {
    const Unit u = MakeUnit();
    const std::vector<Transform*> nodes{u.holder, u.root, u.part, u.grandchild};
    struct Step {
        int node;
        char change;  // 'p' position, 'r' rotation, 's' scale, 'w' world position, '-' none
        int read;     // the node read afterwards (-1: none)
    };
    const Step steps[] = {
        {1, 'p', 3},  {1, 'p', -1}, {1, 'r', 3},   // a move, another, then a turn before any read
        {1, 'p', 2},  {0, 'r', 3},  {1, 'p', 1},   // the part read, the holder turned, the root moved
        {2, 's', -1}, {1, 'p', 3},  {0, 'p', 2},   // scale below, move above, read between
        {3, 'w', 3},  {1, 'w', 1},  {2, 'r', -1},  // world writes under scaled, turned parents
        {0, 's', 0},  {1, '-', 3},  {2, 'p', 3},
    };
    float k = 1.0F;
    for (const Step& s : steps) {
        Transform* t = nodes[static_cast<size_t>(s.node)];
        k += 0.5F;
        switch (s.change) {
            case 'p':
                t->SetLocalPosition({k, -k, 0.5F * k});
                break;
            case 'r':
                t->SetLocalRotation(Quaternion::Euler(10 * k, 20 * k, 30 * k));
                break;
            case 's':
                t->SetLocalScale({1 + k, 1, 0.5F});
                break;
            case 'w':
                t->SetPosition({k, k, -k});
                ExpectNear(t->position(), {k, k, -k});
                break;
            default:
                break;
        }
        // Only the node named is read (reading every node would leave nothing stale for the
        // next step); it must match what its local values and its ancestors' compose to.
        if (s.read < 0) continue;
        const Transform* read = nodes[static_cast<size_t>(s.read)];
        const std::string what = "after a change of node " + std::to_string(s.node) + " '" +
                                 std::string(1, s.change) + "', node " + std::to_string(s.read);
        ExpectMatrixNear(read->localToWorldMatrix(), ReferenceWorld(read), what);
        ExpectMatrixNear(read->worldToLocalMatrix(), ReferenceWorld(read).inverse(), what + " inverse");
    }
    for (const Transform* t : nodes)
        ExpectMatrixNear(t->localToWorldMatrix(), ReferenceWorld(t), "at the end");
}

// The stamp a physics sync keeps: a grandchild read, its grandparent moved twice with the
// middle child re-read between; each move after a read must give the grandchild a stamp the
// reader has not seen, and no read alone may move it.
TEST_F(TransformCacheTest, TheStampASyncKeptMovesWithEveryMoveAboveAfterARead) {
    const Unit u = MakeUnit();
    (void)u.grandchild->position();
    const uint64_t synced = u.grandchild->worldStamp();  // what the sync kept

    u.root->SetPosition(u.root->position() + Vector3(1, 0, 0));
    const uint64_t afterFirst = u.grandchild->worldStamp();
    EXPECT_NE(afterFirst, synced) << "the first move reaches the unread grandchild";
    (void)u.part->position();  // the middle re-read, the grandchild not
    EXPECT_EQ(u.grandchild->worldStamp(), afterFirst) << "a read elsewhere moves nothing";
    u.root->SetPosition(u.root->position() + Vector3(1, 0, 0));
    EXPECT_NE(u.grandchild->worldStamp(), synced);
    ExpectNear(u.grandchild->position(), ReferenceWorld(u.grandchild).GetPosition());

    // The sync reads again and keeps the new stamp; the next move of the root, and one of
    // the holder, must each be seen.
    const uint64_t resynced = u.grandchild->worldStamp();
    u.root->SetLocalPosition(u.root->localPosition() + Vector3(0, 1, 0));
    EXPECT_NE(u.grandchild->worldStamp(), resynced);
    (void)u.grandchild->position();
    const uint64_t third = u.grandchild->worldStamp();
    u.holder->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_NE(u.grandchild->worldStamp(), third);
    ExpectNear(u.grandchild->position(), ReferenceWorld(u.grandchild).GetPosition());
}

// The basis stamp a physics sync keeps: while a node's stamp stands since a read, its world
// basis, rotation and lossy scale must be, to the bit, what that read gave, through any mix of
// moves, turns and scalings at any level read in any order; and moves of positions alone
// (its own or an ancestor's) must leave it standing, or a sync would gain nothing from it.
TEST_F(TransformCacheTest, TheBasisStampStandsOnlyWhileTheWorldBasisDoes) {
    const Unit u = MakeUnit();
    const std::vector<Transform*> nodes{u.holder, u.root, u.part, u.grandchild};
    struct Kept {
        uint32_t stamp = 0;
        float basis[12] = {};
        Quaternion rotation;
        Vector3 scale;
    };
    const auto keep = [](const Transform* t) {
        Kept k;
        const engine::Matrix4x4& m = t->localToWorldMatrix();
        for (int i = 0; i < 12; ++i)
            k.basis[i] = m[i];
        k.rotation = t->rotation();
        k.scale = t->lossyScale();
        k.stamp = t->worldBasisStamp();  // after the reads, as a sync keeps it
        return k;
    };
    std::vector<Kept> kept;
    for (const Transform* t : nodes)
        kept.push_back(keep(t));
    struct Step {
        int node;
        char change;  // 'p' position, 'w' world position, 'r' rotation, 's' scale, 'a' reparent
        int read;     // the node read and kept afterwards (-1: none)
        bool basisMoves;  // whether the change may move the basis of the nodes at and below it
    };
    const Step steps[] = {
        {1, 'p', 3, false}, {0, 'w', -1, false}, {1, 'r', 2, true},  {1, 'p', -1, false},
        {0, 's', 3, true},  {2, 'p', 1, false},  {0, 'r', -1, true}, {0, 'r', 3, true},
        {3, 'w', 2, false}, {2, 's', 3, true},   {1, 'p', 3, false}, {3, 'a', 3, true},
    };
    float k = 1.0F;
    for (const Step& s : steps) {
        Transform* t = nodes[static_cast<size_t>(s.node)];
        k += 0.5F;
        std::vector<uint32_t> before;
        for (const Transform* n : nodes)
            before.push_back(n->worldBasisStamp());
        switch (s.change) {
            case 'p':
                t->SetLocalPosition({k, -k, 0.5F * k});
                break;
            case 'w':
                t->SetPosition({k, k, -k});
                break;
            case 'r':
                t->SetLocalRotation(Quaternion::Euler(0, 0, 30 * k));
                break;
            case 's':
                t->SetLocalScale({1 + k, 1, 0.5F});
                break;
            default:
                t->SetParent(t->parent() == u.part ? u.root : u.part, true);
                break;
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            const std::string what = "node " + std::to_string(i) + " after node " + std::to_string(s.node) +
                                     " '" + std::string(1, s.change) + "'";
            const bool below = nodes[i]->IsChildOf(t);
            if (!s.basisMoves || !below) {
                EXPECT_EQ(nodes[i]->worldBasisStamp(), before[i]) << what;
            }
            if (nodes[i]->worldBasisStamp() != kept[i].stamp) continue;
            const Kept now = keep(nodes[i]);
            EXPECT_EQ(std::memcmp(now.basis, kept[i].basis, sizeof now.basis), 0) << what;
            EXPECT_TRUE(now.rotation.x == kept[i].rotation.x && now.rotation.y == kept[i].rotation.y &&
                        now.rotation.z == kept[i].rotation.z && now.rotation.w == kept[i].rotation.w)
                << what;
            EXPECT_TRUE(now.scale.x == kept[i].scale.x && now.scale.y == kept[i].scale.y &&
                        now.scale.z == kept[i].scale.z)
                << what;
        }
        if (s.read >= 0) kept[static_cast<size_t>(s.read)] = keep(nodes[static_cast<size_t>(s.read)]);
    }
}

// A transform replaced by a RectTransform, or a copy, starts with a fresh cache of its own:
// the children and the copy compose with the new parent's values.
TEST_F(TransformCacheTest, ReplacedAndCopiedTransformsComposeFromTheirOwnValues) {
    const Unit u = MakeUnit();
    u.part->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    (void)u.grandchild->position();
    GameObject* copy = GameObject::Instantiate(u.root->gameObject(), u.holder, false);
    Transform* copiedGrandchild = copy->transform()->Find("part/grandchild");
    ASSERT_NE(copiedGrandchild, nullptr);
    ExpectNear(copiedGrandchild->position(), u.grandchild->position());

    auto* rect = u.part->gameObject()->AddComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    rect->SetLocalScale({3, 3, 3});
    ExpectNear(u.grandchild->position(), ReferenceWorld(u.grandchild).GetPosition());
}

// Transforms come from blocks of their own, lowest free block first: objects made after
// others were destroyed (in any order) take the same blocks again, in the order they are
// made, plain transforms and rect transforms each in their own run.
TEST_F(TransformTest, TransformsMadeAfterOthersWereDestroyedTakeTheLowestBlocksInOrder) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer build takes transforms from the general heap";
#endif
    constexpr int kCount = 300;
    std::vector<GameObject*> first;
    std::vector<const void*> plain, rects;
    for (int i = 0; i < kCount; ++i) {
        GameObject* go = GameObject::Create("o" + std::to_string(i), i % 3 == 0);
        first.push_back(go);
        (i % 3 == 0 ? rects : plain).push_back(go->transform());
    }
    // Destroyed out of the order they were made, every other one first.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = kCount - 1 - pass; i >= 0; i -= 2)
            engine::Object::DestroyImmediate(first[static_cast<std::size_t>(i)]);
    Step();  // the destroyed objects' storage is freed at the frame's end
    std::vector<const void*> plainAgain, rectsAgain;
    for (int i = 0; i < kCount / 2; ++i) {
        GameObject* go = GameObject::Create("again" + std::to_string(i), i % 3 == 0);
        (i % 3 == 0 ? rectsAgain : plainAgain).push_back(go->transform());
    }
    for (std::size_t i = 0; i < plainAgain.size(); ++i)
        EXPECT_EQ(plainAgain[i], plain[i]) << i;
    for (std::size_t i = 0; i < rectsAgain.size(); ++i)
        EXPECT_EQ(rectsAgain[i], rects[i]) << i;
}

// Transforms may be made off the main thread (templates): blocks taken and given back on
// several threads at once are never handed out twice (the raw blocks, so that only the
// blocks' own bookkeeping is shared).
TEST_F(TransformTest, TransformBlocksTakenOnSeveralThreadsAtOnceAreNeverShared) {
    constexpr int kThreads = 4, kEach = 3000;
    const std::size_t sizes[] = {sizeof(Transform), sizeof(engine::RectTransform)};
    std::vector<std::vector<std::pair<void*, std::size_t>>> held(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&held, &sizes, t] {
            auto& mine = held[static_cast<std::size_t>(t)];
            for (int i = 0; i < kEach; ++i) {
                const std::size_t size = sizes[static_cast<std::size_t>(i + t) % 2];
                void* block = Transform::operator new(size);
                std::memset(block, t + 1, size);  // a block handed out twice shows another thread's bytes
                mine.emplace_back(block, size);
                if (i % 3 == 2) {  // give some back while the others take theirs
                    const std::size_t k = mine.size() / 2;
                    Transform::operator delete(mine[k].first, mine[k].second);
                    mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(k));
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<void*> blocks;
    std::size_t live = 0;
    for (std::size_t t = 0; t < held.size(); ++t) {
        live += held[t].size();
        for (const auto& [block, size] : held[t]) {
            blocks.insert(block);
            const auto* bytes = static_cast<const unsigned char*>(block);
            EXPECT_TRUE(bytes[0] == t + 1 && bytes[size - 1] == t + 1) << "a block shared by two threads";
        }
    }
    EXPECT_EQ(blocks.size(), live);
    for (const auto& mine : held)
        for (const auto& [block, size] : mine)
            Transform::operator delete(block, size);
}
