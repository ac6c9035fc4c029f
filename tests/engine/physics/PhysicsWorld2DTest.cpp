#include "engine/physics/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

// An owner that keeps its step layer equal to its layer, as colliders do.
struct SteppedOwner : Owner {
    using Owner::Owner;
    void Rule(int32_t l) {
        layer = l;
        SetStepLayer(l);
    }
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

namespace {

bool Contains(const std::vector<std::pair<b2Fixture*, b2Fixture*>>& pairs, b2Fixture* a, b2Fixture* b) {
    for (const auto& p : pairs)
        if (p.first == a && p.second == b) return true;
    return false;
}

// A small linear congruential source of floats in [lo, hi), the same for the same seed.
struct SeededFloats {
    uint32_t seed;
    float operator()(float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
};

struct Placed {
    Vector2 at;
    float size;
    bool circle;
};

b2Body* Make(PhysicsWorld2D& w, Owner& owner, const Placed& p, b2BodyType type, bool freeSensor,
             const b2Filter& filter) {
    b2BodyDef bd;
    bd.type = freeSensor ? b2_staticBody : type;
    bd.position.Set(p.at.x, p.at.y);
    bd.enabled = !freeSensor;
    b2Body* body = w.world().CreateBody(&bd);
    b2CircleShape circle;
    circle.m_radius = p.size;
    b2PolygonShape box;
    box.SetAsBox(p.size, p.size * 0.5f);
    b2FixtureDef fd;
    fd.shape = p.circle ? static_cast<const b2Shape*>(&circle) : &box;
    fd.isSensor = true;  // the bodies' own contacts move nobody
    fd.filter = filter;
    PhysicsWorld2D::SetOwner(fd, &owner);
    body->CreateFixture(&fd);
    return body;
}

}  // namespace

// With many free sensors the world finds their pairs through a grid of its own: the pairs
// are those Box2D's own tests give (shapes, filters, the layer matrix, body kinds), as the
// bodies move, and a sensor with several new pairs hears them in the order the world with
// a single sensor (found through Box2D's tree) gives them.
TEST(PhysicsWorld2D, ManyFreeSensorsFindTheSamePairsAsBox2D) {
    PhysicsWorld2D w;
    w.world().SetGravity(b2Vec2(0, 0));
    w.IgnoreLayerCollision(3, 4);
    SeededFloats next{5u};
    constexpr int kSensors = 60, kBodies = 40;
    std::vector<Owner> sensorOwners, bodyOwners;
    for (int i = 0; i < kSensors; ++i)
        sensorOwners.emplace_back(i % 5 == 0 ? 3 : 0);
    for (int i = 0; i < kBodies; ++i)
        bodyOwners.emplace_back(i % 4 == 0 ? 4 : 1);
    std::vector<engine::FreeSensor2D> sensors(kSensors);
    std::vector<b2Body*> sensorBodies, bodies;
    const b2BodyType kinds[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    for (int i = 0; i < kBodies; ++i) {
        b2Filter filter;
        if (i % 7 == 0) filter.groupIndex = -1;  // never with a sensor of group -1
        if (i % 9 == 0) filter.categoryBits = 0x0002;
        bodies.push_back(Make(w, bodyOwners[static_cast<std::size_t>(i)],
                              {{next(-5, 5), next(-5, 5)}, next(0.2f, 1.2f), i % 2 == 0},
                              kinds[i % 3], false, filter));
    }
    for (int i = 0; i < kSensors; ++i) {
        b2Filter filter;
        if (i % 6 == 0) filter.groupIndex = -1;
        if (i % 8 == 0) filter.maskBits = 0xFFFD;  // not category 2
        sensorBodies.push_back(Make(w, sensorOwners[static_cast<std::size_t>(i)],
                                    {{next(-6, 6), next(-6, 6)}, next(0.1f, 0.6f), i % 3 != 0},
                                    b2_staticBody, true, filter));
        sensors[static_cast<std::size_t>(i)].body = sensorBodies.back();
        w.AddFreeSensor(&sensors[static_cast<std::size_t>(i)]);
    }
    auto expected = [&](int s, int b) {
        b2Fixture* fs = sensorBodies[static_cast<std::size_t>(s)]->GetFixtureList();
        b2Fixture* fb = bodies[static_cast<std::size_t>(b)]->GetFixtureList();
        if (fb->GetBody()->GetType() == b2_staticBody) return false;
        b2ContactFilter rule;
        if (!rule.ShouldCollide(fs, fb)) return false;
        if (w.GetIgnoreLayerCollision(sensorOwners[static_cast<std::size_t>(s)].layer,
                                      bodyOwners[static_cast<std::size_t>(b)].layer))
            return false;
        return b2TestOverlap(fs->GetShape(), 0, fb->GetShape(), 0, fs->GetBody()->GetTransform(),
                             fb->GetBody()->GetTransform());
    };
    int pairs = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        w.Step(1.0f / 60.0f);
        w.TakeContactEvents();
        for (int s = 0; s < kSensors; ++s) {
            const auto& touching = sensors[static_cast<std::size_t>(s)].touching;
            for (int b = 0; b < kBodies; ++b) {
                const bool found = Contains(touching, sensorBodies[static_cast<std::size_t>(s)]->GetFixtureList(),
                                            bodies[static_cast<std::size_t>(b)]->GetFixtureList());
                EXPECT_EQ(found, expected(s, b)) << "sensor " << s << ", body " << b;
                pairs += found ? 1 : 0;
            }
        }
        for (b2Body* body : bodies)  // everything moves a little
            body->SetTransform(body->GetPosition() + b2Vec2(next(-0.6f, 0.6f), next(-0.6f, 0.6f)), 0.0f);
        for (b2Body* body : sensorBodies)
            body->SetTransform(body->GetPosition() + b2Vec2(next(-0.6f, 0.6f), next(-0.6f, 0.6f)), 0.0f);
    }
    EXPECT_GT(pairs, 20);  // the fixture does make pairs
    for (auto& sensor : sensors)
        w.RemoveFreeSensor(&sensor);

    // A sensor over several dynamic bodies, alone and among many.
    auto enters = [](int extraSensors) {
        PhysicsWorld2D world;
        world.world().SetGravity(b2Vec2(0, 0));
        // Small bodies round a large sensor: it spans many of the grid's cells.
        std::vector<Owner> owners(8, Owner(0));
        for (int i = 0; i < 8; ++i) {
            const float angle = 0.785f * static_cast<float>((i * 3) % 8);
            Make(world, owners[static_cast<std::size_t>(i)], {{2 * std::cos(angle), 2 * std::sin(angle)}, 0.2f, i % 2 == 0},
                 b2_dynamicBody, false, b2Filter());
        }
        Owner sensorOwner(0), farOwner(0);
        std::vector<engine::FreeSensor2D> all(static_cast<std::size_t>(extraSensors) + 1);
        all[0].body = Make(world, sensorOwner, {{0, 0}, 2.5f, true}, b2_staticBody, true, b2Filter());
        world.AddFreeSensor(&all[0]);
        for (int i = 1; i <= extraSensors; ++i) {
            all[static_cast<std::size_t>(i)].body =
                Make(world, farOwner, {{50.0f + static_cast<float>(i), 50}, 0.2f, true}, b2_staticBody, true,
                     b2Filter());
            world.AddFreeSensor(&all[static_cast<std::size_t>(i)]);
        }
        world.Step(1.0f / 60.0f);
        std::vector<const FixtureOwner2D*> order;
        for (const auto& e : world.TakeContactEvents())
            if (e.kind == ContactEvent2D::Kind::Begin && e.ownerA == &sensorOwner) order.push_back(e.ownerB);
        for (auto& sensor : all)
            world.RemoveFreeSensor(&sensor);
        std::vector<std::ptrdiff_t> indexes;  // as places in the owners' list
        for (const FixtureOwner2D* o : order)
            indexes.push_back(static_cast<const Owner*>(o) - owners.data());
        return indexes;
    };
    const std::vector<std::ptrdiff_t> alone = enters(0);
    EXPECT_EQ(alone.size(), 8u);
    EXPECT_EQ(enters(40), alone);
}

// Between steps a free sensor keeps the nearby entries of the passes' grids while it and
// they move a little: its pairs stay those Box2D's own tests give as sensors fly through a
// field of bodies that creep, change kind, go and come back, and as a sensor jumps away.
// Half the sensors are moved through the world (which keeps their place) and half through
// their bodies; what the world keeps of a sensor's own side (its filter, its owner's step
// layer) follows a change at once; the bodies of sensors the world moved are where the
// sensors are for a query and once removed.
TEST(PhysicsWorld2D, FreeSensorsFlyingThroughCreepingBodiesFindTheSamePairsAsBox2D) {
    PhysicsWorld2D w;
    w.world().SetGravity(b2Vec2(0, 0));
    w.IgnoreLayerCollision(2, 1);
    SeededFloats next{11u};
    constexpr int kSensors = 50, kBodies = 36;
    std::vector<Owner> owners(kBodies + 1, Owner(1));
    Owner sensorOwner(0);
    SteppedOwner stepped(0);  // keeps a step layer, as colliders do
    stepped.Rule(0);
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kBodies; ++i)
        bodies.push_back(Make(w, owners[static_cast<std::size_t>(i)],
                              {{static_cast<float>(i % 6), static_cast<float>(i / 6)}, next(0.25f, 0.45f), i % 3 != 0},
                              b2_dynamicBody, false, b2Filter()));
    std::vector<engine::FreeSensor2D> sensors(kSensors);
    std::vector<b2Body*> sensorBodies;
    std::vector<b2Vec2> velocity, at;
    const auto ownerOf = [&](std::size_t s) -> Owner& { return s % 5 == 1 ? stepped : sensorOwner; };
    const auto byWorld = [](std::size_t s) { return s % 2 == 0; };
    for (int i = 0; i < kSensors; ++i) {
        const float x = next(-1, 6);
        const float y = next(-1, 6);
        at.emplace_back(x, y);
        sensorBodies.push_back(Make(w, ownerOf(static_cast<std::size_t>(i)), {{x, y}, 0.15f, i % 4 != 0},
                                    b2_staticBody, true, b2Filter()));
        sensors[static_cast<std::size_t>(i)].body = sensorBodies.back();
        w.AddFreeSensor(&sensors[static_cast<std::size_t>(i)]);
        velocity.emplace_back(next(-0.06f, 0.06f), next(-0.06f, 0.06f));
    }
    const auto move = [&](std::size_t s, b2Vec2 to) {
        at[s] = to;
        if (byWorld(s))
            w.MoveFreeSensor(&sensors[s], to, 0.0f);
        else
            sensorBodies[s]->SetTransform(to, 0.0f);
    };
    auto expected = [&](std::size_t s, const b2Body* body) {
        b2Fixture* fs = sensorBodies[s]->GetFixtureList();
        b2Fixture* fb = const_cast<b2Body*>(body)->GetFixtureList();
        b2ContactFilter rule;
        b2Transform xf;
        xf.Set(at[s], 0.0f);
        return body->GetType() != b2_staticBody && rule.ShouldCollide(fs, fb) &&
               !w.GetIgnoreLayerCollision(ownerOf(s).layer, 1) &&
               b2TestOverlap(fs->GetShape(), 0, fb->GetShape(), 0, xf, body->GetTransform());
    };
    b2Filter deaf;  // touches nothing
    deaf.maskBits = 0;
    int pairs = 0;
    for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(step);
        if (step % 3 == 0) {  // a body creeps: out of its room every few creeps
            b2Body* body = bodies[static_cast<std::size_t>(step) % bodies.size()];
            body->SetTransform(body->GetPosition() + b2Vec2(0.05f, 0.03f), 0.0f);
        }
        if (step == 20) {  // a body goes and another comes where it was
            const b2Vec2 where = bodies[7]->GetPosition();
            w.DestroyBody(bodies[7]);
            bodies[7] =
                Make(w, owners[kBodies], {{where.x + 0.1f, where.y}, 0.4f, false}, b2_dynamicBody, false, b2Filter());
        }
        if (step == 30) bodies[8]->SetType(b2_kinematicBody);
        if (step == 40) bodies[8]->SetType(b2_dynamicBody);
        if (step == 25) move(3, b2Vec2(2.5f, 2.5f));
        if (step == 26) move(4, b2Vec2(2.5f, 2.5f));
        // A sensor's filter and a sensor owner's step layer change while the world keeps them.
        for (std::size_t s : {std::size_t{5}, std::size_t{6}}) {
            if (step == 15) w.SetFilterData(sensorBodies[s]->GetFixtureList(), deaf);
            if (step == 50) w.SetFilterData(sensorBodies[s]->GetFixtureList(), b2Filter());
        }
        if (step == 35) stepped.Rule(2);
        if (step == 45) stepped.Rule(0);
        w.Step(1.0f / 60.0f);
        w.TakeContactEvents();
        for (std::size_t s = 0; s < sensorBodies.size(); ++s) {
            const auto& touching = sensors[s].touching;
            for (b2Body* body : bodies) {
                const bool found = Contains(touching, sensorBodies[s]->GetFixtureList(), body->GetFixtureList());
                EXPECT_EQ(found, expected(s, body)) << "sensor " << s;
                pairs += found ? 1 : 0;
            }
            EXPECT_EQ(touching.size(), static_cast<std::size_t>(std::count_if(
                                           bodies.begin(), bodies.end(),
                                           [&](const b2Body* body) { return expected(s, body); })));
            move(s, at[s] + velocity[s]);
        }
    }
    EXPECT_GT(pairs, 200);  // the sensors do cross bodies
    // The world's place of a sensor it moved, in a query and on its body once asked.
    EXPECT_EQ(w.TransformOf(sensorBodies[0]).p, at[0]);
    std::vector<FixtureOwner2D*> hits(4);
    const b2Vec2 p = at[0] + b2Vec2(0.1f, 0.0f);
    const int32_t n = w.OverlapPoint(Vector2(p.x, p.y), 1 << 0, hits);
    EXPECT_NE(std::find(hits.begin(), hits.begin() + n, &sensorOwner), hits.begin() + n);
    EXPECT_EQ(sensorBodies[0]->GetPosition(), at[0]);
    w.MoveFreeSensor(&sensors[2], at[2] + b2Vec2(1.0f, 0.0f), 0.5f);
    for (auto& sensor : sensors)
        w.RemoveFreeSensor(&sensor);
    EXPECT_EQ(sensorBodies[2]->GetPosition(), at[2] + b2Vec2(1.0f, 0.0f));
    EXPECT_EQ(sensorBodies[2]->GetAngle(), 0.5f);
}

