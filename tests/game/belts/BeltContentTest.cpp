// The belt's content: every name the gate table gives resolves, and the belt template holds
// the ring, the tutorial cell and the export border the belt needs.
#include <gtest/gtest.h>

#include "config/gen/Tables.h"
#include "content/BeltContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "game/belts/Belt.h"
#include "game/belts/BeltExport.h"
#include "game/belts/BeltGrid.h"
#include "game/belts/BeltGridPhysicsCheck.h"
#include "game/belts/Cargo.h"
#include "game/belts/GateBuff.h"
#include "game/belts/GateSpine.h"
#include "game/belts/GridCreator.h"
#include "tests/config/TableTestUtil.h"
#include "tests/framework/runtime/RuntimeTestSupport.h"

namespace {

using engine::AssetDatabase;

class BeltContentTest : public runtimetest::RuntimeTest {
protected:
    // The tables are one instance shared by all tests in the process; without the Reset the rows
    // loaded here would still be there for the next test.
    void TearDown() override {
        RuntimeTest::TearDown();
        cfg::Tables::Instance().Reset();
    }
};

TEST_F(BeltContentTest, EveryNameOfTheGateRowsResolves) {
    cfg::Tables::Instance().InitTables(cfgtest::ContentSet("01"));
    const auto& gates = cfg::Tables::Instance().TblGate().DataList();
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(gates.empty());
    for (const auto& gate : gates) {
        // Names the row in each failure message, since one loop covers the whole table.
        const std::string at = "table \"tblgate\", row " + std::to_string(gate->Id);
        auto* prefab = AssetDatabase::LoadAssetImmediate<engine::GameObject>(gate->GatePrefab);
        // ASSERT guards pointers that are dereferenced next and stops the test at the first bad
        // row; the EXPECT checks let the remaining fields and rows be reported too.
        ASSERT_NE(prefab, nullptr) << at << ", field \"GatePrefab\"";
        auto* spine = prefab->GetComponent<TransmissionBelt::Gate::GateSpine>();
        ASSERT_NE(spine, nullptr) << at;
        ASSERT_TRUE(spine->sa.Get() && spine->sa->valid()) << at;
        EXPECT_NE(spine->sa->skeletonData()->FindAnimation("animation"), nullptr) << at;
        // The cast gives null both for a missing asset and for one that is not a sprite, so either
        // fails here.
        EXPECT_NE(std::dynamic_pointer_cast<engine::Sprite>(
                      AssetDatabase::LoadOwnedImmediate(gate->GateIcon, typeid(engine::Sprite))),
                  nullptr)
            << at << ", field \"GateIcon\"";
        // A gate may have no effect, but a name that is given must exist in the effect table.
        if (!gate->GateVFX.empty()) {
            EXPECT_NE(cfg::Tables::Instance().TblVFX().GetOrDefault(gate->GateVFX), nullptr)
                << at << ", field \"GateVFX\"";
        }
        // Triggers_Ref runs parallel to Triggers, with null where a key found no row. Equal sizes
        // are asserted first because the loop indexes both lists with the same i.
        ASSERT_EQ(gate->Triggers_Ref().size(), gate->Triggers.size());
        for (std::size_t i = 0; i < gate->Triggers.size(); ++i)
            EXPECT_NE(gate->Triggers_Ref()[i], nullptr) << at << ", field \"Triggers\" " << gate->Triggers[i];
        // IntVal is the index into a cargo's props: an entry with 6 and 0.2 adds 0.2 to props[6].
        // A negative value would point before the first element.
        for (const auto& entry : gate->StackProperty)
            EXPECT_GE(entry.IntVal, 0) << at << ", field \"StackProperty\"";
    }
}

TEST_F(BeltContentTest, TheBeltTemplateHoldsTheRingTheBeltNeeds) {
    auto* root = AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kBeltAddress);
    ASSERT_NE(root, nullptr);
    auto* belt = root->GetComponent<TransmissionBelt::Belt>();
    ASSERT_NE(belt, nullptr);
    auto* creator = root->GetComponent<TransmissionBelt::GridCreator>();
    ASSERT_NE(creator, nullptr);
    // The argument true includes inactive objects, so cells switched off in the template are
    // checked as well.
    const auto cells = root->GetComponentsInChildren<TransmissionBelt::BeltGrid>(true);
    // 18 cells make index 17, the export border read below, valid.
    ASSERT_GE(cells.size(), 18u);
    for (auto* cell : cells) {
        EXPECT_NE(cell->GetComponent<TransmissionBelt::Gate::GateBuff>(), nullptr);
        // Asserted first because the next line reads child 0, which has to be the tip.
        ASSERT_GT(cell->transform()->childCount(), 0);
        EXPECT_EQ(cell->tip.Get(), cell->transform()->GetChild(0)->gameObject());
        EXPECT_NE(cell->Next.Get(), nullptr);
    }
    // The export border (17) lies on the top row, which runs right to left above the rest.
    const float top = cells[TransmissionBelt::Belt::kExportBorderIndex]->transform()->position().y;
    // The small tolerance allows for rounding when world positions are computed from parent
    // transforms.
    for (auto* cell : cells)
        EXPECT_LE(cell->transform()->position().y, top + 1e-5F);
    EXPECT_FLOAT_EQ(cells[TransmissionBelt::Belt::kTeachGateIndex]->transform()->position().y, top);
    ASSERT_NE(belt->beltGridPhysicsCheck.Get(), nullptr);
    // The closest-cell search finds nothing in a row of one cell, so landing needs at least two.
    EXPECT_GE(belt->beltGridPhysicsCheck->BottomBeltGrid.size(), 2u);
    ASSERT_NE(belt->exportLayout.Get(), nullptr);
    EXPECT_NE(belt->exportLayout->ExportPrefab.Get(), nullptr);
    ASSERT_NE(belt->Road.Get(), nullptr);
    EXPECT_NE(belt->Road->sprite(), nullptr);
    EXPECT_NE(belt->scrollingBelt, nullptr);

    auto* cargo = AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kCargoAddress);
    ASSERT_NE(cargo, nullptr);
    auto* visual = cargo->GetComponent<TransmissionBelt::Cargo>();
    ASSERT_NE(visual, nullptr);
    EXPECT_NE(visual->OutOfBeltSprite, nullptr);
    EXPECT_NE(visual->OnBeltSprite, nullptr);
    // The falling body is a prefab of its own, apart from the cargo's visual: once a container
    // takes the cargo, the body is given back and the visual rides on.
    auto* body = AssetDatabase::LoadAssetImmediate<engine::GameObject>(KorvoContent::kCargoPhysicsAddress);
    ASSERT_NE(body, nullptr);
    EXPECT_NE(body->GetComponent<CargoPhysics>(), nullptr);
}

}  // namespace
