// The gear board: cells and coordinates, the level's gears, placing, merging and removing,
// the links as connected groups with their modifiers, and the power the power gears give.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/TableUtil.h"
#include "tests/game/gears/GearBoardTestSupport.h"

namespace gearboardtest {
namespace {

using GearBoard = GearBoardTest;

TEST_F(GearBoard, CellsSitCentredOnTheParentAndPointsRoundHalvesToEven) {
    GearManager* board = Board();
    EXPECT_EQ(board->Width(), 6);
    EXPECT_EQ(board->Height(), 3);
    const engine::Vector3 first = board->LocToV3({0, 0});
    const engine::Vector3 last = board->LocToV3({5, 2});
    EXPECT_FLOAT_EQ(first.x, -3.0F);
    EXPECT_FLOAT_EQ(first.y, -1.2F);
    EXPECT_FLOAT_EQ(last.x, 3.0F);
    EXPECT_FLOAT_EQ(last.y, 1.2F);
    // Every cell is a named drop target of the hub, placed at its centre.
    std::size_t cellTargets = 0;
    for (auto* target : drag->Targets())
        if (dynamic_cast<GridMono*>(target)) ++cellTargets;
    EXPECT_EQ(cellTargets, 18u);  // the belt's cells are targets of the same hub
    const GridMono* cell = board->GridAt({4, 1});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->gameObject()->name(), "Grid_04_01");
    EXPECT_FLOAT_EQ(cell->transform()->localPosition().x, board->LocToV3({4, 1}).x);
    EXPECT_EQ(cell->transform()->parent()->gameObject()->name(), "GearGrid");

    // A point halfway between two cells goes to the even one; halves are exact in local units
    // (x: -3.0 + 1.2 × 0.5 = -2.4 is halfway between cells 0 and 1).
    struct Case {
        float x, y;
        Vector2Int loc;
    };
    const Case cases[] = {
        {-2.4F, -1.2F, {0, 0}},  // halfway 0 | 1 → 0
        {-1.2F, -1.2F, {1, 0}},  // centre of 1
        {-0.6F, -1.2F, {2, 0}},  // halfway 1 | 2 → 2
        {-3.0F, -0.6F, {0, 0}},  // y halfway 0 | 1 → 0
        {-3.0F, 0.6F, {0, 2}},   // y halfway 1 | 2 → 2
        {3.7F, 1.9F, {6, 3}},    // outside the board: an invalid cell
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board->V3ToLoc({c.x, c.y}), c.loc) << c.x << "," << c.y;
    }
    EXPECT_FALSE(board->CheckLoc({6, 3}));
    EXPECT_EQ((*board)[Vector2Int(6, 3)], nullptr);

    // World points go through the parent: moved and scaled.
    board->transform()->SetPosition(engine::Vector3(10.0F, 5.0F, 0.0F));
    board->transform()->SetLocalScale(engine::Vector3(2.0F, 2.0F, 1.0F));
    const engine::Vector3 world = board->LocToWorld({5, 2});
    EXPECT_FLOAT_EQ(world.x, 16.0F);
    EXPECT_FLOAT_EQ(world.y, 7.4F);
    EXPECT_EQ(board->WorldToLoc({world.x, world.y}), Vector2Int(5, 2));
    // The cell's drop area follows the scale.
    const engine::Rect area = board->GridAt({5, 2})->AABB();
    EXPECT_FLOAT_EQ(area.width(), 2.4F);
    EXPECT_FLOAT_EQ(area.x() + area.width() / 2, 16.0F);
}

TEST_F(GearBoard, TheLevelPlacesPowerDefaultAndAdvertGears) {
    auto level = std::make_shared<cfg::GameLevelConfig1>(*cfg::Tables::Instance().TblGameLevel1().GetOrDefault(1));
    level->PowerGear = {Vector2Int(0, 1)};
    level->DefaultGear = {cfg::SIII(cfg::Json{{"key", "G_Archer_1"}, {"intVal1", 1}, {"intVal2", 1}, {"intVal3", 2}}),
                          cfg::SIII(cfg::Json{{"key", "G_Cannon_1"}, {"intVal1", 2}, {"intVal2", 1}, {"intVal3", 0}})};
    level->AdsGear = {cfg::SIII(cfg::Json{{"key", "G_Booster_1"}, {"intVal1", 5}, {"intVal2", 0}, {"intVal3", 0}})};
    loop->SetLevelRow(level);
    GearManager* board = Manager();
    board->Init(nullptr);

    ASSERT_NE((*board)[Vector2Int(0, 1)], nullptr);
    EXPECT_EQ((*board)[Vector2Int(0, 1)]->gearType(), GearType::PowerGear);
    GearDriven* archer = board->DrivenAt({1, 1});
    GearDriven* cannon = board->DrivenAt({2, 1});
    ASSERT_NE(archer, nullptr);
    ASSERT_NE(cannon, nullptr);
    EXPECT_TRUE(archer->Default);
    EXPECT_EQ(archer->FreezeCount(), 2);
    EXPECT_EQ(cannon->FreezeCount(), 0);
    EXPECT_EQ(archer->GearLink, cannon->GearLink);
    EXPECT_EQ(archer->gameObject()->name(), "GearDriven_01_01");
    ASSERT_NE((*board)[Vector2Int(5, 0)], nullptr);
    EXPECT_EQ((*board)[Vector2Int(5, 0)]->gearType(), GearType::AdsGear);
    // Power reaches the link through the archer; AllGears goes column by column.
    EXPECT_GT(archer->GearLink->PowerRate(), 0.0F);
    const std::vector<GearBase*> all = board->AllGears();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->Location(), Vector2Int(0, 1));
    EXPECT_EQ(all[3]->Location(), Vector2Int(5, 0));
}

