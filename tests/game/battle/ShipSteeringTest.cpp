#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/input/PointerEventData.h"
#include "engine/platform/Screen.h"
#include "game/battle/EnemyFormation.h"
#include "tests/game/battle/BattleTestSupport.h"

namespace {

constexpr float kFrame = 0.02F;

TEST(ShipAim, TheAimIsClampedToZeroToOne) {
    const float cases[][2] = {{-0.2F, 0.0F}, {0.0F, 0.0F}, {0.3F, 0.3F}, {1.0F, 1.0F}, {1.7F, 1.0F}};
    for (const auto& c : cases) {
        PlayerShipFsm::SetAimX(c[0]);
        EXPECT_FLOAT_EQ(PlayerShipFsm::AimX(), c[1]) << c[0];
    }
    PlayerShipFsm::SetAimX(0.5F);
}

class ShipSteering : public battletest::BattleTest {
protected:
    void TearDown() override {
        PlayerShipFsm::SetAimX(0.5F);
        BattleTest::TearDown();
    }
    // The ship: a player unit steered by the ship state.
    ActorGuid<UnitActor> Ship(const engine::Vector3& at) {
        auto ship = Spawn("E_Goblin", Korvo::E_Player::P1, at);
        ship->fsmMgr.Clear();
        ship->transform()->SetLocalPosition(at);
        ship->fsmMgr.SetFSM(std::make_unique<PlayerShipFsm>());
        return ship;
    }
};

// The aim maps 0 … 1 onto the table's aim bounds; the ship's x goes there at its
// move speed and no further than the move bounds; y and z stay; it never ends.
TEST_F(ShipSteering, TheShipMovesTowardItsAimAtItsMoveSpeedWithinItsBounds) {
    PlayerShipFsm::SetAimX(0.9F);
    auto ship = Ship({0, 5, 0.5F});
    EXPECT_FLOAT_EQ(PlayerShipFsm::AimX(), 0.5F);  // the start centres the aim
    const auto& global = cfg::Tables::Instance().TblGlobal();
    ASSERT_LT(global.PlayerShipMoveMaxX(), global.PlayerShipAimMaxX());  // the move bounds cut the aim
    const float speed = ship->MoveSpeed();
    ASSERT_GT(speed, 0.0F);
    struct Case {
        float aim;
        float x;
    };
    const auto& g = global;
    const Case cases[] = {
        {1.0F, g.PlayerShipMoveMaxX()},
        {0.0F, g.PlayerShipMoveMinX()},
        {0.75F, g.PlayerShipAimMinX() + 0.75F * (g.PlayerShipAimMaxX() - g.PlayerShipAimMinX())},
        {0.5F, 0.5F * (g.PlayerShipAimMinX() + g.PlayerShipAimMaxX())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aim);
        PlayerShipFsm::SetAimX(c.aim);
        engine::Transform* t = ship->transform();
        for (int i = 0; i < 1000 && t->localPosition().x != c.x; ++i) {
            const float before = t->localPosition().x;
            Step(1, kFrame);
            const float moved = std::fabs(t->localPosition().x - before);
            EXPECT_LE(moved, speed * kFrame + 1e-5F);
            if (std::fabs(c.x - t->localPosition().x) > 1e-4F) {
                EXPECT_NEAR(moved, speed * kFrame, 1e-5F);
            }
        }
        EXPECT_FLOAT_EQ(t->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(t->localPosition().y, 5.0F);
        EXPECT_FLOAT_EQ(t->localPosition().z, 0.5F);
        EXPECT_NE(dynamic_cast<PlayerShipFsm*>(ship->fsmMgr.FSM()), nullptr);
    }
}

// A drag moves the aim by its share of the screen width from where the drag began;
// a drag across the whole width goes from one end to the other.
TEST_F(ShipSteering, ADragMovesTheAimByItsShareOfTheScreenWidth) {
    engine::Screen::SetResolution(1000, 2000);
    auto* touch = engine::GameObject::Create("Touch")->AddComponent<TouchHandler>();
    engine::PointerEventData e;
    auto drag = [&](void (TouchHandler::*handler)(engine::PointerEventData&), float x) {
        e.position = engine::Vector2(x, 700.0F);
        (touch->*handler)(e);
        return PlayerShipFsm::AimX();
    };
    PlayerShipFsm::SetAimX(0.0F);
    drag(&TouchHandler::OnBeginDrag, 0.0F);
    EXPECT_FLOAT_EQ(drag(&TouchHandler::OnDrag, 500.0F), 0.5F);
    EXPECT_FLOAT_EQ(drag(&TouchHandler::OnEndDrag, 1000.0F), 1.0F);

    PlayerShipFsm::SetAimX(0.4F);
    drag(&TouchHandler::OnBeginDrag, 600.0F);
    EXPECT_FLOAT_EQ(drag(&TouchHandler::OnDrag, 1000.0F), 0.8F);
    EXPECT_FLOAT_EQ(drag(&TouchHandler::OnDrag, 1500.0F), 1.0F);  // past the end: clamped
    EXPECT_FLOAT_EQ(drag(&TouchHandler::OnDrag, 350.0F), 0.15F);  // measured from the start, not the clamp
    EXPECT_FLOAT_EQ(drag(&TouchHandler::OnEndDrag, 600.0F), 0.4F);
}

}  // namespace
