// The exports: the layout of the export row, the pick of a cargo in reach, the claw routine
// and the advertisement cover.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/belts/BeltExport.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"
#include "game/belts/ExportAnim.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using TransmissionBelt::BeltExport;
using TransmissionBelt::Cargo;
using TransmissionBelt::CargoContainerMover;
using TransmissionBelt::ExportLayout;

// Builds exports, loaded containers and claws by hand and drives them with explicit seconds,
// without the belt or the gear loop. Loaded() collects each container in `containers`, the list an
// export picks from. The routine tests go in one order: Port, Claw, timings, callbacks, Init, a
// loaded container, then ProcessCrago to pick the cargo and start the claw, and Tick to move the
// claw through its steps.
class ExportTest : public EngineTest {
protected:
    engine::GameObject* At(const char* name, const Vector3& position, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        // Set after parenting and in world space, so a child's position is not relative to its
        // parent: the check point given as zero under an export at y 1 ends at the world origin,
        // on the row.
        go->transform()->SetPosition(position);
        return go;
    }
    CargoContainerMover* Loaded(const Vector3& position) {
        auto* container = At("container", position)->AddComponent<CargoContainerMover>();
        auto* cargo = At("cargo", position)->AddComponent<Cargo>();
        // Keeps the world position; both objects were made at the same point, so the cargo sits
        // exactly on its container.
        cargo->transform()->SetParent(container->transform(), true);
        container->SetCurrentCargo(cargo);
        containers.emplace_back(container);
        return container;
    }
    // An export whose check point is at the origin on the export row (y 0), reach 1.
    BeltExport* Port() {
        auto* root = At("export", Vector3(0, 1, 0));
        auto* port = root->AddComponent<BeltExport>();
        port->checkPoint =
            engine::Ref<engine::Transform>(At("checkPoint", Vector3::zero, root->transform())->transform());
        port->rightBorder = engine::Ref<engine::Transform>(At("border", Vector3(5, 0, 0))->transform());
        port->checkDis = 1.0F;
        return port;
    }
    // A claw: rod (drawn 0.2 × 1 when extended), claw halves, spring.
    TransmissionBelt::Export::ExportAnim* Claw(BeltExport* port) {
        // Every part of the claw is placed at the same world point (0, 1, 0), so all local offsets
        // start at zero and an offset read later comes from the rod's movement alone.
        auto* anim = At("anim", Vector3(0, 1, 0), port->transform())
                         ->AddComponent<TransmissionBelt::Export::ExportAnim>();
        auto* rodObject = At("rod", Vector3(0, 1, 0), anim->transform());
        auto* rodPicture = rodObject->AddComponent<engine::SpriteRenderer>();
        rodPicture->SetSize(engine::Vector2(0.2F, 1.0F));
        auto* rod = rodObject->AddComponent<TransmissionBelt::Export::RodMove>();
        rod->sr = engine::Ref<engine::SpriteRenderer>(rodPicture);
        rod->relaseLength = 0.5F;
        auto* clawObject = At("claw", Vector3(0, 1, 0), rodObject->transform());
        auto* claw = clawObject->AddComponent<TransmissionBelt::Export::ClawRotate>();
        claw->catchParent = engine::Ref<engine::Transform>(
            At("catch", Vector3(0, 1, 0), clawObject->transform())->transform());
        claw->leftTrans = engine::Ref<engine::Transform>(
            At("left", Vector3(0, 1, 0), clawObject->transform())->transform());
        claw->rightTrans = engine::Ref<engine::Transform>(
            At("right", Vector3(0, 1, 0), clawObject->transform())->transform());
        rod->clawRotate = engine::Ref<TransmissionBelt::Export::ClawRotate>(claw);
        rod->exportAnim = engine::Ref<TransmissionBelt::Export::ExportAnim>(anim);
        anim->rodMove = engine::Ref<TransmissionBelt::Export::RodMove>(rod);
        port->exportAnim = engine::Ref<TransmissionBelt::Export::ExportAnim>(anim);
        return anim;
    }

    // Filled by Loaded() in call order; the fixture is new for each test, so it starts empty.
    std::vector<engine::Ref<CargoContainerMover>> containers;
};