// Bodies that keep moving among many free sensors (crawling segments) leave the grid's
// standing side and are binned apart each pass; bodies that stop stand again, and start
// again later. Every sensor hears the same enters and exits, in the same order, as in a
// world with the same bodies and too few sensors for the grid (found through Box2D's
// tree): as bodies crawl (dynamic and kinematic), stop, start, jump, go, are disabled and
// enabled again, and change filter, layer or kind while they move.
TEST(PhysicsWorld2D, FreeSensorsAmongMovingBodiesHearWhatBox2DsTreeGives) {
    constexpr int kSensors = 40, kStanding = 16, kStoppers = 24, kCrawlers = 8;
    constexpr int kBodies = kStanding + kStoppers + kCrawlers;
    using Heard = std::vector<std::vector<std::array<int, 3>>>;  // per sensor: step, kind, body
    // Plays the same world with only the sensors [from, to) added.
    const auto play = [](int from, int to) -> Heard {
        PhysicsWorld2D w;
        w.world().SetGravity(b2Vec2(0, 0));
        w.IgnoreLayerCollision(0, 5);
        SeededFloats next{23u};
        std::vector<Owner> owners(kBodies, Owner(1)), sensorOwners(kSensors, Owner(0));
        std::vector<b2Body*> bodies;
        std::vector<b2Vec2> drift;
        for (int i = 0; i < kBodies; ++i) {
            const b2BodyType type = i >= kBodies - 4 ? b2_kinematicBody : b2_dynamicBody;
            const Placed p{{next(0, 6), next(0, 6)}, next(0.2f, 0.4f), i % 2 == 0};
            bodies.push_back(Make(w, owners[static_cast<std::size_t>(i)], p, type, false, b2Filter()));
            drift.emplace_back(next(-0.04f, 0.04f), next(-0.04f, 0.04f));
        }
        std::vector<engine::FreeSensor2D> sensors(kSensors);
        std::vector<b2Vec2> at, velocity;
        for (int i = 0; i < kSensors; ++i) {
            at.emplace_back(next(0, 6), next(0, 6));
            velocity.emplace_back(next(-0.02f, 0.02f), next(-0.02f, 0.02f));
            const Placed p{{at.back().x, at.back().y}, next(0.15f, 0.4f), i % 3 != 0};
            if (i < from || i >= to) continue;
            sensors[static_cast<std::size_t>(i)].body =
                Make(w, sensorOwners[static_cast<std::size_t>(i)], p, b2_staticBody, true, b2Filter());
            w.AddFreeSensor(&sensors[static_cast<std::size_t>(i)]);
        }
        b2Filter deaf;
        deaf.maskBits = 0;
        Heard heard(kSensors);
        for (int step = 0; step < 140; ++step) {
            for (int i = kStanding; i < kBodies; ++i) {
                const bool stopped = i < kStanding + kStoppers && step >= 40 && step < 100;
                b2Body* body = bodies[static_cast<std::size_t>(i)];
                if (!body || stopped) continue;
                b2Vec2 to = body->GetPosition() + drift[static_cast<std::size_t>(i)];
                if (to.x < 0 || to.x > 6) drift[static_cast<std::size_t>(i)].x *= -1;
                if (to.y < 0 || to.y > 6) drift[static_cast<std::size_t>(i)].y *= -1;
                body->SetTransform(to, 0.0f);
            }
            b2Body* crawler = bodies[kStanding + kStoppers];
            b2Body* other = bodies[kStanding + kStoppers + 1];
            if (step == 20) bodies[3]->SetTransform(b2Vec2(5.5f, 0.5f), 0.0f);  // a standing body jumps
            if (step == 30) crawler->GetFixtureList()->SetFilterData(deaf);
            if (step == 50) crawler->GetFixtureList()->SetFilterData(b2Filter());
            if (step == 35) owners[kStanding + kStoppers].layer = 5;
            if (step == 60) owners[kStanding + kStoppers].layer = 1;
            if (step == 45) other->SetEnabled(false);
            if (step == 70) other->SetEnabled(true);
            if (step == 80) other->SetType(b2_kinematicBody);
            if (step == 110) other->SetType(b2_dynamicBody);
            if (step == 90) {  // a crawler goes and a standing body with it
                w.DestroyBody(bodies[kStanding + kStoppers + 2]);
                bodies[kStanding + kStoppers + 2] = nullptr;
                w.DestroyBody(bodies[5]);
                bodies[5] = nullptr;
            }
            w.Step(1.0f / 60.0f);
            for (const auto& e : w.TakeContactEvents()) {
                // (The bodies' own sensor contacts between themselves are not the sensors'.)
                const auto s = static_cast<const Owner*>(e.ownerA) - sensorOwners.data();
                if (s < 0 || s >= kSensors) continue;
                const auto b = static_cast<const Owner*>(e.ownerB) - owners.data();
                EXPECT_TRUE(b >= 0 && b < kBodies);
                heard[static_cast<std::size_t>(s)].push_back(
                    {step, e.kind == ContactEvent2D::Kind::Begin ? 1 : 0, static_cast<int>(b)});
            }
            for (int i = from; i < to; ++i) {
                const auto s = static_cast<std::size_t>(i);
                at[s] += velocity[s];
                if (i % 2 == 0)
                    w.MoveFreeSensor(&sensors[s], at[s], 0.0f);
                else
                    sensors[s].body->SetTransform(at[s], 0.0f);
            }
        }
        for (int i = from; i < to; ++i)
            w.RemoveFreeSensor(&sensors[static_cast<std::size_t>(i)]);
        return heard;
    };
    const Heard among = play(0, kSensors);
    const Heard first = play(0, kSensors / 2), second = play(kSensors / 2, kSensors);
    std::size_t events = 0, severalAtOnce = 0;
    for (int s = 0; s < kSensors; ++s) {
        SCOPED_TRACE(s);
        const auto& alone = s < kSensors / 2 ? first : second;
        EXPECT_EQ(among[static_cast<std::size_t>(s)], alone[static_cast<std::size_t>(s)]);
        const auto& mine = among[static_cast<std::size_t>(s)];
        events += mine.size();
        for (std::size_t k = 1; k < mine.size(); ++k)
            if (mine[k][0] == mine[k - 1][0] && mine[k][1] == 1 && mine[k - 1][1] == 1) ++severalAtOnce;
    }
    EXPECT_GT(events, 300u);       // the sensors do meet the bodies
    EXPECT_GT(severalAtOnce, 3u);  // and some meet several in one step (an order to keep)
}