TEST_F(GearBoard, PlacingMergesEqualGearsAndRefusesWhatCannotGo) {
    GearManager* board = Board();
    const GearRow archer = Shipped("G_Archer_1");
    ASSERT_TRUE(board->TryAddDriven(archer, {2, 1}));
    // An equal, unfrozen gear with an Upgrade merges into one gear of the next level.
    ASSERT_TRUE(board->TryAddDriven(archer, {2, 1}));
    ASSERT_NE(board->DrivenAt({2, 1}), nullptr);
    EXPECT_EQ(board->DrivenAt({2, 1})->Config()->Key, "G_Archer_2");
    ASSERT_EQ(effects.spawned.size(), 1u);
    EXPECT_EQ(effects.spawned[0].key, "CompositeFx");
    EXPECT_EQ(board->AllGears().size(), 1u);
    // The last level has no Upgrade; a frozen gear takes no merge; another row does not merge.
    EXPECT_FALSE(board->TryAddDriven(Shipped("G_Archer_2"), {2, 1}));
    board->AddGearDriven(archer, {3, 1})->Freeze(2);
    EXPECT_FALSE(board->TryAddDriven(archer, {3, 1}));
    EXPECT_FALSE(board->TryAddDriven(Shipped("G_Cannon_1"), {3, 1}));
    EXPECT_EQ(board->DrivenAt({3, 1})->Config(), archer);
    // Power and advert gears, and cells off the board, take nothing.
    board->AddPowerGear(0, 0);
    board->AddAdsGear(archer, {0, 2});
    EXPECT_FALSE(board->TryAddDriven(archer, {0, 0}));
    EXPECT_FALSE(board->TryAddDriven(archer, {0, 2}));
    EXPECT_FALSE(board->TryAddDriven(archer, {6, 0}));
    EXPECT_FALSE(board->TryAddDriven(nullptr, {4, 0}));
    // Removing leaves power gears alone and takes advert gears off.
    board->RemoveGearDriven({0, 0});
    board->RemoveGearDriven({0, 2});
    EXPECT_NE((*board)[Vector2Int(0, 0)], nullptr);
    EXPECT_EQ((*board)[Vector2Int(0, 2)], nullptr);
}

TEST_F(GearBoard, TheTutorialTakesGearsOnlyOnItsCell) {
    GearManager* board = Board();
    int fails = 0;
    int successes = 0;
    KorvoEventSystem::On(E_CustomEvent::TeachFail, lang::Action<>::Lambda([&] { ++fails; }));
    KorvoEventSystem::On(E_CustomEvent::TeachSuccess, lang::Action<>::Lambda([&] { ++successes; }));
    board->isTeaching = true;
    board->_teachingLoc = Vector2Int(3, 1);
    EXPECT_FALSE(board->TryAddDriven(Shipped("G_Archer_1"), {1, 1}));
    EXPECT_EQ(board->DrivenAt({1, 1}), nullptr);
    EXPECT_TRUE(board->TryAddDriven(Shipped("G_Archer_1"), {3, 1}));
    EXPECT_FALSE(board->isTeaching);
    EXPECT_TRUE(board->TryAddDriven(Shipped("G_Archer_1"), {1, 1}));
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(successes, 1);
}

