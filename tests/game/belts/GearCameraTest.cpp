// The gear mode's camera switch and the orbiting blades.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "game/battle/BulletActor.h"
#include "game/belts/Cmpt_RotateSword.h"
#include "game/belts/GameSys_Camera.h"
#include "tests/game/belts/BeltTestSupport.h"

namespace {

class GearCameraTest : public belttest::BeltTest {
protected:
    static engine::VirtualCamera* Virtual(const char* name, bool orthographic = true) {
        auto* camera = engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
        camera->m_Lens.Orthographic = orthographic;
        camera->m_Lens.OrthographicSize = 3.0F;
        return camera;
    }
    // As the mode attaches its components.
    static void Attach(ActorMonoCmpt<>& component, Actor* owner = nullptr) {
        component.InitBeginComponent_CallByActor(owner);
        component.InitComponent_CallByActor();
        component.InitEndComponent_CallByActor();
    }
};

TEST_F(GearCameraTest, EachPhaseGoesLiveOnItsCameraAndTheLensesFitTheRoad) {
    Phase(E_Phase::Main);
    auto* shop = Virtual("shop");
    auto* fight = Virtual("fight");
    auto* wide = Virtual("wide", false);
    auto* cameras = engine::GameObject::Create("cameras")->AddComponent<GameSys_Camera>();
    cameras->phaseCameraParams = {{E_Phase::Main, engine::Ref(shop)},
                                  {E_Phase::Battle, engine::Ref(fight)},
                                  {E_Phase::Victory, engine::Ref(fight)},
                                  {E_Phase::Main, engine::Ref(wide)},  // listed twice: the first stays
                                  {E_Phase::TurnEnd, engine::Ref(wide)}};
    Attach(*cameras);
    EXPECT_EQ(cameras->AllCameras().size(), 3u);
    EXPECT_EQ(shop->Priority, 10);
    EXPECT_EQ(fight->Priority, 1);
    Phase(E_Phase::Battle);
    EXPECT_EQ(shop->Priority, 1);
    EXPECT_EQ(fight->Priority, 10);
    Phase(E_Phase::Choose);  // no camera: nothing changes
    EXPECT_EQ(fight->Priority, 10);

    // A wide screen makes the belt's size small: the lenses keep 8.6. A tall one raises them.
    const float orth = System()->GetOrthSize();
    const float expected = std::max(orth, 8.6F);
    EXPECT_FLOAT_EQ(shop->m_Lens.OrthographicSize, expected);
    EXPECT_FLOAT_EQ(fight->m_Lens.OrthographicSize, expected);
    EXPECT_FLOAT_EQ(wide->m_Lens.OrthographicSize, 3.0F);  // a perspective lens is left alone
    engine::Screen::SetResolution(1920, 1080);
    cameras->AdjustOrthSize();
    EXPECT_FLOAT_EQ(shop->m_Lens.OrthographicSize, 8.6F);
    engine::Screen::SetResolution(720, 2400);
    cameras->AdjustOrthSize();
    EXPECT_GT(shop->m_Lens.OrthographicSize, 8.6F);
    EXPECT_NEAR(shop->m_Lens.OrthographicSize, System()->GetOrthSize(), 1e-5F);
    cameras->ReleaseComponent_CallByActor();
    Phase(E_Phase::Main);
    EXPECT_EQ(fight->Priority, 10);  // no longer listening
}

TEST_F(GearCameraTest, BladesComeOneAnIntervalAndSpreadEvenlyAroundTheUnit) {
    auto unit = Spawn("U_Archer", Korvo::E_Player::P1, engine::Vector3(1, 2, 0));
    ASSERT_TRUE(unit.IsValid());
    auto* sword = unit->gameObject()->AddComponent<Cmpt_RotateSword>();
    sword->bulletKey = "BL_Arrow";
    sword->emitter = "EC_Line_NoCollider";
    // The blade's template loads with the first launch; then the orbit starts over.
    Attach(*sword, unit.Actor());
    sword->OnUpdate(0.02F);
    Step(3);
    sword->ReleaseComponent_CallByActor();
    Attach(*sword, unit.Actor());
    sword->OnUpdate(0.02F);
    ASSERT_EQ(sword->Bullets().size(), 1u);
    for (int i = 0; i < 148; ++i)  // not yet 3 seconds: three blades
        sword->OnUpdate(0.02F);
    EXPECT_EQ(sword->Bullets().size(), 3u);
    for (int i = 0; i < 6; ++i)  // about 3 seconds after the first
        sword->OnUpdate(0.02F);
    ASSERT_EQ(sword->Bullets().size(), 4u);
    // Four blades 90 degrees apart at the orbit radius.
    for (const auto& blade : sword->Bullets()) {
        const engine::Vector3 offset = blade->transform()->position() - unit->transform()->position();
        EXPECT_NEAR(offset.magnitude(), 2.0F, 1e-4F);
    }
    const engine::Vector3 a = sword->Bullets()[0]->transform()->position() - unit->transform()->position();
    const engine::Vector3 b = sword->Bullets()[1]->transform()->position() - unit->transform()->position();
    EXPECT_NEAR(engine::Vector3::Dot(a, b), 0.0F, 1e-3F);

    // One lost: the other three spread to 120 degrees, and a replacement comes an interval later.
    sword->Bullets()[0]->RemoveSelf();
    Step();
    sword->OnUpdate(0.02F);
    ASSERT_EQ(sword->Bullets().size(), 3u);
    const engine::Vector3 c = sword->Bullets()[0]->transform()->position() - unit->transform()->position();
    const engine::Vector3 d = sword->Bullets()[1]->transform()->position() - unit->transform()->position();
    EXPECT_NEAR(engine::Vector3::Dot(c, d), 4.0F * std::cos(2.0F * 3.14159265F / 3.0F), 1e-3F);
    sword->ReleaseComponent_CallByActor();
    EXPECT_TRUE(sword->Bullets().empty());
}

}  // namespace
