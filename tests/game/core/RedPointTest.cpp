// Red points: propagation through a tree and its callback order, binding, the trees the game
// builds from its tables, the bag and shop badges, badge objects and the level-gated rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/redpoint/Cmpt_Show.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSystem_RedPoint.h"
#include "game/core/LevelUnlockShow.h"
#include "game/core/PendingModuleHooks.h"
#include "game/core/RedPointUIItem.h"
#include "lang/EnumNames.h"
#include "tests/config/TableTestUtil.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

using R = E_RedPoint;
using S = ERedPointState;

// Exercises trees of red points through GameSystem_RedPoint: a state set on a leaf decides that of
// its ancestors, bound callbacks report the change, and game events make the system build or
// refresh its own trees. The fixture loads the saves before it starts the system, and releases the
// system before the saves are torn down. Four cases use a small hand-made task tree, two emit
// GameDataLoaded and check what gets built, and the last tests the level rule by itself and on an
// object.
class RedPointTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The hooks are shared by all tests, so one set elsewhere could otherwise change which
        // cards or shop state this test sees.
        PendingModuleHooks::ResetForTests();
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
        system.InitSystem();
    }
    void TearDown() override {
        system.ReleaseSystem();
        // A hook may capture a test's locals by reference, as the one for shopReward does, so it
        // must not stay installed after the test.
        PendingModuleHooks::ResetForTests();
        SaveTest::TearDown();
    }
    // Task_Root with Task_Daily [leaves 1, 2] and Task_Weekly [leaf 3].
    void BuildTaskTree() {
        system.AddRoot(R::Task_Root);
        // The arguments are the root's key, the node's key, its parent's key and a child key,
        // where -1 stands for a node without one.
        system.Add(R::Task_Root, R::Task_Daily, R::Task_Root, -1);
        system.Add(R::Task_Root, R::Task_Weekly, R::Task_Root, -1);
        for (int key : {1, 2})
            system.Add(R::Task_Root, R::Task_Daily_List, R::Task_Daily, key);
        // This leaf shares its node key with leaves 1 and 2, and lookups start from the root, so
        // the child key alone tells the three apart. It has to be unique across both branches.
        system.Add(R::Task_Root, R::Task_Daily_List, R::Task_Weekly, 3);
    }
    // Finds the root by its own key as well as the nodes below it. The task tree must already
    // exist; a missing node yields None, which matches neither Show nor Hide.
    S StateOf(R node, int child = -1) {
        RedPoint* found = system.FindRoot(R::Task_Root)->GetChild(node, child);
        return found ? found->state() : S::None;
    }
    // A callback that records "<name> <state> <data>".
    RedPoint::Callback Recorder(const std::string& name) {
        // Holds the fixture's address, so a bound recorder must not be called once the fixture is
        // gone. The name is copied and may be a temporary.
        return RedPoint::Callback::Lambda([this, name](S state, int32_t data) {
            calls.push_back(name + " " + std::string(lang::EnumText(state)) + " " + std::to_string(data));
        });
    }

    SaveDataModule* saves = nullptr;
    GameSystem_RedPoint system;
    std::vector<std::string> calls;
};

TEST_F(RedPointTest, ALeafLightsItsParentAndTheRootUntilNoSiblingShows) {
    BuildTaskTree();
    system.SetState(R::Task_Root, R::Task_Daily_List, 1, S::Show, 0);
    EXPECT_EQ(StateOf(R::Task_Daily), S::Show);
    EXPECT_EQ(StateOf(R::Task_Root), S::Show);
    EXPECT_EQ(StateOf(R::Task_Weekly), S::Hide);

    // Leaf 2 is lit before leaf 1 goes dark, so Task_Daily has a showing child throughout and must
    // not hide in between.
    system.SetState(R::Task_Root, R::Task_Daily_List, 2, S::Show, 0);
    system.SetState(R::Task_Root, R::Task_Daily_List, 1, S::Hide, 0);
    EXPECT_EQ(StateOf(R::Task_Daily), S::Show);  // leaf 2 still shows
    EXPECT_EQ(StateOf(R::Task_Root), S::Show);

    system.SetState(R::Task_Root, R::Task_Daily_List, 2, S::Hide, 0);
    EXPECT_EQ(StateOf(R::Task_Daily), S::Hide);
    EXPECT_EQ(StateOf(R::Task_Root), S::Hide);

    // The weekly leaf lights the root through the other branch; a missing node changes nothing.
    system.SetState(R::Task_Root, R::Task_Daily_List, 3, S::Show, 0);
    system.SetState(R::Task_Root, R::Task_Daily_List, 99, S::Hide, 0);
    EXPECT_EQ(StateOf(R::Task_Weekly), S::Show);
    EXPECT_EQ(StateOf(R::Task_Daily), S::Hide);
    EXPECT_EQ(StateOf(R::Task_Root), S::Show);
}