// Sensors crossing a standing field fast enough to leave one body and meet the next within
// one step (the pair count stays, the partner changes): each step their pairs are those
// Box2D's own test gives, each change heard as an end and a begin.
TEST(PhysicsWorld2D, FreeSensorsCrossingAStandingFieldHearEveryChangeOfPartner) {
    PhysicsWorld2D w;
    w.world().SetGravity(b2Vec2(0, 0));
    constexpr int kColumns = 8, kRows = 4, kSensors = 40;
    std::vector<Owner> owners(kColumns * kRows, Owner(1));
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kColumns * kRows; ++i)
        bodies.push_back(Make(w, owners[static_cast<std::size_t>(i)],
                              {{static_cast<float>(i % kColumns), static_cast<float>(i / kColumns)}, 0.3f, true},
                              b2_dynamicBody, false, b2Filter()));
    SeededFloats next{23u};
    std::vector<Owner> sensorOwners(kSensors, Owner(0));
    std::vector<engine::FreeSensor2D> sensors(kSensors);
    std::vector<b2Vec2> at, velocity;
    for (int i = 0; i < kSensors; ++i) {
        at.emplace_back(next(-1.5f, -0.5f), static_cast<float>(i % kRows) + next(-0.25f, 0.25f));
        velocity.emplace_back(next(0.11f, 0.19f), next(-0.01f, 0.01f));
        sensors[static_cast<std::size_t>(i)].body =
            Make(w, sensorOwners[static_cast<std::size_t>(i)], {{at.back().x, at.back().y}, 0.15f, true}, b2_staticBody, true, b2Filter());
        w.AddFreeSensor(&sensors[static_cast<std::size_t>(i)]);
    }
    using Partners = std::vector<const b2Fixture*>;
    std::vector<Partners> before(kSensors);
    int swaps = 0;
    for (int step = 0; step < 70; ++step) {
        SCOPED_TRACE(step);
        for (std::size_t s = 0; s < sensors.size(); ++s) {
            at[s] += velocity[s];
            if (s % 4 == 0)
                sensors[s].body->SetTransform(at[s], 0.0f);
            else
                w.MoveFreeSensor(&sensors[s], at[s], 0.0f);
        }
        w.Step(1.0f / 60.0f);
        const std::vector<ContactEvent2D> events = w.TakeContactEvents();
        for (std::size_t s = 0; s < sensors.size(); ++s) {
            b2Fixture* fs = sensors[s].body->GetFixtureList();
            b2Transform xf;
            xf.Set(at[s], 0.0f);
            Partners now;
            for (b2Body* body : bodies) {
                b2Fixture* fb = body->GetFixtureList();
                const bool is = b2TestOverlap(fs->GetShape(), 0, fb->GetShape(), 0, xf, body->GetTransform());
                EXPECT_EQ(Contains(sensors[s].touching, fs, fb), is) << "sensor " << s;
                if (is) now.push_back(fb);
            }
            EXPECT_EQ(sensors[s].touching.size(), now.size()) << "sensor " << s;
            // Each pair that ended is heard ending once, each new one beginning once.
            const auto heard = [&](ContactEvent2D::Kind kind, const b2Fixture* f) {
                return Count(events, kind, &sensorOwners[s], PhysicsWorld2D::OwnerOf(f));
            };
            for (const b2Fixture* f : before[s]) {
                const bool ended = std::find(now.begin(), now.end(), f) == now.end();
                EXPECT_EQ(heard(ContactEvent2D::Kind::End, f), ended ? 1 : 0) << "sensor " << s;
            }
            for (const b2Fixture* f : now) {
                const bool began = std::find(before[s].begin(), before[s].end(), f) == before[s].end();
                EXPECT_EQ(heard(ContactEvent2D::Kind::Begin, f), began ? 1 : 0) << "sensor " << s;
            }
            if (!now.empty() && now.size() == before[s].size() && now != before[s]) ++swaps;
            before[s] = now;
        }
    }
    EXPECT_GT(swaps, 20);  // the field and the speeds do make such steps
    for (auto& sensor : sensors)
        w.RemoveFreeSensor(&sensor);
}

