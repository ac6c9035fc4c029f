#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/tween/Motion.h"
#include "framework/runtime/ActorMonoCmpt.h"
#include "framework/runtime/IUpdate.h"
#include "framework/runtime/KorvoCmpt.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

using runtimetest::Events;

namespace {

// An actor that records its world frames and release under its name.
class Mover : public Actor {
public:
    Mover() = default;
    Mover(const Mover& other) : Actor(other), label(other.label) {}
    std::string label = "mover";
    std::function<void()> duringUpdate;

protected:
    void OnUpdate(float delta) override {
        Events().push_back(label + ".update " + std::to_string(delta));
        if (duringUpdate) duringUpdate();
    }
    void OnPreRelease() override { Events().push_back(label + ".prerelease"); }
    void OnRelease() override {
        Events().push_back(label + ".release");
        Actor::OnRelease();
    }
};

class WorldTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        world = engine::GameObject::Create("World")->AddComponent<World>();
    }
    Mover* Spawn(const std::string& label) {
        auto* mover = engine::GameObject::Create(label)->AddComponent<Mover>();
        mover->label = label;
        world->AddActor(mover, true);
        return mover;
    }
    World* world = nullptr;
};

}  // namespace

TEST_F(WorldTest, AFrameScalesTimeAndUpdatesActorsInOrder) {
    world->SetTimeScale(2.0F);
    Spawn("a");
    Spawn("b");
    world->OnUpdate(0.25F);
    EXPECT_FLOAT_EQ(world->GameTime(), 0.5F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.update 0.500000", "b.update 0.500000"}));
    EXPECT_EQ(World::Current(), world);
}

TEST_F(WorldTest, PausedFramesKeepTimeAndUpdatesStillButTheSweepRuns) {
    Mover* a = Spawn("a");
    float motion = 0.0F;
    engine::Motion::Create(0.0F, 1.0F, 1.0F)
        .WithScheduler(&World::MotionScheduler())
        .Bind(std::function<void(const float&)>([&motion](const float& v) { motion = v; }));
    world->Pause("PauseReason_GameOver");
    world->RemoveActor(a);
    Events().clear();
    world->OnUpdate(0.5F);
    EXPECT_EQ(world->GameTime(), 0.0F);
    EXPECT_EQ(motion, 0.0F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.release"}));
    EXPECT_EQ(world->UpdaterCount(), 0);
    world->Resume("PauseReason_GameOver");
    world->OnUpdate(0.5F);
    EXPECT_FLOAT_EQ(motion, 0.5F);
}

TEST_F(WorldTest, PauseReasonsAreASetOfMixedKinds) {
    world->Pause(std::string("PauseReason_ShowRewardAd"));
    world->Pause("PauseReason_ShowRewardAd");  // the same text: one reason
    world->Pause(E_UIPageType::UI_SettingPage);
    world->Pause(world);
    EXPECT_EQ(world->PauseReasonCount(), 3);
    world->Resume("PauseReason_ShowRewardAd");
    world->Resume(E_UIPageType::UI_SettingPage);
    EXPECT_TRUE(world->IsPause());  // the world itself still holds it
    world->SetIsPause(false);
    EXPECT_FALSE(world->IsPause());
    world->Pause("a");
    world->Pause("b");
    world->ResumeAll();
    EXPECT_FALSE(world->IsPause());
}

TEST_F(WorldTest, RemovalsAndAdditionsDuringTheWalk) {
    Mover* a = Spawn("a");
    Mover* b = Spawn("b");
    a->duringUpdate = [&] {
        world->RemoveActor(b);
        Spawn("c");
    };
    world->OnUpdate(0.1F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.update 0.100000", "b.prerelease", "c.update 0.100000",
                                                  "b.release"}));
    EXPECT_FALSE(world->IsValid(b->GUID()));
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(world->AllActors(), (std::vector<Actor*>{a, world->GetActor(3)}));
}

