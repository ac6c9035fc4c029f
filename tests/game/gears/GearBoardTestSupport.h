#pragma once
// Fixture of the gear board tests: the battle fixture (shipped tables, battle content, a
// world driven by the engine's frames, the gameplay mode with its battle systems), the gear
// drag hub, and a loop of the test's own whose phases only announce themselves (so that a test
// puts the board into the shop or the battle); the board is the gameplay mode's gear manager
// with the content's cell and gear templates. Gear rows are the shipped ones or rows made by the
// test from the shipped row G_Archer_1 with some fields changed (Row).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/Json.h"
#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameDragEventMgr.h"
#include "game/core/GearDragParams.h"
#include "game/gears/GearAds.h"
#include "game/gears/GearDriven.h"
#include "game/gears/GearLink.h"
#include "game/gears/GearManager.h"
#include "game/gears/GearPower.h"
#include "game/gears/Gear_Phase.h"
#include "game/gears/GridMono.h"
#include "tests/game/battle/BattleTestSupport.h"
#include "tests/game/gears/GearLoopTestSupport.h"
#include "tests/game/modes/AnnouncedPhase.h"

namespace gearboardtest {

using engine::Vector2Int;
using GearRow = std::shared_ptr<const cfg::GearConfig>;

using phasetest::AnnouncedPhase;

using BoardLoop = geartest::TestLoop;

class GearBoardTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GearManager::ResetModeStatics();
        drag = GameDragEventMgr<GearDragParams>::Instance();
        ASSERT_NE(drag, nullptr);
        loop = std::make_shared<BoardLoop>();
        loop->SetLevel(0);
        // The gear mode's ring: turn start, shop, battle, victory, turn end.
        std::vector<std::unique_ptr<Phase>> ring;
        for (E_Phase type : {E_Phase::TurnStart, E_Phase::Main, E_Phase::Battle, E_Phase::Victory,
                             E_Phase::TurnEnd})
            ring.push_back(MakePhase(type));
        loop->Phases()->AddNextPhase(std::move(ring));
        loop->Attach();
    }
    void TearDown() override {
        Step();
        loop->Release();
        loop.reset();
        GearManager::ResetModeStatics();
        GameSys_GearMainLoop::ResetInstance();
        PhaseSystem::ResetInstance();
        BattleTest::TearDown();
    }

    void Enter(E_Phase phase) { loop->Phases()->ChangePhase(phase); }
    // The loop's phase of a type (one that only announces itself unless a test says otherwise).
    virtual std::unique_ptr<Phase> MakePhase(E_Phase type) { return std::make_unique<AnnouncedPhase>(type); }

    // The gameplay mode's gear manager (with the content's templates), its board not built.
    static GearManager* Manager() {
        GearManager* manager = GearManager::Instance();
        EXPECT_NE(manager, nullptr);
        return manager;
    }
    // An empty 6 × 3 board under the manager's object (a board built before is cleared).
    static GearManager* Board() {
        GearManager* manager = Manager();
        manager->Init(GearManager::kWidth, GearManager::kHeight, manager->transform());
        return manager;
    }

    // The shipped row of that key.
    static GearRow Shipped(const std::string& key) {
        auto row = cfg::Tables::Instance().TblGear().GetByKey(key);
        EXPECT_NE(row, nullptr) << key;
        return row;
    }
    // G_Archer_1 with the given fields changed (the table's JSON names).
    static GearRow Row(const cfg::Json& changes) {
        cfg::Json json = {{"id", 901},         {"key", "T_Gear"},  {"extraUpgradeDes", ""}, {"add", 0},
                          {"mul", 1},          {"charge", 1},      {"cd", 0},               {"lockMax", 0},
                          {"unit", nullptr},   {"gearLv", 1},      {"bullet", nullptr},     {"bulletProperty", cfg::Json::array()},
                          {"triggers", cfg::Json::array()},        {"upgrade", nullptr},    {"weight", 1},
                          {"image", "Gears/Archer"},               {"gear", "Gears/Body_1"}, {"goodsImg", ""}};
        for (const auto& [k, v] : changes.items())
            json[k] = v;
        return std::make_shared<cfg::GearConfig>(json);
    }

    // The gameplay mode's gear drag hub.
    GameDragEventMgr<GearDragParams>* drag = nullptr;
    std::shared_ptr<BoardLoop> loop;
};

}  // namespace gearboardtest