// With many free sensors a sensor far from every body and without pairs is passed over;
// one with a pair is searched again whatever moved: its pairs with a kinematic body that
// turns dynamic and back go on, and end when the body or the sensor moves away or the
// body stops, and a fixture made anew where one went begins anew, as with a single
// sensor (found through Box2D's tree).
TEST(PhysicsWorld2D, FreeSensorsPassedOverStillHearEveryChange) {
    struct Heard {
        std::vector<ContactEvent2D::Kind> kinds;
        std::vector<int> steps;
        std::vector<char> others;  // 'k' kinematic, 'd' dynamic
    };
    auto play = [](int extraSensors) {
        PhysicsWorld2D w;
        w.world().SetGravity(b2Vec2(0, 0));
        Owner s(0), k(0), d(0), far(0);
        engine::FreeSensor2D sensor;
        b2Body* sensorBody = FreeSensorBox(w, s, sensor, {0, 0}, 0.5f);
        std::vector<engine::FreeSensor2D> others(static_cast<std::size_t>(extraSensors));
        for (int i = 0; i < extraSensors; ++i)
            FreeSensorBox(w, far, others[static_cast<std::size_t>(i)], {50.0f + 2.0f * static_cast<float>(i), 50},
                          0.5f);
        b2Body* kinematic = Box(w, k, {0.8f, 0}, 0.5f, b2_kinematicBody);
        b2Body* dynamic = Box(w, d, {5, 0}, 0.5f, b2_dynamicBody);
        Heard heard;
        const std::vector<std::function<void()>> changes = {
            [] {},                                                         // 0: the kinematic pair begins
            [] {},                                                         // 1: nothing moves
            [&] { kinematic->SetType(b2_dynamicBody); },                   // 2: goes on
            [&] { kinematic->SetType(b2_kinematicBody); },                 // 3: goes on
            [&] { kinematic->SetTransform(b2Vec2(3, 0), 0); },             // 4: ends
            [&] { dynamic->SetTransform(b2Vec2(0.5f, 0.2f), 0); },         // 5: begins
            [&] {  // 6: ends, and the fixture made anew in its place (its memory, as a rule) begins
                w.DestroyFixture(dynamic->GetFixtureList());
                b2PolygonShape shape;
                shape.SetAsBox(0.5f, 0.5f);
                b2FixtureDef fd;
                fd.shape = &shape;
                fd.density = 1.0f;
                PhysicsWorld2D::SetOwner(fd, &d);
                dynamic->CreateFixture(&fd);
            },
            [&] { sensorBody->SetTransform(b2Vec2(10, 10), 0.3f); },       // 7: ends
            [&] { kinematic->SetTransform(b2Vec2(10.5f, 10.5f), 0); },     // 8: begins
            [&] { kinematic->SetEnabled(false); },                         // 9: ends
        };
        for (std::size_t step = 0; step < changes.size(); ++step) {
            changes[step]();
            w.Step(1.0f / 60.0f);
            for (const auto& e : w.TakeContactEvents()) {
                if (e.ownerA != &s) continue;
                heard.kinds.push_back(e.kind);
                heard.steps.push_back(static_cast<int>(step));
                heard.others.push_back(e.ownerB == &k ? 'k' : e.ownerB == &d ? 'd' : '?');
            }
        }
        for (auto& other : others)
            w.RemoveFreeSensor(&other);
        w.RemoveFreeSensor(&sensor);
        return heard;
    };
    using K = ContactEvent2D::Kind;
    const Heard alone = play(0);
    EXPECT_EQ(alone.kinds,
              (std::vector<K>{K::Begin, K::End, K::Begin, K::End, K::Begin, K::End, K::Begin, K::End}));
    EXPECT_EQ(alone.steps, (std::vector<int>{0, 4, 5, 6, 6, 7, 8, 9}));
    EXPECT_EQ(alone.others, (std::vector<char>{'k', 'k', 'd', 'd', 'd', 'd', 'k', 'k'}));
    const Heard among = play(40);
    EXPECT_EQ(among.kinds, alone.kinds);
    EXPECT_EQ(among.steps, alone.steps);
    EXPECT_EQ(among.others, alone.others);
}