TEST_F(WorldTest, UpdatersTaggedWithAUnitAreReleasedWithIt) {
    Mover* unit = Spawn("unit");
    Mover* first = Spawn("bar1");
    Mover* second = Spawn("bar2");
    Mover* third = Spawn("bar3");
    world->AddTag(first, unit);
    world->AddTag(second, unit);
    world->AddTag(third, unit);
    Events().clear();
    world->RemoveUpdaterByTag(unit);
    // The one tagged first, then the others newest first.
    EXPECT_EQ(Events(), (std::vector<std::string>{"unit.prerelease", "bar3.prerelease", "bar2.prerelease",
                                                  "bar1.prerelease"}));
    world->OnUpdate(0.1F);
    EXPECT_EQ(world->UpdaterCount(), 0);
    Events().clear();
    world->RemoveUpdaterByTag(unit);  // forgotten: nothing
    EXPECT_TRUE(Events().empty());
}

TEST_F(WorldTest, AnActorDestroyedFromOutsideIsForgottenWithoutACall) {
    Mover* a = Spawn("a");
    Mover* bar = Spawn("bar");
    world->AddTag(bar, a);
    const uint64_t guid = a->GUID();
    engine::Object::Destroy(a->gameObject());
    Step();
    Events().clear();
    world->OnUpdate(0.1F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"bar.update 0.100000"}));
    EXPECT_EQ(world->UpdaterCount(), 1);
    EXPECT_FALSE(world->IsValid(guid));
}

TEST_F(WorldTest, AnActorThatStopsRunningLeavesAtTheNextSweep) {
    Mover* a = Spawn("a");
    world->OnUpdate(0.1F);
    a->SetRuning(false);
    Events().clear();
    world->OnUpdate(0.1F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.release"}));
    EXPECT_EQ(world->UpdaterCount(), 0);
}

// However an actor is released (taken out or stopped), the next sweep drops it and only it,
// with a few releases in a frame as with more than the world notes one by one.
TEST_F(WorldTest, EveryReleasedActorLeavesAtTheNextSweepAndOnlyThey) {
    for (const int count : {6, 120}) {
        std::vector<Mover*> movers;
        for (int i = 0; i < count; ++i)
            movers.push_back(Spawn("m" + std::to_string(i)));
        world->OnUpdate(0.1F);
        std::vector<std::string> kept;
        int released = 0;
        for (int i = 0; i < count; ++i) {
            Mover* mover = movers[static_cast<std::size_t>(i)];
            if (i % 3 == 0) {
                world->RemoveActor(mover);
                ++released;
            } else if (i % 3 == 1) {
                mover->SetRuning(false);
                ++released;
            } else {
                kept.push_back(mover->label);
            }
        }
        Events().clear();
        world->OnUpdate(0.1F);
        int releases = 0;
        for (const std::string& e : Events())
            if (e.find(".release") != std::string::npos) ++releases;
        EXPECT_EQ(releases, released) << count << " movers";
        Events().clear();
        world->OnUpdate(0.1F);
        std::vector<std::string> updated;
        for (const std::string& e : Events())
            updated.push_back(e.substr(0, e.find(".update")));
        EXPECT_EQ(updated, kept) << count << " movers";
        EXPECT_EQ(world->UpdaterCount(), static_cast<int32_t>(kept.size())) << count << " movers";
        world->ClearActor();
        world->OnUpdate(0.1F);
        Events().clear();
    }
}

TEST_F(WorldTest, AFailingInitialisationLeavesTheActorUnmappedAndTheSweepDropsIt) {
    Actor::SetNextGuid(std::numeric_limits<uint64_t>::max());
    auto* mover = engine::GameObject::Create("x")->AddComponent<Mover>();
    EXPECT_THROW(world->AddActor(mover, true), lang::Exception);
    Actor::ClearGuid();
    EXPECT_TRUE(world->AllActors().empty());
    world->OnUpdate(0.1F);
    EXPECT_EQ(world->UpdaterCount(), 0);
}

TEST_F(WorldTest, ClearActorReleasesEverythingAndRestartsGuids) {
    Spawn("a");
    Spawn("b");
    Events().clear();
    world->ClearActor();
    EXPECT_EQ(Events(), (std::vector<std::string>{"b.prerelease", "a.prerelease", "b.release", "a.release"}));
    EXPECT_EQ(world->UpdaterCount(), 0);
    EXPECT_EQ(Spawn("c")->GUID(), 1u);
}

TEST_F(WorldTest, QuitReleasesEveryUpdaterLastToFirst) {
    Spawn("a");
    Spawn("b");
    Events().clear();
    world->OnGameQuit();
    EXPECT_EQ(Events(), (std::vector<std::string>{"b.prerelease", "a.prerelease"}));
}

TEST_F(WorldTest, SpawnActorCopiesTheTemplateUnderTheWorld) {
    auto* templateObject = engine::GameObject::CreateTemplate("Shell");
    templateObject->AddComponent<Mover>()->label = "shell";
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition(engine::Vector3(10.0F, 0.0F, 0.0F));
    Mover* copy = world->SpawnActor<Mover>(templateObject->GetComponent<Mover>(), parent->transform(),
                                           engine::Vector3(12.0F, 0.0F, 0.0F));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), world->transform());
    EXPECT_EQ(copy->transform()->localPosition(), engine::Vector3(2.0F, 0.0F, 0.0F));  // local placement kept
    EXPECT_EQ(copy->label, "shell");
    EXPECT_EQ(world->GetActor<Mover>(copy->GUID()), copy);
    EXPECT_EQ(world->SpawnActor<Mover>(static_cast<Mover*>(nullptr)), nullptr);
    EXPECT_EQ(world->SpawnActor<Mover>(templateObject, engine::Vector3::one)->transform()->position(),
              engine::Vector3::one);
}