TEST_F(RedPointTest, CallbacksRunFromTheRootToTheTargetThenTheRootWithTheSum) {
    BuildTaskTree();
    system.Bind(R::Task_Root, R::Task_Root, 777, Recorder("root"));  // the root's key: child key ignored
    system.Bind(R::Task_Root, R::Task_Daily, -1, Recorder("daily"));
    system.Bind(R::Task_Root, R::Task_Daily_List, 1, Recorder("leaf"));
    // Binding calls the callback at once with the node's present state, so a badge is right
    // without waiting for a change.
    EXPECT_EQ(calls, (std::vector<std::string>{"root Hide 0", "daily Hide 0", "leaf Hide 0"}));  // at binding

    calls.clear();
    // Leaf 2 has no callback and adds no line of its own: the 4 is reported by the root, by
    // Task_Daily and by the root again.
    system.SetState(R::Task_Root, R::Task_Daily_List, 2, S::Show, 4);
    // Task_Daily now sums 3 + 4 = 7 while leaf 1 reports just its own 3. The closing root call
    // adds its direct children, 7 from Task_Daily and 0 from Task_Weekly.
    system.SetState(R::Task_Root, R::Task_Daily_List, 1, S::Show, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"root Show 4", "daily Show 4", "root Show 4",  // leaf 2
                                               "root Show 7", "daily Show 7", "leaf Show 3", "root Show 7"}));

    // The last call sums the root's direct children whatever their state: a hidden tab that
    // carries data counts there, and only there.
    system.AddRoot(R::Carnival_Task_Root);
    system.Add(R::Carnival_Task_Root, R::Carnival_Task_Tab_List, R::Carnival_Task_Root, 0);
    system.Bind(R::Carnival_Task_Root, R::Carnival_Task_Root, -1, Recorder("carnival"));
    calls.clear();
    // The first call leaves the hidden tab out and reports 0; the closing one adds its 5, yet the
    // state stays Hide.
    system.SetState(R::Carnival_Task_Root, R::Carnival_Task_Tab_List, 0, S::Hide, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"carnival Hide 0", "carnival Hide 5"}));
}

TEST_F(RedPointTest, BindingAfterASetShowsAtOnceAndMissingPlacesAreLogged) {
    BuildTaskTree();
    system.SetState(R::Task_Root, R::Task_Daily_List, 3, S::Show, 2);
    // Kept in a variable so that UnBind is given the very callback that Bind received.
    const auto late = Recorder("late");
    system.Bind(R::Task_Root, R::Task_Daily_List, 3, late);
    EXPECT_EQ(calls, (std::vector<std::string>{"late Show 2"}));
    system.UnBind(R::Task_Root, R::Task_Daily_List, 3, late);
    system.SetState(R::Task_Root, R::Task_Daily_List, 3, S::Hide, 0);
    // Still one entry, so the Hide above did not reach the unbound callback.
    EXPECT_EQ(calls.size(), 1U);

    // Must exist before the three bad calls below, whose errors it collects: two name a root that
    // was not added, the third a leaf missing from an existing tree.
    engine::LogCapture log;
    system.Bind(R::Bag_Root, R::Bag_Item, 1, Recorder("x"));
    system.SetState(R::Shop_Root, R::Shop_Root, -1, S::Show, 0);
    system.Bind(R::Task_Root, R::Task_Daily_List, 42, Recorder("x"));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "The red point root [Bag_Root] is invalid,please add it first"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "The red point root [Shop_Root] is invalid,please add it first"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "The red point node [Task_Daily_List]  [42] is invalid,please add it first"));
    // A bind that fails does not call its callback either, so "x" never appears.
    EXPECT_EQ(calls.size(), 1U);

    // Removing a node drops it; removing by a root's key drops the whole tree.
    system.Remove(R::Task_Root, R::Task_Daily_List, 1);
    EXPECT_EQ(system.FindRoot(R::Task_Root)->GetChild(R::Task_Daily_List, 1), nullptr);
    EXPECT_NE(system.FindRoot(R::Task_Root)->GetChild(R::Task_Daily_List, 2), nullptr);
    system.Remove(R::None, R::Task_Root, -1);
    EXPECT_EQ(system.FindRoot(R::Task_Root), nullptr);
}

