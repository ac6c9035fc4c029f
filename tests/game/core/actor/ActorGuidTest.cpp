#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/actor/ActorGuid.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

namespace {

class Walker : public Actor {
public:
    Walker() = default;
    Walker(const Walker& other) : Actor(other) {}
};

class Flyer : public Actor {};

class ActorGuidTest : public runtimetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        world = engine::GameObject::Create("World")->AddComponent<World>();
    }
    Walker* Spawn() {
        auto* walker = engine::GameObject::Create("walker")->AddComponent<Walker>();
        world->AddActor(walker, true);
        return walker;
    }
    World* world = nullptr;
};

}  // namespace

TEST_F(ActorGuidTest, OneLifeOfOneObjectWhileTheWorldMapsIt) {
    auto* loose = engine::GameObject::Create("loose")->AddComponent<Walker>();
    EXPECT_FALSE(ActorGuid<Walker>(loose).IsValid());  // no id yet
    Walker* walker = Spawn();
    const ActorGuid<Walker> first(walker);
    EXPECT_EQ(first.Actor(), walker);
    world->RemoveActor(walker);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Target(), walker);  // the object is still there
    // The pooled object comes back as a new actor: the old reference stays empty.
    walker->gameObject()->SetActive(true);
    world->AddActor(walker, true);
    const ActorGuid<Walker> second(walker);
    EXPECT_TRUE(second.IsValid());
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(first == second);
    // A cleared world maps nothing, even once guids start again at the old ones.
    world->ClearActor();
    EXPECT_FALSE(second.IsValid());
}

TEST_F(ActorGuidTest, ADestroyedObjectIsNotRevivedByTheNextActorInItsSlotUnderItsId) {
    Walker* walker = Spawn();
    const ActorGuid<Walker> ref(walker);
    const uint64_t id = walker->GUID();
    engine::Object::DestroyImmediate(walker->gameObject());
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(ref.Target(), nullptr);
    Actor::SetNextGuid(id);  // the next actor takes the same id (and likely the freed slot)
    Walker* next = Spawn();
    ASSERT_EQ(next->GUID(), id);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(ref.Actor(), nullptr);
    EXPECT_TRUE(ActorGuid<Walker>(next).IsValid());
}

TEST_F(ActorGuidTest, OnlyTheCurrentWorldCounts) {
    Walker* walker = Spawn();
    const ActorGuid<Walker> ref(walker);
    auto* other = engine::GameObject::Create("Other")->AddComponent<World>();
    EXPECT_EQ(World::Current(), other);
    EXPECT_FALSE(ref.IsValid());
    engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_FALSE(ref.IsValid());  // no world is current
    // Nor does a later world that does not map the actor.
    engine::GameObject::Create("Again")->AddComponent<World>();
    EXPECT_FALSE(ref.IsValid());
}

TEST_F(ActorGuidTest, AsKeepsTheIdAndTheObjectOnlyWhenItIsOfTheType) {
    Walker* walker = Spawn();
    const ActorGuid<Actor> ref(walker);
    const ActorGuid<Walker> same = ref.As<Walker>();
    EXPECT_EQ(same.guid, ref.guid);
    EXPECT_EQ(same.Actor(), walker);
    const ActorGuid<Flyer> wrong = ref.As<Flyer>();
    EXPECT_EQ(wrong.guid, ref.guid);
    EXPECT_EQ(wrong.Actor(), nullptr);
    world->RemoveActor(walker);
    EXPECT_FALSE(ref.As<Walker>().IsValid());
}