namespace {

// A tracked world updater that is not an actor, built in storage the test owns.
class TrackedWorldUpdater : public lang::Trackable, public IReleaseUpdate {
public:
    explicit TrackedWorldUpdater(std::string name) : name_(std::move(name)) {}
    bool ReleaseTag() const override { return released_; }
    void SetReleaseTag(bool value) override { released_ = value; }
    void OnWorldUpdate(float) override { Events().push_back(name_ + ".update"); }
    void OnReleaseUpdater() override { Events().push_back(name_ + ".release"); }

private:
    std::string name_;
    bool released_ = false;
};

}  // namespace

TEST_F(WorldTest, AnUpdaterReplacedAtTheSameAddressWithinAFrameKeepsItsOwnEntryAndTags) {
    alignas(TrackedWorldUpdater) unsigned char storage[sizeof(TrackedWorldUpdater)];
    Mover* trigger = Spawn("trigger");
    auto* old = new (storage) TrackedWorldUpdater("old");
    world->AddUpdater(old);
    int tag = 0;
    TrackedWorldUpdater* fresh = nullptr;
    // The old updater is removed and dies, and a new one at its address is added
    // with a tag, all while the frame walks.
    trigger->duringUpdate = [&] {
        world->RemoveUpdater(old);
        old->~TrackedWorldUpdater();
        fresh = new (storage) TrackedWorldUpdater("new");
        world->AddUpdater(fresh, &tag);
        trigger->duringUpdate = nullptr;
    };
    Events().clear();
    world->OnUpdate(0.1F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"trigger.update 0.100000", "new.update"}));
    EXPECT_EQ(world->UpdaterCount(), 2);
    Events().clear();
    world->OnUpdate(0.1F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"trigger.update 0.100000", "new.update"}));

    // The tag still reaches the new updater.
    Events().clear();
    world->RemoveUpdaterByTag(&tag);
    world->OnUpdate(0.1F);
    EXPECT_EQ(Events(), (std::vector<std::string>{"trigger.update 0.100000", "new.release"}));
    EXPECT_EQ(world->UpdaterCount(), 1);
    fresh->~TrackedWorldUpdater();
}

