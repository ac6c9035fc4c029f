#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/MotionBindings.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DefaultSchedulerTest : public EngineTest {};

// Reads the bound value in its Update, to see when the scheduler ran.
class Probe final : public MonoBehaviour {
public:
    CanvasGroup* group = nullptr;
    float seen = -1.f;
    void Update() override { seen = group->alpha(); }
};

}  // namespace

TEST_F(DefaultSchedulerTest, AdvancesAtFrameStartIgnoringTimeScale) {
    auto* go = GameObject::Create("ui");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* probe = go->AddComponent<Probe>();
    probe->group = group;
    MotionHandle h = BindToAlpha(Motion::Create(0.f, 1.f, 1.f), group);
    EXPECT_EQ(group->alpha(), 0.f);
    Time::SetTimeScale(0.f);  // paused game: the default scheduler still runs
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(probe->seen, 0.25f);  // already advanced when Update ran
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(DefaultSchedulerTest, DestroyedTargetAndEngineReset) {
    auto* go = GameObject::Create("t");
    MotionHandle h = BindToLocalScale(Motion::Create(Vector3::one, Vector3::zero, 1.f), go->transform());
    Object::Destroy(go);
    Step(1, 0.1f);  // destroyed at the end of that frame
    Step(1, 0.1f);
    EXPECT_FALSE(h.IsActive());

    int fired = 0;
    MotionHandle timer = Motion::Create<int32_t>(0, 0, 1.f)
                             .WithOnComplete(lang::Action<>::Lambda([&] { ++fired; }))
                             .RunWithoutBinding();
    Engine::Reset();  // nothing stale survives
    EXPECT_FALSE(timer.IsActive());
    Step(5, 0.5f);
    EXPECT_EQ(fired, 0);

    // The scheduler joins the fresh engine again on its next use.
    auto* g = GameObject::Create("g")->AddComponent<CanvasGroup>();
    BindToAlpha(Motion::Create(1.f, 0.f, 0.5f), g);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(g->alpha(), 0.5f);
}
