// Gates on the belt: drops from the shop page's slots and from other cells, the tutorial's one cell, and
// picking a placed gate up by dragging it, which always ends with the gate placed or back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "game/battle/GameMode_GamePlay.h"
#include "game/belts/GateBuff.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/Phase.h"
#include "game/core/PhaseSystem.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "tests/game/belts/BeltTestSupport.h"
#include "tests/game/ui/GearShopTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

using TransmissionBelt::Gate::GateBuff;

// The gear mode with its pages up: the shop's slots are dragged by a finger as a player does.
class GateDragTest : public gearshoptest::GearShopTest {
protected:
    void SetUp() override {
        GearShopTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        KorvoEventSystem::On(E_CustomEvent::TeachFail, lang::Action<>::Lambda([this] { ++teachFails; }));
        KorvoEventSystem::On(E_CustomEvent::TeachSuccess,
                             lang::Action<>::Lambda([this] { ++teachSuccesses; }));
        Step(2);  // the handlers take their drop areas
    }
    // A finger pressed on a cell and moved a little, so that the drag begins.
    void Press(int index) {
        const engine::Vector2 at = pointer::ScreenOf(*Cell(index)->gameObject(), camera);
        engine::Input::SimulateTouchDown(0, at);
        Step();
        engine::Input::SimulateTouchMove(0, at + engine::Vector2(12.0F, 0.0F));
        Step();
    }
    // The finger moved over a cell and lifted there.
    void ReleaseOver(int index) {
        const engine::Vector2 at = pointer::ScreenOf(*Cell(index)->gameObject(), camera);
        engine::Input::SimulateTouchMove(0, at);
        Step();
        engine::Input::SimulateTouchUp(0);
        Step();
    }
    static GateBuff* Handler(int index) { return Cell(index)->GetComponent<GateBuff>(); }
    static bool AnyTipShown() {
        for (const auto& cell : TheBelt()->Grids())
            if (cell->tip->activeSelf()) return true;
        return false;
    }
    // A finger drags a shop slot offering the gate onto a belt cell; the gate handler that took
    // it (and was paid), or null.
    GateBuff* ShopDrop(int index, const std::string& gate) {
        std::shared_ptr<const cfg::TblInnerShopConfig> row;
        for (const auto& r : cfg::Tables::Instance().TblInnerShop().DataList())
            if (r && r->GateConfig_Ref() == Gate(gate)) row = r;
        EXPECT_NE(row, nullptr) << gate;
        GameShopItem* slot = Slot(0);
        slot->CloseDiscount();
        slot->SetItem(row);
        play->SetGold(1000);
        DragSlotTo(0, BeltCell(index));
        if (!slot->BePlaced()) {
            EXPECT_EQ(play->Gold(), 1000) << gate;
            return nullptr;
        }
        EXPECT_EQ(play->Gold(), 1000 - row->Cost) << gate;
        return slot->CurrentGate();
    }

    int teachFails = 0;
    int teachSuccesses = 0;
};

TEST_F(GateDragTest, AShopGateGoesOnAnEmptyCellOnly) {
    EXPECT_EQ(ShopDrop(5, "GT_AtkUp"), Handler(5));
    EXPECT_EQ(Cell(5)->gateConfig(), Gate("GT_AtkUp"));
    EXPECT_EQ(ShopDrop(5, "GT_Burn"), nullptr);
    EXPECT_EQ(Cell(5)->gateConfig(), Gate("GT_AtkUp"));
    EXPECT_EQ(teachFails + teachSuccesses, 0);
}

TEST_F(GateDragTest, InTheGateTutorialOnlyTheCellAtIndexFourteenTakesAShopGate) {
    System()->IsTeaching = true;
    EXPECT_EQ(ShopDrop(13, "GT_AtkUp"), nullptr);
    EXPECT_EQ(teachFails, 1);
    EXPECT_EQ(Cell(13)->gateConfig(), nullptr);
    EXPECT_EQ(ShopDrop(14, "GT_AtkUp"), Handler(14));
    EXPECT_EQ(teachSuccesses, 1);
}