namespace {

class Sleeper;

// A component of a sleeper's object whose update can be put to sleep.
class NapPart : public ActorMonoCmpt<Sleeper>, public IUpdate {
public:
    bool Enabled() const override { return ActorMonoCmpt<Sleeper>::Enabled(); }
    void OnUpdate(float) override;
    void Sleep(bool asleep) { SetUpdateAsleep(this, asleep, asleep_); }
    bool sleepOnInit = false;

protected:
    void OnInit() override {
        if (sleepOnInit) Sleep(true);
    }
    void OnRelease() override { asleep_ = false; }  // entries are added awake

private:
    bool asleep_ = false;
};

// A mover whose own update sleeps, kept (as a pool keeps it) when released.
class Sleeper : public Mover {
protected:
    void OnInit() override { SetOwnUpdateAsleep(true); }
    void OnRelease() override { Events().push_back(label + ".release"); }
};

void NapPart::OnUpdate(float) {
    Events().push_back(Owner()->label + ".part");
}

class WorldSleepTest : public WorldTest {
protected:
    Sleeper* SpawnSleeper(const std::string& label, bool withPart, bool partAsleep = false) {
        auto* object = engine::GameObject::Create(label);
        auto* sleeper = object->AddComponent<Sleeper>();
        sleeper->label = label;
        if (withPart) object->AddComponent<NapPart>()->sleepOnInit = partAsleep;
        world->AddActor(sleeper, true);
        return sleeper;
    }
    std::vector<std::string> Frame() {
        Events().clear();
        world->OnUpdate(0.1F);
        std::vector<std::string> seen;
        for (const std::string& e : Events())  // the names only
            seen.push_back(e.substr(0, e.find(' ')));
        return seen;
    }
    using Seen = std::vector<std::string>;
};

}  // namespace

TEST_F(WorldSleepTest, AnActorWithNothingAwakeIsPassedByAndItsWakeTakesEffectWhereTheWalkIs) {
    Mover* a = Spawn("a");
    Sleeper* s = SpawnSleeper("s", false);
    Mover* z = Spawn("z");
    EXPECT_FALSE(s->OnWorldWalk());
    EXPECT_EQ(Frame(), (Seen{"a.update", "z.update"}));
    // Woken ahead of its turn: visited in the same frame.
    a->duringUpdate = [&] { s->SetOwnUpdateAsleep(false); };
    EXPECT_EQ(Frame(), (Seen{"a.update", "s.update", "z.update"}));
    a->duringUpdate = nullptr;
    // Put to sleep ahead of its turn: passed by at once.
    a->duringUpdate = [&] { s->SetOwnUpdateAsleep(true); };
    EXPECT_EQ(Frame(), (Seen{"a.update", "z.update"}));
    a->duringUpdate = nullptr;
    // Woken after its turn: visited from the next frame.
    z->duringUpdate = [&] { s->SetOwnUpdateAsleep(false); };
    EXPECT_EQ(Frame(), (Seen{"a.update", "z.update"}));
    z->duringUpdate = nullptr;
    EXPECT_EQ(Frame(), (Seen{"a.update", "s.update", "z.update"}));
    // A wake while paused counts once the world resumes.
    s->SetOwnUpdateAsleep(true);
    world->Pause("p");
    EXPECT_EQ(Frame(), Seen{});
    s->SetOwnUpdateAsleep(false);
    world->Resume("p");
    EXPECT_EQ(Frame(), (Seen{"a.update", "s.update", "z.update"}));
}

