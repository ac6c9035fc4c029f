// Instantiate: copies, their names, fields, references and hooks.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::MonoBehaviour;
using engine::Object;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// Filled by the hooks of Unit and emptied in SetUp, so a test sees only its own events.
std::vector<std::string> events;

// Holds one field for each case that copying must handle: plain values, a reference into the
// copied tree, a reference out of it, and a list of references. Its events carry the object's
// name, so those of a copy begin with "Tank(Clone)".
class Unit : public MonoBehaviour {
public:
    int hp = 10;
    std::string kind = "plain";
    Ref<Transform> muzzle;   // inside the template: follows the copy
    Ref<GameObject> target;  // outside: kept as it is
    std::vector<Ref<Transform>> parts;
    bool cloned = false;

    void Awake() override { events.push_back(gameObject()->name() + ".Awake"); }
    void OnEnable() override { events.push_back(gameObject()->name() + ".OnEnable"); }
    void Start() override { events.push_back(gameObject()->name() + ".Start"); }
    // Sets the flag only if hp already matches the original, which shows that fields are copied
    // before this hook runs. The template uses 42 and the default is 10, so a copy whose fields
    // were not yet filled would leave it false.
    void OnCloned(const Component& original, const engine::CloneMap&) override {
        cloned = static_cast<const Unit&>(original).hp == hp;
    }
};

// Not copyable: cloned by default construction, OnCloned copies what it must.
class Handle : public MonoBehaviour {
public:
    // The unique_ptr is what makes this class impossible to copy. Each instance allocates its own
    // int, so OnCloned copies the number and the two never share storage.
    std::unique_ptr<int> value = std::make_unique<int>(0);
    void OnCloned(const Component& original, const engine::CloneMap&) override {
        *value = *static_cast<const Handle&>(original).value;
    }
};

class InstantiateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        events.clear();
    }
    // A template: root "Tank" with a child "Gun" holding "Muzzle".
    GameObject* MakeTemplate() {
        // The root is made as a template while its children are made by the ordinary Create and
        // then moved under it. The components come last because Unit's references need the child
        // transforms.
        GameObject* root = GameObject::CreateTemplate("Tank");
        GameObject* gun = GameObject::Create("Gun");
        gun->transform()->SetParent(root->transform(), false);
        gun->transform()->SetLocalPosition({0, 1, 0});
        GameObject* muzzle = GameObject::Create("Muzzle");
        muzzle->transform()->SetParent(gun->transform(), false);
        auto* unit = root->AddComponent<Unit>();
        unit->hp = 42;
        unit->kind = "heavy";
        unit->muzzle = muzzle->transform();
        // A scene object outside the template's tree, kept in the fixture so that a test can check
        // that the copy still refers to this same object.
        unit->target = outside_ = GameObject::Create("Enemy");
        unit->parts = {gun->transform(), muzzle->transform()};
        *root->AddComponent<Handle>()->value = 7;
        return root;
    }
    GameObject* outside_ = nullptr;
};

TEST_F(InstantiateTest, TemplatesGetNoHooksAndCopiesDo) {
    GameObject* tank = MakeTemplate();
    EXPECT_TRUE(tank->isTemplate());
    EXPECT_FALSE(tank->activeInHierarchy());
    // Find does not report templates, and the Step below shows that frames do not wake them
    // either.
    EXPECT_EQ(GameObject::Find("Tank"), nullptr);
    Step();
    EXPECT_TRUE(events.empty());

    GameObject* copy = Object::Instantiate(tank);
    EXPECT_EQ(copy->name(), "Tank(Clone)");
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Gun");  // only the root is renamed
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->scene(), engine::SceneManager::GetActiveScene());
    // Awake and OnEnable have run by the time Instantiate returns; Start waits for the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"Tank(Clone).Awake", "Tank(Clone).OnEnable"}));
    EXPECT_EQ(GameObject::Find("Tank(Clone)/Gun/Muzzle"),
              copy->transform()->Find("Gun/Muzzle")->gameObject());
    Step();
    EXPECT_EQ(events.back(), "Tank(Clone).Start");
}

