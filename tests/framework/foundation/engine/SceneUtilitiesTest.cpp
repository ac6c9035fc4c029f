/*
 * Exercises the static helpers for game objects, transforms, physics queries and animator waits
 * against live engine objects. The tests build small hierarchies with Make, call a helper and read
 * back the resulting state. Work that spans frames advances through Step, so the number and length
 * of the steps before a check decide what must have happened by then. Raycast hits are read back
 * from a buffer shared between calls, which makes the order of queries matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "framework/foundation/AnimatorUtil.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/PhysicsUtility.h"
#include "framework/foundation/TransformUtility.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Korvo::Engine::GameObjUitl;
using KorvoCommon::PhysicsUtility;
using KorvoCommon::TransformUtility;

namespace {

// The counters tell a real activation change from a repeated request, which the active flag alone
// could not show.
struct Host : MonoBehaviour {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class SceneUtilitiesTest : public EngineTest {
protected:
    std::unique_ptr<LogCapture> capture_;
    static GameObject* Make(const char* name, Transform* parent = nullptr, Vector3 at = {}) {
        GameObject* go = GameObject::Create(name);
        // Parenting with false keeps local values and the position is set afterwards, so at is
        // relative to the parent, or a world position when there is none.
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(at);
        return go;
    }
};

TEST_F(SceneUtilitiesTest, SetObjActiveTouchesOnlyWhatDiffers) {
    GameObject* go = Make("a");
    auto* host = go->AddComponent<Host>();
    GameObjUitl::SetObjActive(go, true);
    EXPECT_EQ(host->enables, 1);
    EXPECT_EQ(host->disables, 0);
    GameObjUitl::SetObjActive(go, false);
    GameObjUitl::SetObjActive(go, false);
    EXPECT_EQ(host->disables, 1);
    GameObjUitl::SetObjActive(nullptr, true);
}

TEST_F(SceneUtilitiesTest, FindGameObjectRetriesThenReportsOnce) {
    capture_ = std::make_unique<LogCapture>();
    auto* host = Make("host")->AddComponent<Host>();
    int fails = 0;
    GameObject* found = nullptr;
    // With a 1 s interval and 3 attempts, the tries fall at about 0, 1 and 2 s, so the failure
    // must land between the checks at 1.75 s and 2.25 s. The lambdas capture locals by reference,
    // so those locals must outlive the coroutine.
    host->StartCoroutine(GameObjUitl::FindGameObject(
        "Menu/Missing", lang::Action<GameObject*>::Lambda([&](GameObject* g) { found = g; }),
        lang::Action<>::Lambda([&] { ++fails; }), 1.0f, 3));
    Step(7, 0.25f);  // 1.75 s: two attempts and one wait behind us
    EXPECT_EQ(fails, 0);
    Step(2, 0.25f);  // past 2 s: the third attempt fails
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(capture_->Messages(LogType::Error),
              (std::vector<std::string>{"can not find gameObject :::\nMenu/Missing"}));
    // Two more seconds leave room for further attempts; the unchanged count shows that the
    // coroutine has ended.
    Step(8, 0.25f);
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(found, nullptr);

    // Found on a later attempt.
    host->StartCoroutine(GameObjUitl::FindGameObject(
        "Late", lang::Action<GameObject*>::Lambda([&](GameObject* g) { found = g; }), nullptr, 0.5f, 3));
    // Created after the coroutine starts but before time advances, so a retry can find it; 3 steps
    // give 0.75 s, enough to pass one 0.5 s wait.
    GameObject* late = Make("Late");
    Step(3, 0.25f);
    EXPECT_EQ(found, late);
    // A count of 0 ends at once, silently.
    host->StartCoroutine(
        GameObjUitl::FindGameObject("x", nullptr, lang::Action<>::Lambda([&] { ++fails; }), 0.1f, 0));
    Step(3);
    EXPECT_EQ(fails, 1);
}

TEST_F(SceneUtilitiesTest, ReparentChildrenKeepsWorldPositions) {
    GameObject* from = Make("from", nullptr, {10, 0, 0});
    GameObject* to = Make("to", nullptr, {-5, 2, 0});
    for (int i = 0; i < 3; ++i)
        Make(("c" + std::to_string(i)).c_str(), from->transform(), {float(i), 0, 0});
    // The children sit at world x 10, 11 and 12 and must stay there, so their local values change:
    // c2 ends at local (17, -2, 0) under a target at (-5, 2, 0).
    TransformUtility::ReparentChildren(from->transform(), to->transform(), false);
    EXPECT_EQ(from->transform()->childCount(), 0);
    ASSERT_EQ(to->transform()->childCount(), 3);
    // Moved last first: the order under the target is reversed.
    EXPECT_EQ(to->transform()->GetChild(0)->name(), "c2");
    EXPECT_EQ(to->transform()->GetChild(0)->position(), Vector3(12, 0, 0));
    EXPECT_EQ(to->transform()->GetChild(2)->position(), Vector3(10, 0, 0));

    // With a null target the last argument decides: true refuses the call, false detaches the
    // children.
    TransformUtility::ReparentChildren(to->transform(), nullptr, true);  // nothing
    EXPECT_EQ(to->transform()->childCount(), 3);
    TransformUtility::ReparentChildren(to->transform(), nullptr, false);  // to the scene root
    EXPECT_EQ(to->transform()->childCount(), 0);
}

TEST_F(SceneUtilitiesTest, FindChildAndFindParent) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root->transform());
    // This target is three levels below root while the other is only two, so a breadth-first
    // search would return the other one.
    GameObject* deep = Make("target", Make("b", a->transform())->transform());
    GameObject* later = Make("target", Make("c", root->transform())->transform());
    (void)later;
    EXPECT_EQ(TransformUtility::FindChild(root->transform(), "target", false), nullptr);
    EXPECT_EQ(TransformUtility::FindChild(root->transform(), "target", true),
              deep->transform());  // depth first
    EXPECT_EQ(TransformUtility::FindChild(root->transform(), "a/b", false)->name(), "b");
    EXPECT_EQ(TransformUtility::FindParent(deep->transform(), "a", false), nullptr);
    EXPECT_EQ(TransformUtility::FindParent(deep->transform(), "a", true), a->transform());
    EXPECT_EQ(TransformUtility::FindParent(deep->transform(), "b", false)->name(), "b");
    // Caught by hand because the parameter name is checked too; FAIL ends the test if nothing is
    // thrown.
    try {
        TransformUtility::FindChild(nullptr, "x", true);
        FAIL();
    } catch (const lang::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "tran");
    }
    EXPECT_THROW(TransformUtility::FindParent(nullptr, "x", true), lang::ArgumentNullException);
}

TEST_F(SceneUtilitiesTest, ResetSetParentAndSync) {
    GameObject* ui = GameObject::Create("ui", true);
    auto* rect = static_cast<RectTransform*>(ui->transform());
    rect->SetAnchoredPosition({5, 6});
    rect->SetLocalScale({2, 2, 2});
    TransformUtility::ResetTransform(rect);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
    // Both offsets at zero mean that the rect matches its anchors' area, so the size is reset
    // along with the position.
    EXPECT_EQ(rect->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->offsetMax(), Vector2(0, 0));
    EXPECT_EQ(rect->localScale(), Vector3(1, 1, 1));

    GameObject* parent = Make("parent", nullptr, {3, 0, 0});
    GameObject* child = Make("child", nullptr, {1, 1, 1});
    TransformUtility::SetParent(child->transform(), parent->transform(), false);
    EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 1, 1));  // local values kept
    EXPECT_EQ(child->transform()->position(), Vector3(4, 1, 1));
    // Passing true also clears the local position, so the child lands exactly on its parent at (3,
    // 0, 0).
    TransformUtility::SetParent(child->transform(), parent->transform(), true);
    EXPECT_EQ(child->transform()->position(), Vector3(3, 0, 0));

    GameObject* copy = Make("copy");
    child->transform()->SetLocalScale({2, 2, 2});
    // True copies the position but leaves the scale at 1; the call with false below copies the
    // scale of 2 as well.
    TransformUtility::SyncTransform(child->transform(), copy->transform(), true);
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 0, 0));
    EXPECT_EQ(copy->transform()->localScale(), Vector3(1, 1, 1));
    TransformUtility::SyncTransform(child->transform(), copy->transform(), false);
    EXPECT_EQ(copy->transform()->localScale(), Vector3(2, 2, 2));

    TransformUtility::ChangeLayer(parent->transform(), 7, true);
    EXPECT_EQ(child->layer(), 7);
    TransformUtility::ChangeLayer(parent->transform(), 40, true);
    EXPECT_EQ(parent->layer(), 7);
}

TEST_F(SceneUtilitiesTest, DestroyChildren) {
    GameObject* root = Make("root");
    for (int i = 0; i < 3; ++i)
        Make("c", root->transform());
    TransformUtility::DestroyAllChildsImmediately(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    for (int i = 0; i < 2; ++i)
        Make("d", root->transform());
    TransformUtility::DestroyAllChilds(root->transform());
    // Runs on children that the call above was already asked to destroy, so a repeated request in
    // the same frame must be tolerated. The count is read only after Step, which leaves room for
    // deferred destruction.
    GameObjUitl::DestroyAllChildren(root->transform());
    Step();
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(SceneUtilitiesTest, PhysicsQueriesUseTheSharedBuffers) {
    Make("s1", nullptr, {0, 0, 3})->AddComponent<SphereCollider>();
    auto* trigger = Make("s2", nullptr, {0, 0, 6})->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    // The mask -1 has all bits set, so no layer is filtered out. The last argument true skips
    // triggers, which leaves s1 alone; false lets s2 in as well.
    EXPECT_EQ(PhysicsUtility::RaycastAllNonAlloc({0, 0, 0}, {0, 0, 1}, 100, -1, true), 1);
    EXPECT_EQ(PhysicsUtility::RaycastAllNonAlloc({0, 0, 0}, {0, 0, 1}, 100, -1, false), 2);
    // Reads the buffer filled by the query just above, so another query in between could change
    // the answer. Index 32 yields an empty hit, while a negative index throws.
    EXPECT_EQ(PhysicsUtility::GetRaycastResult(1).collider, trigger);
    EXPECT_EQ(PhysicsUtility::GetRaycastResult(32).collider, nullptr);
    EXPECT_THROW(PhysicsUtility::GetRaycastResult(-1), lang::IndexOutOfRangeException);
    auto hit = PhysicsUtility::RaycastAllNonAlloc(
        {0, 0, 0}, {0, 0, 1}, 100, -1, false,
        lang::Func<bool, RaycastHit>::Lambda([](RaycastHit h) { return h.collider->isTrigger(); }));
    EXPECT_EQ(hit.collider, trigger);
    EXPECT_EQ(PhysicsUtility::RaycastAllNonAlloc({0, 0, 0}, {0, 0, 1}, 100, -1, false, nullptr).collider,
              nullptr);

    auto* box = Make("box2d", nullptr, {1, 1, 0})->AddComponent<BoxCollider2D>();
    EXPECT_TRUE(PhysicsUtility::IsCollider2DOverlapPoint({1.2f, 1.2f}, box));
    EXPECT_FALSE(PhysicsUtility::IsCollider2DOverlapPoint({3, 3}, box));
    EXPECT_FALSE(PhysicsUtility::IsCollider2DOverlapPoint({1, 1}, nullptr));

    // The probe lies 0.2 from the centre of s1 and 3.2 from that of s2, so only s1 comes within
    // the radius of 1.
    Transform* nearest = TransformUtility::FindNearestTransform({0, 0, 2.8f}, 1.0f, -1);
    EXPECT_EQ(nearest->name(), "s1");
    EXPECT_EQ(
        TransformUtility::FindNearestTransform(
            {0, 0, 2.8f}, 1.0f, -1, lang::Func<bool, Transform*>::Lambda([](Transform*) { return false; })),
        nullptr);
}

TEST_F(SceneUtilitiesTest, WaitForPlayingEndsWhenTheStateHasPlayedThrough) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base Layer").states = {AnimatorState{"Pop", 0.5f, 1.0f, false, {}}};
    GameObject* go = Make("fx");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* host = go->AddComponent<Host>();
    bool done = false;
    // The coroutine copies its parameters into its own frame, so they stay valid across
    // suspensions. The bool behind the flag pointer must still outlive it.
    struct Runner {
        static Routine Run(Ref<Animator> a, bool* flag) {
            co_await Korvo::Engine::AnimatorUtil::WaitForPlaying(a, "Pop", 0);
            *flag = true;
        }
    };
    host->StartCoroutine(Runner::Run(animator, &done));
    // The checks at 0.4 s and 0.72 s lie on either side of the 0.5 given to Pop, so the wait may
    // end neither early nor much too late.
    Step(10, 0.04f);
    EXPECT_FALSE(done);
    Step(8, 0.04f);
    EXPECT_TRUE(done);
}

}  // namespace