// The sweep leaves the actors' places in the list as hints that may point past them: a
// sleep or a wake after entries before the actor went still marks the actor's own entry,
// never the one now standing where it was listed.
TEST_F(WorldSleepTest, AWakeAfterEntriesBeforeItWentMarksTheActorsOwnEntry) {
    Mover* a = Spawn("a");
    Mover* b = Spawn("b");
    Sleeper* s = SpawnSleeper("s", false);
    Mover* z = Spawn("z");
    Spawn("y");
    Sleeper* t = SpawnSleeper("t", false);
    EXPECT_EQ(Frame(), (Seen{"a.update", "b.update", "z.update", "y.update"}));
    world->RemoveActor(a);
    world->RemoveActor(b);
    // Swept: s now stands where a stood, and y where s was listed.
    EXPECT_EQ(Frame(), (Seen{"z.update", "y.update", "b.release", "a.release"}));
    s->SetOwnUpdateAsleep(false);
    t->SetOwnUpdateAsleep(false);
    EXPECT_EQ(Frame(), (Seen{"s.update", "z.update", "y.update", "t.update"}));
    s->SetOwnUpdateAsleep(true);
    EXPECT_EQ(Frame(), (Seen{"z.update", "y.update", "t.update"}));
    world->RemoveActor(z);
    Frame();
    t->SetOwnUpdateAsleep(true);  // listed past the end of the list now
    s->SetOwnUpdateAsleep(false);
    EXPECT_EQ(Frame(), (Seen{"s.update", "y.update"}));
}

TEST_F(WorldSleepTest, AComponentUpdateKeepsTheActorOnTheWalkAndItsWakeBringsItBack) {
    Mover* a = Spawn("a");
    Sleeper* s = SpawnSleeper("s", true);
    NapPart* part = s->gameObject()->GetComponent<NapPart>();
    EXPECT_EQ(Frame(), (Seen{"a.update", "s.part"}));  // the own update is skipped, the part's is not
    part->Sleep(true);
    EXPECT_FALSE(s->OnWorldWalk());
    EXPECT_EQ(Frame(), (Seen{"a.update"}));
    a->duringUpdate = [&] { part->Sleep(false); };
    EXPECT_EQ(Frame(), (Seen{"a.update", "s.part"}));
    a->duringUpdate = nullptr;
    // The own update woken while the part sleeps.
    part->Sleep(true);
    s->SetOwnUpdateAsleep(false);
    EXPECT_EQ(Frame(), (Seen{"a.update", "s.update"}));
    // A part that sleeps from its own initialisation keeps a fresh actor off the walk.
    SpawnSleeper("t", true, true);
    EXPECT_EQ(Frame(), (Seen{"a.update", "s.update"}));
}

TEST_F(WorldSleepTest, ASleepingActorIsReleasedAndComesBackOnTheWalkWhenReused) {
    Mover* a = Spawn("a");
    Sleeper* s = SpawnSleeper("s", true, true);
    Sleeper* t = SpawnSleeper("t", false);
    EXPECT_EQ(Frame(), (Seen{"a.update"}));
    world->RemoveActor(s);
    world->RemoveActor(a);
    EXPECT_EQ(Frame(), (Seen{"s.release", "a.release"}));
    EXPECT_EQ(world->UpdaterCount(), 1);
    // The entries moved down: a wake still reaches the right one.
    t->SetOwnUpdateAsleep(false);
    EXPECT_EQ(Frame(), (Seen{"t.update"}));
    // Reused, the released actor gets its part's update back, awake.
    s->gameObject()->GetComponent<NapPart>()->sleepOnInit = false;
    s->gameObject()->SetActive(true);
    world->AddActor(s, true);
    EXPECT_EQ(Frame(), (Seen{"t.update", "s.part"}));
}

TEST_F(WorldSleepTest, AnActorListedTwiceSleepsAndWakesOnBothEntries) {
    Sleeper* s = SpawnSleeper("s", false);
    world->AddUpdater(s);
    s->SetOwnUpdateAsleep(false);
    EXPECT_EQ(Frame(), (Seen{"s.update", "s.update"}));
    s->SetOwnUpdateAsleep(true);
    EXPECT_EQ(Frame(), Seen{});
}