TEST_F(RedPointTest, TheGameRecordBuildsTheTreesFromTheTables) {
    cfg::Json daily = cfgtest::ContentRows("tbldailytaskconfig");
    // Sets every row to the daily period first, so that the split depends on this test and not on
    // the table's content. The row changed next is then the only weekly one.
    for (auto& row : daily)
        row["refreshDays"] = 1;
    daily[1]["refreshDays"] = 7;  // a weekly task
    cfg::Tables::Instance().InitTableJson("tbldailytaskconfig", daily);
    cfg::Json activityRows = cfgtest::ContentRows("tblactivitytaskconfig");
    for (auto& row : activityRows)
        row["refreshDays"] = 1;
    cfg::Tables::Instance().InitTableJson("tblactivitytaskconfig", activityRows);
    // Two carried cards and one other make the three bag nodes expected below.
    PendingModuleHooks::Current().cardList = [](bool carry) {
        return carry ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{3};
    };
    // The trees are built while this event is handled, so the tables and the card hook have to be
    // in place first.
    KorvoEventSystem::Emit(E_CustomEvent::GameDataLoaded);

    // A reference to the live list, so the size check after InitCardRedPoint sees any tree added
    // by that call.
    const auto& trees = system.Trees();
    ASSERT_EQ(trees.size(), 4U);
    const RedPoint& tasks = *trees[0];
    ASSERT_EQ(tasks.children().size(), 2U);
    const RedPoint& dailyNode = *tasks.children()[0];
    const RedPoint& weekly = *tasks.children()[1];
    const auto& activity = cfg::Tables::Instance().TblActivityTaskConfig().DataList();
    // Every daily row except the weekly one, plus every activity row, lands under the daily node:
    // 10 daily rows and 4 activity rows would give 9 + 4 = 13.
    EXPECT_EQ(dailyNode.children().size(), daily.size() - 1 + activity.size());
    ASSERT_EQ(weekly.children().size(), 1U);
    // Table ids are text while child keys are numbers, so the expected key goes through the same
    // conversion.
    EXPECT_EQ(weekly.children()[0]->ChildKey(),
              GameSystem_RedPoint::ChildKeyOf(daily[1]["id"].get<std::string>()));
    EXPECT_EQ(trees[1]->NodeKey(), R::Shop_Root);
    const RedPoint& carnival = *trees[2];
    // Seven children come on top of one for each row of the two carnival tables.
    EXPECT_EQ(carnival.children().size(),
              7U + cfg::Tables::Instance().TblCarnivalDailyTaskConfig().DataList().size() +
                  cfg::Tables::Instance().TblCarnivalActivityTaskConfig().DataList().size());
    ASSERT_EQ(trees[3]->NodeKey(), R::Bag_Root);
    EXPECT_EQ(trees[3]->children().size(), 3U);

    // Loading builds the bag again after all records: no second tree, no second card node.
    system.InitCardRedPoint();
    EXPECT_EQ(trees.size(), 4U);
    EXPECT_EQ(trees[3]->children().size(), 3U);
}

TEST_F(RedPointTest, CardBadgesShowWhenTheNextLevelIsAffordableAndShopBadgesFollowTheShop) {
    // Board cards 1 (rarity 0: costs 2, 4, ...), 2 (rarity 1: 4, 8, ...), 3 (not obtained) and
    // 4 (rarity 2, at a level beyond its cost list).
    PendingModuleHooks::Current().cardList = [](bool carry) {
        return carry ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{3, 4};
    };
    bool shopReward = false;
    // Captures the flag by reference, so the test can change the shop's answer later without
    // installing another hook.
    PendingModuleHooks::Current().shopCanGetReward = [&] { return shopReward; };
    GameSaveData& game = *SaveDataModule::GameSave();
    game.SetInstanceLv(cfg::E_ResType::BoardCard, 1, 1);
    game.SetInstanceLv(cfg::E_ResType::BoardCard, 2, 1);
    game.SetInstanceLv(cfg::E_ResType::BoardCard, 4, 10);
    // Card 1 has 2 of the 2 it needs and shows. Card 2 has 3 of 4 and stays hidden. Card 4 has 500
    // but no next cost at level 10, so no amount is enough.
    game.AddCardExp(cfg::E_ResType::BoardCard, 1, 2);
    game.AddCardExp(cfg::E_ResType::BoardCard, 2, 3);
    game.AddCardExp(cfg::E_ResType::BoardCard, 4, 500);
    KorvoEventSystem::Emit(E_CustomEvent::GameDataLoaded);
    RedPoint* bag = system.FindRoot(R::Bag_Root);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetChild(R::Bag_Item, 1)->state(), S::Show);
    EXPECT_EQ(bag->GetChild(R::Bag_Item, 2)->state(), S::Hide);
    EXPECT_EQ(bag->GetChild(R::Bag_Item, 4)->state(), S::Hide);
    // One affordable card is enough to light the whole bag.
    EXPECT_EQ(bag->state(), S::Show);

    // A card at level 0 is never touched; an item change recomputes the others.
    system.SetState(R::Bag_Root, R::Bag_Item, 3, S::Show, 0);
    game.AddCardExp(cfg::E_ResType::BoardCard, 2, 1);  // 4 of 4: affordable, announced as ItemUpdate
    KorvoEventSystem::Emit(E_CustomEvent::ItemUpdate, ResSave(cfg::E_ResType::BoardCard, 2, 1, 0, 0));
    EXPECT_EQ(bag->GetChild(R::Bag_Item, 2)->state(), S::Show);
    EXPECT_EQ(bag->GetChild(R::Bag_Item, 3)->state(), S::Show);

    RedPoint* shop = system.FindRoot(R::Shop_Root);
    EXPECT_EQ(shop->state(), S::Hide);
    shopReward = true;
    // Changing shopReward does not move the badge by itself; the system asks the hook again on
    // this event, and again in the new-day reset below.
    KorvoEventSystem::Emit(E_CustomEvent::AdsRequestUpdateNextShopRequest);
    EXPECT_EQ(shop->state(), S::Show);
    shopReward = false;
    system.OnNewDayReset();
    EXPECT_EQ(shop->state(), S::Hide);

    // Released, the system hears nothing more.
    system.ReleaseSystem();
    EXPECT_TRUE(system.Trees().empty());
    KorvoEventSystem::Emit(E_CustomEvent::GameDataLoaded);
    EXPECT_TRUE(system.Trees().empty());
    // Started again so that the release in TearDown is paired with a start.
    system.InitSystem();
}