// With many free sensors a sensor keeps the standing bodies near it that its filter and layer
// may pair with: sensors that stand still among standing bodies still hear every change of
// either side's rule (a body's layer or filter, the sensor's layer or filter, the collision
// matrix), each pass giving the pairs Box2D's own tests give.
TEST(PhysicsWorld2D, StillFreeSensorsHearEveryRuleChange) {
    PhysicsWorld2D w;
    w.world().SetGravity(b2Vec2(0, 0));
    w.IgnoreLayerCollision(0, 6);
    // A field of units, each a damage circle (layer 1) and a body outline (layer 6) on the same spot;
    // every other unit's owners keep a step layer (as colliders do), the others are asked.
    constexpr int kSide = 5, kSensors = 40;
    std::vector<SteppedOwner> owners(2 * kSide * kSide, SteppedOwner(1));
    const auto setLayer = [&owners](int i, int32_t layer) {
        SteppedOwner& o = owners[static_cast<std::size_t>(i)];
        if (i / 2 % 2 == 0)
            o.Rule(layer);
        else
            o.layer = layer;
    };
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kSide * kSide; ++i) {
        const Vector2 at(0.65f * static_cast<float>(i % kSide), 0.65f * static_cast<float>(i / kSide));
        setLayer(2 * i, 1);
        setLayer(2 * i + 1, 6);
        bodies.push_back(Make(w, owners[static_cast<std::size_t>(2 * i)], {at, 0.3f, true}, b2_dynamicBody, false,
                              b2Filter()));
        bodies.push_back(Make(w, owners[static_cast<std::size_t>(2 * i + 1)], {at, 0.3f, false}, b2_dynamicBody,
                              false, b2Filter()));
    }
    SeededFloats next{41u};
    Owner asked(0);          // asked for its layer at every pass
    SteppedOwner stepped(0);  // keeps a step layer, as colliders do
    stepped.Rule(0);
    std::vector<engine::FreeSensor2D> sensors(kSensors);
    std::vector<Owner*> sensorOwner;
    for (int i = 0; i < kSensors; ++i) {
        sensorOwner.push_back(i % 2 == 0 ? static_cast<Owner*>(&asked) : &stepped);
        sensors[static_cast<std::size_t>(i)].body =
            Make(w, *sensorOwner.back(), {{next(-0.3f, 2.9f), next(-0.3f, 2.9f)}, 0.15f, true}, b2_staticBody, true,
                 b2Filter());
        w.AddFreeSensor(&sensors[static_cast<std::size_t>(i)]);
    }
    b2Filter deaf;  // touches nothing
    deaf.maskBits = 0;
    const std::vector<std::function<void()>> changes = {
        [] {},
        [&] {  // outlines taken onto the circles' layer
            for (int i = 1; i < 2 * kSide * kSide; i += 6)
                setLayer(i, 1);
        },
        [&] {  // circles that hear nothing
            for (int i = 0; i < 2 * kSide * kSide; i += 4)
                bodies[static_cast<std::size_t>(i)]->GetFixtureList()->SetFilterData(deaf);
        },
        [&] { w.IgnoreLayerCollision(0, 1); },
        [&] { w.IgnoreLayerCollision(0, 1, false); },
        [&] { asked.layer = 6; },
        [&] { stepped.Rule(6); },
        [&] { w.IgnoreLayerCollision(6, 1); },
        [&] {
            for (int s = 0; s < kSensors; s += 3)
                w.SetFilterData(sensors[static_cast<std::size_t>(s)].body->GetFixtureList(), deaf);
        },
        [&] {
            for (int s = 0; s < kSensors; s += 3)
                w.SetFilterData(sensors[static_cast<std::size_t>(s)].body->GetFixtureList(), b2Filter());
            asked.layer = 0;
            stepped.Rule(0);
            for (int i = 0; i < 2 * kSide * kSide; i += 4)
                bodies[static_cast<std::size_t>(i)]->GetFixtureList()->SetFilterData(b2Filter());
        },
    };
    const auto expected = [&](std::size_t s, const b2Body* body) {
        b2Fixture* fs = sensors[s].body->GetFixtureList();
        b2Fixture* fb = const_cast<b2Body*>(body)->GetFixtureList();
        b2ContactFilter rule;
        const auto* other = static_cast<const Owner*>(PhysicsWorld2D::OwnerOf(fb));
        return rule.ShouldCollide(fs, fb) && !w.GetIgnoreLayerCollision(sensorOwner[s]->layer, other->layer) &&
               b2TestOverlap(fs->GetShape(), 0, fb->GetShape(), 0, sensors[s].body->GetTransform(),
                             body->GetTransform());
    };
    std::vector<int> pairs;
    for (std::size_t step = 0; step < changes.size(); ++step) {
        SCOPED_TRACE(step);
        changes[step]();
        w.Step(1.0f / 60.0f);
        w.TakeContactEvents();
        int n = 0;
        for (std::size_t s = 0; s < sensors.size(); ++s) {
            const auto& touching = sensors[s].touching;
            std::size_t want = 0;
            for (const b2Body* body : bodies) {
                const bool is = expected(s, body);
                want += is ? 1 : 0;
                EXPECT_EQ(Contains(touching, sensors[s].body->GetFixtureList(),
                                   const_cast<b2Body*>(body)->GetFixtureList()),
                          is)
                    << "sensor " << s;
            }
            EXPECT_EQ(touching.size(), want) << "sensor " << s;
            n += static_cast<int>(touching.size());
        }
        pairs.push_back(n);
    }
    // Every change moved the pairs (the field is dense enough for each to matter).
    for (std::size_t step = 1; step < pairs.size(); ++step)
        EXPECT_NE(pairs[step], pairs[step - 1]) << "step " << step;
    for (auto& sensor : sensors)
        w.RemoveFreeSensor(&sensor);
}