namespace {

// A mover whose class sleeps its own update from construction.
class Dozer : public Mover {
public:
    Dozer() { SetOwnUpdateAsleep(true); }
    Dozer(const Dozer& other) : Mover(other) {}
};

}  // namespace

TEST_F(WorldSleepTest, AClassThatSleepsItsOwnUpdateFromConstructionIsOffTheWalkAndSoAreItsCopies) {
    auto* templateObject = engine::GameObject::CreateTemplate("Dozer");
    templateObject->AddComponent<Dozer>()->label = "copy";
    auto* direct = engine::GameObject::Create("direct")->AddComponent<Dozer>();
    direct->label = "direct";
    world->AddActor(direct, true);
    Dozer* copy = world->SpawnActor<Dozer>(templateObject->GetComponent<Dozer>());
    Spawn("a");
    EXPECT_FALSE(copy->OnWorldWalk());
    EXPECT_EQ(Frame(), (Seen{"a.update"}));
    copy->SetOwnUpdateAsleep(false);
    EXPECT_EQ(Frame(), (Seen{"copy.update", "a.update"}));
}

namespace {

// An actor that keeps Actor's own (empty) update and lists one plain component.
class Holder : public Actor {
public:
    class Part : public KorvoCmpt<Actor>, public IUpdate {
    public:
        bool Enabled() const override { return KorvoCmpt<Actor>::Enabled(); }
        void OnUpdate(float) override { Events().push_back("holder.part"); }
    };
    Part part;

protected:
    void OnInit() override { _components.push_back(&part); }
};

// Overrides the own update and calls Actor's from it.
class BaseCaller : public Actor {
protected:
    void OnUpdate(float delta) override {
        Events().push_back("caller.update");
        Actor::OnUpdate(delta);
    }
};

// Inherits its own update from the mover.
class InheritedMover : public Mover {};

}  // namespace

TEST_F(WorldSleepTest, AnOwnUpdateLeftAsActorsIsNotCalledAndTheComponentsStillAre) {
    auto* holder = engine::GameObject::Create("holder")->AddComponent<Holder>();
    world->AddActor(holder, true);
    auto* bare = engine::GameObject::Create("bare")->AddComponent<Holder>();
    world->AddActor(bare, true);
    bare->SetComponentUpdateAsleep(&bare->part, true);
    world->AddActor(engine::GameObject::Create("caller")->AddComponent<BaseCaller>(), true);
    auto* inherited = engine::GameObject::Create("inherited")->AddComponent<InheritedMover>();
    inherited->label = "inherited";
    world->AddActor(inherited, true);

    EXPECT_TRUE(holder->OnWorldWalk());
#if defined(__GNUC__) && !defined(__clang__)
    EXPECT_FALSE(bare->OnWorldWalk()) << "nothing of it is awake: its own update is Actor's";
#endif
    EXPECT_EQ(Frame(), (Seen{"holder.part", "caller.update", "inherited.update"}));
    // Waking the component brings the actor back; the own update stays uncalled.
    inherited->duringUpdate = [&] { bare->SetComponentUpdateAsleep(&bare->part, false); };
    EXPECT_EQ(Frame(), (Seen{"holder.part", "caller.update", "inherited.update"}));
    inherited->duringUpdate = nullptr;
    EXPECT_EQ(Frame(), (Seen{"holder.part", "holder.part", "caller.update", "inherited.update"}));
    // Asleep and woken again, the own update of a class that has one comes back.
    inherited->SetOwnUpdateAsleep(true);
    EXPECT_EQ(Frame(), (Seen{"holder.part", "holder.part", "caller.update"}));
    inherited->SetOwnUpdateAsleep(false);
    EXPECT_EQ(Frame(), (Seen{"holder.part", "holder.part", "caller.update", "inherited.update"}));
}
