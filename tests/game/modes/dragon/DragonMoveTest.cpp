// The dragon's movement along its path: the head's and the segments' steps, the facing, the
// chain's gap rule with the head's pull-back, the damage threshold and the loss point; and
// the followers of the hole shaft.
#include <gtest/gtest.h>

#include <vector>

#include "config/gen/Tables.h"
#include "content/FightDragonContent.h"
#include "engine/core/GameObject.h"
#include "game/modes/dragon/DragonMove.h"
#include "game/modes/dragon/MapFollowers.h"
#include "game/modes/hole/HoleBackGround.h"
#include "tests/game/modes/dragon/DragonTestSupport.h"

namespace {

using dragontest::DragonTest;

template <class T>
T* Mover(float length) {
    // The model is the mover's own object, so the tests read the path position straight from its
    // transform.
    auto* object = engine::GameObject::Create("Mover");
    auto* move = object->AddComponent<T>();
    move->enemyParam.trackConfig = KorvoContent::FightDragonPath();
    move->editorModel = engine::Ref(object->transform());
    // Both speeds are seconds for the whole path: a move of t seconds adds t / speed to Length or
    // takes t / backSpeed off. The values set here last only until the component's start, which
    // loads the table's, so a test counting on 80 and 20 must not step a frame first.
    move->speed = 80.0F;
    move->backSpeed = 20.0F;
    move->Length = length;
    return move;
}

// A head and one body of three segments at the given lengths.
struct Chain {
    DragonHeadMove* head;
    // Segments are listed from the head backwards, so each one's gap is measured to the entry
    // before it, and the first one's to the head.
    std::vector<DragonChain::Body> bodies;
};
Chain MakeChain(float head, std::vector<float> segments) {
    Chain chain{Mover<DragonHeadMove>(head), {DragonChain::Body{}}};
    for (float length : segments)
        chain.bodies[0].segments.push_back(Mover<DragonMove>(length));
    return chain;
}

TEST_F(DragonTest, TheHeadAndSegmentsTravelTheirFractionAndNeverBelowTheStart) {
    DragonHeadMove* head = Mover<DragonHeadMove>(0.5F);
    // 8 / 80 adds 0.1 of the path; the 2 / 20 below takes the same 0.1 off again.
    head->UpdateMove(true, 8.0F);
    EXPECT_FLOAT_EQ(head->Length, 0.6F);
    head->UpdateMove(false, 2.0F);
    EXPECT_FLOAT_EQ(head->Length, 0.5F);
    // 100 / 20 would take off five whole paths, so Length stops at 0.
    head->UpdateMove(false, 100.0F);
    EXPECT_FLOAT_EQ(head->Length, 0.0F);
    // Forward has no top; the model stands at the path's last point.
    head->Length = 1.0F;
    head->UpdateMove(true, 8.0F);
    EXPECT_FLOAT_EQ(head->Length, 1.1F);
    const engine::Vector2 end = KorvoContent::FightDragonPath()->Lerp(1.0F);
    EXPECT_FLOAT_EQ(head->transform()->position().x, end.x);
    EXPECT_FLOAT_EQ(head->transform()->position().y, end.y);

    DragonMove* segment = Mover<DragonMove>(0.01F);
    // 1 / 20 is more than the 0.01 travelled, so the segment stops at 0 as the head does; 0.8 / 80
    // then brings it back to 0.01.
    segment->MoveFroward(false, 1.0F);
    EXPECT_FLOAT_EQ(segment->Length, 0.0F);
    segment->MoveFroward(true, 0.8F);
    EXPECT_FLOAT_EQ(segment->Length, 0.01F);
}

TEST_F(DragonTest, SpeedsComeFromTheGlobalTableSoTheHeadCrossesThePathInDragonSpeedSeconds) {
    DragonHeadMove* head = Mover<DragonHeadMove>(0.0F);
    Step();  // its start
    const float speed = cfg::Tables::Instance().TblGlobal().DragonSpeed();
    EXPECT_FLOAT_EQ(head->speed, speed);
    EXPECT_FLOAT_EQ(head->backSpeed, cfg::Tables::Instance().TblGlobal().DragonBackSpeed());
    // Moving for as many seconds as the speed covers exactly one path, whatever the table holds.
    head->UpdateMove(true, speed);
    EXPECT_NEAR(head->Length, 1.0F, 1e-5F);
}

TEST_F(DragonTest, AStepOfAHundredthOrLessKeepsTheFacingAndTheSegmentsFaceTheOtherWay) {
    // The first stretch of the path runs right.
    DragonHeadMove* head = Mover<DragonHeadMove>(0.1F);
    head->UpdateMove(true, 0.0F);  // prePos on the path
    // 77 is neither of the two facings, 0 and 180, so it survives only if the move leaves xDir
    // alone.
    head->xDir = 77;
    head->UpdateMove(true, 0.0001F);  // a tiny step
    EXPECT_EQ(head->xDir, 77);
    head->UpdateMove(true, 1.0F);
    EXPECT_EQ(head->xDir, 0);
    // Backward along the same stretch: the same facing.
    head->UpdateMove(false, 0.5F);
    EXPECT_EQ(head->xDir, 0);
    // The middle stretch runs left: forward there faces the other way.
    head->Length = 0.45F;
    // Length was set by hand, so a move of no time first brings prePos to the new place; otherwise
    // the jump from the old stretch would count as the step that decides the facing.
    head->UpdateMove(true, 0.0F);
    head->UpdateMove(true, 1.0F);
    EXPECT_EQ(head->xDir, 180);

    // The segments' facing is the mirror of the head's.
    DragonMove* segment = Mover<DragonMove>(0.1F);
    segment->MoveFroward(true, 0.0F);
    segment->MoveFroward(true, 1.0F);
    EXPECT_EQ(segment->xDir, 180);
    segment->Length = 0.45F;
    segment->MoveFroward(true, 0.0F);
    segment->MoveFroward(true, 1.0F);
    EXPECT_EQ(segment->xDir, 0);
}

TEST_F(DragonTest, SegmentsCloseUpAndTheHeadAdvancesOnlyWhileEveryGapIsWithinItsBound) {
    // One step is 0.02 / 80 = 0.00025 forward but 0.02 / 20 = 0.001 back.
    constexpr float dt = 0.02F;
    // Two bounds are at work: a segment advances when its gap is above 0.006 and falls back
    // otherwise, while the head may go on only if no gap is above 0.01. Between the two, a segment
    // catches up without holding the head.
    struct Case {
        const char* what;
        float head;
        std::vector<float> segments;
        bool forwardBefore;
        std::vector<bool> advances;  // per segment
        bool forwardAfter;
    };
    const Case cases[] = {
        {"gaps within 0.006: all fall back, the head may go on", 0.2F, {0.195F, 0.19F, 0.185F}, false,
         {false, false, false}, true},
        {"a gap above 0.006 but within 0.01: that one advances", 0.2F, {0.192F, 0.19F, 0.185F}, false,
         {true, false, false}, true},
        {"a gap above 0.01 behind: the head stays back", 0.2F, {0.195F, 0.19F, 0.17F}, false,
         {false, false, true}, false},
        {"the head more than 0.01 ahead: it is pulled back", 0.2F, {0.185F, 0.18F, 0.175F}, true,
         {true, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain = MakeChain(c.head, c.segments);
        bool forward = c.forwardBefore;
        const float headBefore = chain.head->Length;
        EXPECT_FALSE(DragonChain::Step(*chain.head, chain.bodies, forward, dt));
        // The head moves by the direction it had before the step; the gaps only set the flag for
        // the next one. In the last case it still advances although its gap of 0.015 turns the
        // flag to false.
        EXPECT_FLOAT_EQ(chain.head->Length,
                        c.forwardBefore ? headBefore + dt / 80.0F : headBefore - dt / 20.0F);
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            const float moved = chain.bodies[0].segments[i]->Length;
            const float expected = c.advances[i] ? c.segments[i] + dt / 80.0F : c.segments[i] - dt / 20.0F;
            EXPECT_FLOAT_EQ(moved, expected) << "segment " << i;
        }
        EXPECT_EQ(forward, c.forwardAfter);
    }
}

TEST_F(DragonTest, ABodyTakesDamageOnceItsLastSegmentHasTravelledAndTheHeadPastTheEndLoses) {
    // The last segment alone decides: 0.014 is too short although the others are at 0.04, and
    // below 0.015 is enough although the middle one is at 0.014. The steps take no time, so the
    // lengths stay as given.
    Chain early = MakeChain(0.04F, {0.04F, 0.04F, 0.014F});
    bool forward = true;
    DragonChain::Step(*early.head, early.bodies, forward, 0.0F);
    EXPECT_FALSE(early.bodies[0].damageable);
    Chain late = MakeChain(0.04F, {0.04F, 0.014F, 0.015F});
    DragonChain::Step(*late.head, late.bodies, forward, 0.0F);
    EXPECT_TRUE(late.bodies[0].damageable);

    Chain end = MakeChain(0.99F, {0.985F, 0.98F, 0.975F});
    // The gaps of about 0.025 above have turned the flag to false, and a head moving back could
    // not pass the end.
    forward = true;
    EXPECT_FALSE(DragonChain::Step(*end.head, end.bodies, forward, 0.0F));
    // The loss point is 0.99 itself, not the path's end: standing on it is no loss, but 0.02 / 80
    // further is. The gaps of 0.005 kept the head going forward.
    EXPECT_TRUE(DragonChain::Step(*end.head, end.bodies, forward, 0.02F));
}

TEST_F(DragonTest, TheHoleFollowersMoveWithTheShaftAndTheResetSnapsBack) {
    auto* follower = engine::GameObject::Create("Follower")->AddComponent<MoveWithMap>();
    EXPECT_FALSE(follower->Registered());  // no shaft outside the hole game
    follower->Move(engine::Vector3(0.0F, 2.0F, 0.0F));
    EXPECT_FLOAT_EQ(follower->transform()->position().y, 2.0F);

    auto* fast = engine::GameObject::Create("Fast")->AddComponent<UIMoveWithMap>();
    // The speed is there without a frame stepped; it multiplies the shaft's offset, where the
    // plain follower above takes it one to one.
    EXPECT_EQ(fast->speed, cfg::Tables::Instance().TblHoleDigGameConfig().BackGroundFountSpeed());
    fast->Move(engine::Vector3(0.0F, 1.0F, 0.0F));
    EXPECT_FLOAT_EQ(fast->transform()->position().y, static_cast<float>(fast->speed));

    auto* object = engine::GameObject::Create("Reset");
    // The object is placed before the component is added, as this height of 3 is the one the reset
    // remembers and returns to.
    object->transform()->SetPosition(engine::Vector3(1.0F, 3.0F, 0.0F));
    auto* reset = object->AddComponent<TransformReset>();
    reset->resetValue = 5.0F;
    EXPECT_FLOAT_EQ(reset->ResPosition().y, 3.0F);
    // With a resetValue of 5 the snap comes at 3 + 5 = 8: 7.9 stays, and 8 itself already goes
    // back to 3.
    object->transform()->SetPosition(engine::Vector3(1.0F, 7.9F, 0.0F));
    reset->CheckReset();
    EXPECT_FLOAT_EQ(object->transform()->position().y, 7.9F);
    object->transform()->SetPosition(engine::Vector3(1.0F, 8.0F, 0.0F));
    reset->CheckReset();
    EXPECT_FLOAT_EQ(object->transform()->position().y, 3.0F);
}

}  // namespace
