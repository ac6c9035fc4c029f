#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/LayerMask.h"
#include "lang/Exceptions.h"

using engine::ContactEvent2D;
using engine::FixtureOwner2D;
using engine::PhysicsWorld2D;
using engine::Vector2;

namespace {

struct Owner : FixtureOwner2D {
    explicit Owner(int32_t l) : layer(l) {}
    int32_t layer;
    int32_t PhysicsLayer() const override { return layer; }
};

b2Body* Box(PhysicsWorld2D& w, Owner& owner, Vector2 at, float half, b2BodyType type, bool sensor = false) {
    b2BodyDef bd;
    bd.type = type;
    bd.position.Set(at.x, at.y);
    b2Body* body = w.world().CreateBody(&bd);
    b2PolygonShape shape;
    shape.SetAsBox(half, half);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.density = 1.0f;
    fd.isSensor = sensor;
    PhysicsWorld2D::SetOwner(fd, &owner);
    body->CreateFixture(&fd);
    return body;
}

TEST(PhysicsWorld2D, OverlapPointFiltersByLayerAndFillsTheBuffer) {
    PhysicsWorld2D w;
    Owner a(8), b(9), c(8);
    Box(w, a, {0, 0}, 1, b2_staticBody);
    Box(w, a, {0.5f, 0}, 1, b2_staticBody);  // a second fixture of the same owner
    Box(w, b, {0, 0}, 1, b2_staticBody, true);
    Box(w, c, {5, 5}, 1, b2_staticBody);

    std::vector<FixtureOwner2D*> buffer(32);
    int32_t n = w.OverlapPoint({0.2f, 0.2f}, engine::LayerMask::kAllLayers, buffer);
    EXPECT_EQ(n, 2);  // a once, and the trigger b
    n = w.OverlapPoint({0.2f, 0.2f}, 1 << 8, buffer);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(buffer[0], &a);
    w.queriesHitTriggers = false;
    EXPECT_EQ(w.OverlapPoint({0.2f, 0.2f}, 1 << 9, buffer), 0);
    EXPECT_EQ(w.OverlapPoint({9, 9}, -1, buffer), 0);
    w.queriesHitTriggers = true;
    std::vector<FixtureOwner2D*> one(1);
    EXPECT_EQ(w.OverlapPoint({0.2f, 0.2f}, -1, one), 1);
}

TEST(PhysicsWorld2D, CollisionMatrixDecidesWhatTouches) {
    for (bool ignore : {false, true}) {
        PhysicsWorld2D w;
        Owner ground(10), faller(11);
        Box(w, ground, {0, 0}, 1, b2_staticBody);
        b2Body* body = Box(w, faller, {0, 3}, 0.5f, b2_dynamicBody);
        w.IgnoreLayerCollision(10, 11, ignore);
        EXPECT_EQ(w.GetIgnoreLayerCollision(11, 10), ignore);
        EXPECT_EQ((w.GetLayerCollisionMask(10) >> 11) & 1, ignore ? 0 : 1);
        int begins = 0;
        for (int i = 0; i < 120; ++i) {
            w.Step(1.0f / 50.0f);
            for (const auto& e : w.TakeContactEvents()) {
                if (e.kind == ContactEvent2D::Kind::Begin) {
                    ++begins;
                    EXPECT_FALSE(e.isTrigger);
                }
            }
        }
        if (ignore) {
            EXPECT_EQ(begins, 0);
            EXPECT_LT(body->GetPosition().y, -5.0f);  // fell through
        } else {
            EXPECT_EQ(begins, 1);
            EXPECT_NEAR(body->GetPosition().y, 1.5f, 0.05f);  // rests on the ground
        }
    }
}

TEST(PhysicsWorld2D, RaycastReportsEveryHitNearestFirst) {
    PhysicsWorld2D w;
    Owner near(3), far(3), other(4);
    Box(w, far, {6, 0}, 0.5f, b2_staticBody);
    Box(w, near, {3, 0}, 0.5f, b2_staticBody);
    Box(w, other, {4.5f, 0}, 0.5f, b2_staticBody);
    std::vector<engine::RaycastHit2DData> hits(16);
    int32_t n = w.Raycast({0, 0}, {2, 0}, 10, -1, hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(hits[0].owner, &near);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(hits[1].owner, &other);
    EXPECT_EQ(hits[2].owner, &far);
    n = w.Raycast({0, 0}, {1, 0}, 10, 1 << 3, hits);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(w.Raycast({0, 0}, {1, 0}, 2, -1, hits), 0);   // too short
    EXPECT_EQ(w.Raycast({0, 0}, {0, 0}, 10, -1, hits), 0);  // no direction
}

TEST(LayerMask, NamesAndMasks) {
    engine::LayerMask::ResetLayerNames();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("PlayerBullet"), -1);
    engine::LayerMask::SetLayerName(9, "PlayerBullet");
    engine::LayerMask::SetLayerName(10, "Wall");
    EXPECT_EQ(engine::LayerMask::GetMask({"PlayerBullet", "Wall", "Nope"}), (1 << 9) | (1 << 10));
    EXPECT_EQ(engine::LayerMask::LayerToName(9), "PlayerBullet");
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
    EXPECT_THROW(engine::LayerMask::SetLayerName(32, "x"), lang::ArgumentOutOfRangeException);
    engine::LayerMask::ResetLayerNames();
    EXPECT_EQ(engine::LayerMask::NameToLayer("Wall"), -1);
}

}  // namespace