// A kinematic trigger's overlaps with static and kinematic bodies (which Box2D does not track)
// are heard the same with many free sensors in the world as without: as the kinematic bodies
// move, are disabled and enabled, turn dynamic and back, and one comes new.
TEST(PhysicsWorld2D, KinematicTriggersHearTheSameAmongManyFreeSensors) {
    using Heard = std::vector<std::array<int, 3>>;  // step, kind, the pair's owners
    const auto play = [](int freeSensors) {
        PhysicsWorld2D w;
        w.world().SetGravity(b2Vec2(0, 0));
        std::vector<Owner> owners(8, Owner(0));
        Owner far(0);
        b2Body* trigger = Box(w, owners[0], {0, 0}, 0.5f, b2_kinematicBody, true);
        b2Body* other = Box(w, owners[1], {3, 0}, 0.5f, b2_kinematicBody);
        Box(w, owners[2], {0.8f, 0.2f}, 0.4f, b2_staticBody);
        Box(w, owners[3], {-0.7f, 0}, 0.4f, b2_kinematicBody, true);
        std::vector<engine::FreeSensor2D> sensors(static_cast<std::size_t>(freeSensors));
        for (int i = 0; i < freeSensors; ++i)
            FreeSensorBox(w, far, sensors[static_cast<std::size_t>(i)], {50.0f + 2.0f * static_cast<float>(i), 50},
                          0.5f);
        b2Body* late = nullptr;
        Heard heard;
        const std::vector<std::function<void()>> changes = {
            [] {},
            [&] { other->SetTransform(b2Vec2(0.6f, -0.3f), 0); },
            [&] { trigger->SetEnabled(false); },
            [&] { trigger->SetEnabled(true); },
            [&] { other->SetType(b2_dynamicBody); },
            [&] { other->SetType(b2_kinematicBody); },
            [&] { trigger->SetTransform(b2Vec2(2.5f, 0), 0); },
            [&] { late = Box(w, owners[4], {2.9f, 0.2f}, 0.3f, b2_kinematicBody, true); },
            [&] { late->SetTransform(b2Vec2(9, 9), 0); },
        };
        for (std::size_t step = 0; step < changes.size(); ++step) {
            changes[step]();
            w.Step(1.0f / 60.0f);
            for (const auto& e : w.TakeContactEvents()) {
                const auto a = static_cast<const Owner*>(e.ownerA) - owners.data();
                const auto b = static_cast<const Owner*>(e.ownerB) - owners.data();
                if (a < 0 || a >= 8 || b < 0 || b >= 8) continue;
                heard.push_back({static_cast<int>(step), e.kind == ContactEvent2D::Kind::Begin ? 1 : 0,
                                 static_cast<int>(std::min(a, b) * 8 + std::max(a, b))});
            }
        }
        for (auto& sensor : sensors)
            w.RemoveFreeSensor(&sensor);
        return heard;
    };
    const Heard alone = play(0);
    EXPECT_GE(alone.size(), 8u);  // the changes are heard
    EXPECT_EQ(play(40), alone);
}