TEST_F(RedPointTest, ABadgeObjectFollowsItsNode) {
    BuildTaskTree();
    engine::GameObject* badge = engine::GameObject::Create("Badge");
    auto* item = badge->AddComponent<RedPointUIItem>();
    // Both keys must be set before the first Step, because that is when the item looks up its
    // node.
    item->rootKey = R::Task_Root;
    item->nodeKey = R::Task_Daily;
    Step();  // binds on its first frame: hidden
    EXPECT_FALSE(badge->activeSelf());
    system.SetState(R::Task_Root, R::Task_Daily_List, 2, S::Show, 0);
    // The badge switches its own object off, yet its binding stays in force while inactive;
    // otherwise nothing could bring it back.
    EXPECT_TRUE(badge->activeSelf());
    // Destroyed at once rather than at the end of the frame, so the callback count can be read on
    // the next line.
    engine::Object::DestroyImmediate(badge);
    // The item has to take its callback off the node when destroyed, or the next state change
    // would call into a dead object.
    EXPECT_EQ(system.FindRoot(R::Task_Root)->GetChild(R::Task_Daily, -1)->CallbackCount(), 0);
    system.SetState(R::Task_Root, R::Task_Daily_List, 2, S::Hide, 0);  // nothing left to call
}

TEST_F(RedPointTest, TheLevelRuleTreatsANegativeBoundAsOpen) {
    struct Case {
        int32_t min, max, level;
        bool shows;
    };
    // Both bounds are inclusive: -1..5 accepts 5 and refuses 6, and 3..-1 accepts 3 and refuses 2.
    // The 0..0 case shows that zero is a real bound, not an open one.
    for (const Case& c : {Case{-1, -1, 1, true}, Case{-1, -1, 500, true}, Case{-1, 5, 5, true},
                          Case{-1, 5, 6, false}, Case{3, -1, 2, false}, Case{3, -1, 3, true},
                          Case{2, 4, 1, false}, Case{2, 4, 4, true}, Case{0, 0, 0, true}}) {
        EXPECT_EQ(LevelUnlockShow(c.min, c.max).ShowAt(c.level), c.shows)
            << c.min << ".." << c.max << " at " << c.level;
    }
    // On an object: the show component hides it while the player's level is below the rule.
    SaveDataModule::GameSave()->playerUnlockedLv = 2;
    engine::GameObject* gated = engine::GameObject::Create("Gated", false);
    // The rule is added while the object is inactive, so it is already in place when activation
    // runs the check.
    gated->SetActive(false);
    gated->AddComponent<Cmpt_Show>()->rules.push_back(std::make_shared<LevelUnlockShow>(3, -1));
    gated->SetActive(true);
    // SetActive(true) was just called, so the component must have switched the object off again
    // during activation.
    EXPECT_FALSE(gated->activeSelf());
    SaveDataModule::GameSave()->playerUnlockedLv = 3;
    // The level is read anew at this activation, so the same rule now passes with 3 against a
    // minimum of 3.
    gated->SetActive(true);
    EXPECT_TRUE(gated->activeSelf());
}

}  // namespace