TEST_F(ExportTest, TheLayoutSpreadsTheExportsOverTheLine) {
    struct Case {
        int count;
        std::vector<float> xs;
    };
    // Up to three exports stand 3 apart (2 from the width argument plus normalSpacing 1), centred
    // on x 5. Four at that pitch would span 9, but the outermost centres may only run from 1 to 9,
    // so they share those 8 units: 8 / 3 = 2.667 apart. Six get 8 / 5 = 1.6. A count of zero still
    // gives one centred position.
    const std::vector<Case> cases = {
        {0, {5}},
        {1, {5}},
        {2, {3.5F, 6.5F}},
        {3, {2, 5, 8}},
        {4, {1, 3.6666667F, 6.3333333F, 9}},
        {7, {1, 2.6F, 4.2F, 5.8F, 7.4F, 9}},  // lowered to the six that fit
    };
    auto* layout = engine::GameObject::Create("layout")->AddComponent<ExportLayout>();
    layout->normalSpacing = 1.0F;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const auto positions = layout->WorkLayout(Vector3(0, 2, 0), Vector3(10, 2, 0), 2.0F, c.count);
        // The limit is the same for each count asked for, zero included: it does not depend on the
        // count.
        EXPECT_EQ(layout->MaxCount, 6);
        // Must stop the test on a mismatch, because the loop below indexes c.xs by the number of
        // positions returned.
        ASSERT_EQ(positions.size(), c.xs.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i].x, c.xs[i], 1e-4F);
            EXPECT_FLOAT_EQ(positions[i].y, 2.0F);
        }
    }
}

TEST_F(ExportTest, AnExportPicksTheFarthestLoadedContainerStrictlyRightOfItInReachOnTheRow) {
    BeltExport* port = Port();
    Loaded(Vector3(0.0F, 0, 0));      // exactly at the check point's x: not a candidate
    Loaded(Vector3(-0.3F, 0, 0));     // passed already
    Loaded(Vector3(0.6F, 0.03F, 0));  // off the row
    Loaded(Vector3(1.2F, 0, 0));      // out of reach
    CargoContainerMover* nearer = Loaded(Vector3(0.4F, 0, 0));
    // Lies 0.01 off the row and still qualifies, while 0.03 above does not, so the height
    // tolerance is between the two. Of the candidates at 0.4 and 0.8, the larger x wins.
    CargoContainerMover* farther = Loaded(Vector3(0.8F, 0.01F, 0));
    // Read before the pick, since picking takes the cargo out of its container.
    Cargo* expected = farther->CurrentCargo();
    Cargo* picked = port->FindClosestCargo(containers);
    ASSERT_EQ(picked, expected);
    EXPECT_FALSE(farther->HasCargo());
    EXPECT_TRUE(nearer->HasCargo());  // left for the next idle export
    EXPECT_EQ(picked->transform()->parent(), port->checkPoint.Get());
    EXPECT_FALSE(picked->End());  // on its way to the check point
    EXPECT_TRUE(port->waitForExport.empty());
    EXPECT_EQ(port->FindClosestCargo(containers), nearer->CurrentCargo());
}

TEST_F(ExportTest, ACoveredExportNeverPicks) {
    BeltExport* port = Port();
    Claw(port);
    port->Init(port->rightBorder.Get());
    auto* cover = At("cover", Vector3::zero, port->transform());
    // The cover has no AdsExport component yet: its object being set on the export is enough to
    // block the pick.
    port->adsExport = engine::Ref<engine::GameObject>(cover);
    CargoContainerMover* container = Loaded(Vector3(0.5F, 0, 0));
    port->ProcessCrago(0.02F, containers);
    EXPECT_TRUE(container->HasCargo());
    cover->AddComponent<TransmissionBelt::AdsExport>()->OnSuccess(false);
    port->ProcessCrago(0.02F, containers);
    EXPECT_TRUE(container->HasCargo());
    // Fetches the component added above, so the refused and the watched advert are answered by the
    // same cover.
    cover->GetComponent<TransmissionBelt::AdsExport>()->OnSuccess(true);
    port->ProcessCrago(0.02F, containers);
    EXPECT_FALSE(container->HasCargo());
    // The call that took the cargo also started the claw, so the routine is now running.
    EXPECT_FALSE(port->exportAnim->End);
}

