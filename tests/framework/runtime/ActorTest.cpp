/*
 * Checks the life cycle of an actor and its components: initialisation in phases, updates,
 * release, guid assignment and return to a prefab pool. TestActor registers two plain components
 * in its own OnInit, and a third sits on the same game object. They log their phases to the shared
 * event list, whose exact order is the main thing compared. InitActor must come before updates,
 * and PreReleaseActor ends a use after which the actor may be initialised again.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/tween/Motion.h"
#include "framework/runtime/ActorCmpt.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/GameActor.h"
#include "framework/runtime/PrefabPoolModule.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using runtimetest::Events;

namespace {

class TestActor;

// A plain component that records its phases under its name.
class PlainPart : public ActorCmpt<TestActor>, public IUpdate {
public:
    explicit PlainPart(std::string name = "plain") : name_(std::move(name)) {}
    bool Enabled() const override { return ActorCmpt<TestActor>::Enabled(); }
    void OnUpdate(float) override { Events().push_back(name_ + ".update"); }

protected:
    // Defined further down, because the body uses members of TestActor, which is only declared at
    // this point.
    void OnInitBegin(Actor* owner) override;
    void OnInit() override { Events().push_back(name_ + ".init"); }
    void OnInitEnd() override { Events().push_back(name_ + ".end"); }
    void OnRelease() override { Events().push_back(name_ + ".release"); }

private:
    std::string name_;
};

// A component on the actor's object.
class ScenePart : public ActorMonoCmpt<TestActor>, public IUpdate {
public:
    bool Enabled() const override { return ActorMonoCmpt<TestActor>::Enabled(); }
    void OnUpdate(float) override { Events().push_back("scene.update"); }

protected:
    void OnInitBegin(Actor* actor) override {
        ActorMonoCmpt<TestActor>::OnInitBegin(actor);
        // Logs whether the actor already counts as valid. It does not in the begin phase, but it
        // does by the time LateInit runs.
        Events().push_back(std::string("scene.begin valid=") + (Actor::IsValid(actor) ? "1" : "0"));
    }
    void OnInit() override { Events().push_back("scene.init"); }
    void OnInitEnd() override { Events().push_back("scene.end"); }
    void OnRelease() override { Events().push_back("scene.release"); }
};

class TestActor : public Actor {
public:
    PlainPart first{"first"};
    PlainPart second{"second"};
    bool addDuringPhase = false;

protected:
    void OnInit() override {
        Events().push_back("actor.init");
        // Registering the plain parts here, in the actor's first step, places them ahead of the
        // component found on the game object, which fixes the order of the later phases.
        _components.push_back(&first);
        _components.push_back(&second);
    }
    void LateInit() override {
        Events().push_back(std::string("actor.late valid=") + (IsValid(this) ? "1" : "0"));
    }
    void OnPreRelease() override { Events().push_back("actor.prerelease"); }
    void OnUpdate(float) override { Events().push_back("actor.update"); }

    friend class PlainPart;
};

void PlainPart::OnInitBegin(Actor* owner) {
    // The base call comes first so that Owner() can be used below.
    ActorCmpt<TestActor>::OnInitBegin(owner);
    Events().push_back(name_ + ".begin");
    // Makes the first part grow the component list while the begin phase is still going through
    // it. The name check keeps the second part from doing the same.
    if (Owner() && Owner()->addDuringPhase && name_ == "first")
        Owner()->components().push_back(&Owner()->second);
}

class ActorTest : public runtimetest::RuntimeTest {
protected:
    TestActor* MakeActor() {
        auto* go = engine::GameObject::Create("Actor");
        auto* actor = go->AddComponent<TestActor>();
        go->AddComponent<ScenePart>();
        return actor;
    }
};

}  // namespace

TEST_F(ActorTest, PhasesRunPlainComponentsFirstAndReleaseInReverse) {
    TestActor* actor = MakeActor();
    actor->InitActor(nullptr);
    // A phase finishes for the whole list before the next one starts, so a component can rely in
    // init on its neighbours having been through begin.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"actor.init", "first.begin", "second.begin", "scene.begin valid=0",
                                        "first.init", "second.init", "scene.init", "first.end", "second.end",
                                        "scene.end", "actor.late valid=1"}));
    Events().clear();
    actor->ActorUpdate(0.1F);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"actor.update", "first.update", "second.update", "scene.update"}));
    Events().clear();
    actor->PreReleaseActor();
    // Release walks the list backwards, undoing initialisation, and the actor's own hook runs
    // after its components have gone.
    EXPECT_EQ(Events(), (std::vector<std::string>{"scene.release", "second.release", "first.release",
                                                  "actor.prerelease"}));
    EXPECT_TRUE(actor->components().empty());
    EXPECT_EQ(actor->updateProcesser().UpdateCount(), 0);
    EXPECT_TRUE(actor->ReleaseTag());
    Events().clear();
    // Releasing or updating an actor that is already released must do nothing, so the log stays
    // empty.
    actor->PreReleaseActor();
    actor->ActorUpdate(0.1F);
    EXPECT_TRUE(Events().empty());
}

TEST_F(ActorTest, GuidsCountFromOneAndASecondInitTakesNone) {
    TestActor* a = MakeActor();
    TestActor* b = MakeActor();
    a->InitActor(nullptr);
    a->InitActor(nullptr);
    b->InitActor(nullptr);
    // The expected numbers are absolute, so the guid counter must start at 1 for this test. The
    // repeated InitActor on a takes no number, which leaves 2 for b.
    EXPECT_EQ(a->GUID(), 1u);
    EXPECT_EQ(b->GUID(), 2u);
    // A pooled actor initialised again gathers its components afresh and takes a new guid.
    a->PreReleaseActor();
    Events().clear();
    a->InitActor(nullptr);
    EXPECT_EQ(a->GUID(), 3u);
    // The three are first, second and the scene part. Entries left over from the first use would
    // make the list longer.
    EXPECT_EQ(a->components().size(), 3u);
}

TEST_F(ActorTest, TheGuidLimitAndAChangedListFailTheInitialisation) {
    TestActor* full = MakeActor();
    // The counter sits at the largest 64-bit value, so the next initialisation must throw instead
    // of wrapping round, and the actor must stay uninitialised.
    Actor::SetNextGuid(std::numeric_limits<uint64_t>::max());
    try {
        full->InitActor(nullptr);
        FAIL() << "no exception";
    } catch (const lang::Exception& e) {
        EXPECT_STREQ(e.what(), "over limit");
    }
    EXPECT_FALSE(full->inited());
    // Resets the counter, so the second half fails because of the changed list and not because of
    // the guid limit again.
    Actor::ClearGuid();

    TestActor* changing = MakeActor();
    changing->addDuringPhase = true;
    EXPECT_THROW(changing->InitActor(nullptr), lang::InvalidOperationException);
    // An initialisation aborted halfway must not leave the actor marked as valid.
    EXPECT_FALSE(Actor::IsValid(changing));
}

TEST_F(ActorTest, GameActorPreReleaseEventFiresOnceAndReleaseGoesBackToItsPool) {
    auto* templateObject = engine::GameObject::CreateTemplate("Unit");
    // Set on the template before the pool is created, so that finding P2 on the pooled instance
    // shows the value was carried over.
    templateObject->AddComponent<GameActor>()->SetPlayer(Korvo::E_Player::P2);
    auto* pools = engine::GameObject::Create("Pools")->AddComponent<PrefabPoolModule>();
    pools->CreatePool("Unit", templateObject);
    engine::GameObject* go = pools->GetGameObj("Unit", true);
    auto* unit = go->GetComponent<GameActor>();
    EXPECT_EQ(unit->Player(), Korvo::E_Player::P2);  // copied from the template
    int fired = 0;
    unit->PreReleaseEvent.Add(lang::Action<>::Lambda([&fired] { ++fired; }));
    float value = 0.0F;
    engine::MotionHandle motion =
        engine::Motion::Create(0.0F, 1.0F, 10.0F)
            .Bind(std::function<void(const float&)>([&value](const float& v) { value = v; }));
    // Handing the motion to the unit ties it to the unit's life, so that releasing the unit also
    // stops the motion.
    unit->AddMotion(motion);
    unit->InitActor(nullptr);
    unit->PreReleaseActor();
    unit->InitActor(nullptr);
    unit->PreReleaseActor();
    // The actor went through two uses but the handler was added once, before the first. It must
    // not fire for the second use, or handlers would carry over to whoever takes the object from
    // the pool next.
    EXPECT_EQ(fired, 1);
    // After this call the motion has stopped, the unit's list is empty and the object is back in
    // its pool, inactive.
    unit->OnReleaseUpdater();
    EXPECT_TRUE(unit->motionList.empty());
    EXPECT_FALSE(motion.IsActive());
    EXPECT_EQ(pools->GetPool("Unit")->Size(), 1);
    EXPECT_FALSE(go->activeSelf());
}
