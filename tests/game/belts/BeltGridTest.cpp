// The belt's cells: the closest-cell search, the landing queues and their hand-over, and the
// authoring ring generator.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/BeltGridPhysicsCheck.h"
#include "game/belts/BeltImport.h"
#include "game/belts/Cargo.h"
#include "game/belts/CargoContainerMover.h"
#include "game/belts/GridCreator.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using TransmissionBelt::BeltGrid;
using TransmissionBelt::CargoContainerMover;
using TransmissionBelt::GridConfig;

// Builds loose cells, containers and bodies, so that search, queues and generator can be tested
// without a running belt system.
class BeltGridTest : public EngineTest {
protected:
    // Cells at the given x on one row, left to right, each with a container standing on it.
    std::vector<engine::Ref<BeltGrid>> Row(const std::vector<float>& xs) {
        std::vector<engine::Ref<BeltGrid>> cells;
        for (float x : xs) {
            auto* go = engine::GameObject::Create("cell");
            go->transform()->SetPosition(Vector3(x, 0, 0));
            auto* cell = go->AddComponent<BeltGrid>();
            auto* mover = engine::GameObject::Create("mover")->AddComponent<CargoContainerMover>();
            // The hand-over loads whatever container the cell currently has, so a cell without one
            // could not pass its queue on.
            cell->SetCurrentMover(mover);
            cells.emplace_back(cell);
        }
        return cells;
    }
    // A falling body carrying a cargo visual.
    CargoPhysics* Body(float x) {
        auto* go = engine::GameObject::Create("body");
        go->transform()->SetPosition(Vector3(x, 1, 0));
        auto* body = go->AddComponent<CargoPhysics>();
        // The cargo is an object of its own, not part of the body, so it can stay active when the
        // body is switched off.
        body->cargo = engine::Ref<TransmissionBelt::Cargo>(
            engine::GameObject::Create("cargo")->AddComponent<TransmissionBelt::Cargo>());
        return body;
    }
};

TEST_F(BeltGridTest, TheClosestSearchNeverAnswersTheLastCell) {
    // Each x equals its index, so the expected answers read as plain rounding, except at the right
    // end.
    const auto cells = Row({0, 1, 2, 3, 4});
    struct Case {
        float x;
        int index;
    };
    // This search clamps instead of refusing: -5 gives 0 and 9 gives 3. Although 3.9 is nearest to
    // cell 4, the answer is 3, because the last cell is left out.
    for (const Case& c : {Case{0.0F, 0}, Case{0.4F, 0}, Case{0.6F, 1}, Case{2.2F, 2}, Case{3.0F, 3},
                          Case{3.9F, 3}, Case{4.0F, 3}, Case{9.0F, 3}, Case{-5.0F, 0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(BeltGridPhysicsCheck::FindClosestGridIndex(c.x, cells), c.index);
    }
    // Outside the span, or with at most one cell, there is no closest cell.
    EXPECT_EQ(BeltGridPhysicsCheck::GetClosestGrid(-0.1F, cells), nullptr);
    EXPECT_EQ(BeltGridPhysicsCheck::GetClosestGrid(4.1F, cells), nullptr);
    // Both ends belong to the span: 4.0 still gets an answer, the cell before the last, while 4.1
    // gets none.
    EXPECT_EQ(BeltGridPhysicsCheck::GetClosestGrid(4.0F, cells), cells[3].Get());
    EXPECT_EQ(BeltGridPhysicsCheck::GetClosestGrid(0.0F, {cells[0]}), nullptr);
}

TEST_F(BeltGridTest, ALandingOutsideTheSpanIsQueuedAtTheNearerEndCell) {
    auto* check = engine::GameObject::Create("check")->AddComponent<BeltGridPhysicsCheck>();
    check->BottomBeltGrid = Row({0, 1, 2, 3});
    CargoPhysics* left = Body(-3.0F);
    // The span is 0 to 3. A body at 7 lies outside it and one at 3 on its edge, yet both end up at
    // index 2, since the last cell is never chosen.
    CargoPhysics* right = Body(7.0F);
    CargoPhysics* above = Body(3.0F);
    check->Land(left);
    check->Land(right);
    check->Land(above);
    ASSERT_NE(check->QueueOf(check->BottomBeltGrid[0].Get()), nullptr);
    EXPECT_EQ(check->QueueOf(check->BottomBeltGrid[0].Get())->front().Get(), left);
    // Right of the span, and exactly above the last cell: the cell before it, in landing order.
    ASSERT_NE(check->QueueOf(check->BottomBeltGrid[2].Get()), nullptr);
    const auto& queue = *check->QueueOf(check->BottomBeltGrid[2].Get());
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].Get(), right);
    EXPECT_EQ(queue[1].Get(), above);
    // Null means that nothing has landed at this cell. A queue that was used and then drained
    // still exists and is merely empty.
    EXPECT_EQ(check->QueueOf(check->BottomBeltGrid[3].Get()), nullptr);
}