TEST_F(InstantiateTest, FieldsAreCopiedAndInnerReferencesFollowTheCopy) {
    GameObject* tank = MakeTemplate();
    GameObject* copy = Object::Instantiate(tank);
    auto* unit = copy->GetComponent<Unit>();
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit, tank->GetComponent<Unit>());
    EXPECT_EQ(unit->hp, 42);
    EXPECT_EQ(unit->kind, "heavy");
    EXPECT_TRUE(unit->cloned);
    // The template's field names the template's own muzzle; in the copy it must name the muzzle at
    // the same place in the copied tree.
    EXPECT_EQ(unit->muzzle.Get(), copy->transform()->Find("Gun/Muzzle"));
    EXPECT_EQ(unit->target.Get(), outside_);
    ASSERT_EQ(unit->parts.size(), 2u);
    // References inside a vector are redirected just like single ones.
    EXPECT_EQ(unit->parts[0].Get(), copy->transform()->Find("Gun"));
    EXPECT_EQ(unit->parts[1].Get(), copy->transform()->Find("Gun/Muzzle"));
    // The 7 can only arrive through OnCloned, as a Handle built by default holds 0.
    EXPECT_EQ(*copy->GetComponent<Handle>()->value, 7);
    EXPECT_NE(unit->GetInstanceID(), tank->GetComponent<Unit>()->GetInstanceID());

    // Instantiating a component copies its whole object and returns the copy's component.
    Unit* again = Object::Instantiate(tank->GetComponent<Unit>());
    EXPECT_EQ(again->gameObject()->name(), "Tank(Clone)");
    EXPECT_EQ(again->hp, 42);
}

TEST_F(InstantiateTest, CopyUnderInactiveParentWakesWhenItActivates) {
    GameObject* tank = MakeTemplate();
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    GameObject* copy = Object::Instantiate(tank, holder->transform());
    EXPECT_EQ(copy->transform()->parent(), holder->transform());
    // The copy's own flag stays on; only the inactive holder above it keeps it asleep, so its
    // first hooks wait until the holder is activated.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_FALSE(copy->activeInHierarchy());
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_TRUE(events.empty());
    holder->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"Tank(Clone).Awake", "Tank(Clone).OnEnable"}));
}

TEST_F(InstantiateTest, InactiveOriginalGivesInactiveCopy) {
    GameObject* tank = MakeTemplate();
    // The flag of the template itself is copied, so the copy starts inactive and wakes only by its
    // own SetActive.
    tank->SetActive(false);
    GameObject* copy = Object::Instantiate(tank);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_TRUE(events.empty());
    copy->SetActive(true);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(InstantiateTest, PlacementKeepsLocalOrWorldValues) {
    GameObject* original = GameObject::Create("original");
    original->transform()->SetPosition({1, 2, 3});
    original->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});

    // Without the third argument the local values are kept: (1, 2, 3) under a parent at x = 10
    // lands at x = 11 in the world.
    GameObject* local = Object::Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(local->transform()->position(), Vector3(11, 2, 3));

    // With true the world position is kept, so the local x becomes 1 - 10 = -9.
    GameObject* world = Object::Instantiate(original, parent->transform(), true);
    EXPECT_EQ(world->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(world->transform()->localPosition(), Vector3(-9, 2, 3));

    // Position and rotation given here are world values: the parent's offset is not added, and the
    // original's 45 degree turn is replaced.
    GameObject* placed =
        Object::Instantiate(original, Vector3(5, 5, 0), Quaternion::identity, parent->transform());
    EXPECT_EQ(placed->transform()->position(), Vector3(5, 5, 0));
    EXPECT_EQ(placed->transform()->rotation(), Quaternion::identity);

    // The cast gives the null pointer a type from which the overload can be chosen.
    EXPECT_THROW(Object::Instantiate(static_cast<GameObject*>(nullptr)), lang::ArgumentException);
}

}  // namespace