// A free sensor's circle away from its body's origin swings round the origin as the body
// turns: with many sensors (the grid's passes) each one's pairs are those Box2D's own
// overlap test gives at every angle, turned through MoveFreeSensor or the body's own
// SetTransform, with small and large circles.
TEST(PhysicsWorld2D, FreeSensorCirclesOffTheirBodysOriginFindWhatTheyTouchAtEveryAngle) {
    constexpr int kSensors = 40;
    PhysicsWorld2D w;
    w.world().SetGravity(b2Vec2(0, 0));
    Owner bodyOwner(0), sensorOwner(0);
    // A ring of small bodies round each sensor's origin, at the radius its circle swings on.
    std::vector<b2Body*> bodies;
    std::vector<engine::FreeSensor2D> sensors(kSensors);
    std::vector<float> arms;
    for (int i = 0; i < kSensors; ++i) {
        const b2Vec2 origin(4.0f * static_cast<float>(i % 8), 4.0f * static_cast<float>(i / 8));
        const float arm = i % 2 == 0 ? 0.6f : 1.2f;
        const float radius = i % 4 < 2 ? 0.1f : 0.3f;
        arms.push_back(arm);
        for (int k = 0; k < 6; ++k) {
            const float a = 1.047f * static_cast<float>(k) + 0.3f;
            bodies.push_back(Make(w, bodyOwner, {{origin.x + arm * std::cos(a), origin.y + arm * std::sin(a)}, 0.08f, true},
                                  b2_dynamicBody, false, b2Filter()));
        }
        b2BodyDef bd;
        bd.type = b2_staticBody;
        bd.position = origin;
        bd.enabled = false;
        b2Body* body = w.world().CreateBody(&bd);
        b2CircleShape circle;
        circle.m_p.Set(arm, 0.0f);
        circle.m_radius = radius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        PhysicsWorld2D::SetOwner(fd, &sensorOwner);
        body->CreateFixture(&fd);
        sensors[static_cast<std::size_t>(i)].body = body;
        w.AddFreeSensor(&sensors[static_cast<std::size_t>(i)]);
    }
    int touching = 0;
    for (int step = 0; step < 90; ++step) {
        const float angle = 0.07f * static_cast<float>(step);
        for (int i = 0; i < kSensors; ++i) {
            engine::FreeSensor2D& s = sensors[static_cast<std::size_t>(i)];
            if (i % 3 == 0)
                s.body->SetTransform(s.body->GetPosition(), angle);
            else
                w.MoveFreeSensor(&s, s.body->GetPosition(), angle);
        }
        w.Step(1.0f / 60.0f);
        w.TakeContactEvents();
        for (int i = 0; i < kSensors; ++i) {
            const engine::FreeSensor2D& s = sensors[static_cast<std::size_t>(i)];
            b2Fixture* own = s.body->GetFixtureList();
            const b2Transform& xf = w.TransformOf(s.body);
            std::size_t want = 0;
            for (b2Body* b : bodies) {
                b2Fixture* other = b->GetFixtureList();
                const bool is = b2TestOverlap(own->GetShape(), 0, other->GetShape(), 0, xf, b->GetTransform());
                want += is ? 1 : 0;
                EXPECT_EQ(Contains(s.touching, own, other), is) << "sensor " << i << " step " << step;
            }
            EXPECT_EQ(s.touching.size(), want) << "sensor " << i << " step " << step;
            touching += static_cast<int>(want);
        }
    }
    EXPECT_GT(touching, 500);  // the circles do meet the ring as they swing
    for (auto& s : sensors)
        w.RemoveFreeSensor(&s);
}