TEST_F(GearBoard, AWatchedAdvertPlacesItsGearEvenWhileATutorialWaitsElsewhere) {
    GearManager* board = Board();
    int fails = 0;
    KorvoEventSystem::On(E_CustomEvent::TeachFail, lang::Action<>::Lambda([&] { ++fails; }));
    GearAds* ads = board->AddAdsGear(Shipped("G_Cannon_1"), {4, 2});
    ASSERT_NE(ads, nullptr);
    board->isTeaching = true;
    board->_teachingLoc = Vector2Int(0, 0);
    ads->OnAdWatched();
    GearDriven* reward = board->DrivenAt({4, 2});
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Config()->Key, "G_Cannon_1");
    EXPECT_EQ(fails, 0);
    EXPECT_TRUE(board->isTeaching);  // the tutorial still waits for its own drop
}

// The links must be exactly the connected groups of driven gears, each with AddVal and MulVal
// over its unfrozen gears.
void ExpectLinksAreComponents(const GearManager& board) {
    std::map<Vector2Int, int, bool (*)(const Vector2Int&, const Vector2Int&)> group(
        [](const Vector2Int& a, const Vector2Int& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    int groups = 0;
    for (int x = 0; x < board.Width(); ++x) {
        for (int y = 0; y < board.Height(); ++y) {
            if (!board.DrivenAt({x, y}) || group.count({x, y})) continue;
            ++groups;
            std::vector<Vector2Int> open{{x, y}};
            while (!open.empty()) {
                const Vector2Int l = open.back();
                open.pop_back();
                if (!board.DrivenAt(l) || group.count(l)) continue;
                group[l] = groups;
                for (const Vector2Int& d : GearManager::kNeighbours)
                    open.push_back(l + d);
            }
        }
    }
    std::set<const GearLink*> links;
    for (const auto& [l, g] : group) {
        const GearDriven* gear = board.DrivenAt(l);
        ASSERT_NE(gear->GearLink, nullptr) << l.x << "," << l.y;
        links.insert(gear->GearLink.get());
        float add = 1.0F;
        float mul = 1.0F;
        int members = 0;
        for (const auto& [other, og] : group) {
            if (og != g) continue;
            ++members;
            const GearDriven* o = board.DrivenAt(other);
            EXPECT_EQ(o->GearLink, gear->GearLink) << "cells " << l.x << "," << l.y << " and " << other.x << ","
                                                   << other.y << " touch";
            if (o->FreezeCount() <= 0) {
                add += o->Config()->Add;
                mul *= o->Config()->Mul;
            }
        }
        EXPECT_EQ(static_cast<int>(gear->GearLink->GearList().size()), members);
        EXPECT_FLOAT_EQ(gear->GearLink->AddVal(), add);
        EXPECT_FLOAT_EQ(gear->GearLink->MulVal(), mul);
    }
    EXPECT_EQ(static_cast<int>(links.size()), groups);
}

TEST_F(GearBoard, AfterRandomPlacingAndRemovingTheLinksAreTheConnectedGroups) {
    GearManager* board = Board();
    board->AddPowerGear(2, 1);
    const GearRow rows[] = {Shipped("G_Booster_1"), Row({{"add", 0.5}, {"mul", 2}}), Row({{"add", 2}, {"mul", 0.5}})};
    std::mt19937 draw(11);
    for (int step = 0; step < 400; ++step) {
        const Vector2Int l(static_cast<int>(draw() % 6), static_cast<int>(draw() % 3));
        switch (draw() % 4) {
            case 0:
            case 1:
                board->AddGearDriven(rows[draw() % 3], l);
                break;
            case 2:
                board->RemoveGearDriven(l);
                break;
            default:
                if (GearDriven* gear = board->DrivenAt(l)) gear->Freeze(1 + static_cast<int>(draw() % 2));
                break;
        }
        ExpectLinksAreComponents(*board);
        if (HasFailure()) FAIL() << "after step " << step;
    }
}

TEST_F(GearBoard, RemovingAGearSplitsItsLinkAndPlacingOneJoinsLinks) {
    GearManager* board = Board();
    const GearRow row = Shipped("G_Booster_1");
    for (int x = 0; x < 3; ++x)
        board->AddGearDriven(row, {x, 1});
    board->AddGearDriven(row, {4, 1});
    EXPECT_NE(board->DrivenAt({0, 1})->GearLink, board->DrivenAt({4, 1})->GearLink);
    // A gear between two links merges them.
    board->AddGearDriven(row, {3, 1});
    const auto merged = board->DrivenAt({0, 1})->GearLink;
    EXPECT_EQ(merged, board->DrivenAt({4, 1})->GearLink);
    EXPECT_EQ(merged->GearList().size(), 5u);
    EXPECT_FLOAT_EQ(merged->AddVal(), 6.0F);

    // The middle one of a row of three leaves two one-gear links; an end one a two-gear link.
    board->RemoveGearDriven({3, 1});
    board->RemoveGearDriven({1, 1});
    EXPECT_EQ(board->DrivenAt({0, 1})->GearLink->GearList().size(), 1u);
    EXPECT_EQ(board->DrivenAt({2, 1})->GearLink->GearList().size(), 1u);
    EXPECT_NE(board->DrivenAt({0, 1})->GearLink, board->DrivenAt({2, 1})->GearLink);
    board->AddGearDriven(row, {1, 1});
    board->RemoveGearDriven({0, 1});
    EXPECT_EQ(board->DrivenAt({1, 1})->GearLink->GearList().size(), 2u);
    EXPECT_EQ(board->DrivenAt({1, 1})->GearLink, board->DrivenAt({2, 1})->GearLink);
}

TEST_F(GearBoard, AFrozenGearConnectsButAddsNothingUntilItThaws) {
    GearManager* board = Board();
    const GearRow booster = Shipped("G_Booster_1");  // Add 1, Mul 1.2
    board->AddGearDriven(booster, {0, 0});
    GearDriven* middle = board->AddGearDriven(booster, {1, 0});
    board->AddGearDriven(booster, {2, 0});
    const auto link = middle->GearLink;
    EXPECT_FLOAT_EQ(link->AddVal(), 4.0F);
    middle->Freeze(2);
    EXPECT_EQ(board->DrivenAt({0, 0})->GearLink, board->DrivenAt({2, 0})->GearLink);
    EXPECT_FLOAT_EQ(link->AddVal(), 3.0F);
    EXPECT_FLOAT_EQ(link->MulVal(), 1.2F * 1.2F);
    middle->SetFreezeCount(1);  // still frozen: nothing changes
    EXPECT_FLOAT_EQ(link->AddVal(), 3.0F);
    middle->SetFreezeCount(0);
    EXPECT_FLOAT_EQ(link->AddVal(), 4.0F);
    EXPECT_FLOAT_EQ(link->MulVal(), 1.2F * 1.2F * 1.2F);
}

TEST_F(GearBoard, PowerGoesToTheNeighbourLinksBySpeedAndRate) {
    // Shipped: PowerGearTime T = [1, 0.5, 0.5, 0.5, 0.5], PowerRate R = [0, 1, 1.8, 2.4, 2.8].
    const auto& global = cfg::Tables::Instance().TblGlobal();
    const auto T = [&](int i) { return global.PowerGearTime()[static_cast<std::size_t>(i)]; };
    const auto R = [&](int i) { return global.PowerRate()[static_cast<std::size_t>(i)]; };
    const GearRow row = Row({{"charge", 1}});
    const Vector2Int centre(2, 1);
    const Vector2Int around[] = {{2, 2}, {3, 1}, {2, 0}, {1, 1}};
    for (int n = 1; n <= 4; ++n) {
        GearManager* board = Board();
        GearPower* power = board->AddPowerGear(centre.x, centre.y);
        for (int i = 0; i < n; ++i)
            board->AddGearDriven(row, around[i]);
        EXPECT_EQ(power->LinkCount(), n);
        const float speed = 1.0F / (T(n) * n + T(0) * (4 - n));
        const float rate = R(n) / static_cast<float>(n);
        EXPECT_FLOAT_EQ(power->Speed(), speed) << n;
        EXPECT_FLOAT_EQ(power->Rate(), rate) << n;
        // Each gear is its own link here (the four cells around do not touch each other).
        EXPECT_FLOAT_EQ(board->DrivenAt(around[0])->GearLink->PowerRate(), rate) << n;
    }
    // A link touching one power gear with two gears takes its share twice.
    GearManager* board = Board();
    board->AddPowerGear(1, 1);
    board->AddGearDriven(row, {1, 2});
    board->AddGearDriven(row, {2, 2});
    board->AddGearDriven(row, {2, 1});
    const auto link = board->DrivenAt({2, 1})->GearLink;
    EXPECT_EQ(link->GearList().size(), 3u);
    EXPECT_FLOAT_EQ(link->PowerRate(), 2.0F * R(2) / 2.0F);
    EXPECT_TRUE(board->HasAttackGear() == false);  // the row has neither unit nor bullet
    board->AddGearDriven(Shipped("G_Archer_1"), {0, 1});
    EXPECT_TRUE(board->HasAttackGear());
    // Taking the gears off leaves the power gear driving nothing.
    board->RemoveGearDriven({1, 2});
    board->RemoveGearDriven({2, 1});
    board->RemoveGearDriven({0, 1});
    EXPECT_EQ(static_cast<GearPower*>((*board)[Vector2Int(1, 1)])->LinkCount(), 0);
    EXPECT_TRUE(board->DrivenAt({2, 2})->GearLink->NoPower());
}

}  // namespace
}  // namespace gearboardtest