TEST_F(BeltGridTest, EachEmptyContainerTakesOneLiveBodyPerFrameFirstLandedFirst) {
    auto* check = engine::GameObject::Create("check")->AddComponent<BeltGridPhysicsCheck>();
    check->BottomBeltGrid = Row({0, 1, 2});
    BeltGrid* cell = check->BottomBeltGrid[1].Get();
    CargoPhysics* released = Body(1.0F);
    CargoPhysics* first = Body(1.0F);
    CargoPhysics* second = Body(1.0F);
    for (CargoPhysics* body : {released, first, second})
        check->Land(body);
    released->gameObject()->SetActive(false);  // given back to its pool meanwhile

    // Fetched before the update, because the hand-over clears the body's cargo.
    TransmissionBelt::Cargo* firstCargo = first->GetCargo();
    // One update drops the inactive body at the front and goes on to the first live one, so a
    // released body does not cost the container its turn.
    check->OnUpdateCargosToBelt();
    CargoContainerMover* container = cell->CurrentMover();
    EXPECT_EQ(container->CurrentCargo(), firstCargo);
    EXPECT_EQ(first->GetCargo(), nullptr);
    EXPECT_FALSE(first->gameObject()->activeSelf());  // the body goes back
    EXPECT_FALSE(firstCargo->End());                  // it runs to its cell
    // The second waits while the container is loaded.
    check->OnUpdateCargosToBelt();
    // Three landed: one was dropped, one was taken, one is left.
    EXPECT_EQ(check->QueueOf(cell)->size(), 1u);
    // Frees the container by hand, as an export would, so that the next update may load it again.
    container->SetCurrentCargo(nullptr);
    check->OnUpdateCargosToBelt();
    EXPECT_TRUE(check->QueueOf(cell)->empty());
    EXPECT_NE(container->CurrentCargo(), nullptr);
}