namespace {

// A free sensor: a sensor box on a disabled static body of its own.
b2Body* FreeSensorBox(PhysicsWorld2D& w, Owner& owner, engine::FreeSensor2D& sensor, Vector2 at, float half) {
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position.Set(at.x, at.y);
    bd.enabled = false;
    b2Body* body = w.world().CreateBody(&bd);
    b2PolygonShape shape;
    shape.SetAsBox(half, half);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = true;
    PhysicsWorld2D::SetOwner(fd, &owner);
    body->CreateFixture(&fd);
    sensor.body = body;
    w.AddFreeSensor(&sensor);
    return body;
}

int Count(const std::vector<ContactEvent2D>& events, ContactEvent2D::Kind kind, const FixtureOwner2D* a,
          const FixtureOwner2D* b) {
    int n = 0;
    for (const auto& e : events)
        if (e.kind == kind && ((e.ownerA == a && e.ownerB == b) || (e.ownerA == b && e.ownerB == a))) ++n;
    return n;
}

}  // namespace

// The pairs of free sensors end when either side goes, whichever goes first, and only the
// pairs of the fixture that goes.
TEST(PhysicsWorld2D, FreeSensorPairsEndWithEitherSide) {
    PhysicsWorld2D w;
    w.world().SetGravity(b2Vec2(0, 0));
    Owner s1(0), s2(0), a(0), b(0);
    engine::FreeSensor2D first, second;
    FreeSensorBox(w, s1, first, {0, 0}, 1);
    b2Body* secondBody = FreeSensorBox(w, s2, second, {0.5f, 0}, 1);
    b2Body* bodyA = Box(w, a, {0.2f, 0}, 0.5f, b2_dynamicBody);
    b2Body* bodyB = Box(w, b, {0.4f, 0.2f}, 0.5f, b2_kinematicBody);
    w.Step(1.0f / 60.0f);
    std::vector<ContactEvent2D> events = w.TakeContactEvents();
    for (const FixtureOwner2D* sensor : {&s1, &s2})
        for (const FixtureOwner2D* other : {&a, &b})
            EXPECT_EQ(Count(events, ContactEvent2D::Kind::Begin, sensor, other), 1);
    ASSERT_EQ(first.touching.size(), 2u);

    // A partner goes: both sensors' pairs with it end, their pairs with the other stay.
    w.DestroyBody(bodyA);
    events = w.TakeContactEvents();
    EXPECT_EQ(Count(events, ContactEvent2D::Kind::End, &s1, &a), 1);
    EXPECT_EQ(Count(events, ContactEvent2D::Kind::End, &s2, &a), 1);
    EXPECT_EQ(Count(events, ContactEvent2D::Kind::End, &s1, &b), 0);
    EXPECT_EQ(Count(events, ContactEvent2D::Kind::End, &s2, &b), 0);
    EXPECT_EQ(first.touching.size(), 1u);
    EXPECT_EQ(second.touching.size(), 1u);

    // A sensor goes first: its pair ends with it, and the partner's going later ends the
    // other sensor's pair alone.
    w.RemoveFreeSensor(&second);
    w.DestroyBody(secondBody);
    events = w.TakeContactEvents();
    EXPECT_EQ(Count(events, ContactEvent2D::Kind::End, &s2, &b), 1);
    EXPECT_EQ(events.size(), 1u);
    w.DestroyBody(bodyB);
    events = w.TakeContactEvents();
    EXPECT_EQ(Count(events, ContactEvent2D::Kind::End, &s1, &b), 1);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(first.touching.empty());
    w.Step(1.0f / 60.0f);
    EXPECT_TRUE(w.TakeContactEvents().empty());
}

// A free sensor's pair with a kinematic body ends when the world has no kinematic body in
// its pair search any more (the body disabled or made static), and goes on when the body
// turns dynamic.
TEST(PhysicsWorld2D, FreeSensorPairsWithTheLastKinematicBodyEndWhenItStops) {
    enum class Change { Disabled, MadeStatic, MadeDynamic };
    for (Change change : {Change::Disabled, Change::MadeStatic, Change::MadeDynamic}) {
        SCOPED_TRACE(static_cast<int>(change));
        PhysicsWorld2D w;
        w.world().SetGravity(b2Vec2(0, 0));
        Owner s(0), k(0);
        engine::FreeSensor2D sensor;
        FreeSensorBox(w, s, sensor, {0, 0}, 1);
        b2Body* body = Box(w, k, {0.5f, 0}, 0.5f, b2_kinematicBody);
        w.Step(1.0f / 60.0f);
        EXPECT_EQ(Count(w.TakeContactEvents(), ContactEvent2D::Kind::Begin, &s, &k), 1);
        switch (change) {
            case Change::Disabled:
                body->SetEnabled(false);
                break;
            case Change::MadeStatic:
                body->SetType(b2_staticBody);
                break;
            case Change::MadeDynamic:
                body->SetType(b2_dynamicBody);
                break;
        }
        w.Step(1.0f / 60.0f);
        const std::vector<ContactEvent2D> events = w.TakeContactEvents();
        const bool ends = change != Change::MadeDynamic;
        EXPECT_EQ(Count(events, ContactEvent2D::Kind::End, &s, &k), ends ? 1 : 0);
        EXPECT_EQ(Count(events, ContactEvent2D::Kind::Begin, &s, &k), 0);
        EXPECT_EQ(sensor.touching.size(), ends ? 0u : 1u);
        w.RemoveFreeSensor(&sensor);
    }
}