// The ticks below follow the step boundaries: the cargo is caught at 0.2 s, grip, lift and open
// are done at 0.8, the retraction hands the cargo over at 0.84 and the spring ends the routine at
// 1.04.
TEST_F(ExportTest, TheClawGripsLiftsAndHandsOverThenTheExportIsIdleAgain) {
    BeltExport* port = Port();
    auto* anim = Claw(port);
    TransmissionBelt::RodMoveData timings;
    timings.SetTotalTime(1.0F);  // 0.2 each
    anim->SetParam(timings);
    std::vector<Cargo*> caught;
    std::vector<Cargo*> ended;
    port->OnCatched = lang::Action<engine::Transform*, Cargo*>::Lambda(
        [&caught](engine::Transform*, Cargo* c) { caught.push_back(c); });
    port->OnCatchEnd = lang::Action<Cargo*>::Lambda([&ended](Cargo* c) { ended.push_back(c); });
    port->Init(port->rightBorder.Get());
    auto* rod = anim->rodMove.Get();
    EXPECT_EQ(rod->sr->size(), engine::Vector2(0.2F, 0.0F));  // retracted at rest

    Loaded(Vector3(0.5F, 0, 0));
    port->ProcessCrago(0.02F, containers);
    Cargo* cargo = port->currentCargo.Get();
    ASSERT_NE(cargo, nullptr);
    // Extend 0.2 s: half-way the rod is half out and the claw at its tip.
    anim->Tick(0.1F);
    EXPECT_NEAR(rod->sr->size().y, 0.5F, 1e-5F);
    EXPECT_NEAR(rod->clawRotate->transform()->localPosition().y, -0.5F, 1e-5F);
    anim->Tick(0.1F);
    ASSERT_EQ(caught.size(), 1u);
    // The cargo changes parent along the way: the check point when picked, the claw's catch point
    // when gripped, and the anim's own transform once the claw has opened.
    EXPECT_EQ(cargo->transform()->parent(), rod->clawRotate->catchParent.Get());
    // The grip also finishes the cargo's own move to the check point, which is still under way
    // right after a pick.
    EXPECT_TRUE(cargo->End());
    // Grip, lift, open, retract (0.2 × 0.2): the cargo is handed over at the retraction's end.
    for (int i = 0; i < 3; ++i)
        anim->Tick(0.2F);
    EXPECT_EQ(cargo->transform()->parent(), anim->transform());
    // Letting go of the cargo is not yet the handover; OnCatchEnd waits for the rod to be back.
    EXPECT_TRUE(ended.empty());
    anim->Tick(0.04F);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], cargo);
    EXPECT_FALSE(anim->End);  // the spring still plays
    anim->Tick(0.2F);
    EXPECT_TRUE(anim->End);
    EXPECT_FLOAT_EQ(rod->sr->size().y, 0.0F);
}

TEST_F(ExportTest, ACargoGoneDuringTheRoutineIsSkippedAndTheExportStillEnds) {
    BeltExport* port = Port();
    auto* anim = Claw(port);
    TransmissionBelt::RodMoveData timings;
    // Half the total of the test above, so 0.1 s a step and 0.02 for the retraction: about 0.52 s
    // in all.
    timings.SetTotalTime(0.5F);
    anim->SetParam(timings);
    int ended = 0;
    port->OnCatchEnd = lang::Action<Cargo*>::Lambda([&ended](Cargo*) { ++ended; });
    port->Init(port->rightBorder.Get());
    Loaded(Vector3(0.5F, 0, 0));
    port->ProcessCrago(0.02F, containers);
    // Switched off after the pick but before the first tick, so the claw closes on a cargo that is
    // no longer active.
    port->currentCargo->gameObject()->SetActive(false);
    // Bounded at 1.2 s, over twice the routine's length, so a routine that never ends fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 12 && !anim->End; ++i)
        anim->Tick(0.1F);
    EXPECT_TRUE(anim->End);
    // No handover is announced for the lost cargo, so a listener cannot count on one OnCatchEnd
    // for each pick.
    EXPECT_EQ(ended, 0);
}

}  // namespace