TEST_F(BeltGridTest, TheGeneratedRingIsCentredLinkedAndCarriesItsImportAndExports) {
    GridConfig config;
    config.cellSprite = std::make_shared<engine::Sprite>("cell", engine::Rect(0, 0, 100, 100));  // 1 × 1
    config.spacing = 0.5F;                                                                       // step 1.5
    engine::GameObject* root = config.Generate();
    auto* grids = root->transform()->Find("Grids");
    auto* movers = root->transform()->Find("Movers");
    ASSERT_NE(grids, nullptr);
    ASSERT_NE(movers, nullptr);
    // A 5 × 3 ring without its inside has 2 × (5 + 3) - 4 = 12 cells.
    ASSERT_EQ(grids->childCount(), 12);
    ASSERT_EQ(movers->childCount(), 12);
    std::vector<BeltGrid*> cells;
    for (int i = 0; i < 12; ++i)
        cells.push_back(grids->GetChild(i)->GetComponent<BeltGrid>());
    EXPECT_EQ(grids->GetChild(0)->gameObject()->name(), "Cell_1");
    // Corners at 0, 4, 6, 10; the 5 × 3 ring sits centred: columns −2 … 2, rows −1 … 1.
    EXPECT_EQ(cells[0]->transform()->localPosition(), Vector3(-3.0F, -1.5F, 0));
    // Numbering starts at the bottom left and runs right, up, left and down. Cell 4 is in column
    // 2, row -1: 2 × 1.5 = 3 and -1 × 1.5 = -1.5.
    EXPECT_EQ(cells[4]->transform()->localPosition(), Vector3(3.0F, -1.5F, 0));
    EXPECT_EQ(cells[6]->transform()->localPosition(), Vector3(3.0F, 1.5F, 0));
    EXPECT_EQ(cells[10]->transform()->localPosition(), Vector3(-3.0F, 1.5F, 0));
    EXPECT_EQ(cells[11]->transform()->localPosition(), Vector3(-3.0F, 0.0F, 0));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->Next.Get(),
                  cells[static_cast<std::size_t>((i + 1) % 12)]);
        // Adding 11 is one step back modulo 12 without a negative operand: for i = 0 it gives 11,
        // where (0 - 1) % 12 would be -1.
        EXPECT_EQ(cells[static_cast<std::size_t>(i)]->Last.Get(),
                  cells[static_cast<std::size_t>((i + 11) % 12)]);
        auto* mover = movers->GetChild(i)->GetComponent<CargoContainerMover>();
        EXPECT_EQ(mover->StartGrid.Get(), cells[static_cast<std::size_t>(i)]);
    }
    // The import takes the whole bottom row; six exports between the top corners, evenly.
    auto* import = root->transform()->Find("Import")->GetComponent<TransmissionBelt::BeltImport>();
    ASSERT_EQ(import->bottomGrids.size(), 5u);
    EXPECT_EQ(import->bottomGrids[4].Get(), cells[4]);
    auto* exports = root->transform()->Find("Export");
    ASSERT_EQ(exports->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        engine::Transform* holder = exports->GetChild(i);
        // All holders have the same name, so they have to be fetched by child index rather than by
        // Find.
        EXPECT_EQ(holder->gameObject()->name(), "export_0");
        // Six exports cut the width of 6 between the corners into seven equal gaps, counted from
        // the right: the first is at 3 - 6/7, about 2.14, and the last at 3 - 36/7, about -2.14.
        EXPECT_NEAR(holder->localPosition().x, 3.0F - 6.0F * static_cast<float>(i + 1) / 7.0F, 1e-5F);
        auto* port = holder->GetChild(0)->GetComponent<TransmissionBelt::BeltExport>();
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->checkPoint->gameObject()->name(), "checkPoint");
        EXPECT_NEAR(holder->Find("export/placePoint")->localPosition().y, 0.8F, 1e-6F);
    }
}

TEST_F(BeltGridTest, TheClosestTwoCellsStayInsideTheRow) {
    const auto refs = Row({0, 1, 2, 3});
    std::vector<BeltGrid*> cells;
    for (const auto& r : refs)
        cells.push_back(r.Get());
    // 0.2 lies between cells 0 and 1, and the pair is returned in row order.
    EXPECT_EQ(GridConfig::GetClosestTwoGrids(0.2F, cells), (std::vector<BeltGrid*>{cells[0], cells[1]}));
    // On the last cell there is no right neighbour, so the pair is the last two cells.
    EXPECT_EQ(GridConfig::GetClosestTwoGrids(3.0F, cells), (std::vector<BeltGrid*>{cells[2], cells[3]}));
    // Outside the row the result still has two entries, both null, so callers test the entries and
    // not the size.
    EXPECT_EQ(GridConfig::GetClosestTwoGrids(3.5F, cells), (std::vector<BeltGrid*>{nullptr, nullptr}));
}

}  // namespace