TEST_F(GateDragTest, AGateDraggedInTheMainPhaseMovesToAnotherCell) {
    Cell(14)->SetGateConfig(Gate("GT_AtkUp"));
    Phase(E_Phase::Main);
    Press(14);
    EXPECT_TRUE(Handler(14)->IsDragging());
    EXPECT_EQ(Cell(14)->gateConfig(), nullptr);
    EXPECT_TRUE(Cell(14)->tip->activeSelf());  // every empty cell shows its tip
    ReleaseOver(15);
    EXPECT_EQ(Cell(15)->gateConfig(), Gate("GT_AtkUp"));
    EXPECT_EQ(Cell(14)->gateConfig(), nullptr);
    EXPECT_FALSE(Handler(14)->IsDragging());
    EXPECT_EQ(Handler(14)->tempConfig, nullptr);
    EXPECT_FALSE(AnyTipShown());
}

TEST_F(GateDragTest, APlayersFingerMovesAGateFromCellToCell) {
    Cell(14)->SetGateConfig(Gate("GT_Burn"));
    Phase(E_Phase::Main);
    Step();
    pointer::Drag(pointer::ScreenOf(*Cell(14)->gameObject(), camera), pointer::ScreenOf(*Cell(12)->gameObject(), camera));
    EXPECT_EQ(Cell(12)->gateConfig(), Gate("GT_Burn"));
    EXPECT_EQ(Cell(14)->gateConfig(), nullptr);
    EXPECT_FALSE(Handler(14)->IsDragging());
    EXPECT_FALSE(AnyTipShown());
}

TEST_F(GateDragTest, ADropOnItsOwnCellOrNowhereTakesTheGateBack) {
    Cell(14)->SetGateConfig(Gate("GT_AtkUp"));
    Cell(15)->SetGateConfig(Gate("GT_Burn"));
    Phase(E_Phase::Main);
    for (int target : {14, 15}) {  // its own cell refuses (it is the dragged one); 15 is taken
        SCOPED_TRACE(target);
        Press(14);
        ReleaseOver(target);
        EXPECT_EQ(Cell(14)->gateConfig(), Gate("GT_AtkUp"));
        EXPECT_EQ(Cell(15)->gateConfig(), Gate("GT_Burn"));
        EXPECT_FALSE(Handler(14)->IsDragging());
    }
}

TEST_F(GateDragTest, ADragThatOutlivesTheMainPhaseStillPutsTheGateBack) {
    Cell(14)->SetGateConfig(Gate("GT_AtkUp"));
    Phase(E_Phase::Battle);
    Press(14);  // outside the main phase: nothing is lifted
    EXPECT_FALSE(Handler(14)->IsDragging());
    engine::Input::SimulateTouchUp(0);
    Step();
    EXPECT_EQ(Cell(14)->gateConfig(), Gate("GT_AtkUp"));

    Phase(E_Phase::Main);
    Press(14);
    ASSERT_TRUE(Handler(14)->IsDragging());
    Phase(E_Phase::Battle);
    ReleaseOver(16);
    EXPECT_EQ(Cell(14)->gateConfig(), Gate("GT_AtkUp"));
    EXPECT_EQ(Cell(16)->gateConfig(), nullptr);
    EXPECT_FALSE(Handler(14)->IsDragging());
    EXPECT_FALSE(AnyTipShown());

    // Likewise when the camera went away meanwhile.
    Phase(E_Phase::Main);
    Press(14);
    camera->gameObject()->SetActive(false);
    ReleaseOver(16);
    EXPECT_EQ(Cell(14)->gateConfig(), Gate("GT_AtkUp"));
    EXPECT_FALSE(Handler(14)->IsDragging());
}

}  // namespace
