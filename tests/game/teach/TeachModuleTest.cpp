// The tutorial module: which rows are polled, the order and pace of starts, Call, the
// states and their saving, the guide-step report, unscaled stepping and failing scripts.

#include <nlohmann/json.hpp>

#include "channel/AnalyticsHelper.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "tests/game/teach/TeachTestSupport.h"

using namespace teachtest;

namespace {

std::vector<int32_t> Ids(const std::vector<TeachModule::TeachRow>& rows) {
    std::vector<int32_t> ids;
    for (const auto& r : rows)
        ids.push_back(r->Id);
    return ids;
}

}  // namespace

TEST_F(TeachTest, OnlyOpenGameStartRowsCheckedEveryFrameArePolled) {
    struct Case {
        int32_t id, resetType, checkType, state;
        bool polled;
    };
    const std::vector<Case> cases{
        {1, 1, 1, 0, true},     // GameStart, Update
        {2, 3, 1, 0, true},     // both reset bits
        {3, 2, 1, 0, false},    // LevelStart only
        {4, 1, 0, 0, false},    // not checked every frame
        {5, 1, 1, 99, true},    // in progress
        {6, 1, 1, 100, false},  // complete
        {7, 1, 1, -1, false},   // negative: kept out at start-up
        {8, 0, 1, 0, false},
    };
    std::vector<Row> rows;
    for (const Case& c : cases) {
        rows.push_back({c.id, c.resetType, c.checkType, "S"});
        if (c.state != 0) SaveDataModule::TeachSave()->SetState(c.id, c.state);
    }
    SetTeachRows(rows);
    std::vector<int32_t> expected;
    for (const Case& c : cases)
        if (c.polled) expected.push_back(c.id);
    EXPECT_EQ(Ids(StartTeach()->OpenTeaches()), expected);
}

TEST_F(TeachTest, OneTutorialStartsPerFrameFromTheLastRowAndTheNextWaitsForItsEnd) {
    SetTeachRows({{1, 1, 1, "A"}, {2, 1, 1, "B"}, {3, 1, 1, "C"}});
    LoadScripts({"A\n1\nNote \"A\"\nWaitTime 0.05\nSetTeachState 100\nNote \"A after 100\"\n",
                 "B\n1\nNote \"B\"\nWaitTime 0.05\nSetTeachState 100\n",
                 "C\nFlag[3]==1\nNote \"C\"\nSetTeachState 100\n"});
    StartTeach();

    Frame();  // C is tried first and cannot start; B starts and runs to its wait in this frame
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(teach->CurTeach()->Id, 2);
    EXPECT_EQ(Ids(teach->OpenTeaches()), (std::vector<int32_t>{1, 3}));
    Frames(5);  // B ends; then, from the last row, C still cannot start and A starts
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(TeachModule::GetState(2), 100);
    Frames(5);  // the instruction after the completing state still runs
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"A after 100"}));
    EXPECT_EQ(Ids(teach->OpenTeaches()), (std::vector<int32_t>{3}));

    Flag::values[3] = 1;  // a condition that holds later starts its row then
    Frames(2);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"C"}));
    EXPECT_TRUE(teach->OpenTeaches().empty());
    Frames(5);
    EXPECT_TRUE(TakeNotes().empty());  // complete tutorials never start again
    EXPECT_EQ(teach->CurTeach(), nullptr);
}

TEST_F(TeachTest, ARowWithoutItsScriptStaysOpenAndOneCompletedMeanwhileIsDropped) {
    SetTeachRows({{1, 1, 1, "Later"}, {2, 1, 1, "Missing"}});
    StartTeach();
    Frames(3);
    EXPECT_EQ(Ids(teach->OpenTeaches()), (std::vector<int32_t>{1, 2}));  // skipped without a message

    TeachModule::SetState(2, 100);  // completed elsewhere (another script, a Call)
    LoadScripts({"Later\n1\nNote \"later\"\n"});
    Frame();
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"later"}));
    EXPECT_TRUE(teach->OpenTeaches().empty());
}

TEST_F(TeachTest, CallStartsARowOutsideThePollOnlyWhenIdleAndNotComplete) {
    SetTeachRows({{1, 1, 1, "Long"}, {5, 0, 0, "Shop"}, {6, 0, 0, "Shop"}});
    LoadScripts({"Long\nFlag[1]==1\nNote \"long\"\nStartSuspend \"go\"\n", "Shop\n1\nNote \"shop\"\n"});
    StartTeach();
    SaveDataModule::TeachSave()->SetState(6, -1);

    EXPECT_TRUE(teach->Call("Teach_5"));  // never polled, but callable
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"shop"}));
    Frames(2);
    EXPECT_TRUE(teach->Call("Teach_6"));  // a negative state may be called
    Frames(2);
    TeachModule::SetState(5, 100);
    EXPECT_FALSE(teach->Call("Teach_5"));  // complete
    EXPECT_FALSE(teach->Call("Teach_404"));

    Flag::values[1] = 1;
    Frame();
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"shop", "long"}));
    EXPECT_FALSE(teach->Call("Teach_6"));  // a tutorial runs
    ScriptUtil::EndSuspend("go");
    Frames(2);
    teach->SetEnabled(false);
    EXPECT_FALSE(teach->Call("Teach_6"));
}

TEST_F(TeachTest, AStateWrittenByAScriptIsSavedByTheNextUpdate) {
    SetTeachRows({{1, 1, 1, "Steps"}});
    LoadScripts(
        {"Steps\nTeachState[5]==0\nSetTeachState 40.9\nSetArrFloat \"TeachState\",7,-3.5\n"
         "StartSuspend \"forever\"\n"});
    StartTeach();
    ASSERT_FALSE(SaveDataModule::dirty);
    teach->OnUpdate(0);  // the tutorial writes its states; nothing is saved yet
    EXPECT_TRUE(SaveDataModule::dirty);
    save->OnUpdate(0);  // the next update of the save-data module
    EXPECT_FALSE(SaveDataModule::dirty);

    // A process killed now still has the states at its next start.
    const std::string stored = StoredTeachData();
    EXPECT_NE(stored.find(R"("states":{"1":40,"7":-3})"), std::string::npos) << stored;
    SaveDataModule* again = engine::GameObject::Create("Again")->AddComponent<SaveDataModule>();
    again->InitGameModule();
    EXPECT_EQ(SaveDataModule::TeachSave()->GetState(1), 40);
    EXPECT_EQ(SaveDataModule::TeachSave()->GetState(7), -3);
}

TEST_F(TeachTest, SetTeachStateWithoutARunningTutorialDoesNothing) {
    LoadScripts({"Loose\n1\nSetTeachState 50\nSetArrFloat \"TeachState\",9,20\n"});
    StartTeach();
    KorvoScript<TeachModule> runner;  // a run of the module's data type, but no tutorial
    runner.Init(ScriptUtil::GetConfig("Loose"), *teach, UpdateType::AtOnce);
    EXPECT_EQ(SaveDataModule::TeachSave()->states, (std::map<int32_t, int32_t>{{9, 20}}));
}

TEST_F(TeachTest, TheGuideReportMarksSavesAndSendsItsStep) {
    std::vector<std::string> sent;
    Korvo::Channel::Analytics::TessalyDataAdapter::SetSink(
        [&](const std::string& name, const nlohmann::ordered_json& params) {
            sent.push_back(name + params.dump());
        });
    int closeBuyBall = 0;
    auto onClose = lang::Action<>::Lambda([&] { ++closeBuyBall; });
    KorvoEventSystem::On(E_CustomEvent::CloseBuyBallBtn, onClose);
    LoadScripts(
        {"Report\n1\nTeachReportData 10009\nTeachReportData 10009\nTeachReportData 10014\n"
         "TeachReportData 11010\nTeachReportData 10999\nTeachReportData 9999\n"});
    StartTeach();
    const std::string before = StoredTeachData();
    KorvoScript<OtherData> runner;  // every data type may report
    OtherData other;
    runner.Init(ScriptUtil::GetConfig("Report"), other, UpdateType::AtOnce);

    TeachSaveData* record = SaveDataModule::TeachSave();
    EXPECT_EQ(record->GetReward, 1);
    EXPECT_EQ(record->GetBag, 1);
    EXPECT_EQ(record->GetTalent, 0);
    EXPECT_EQ(record->Guide[10], 1);
    EXPECT_EQ(record->Guide[15], 1);
    EXPECT_EQ(closeBuyBall, 1);
    EXPECT_EQ(std::count(record->Guide.begin(), record->Guide.end(), 1), 2);  // 11010, 10999: no element
    EXPECT_EQ(sent,
              (std::vector<std::string>{R"(newbee_guide{"step":"Step9"})", R"(newbee_guide{"step":"Step9"})",
                                        R"(newbee_guide{"step":"Step14"})"}));
    // Saved at once, without an update of the save-data module.
    const std::string stored = StoredTeachData();
    EXPECT_NE(stored, before);
    EXPECT_NE(
        stored.find(R"("GetReward":1,"GetBag":1,"GetTalent":0,"Guide":[0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,1)"),
        std::string::npos)
        << stored;
    Korvo::Channel::Analytics::TessalyDataAdapter::SetSink({});
}

TEST_F(TeachTest, ATutorialStepsOnUnscaledTimeAndAFailingStepIsLoggedNotThrown) {
    SetTeachRows({{1, 1, 1, "Slow"}, {2, 1, 1, "Broken"}});
    LoadScripts({"Slow\n1\nWaitTime 0.5\nNote \"waited\"\n", "Broken\nFlag[2]==1\nFail\nNote \"after\"\n"});
    StartTeach();
    engine::Time::SetTimeScale(0);
    Frame(0.3f);  // starts
    Frame(0.3f);
    EXPECT_TRUE(TakeNotes().empty());
    Frame(0.3f);  // 0.6 s of unscaled time
    Frame(0.3f);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"waited"}));

    engine::LogCapture log;
    Flag::values[2] = 1;
    EXPECT_NO_THROW(Frames(3));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "tutorial 2 (script \"Broken\") failed: a broken step"));
    EXPECT_TRUE(teach->OpenTeaches().empty());  // left the poll: it is not started over and over
    engine::Time::SetTimeScale(1);
}

TEST_F(TeachTest, InitTeachModuleAddsTheModuleToTheRunningGameAndEnablesIt) {
    EXPECT_EQ(TeachModule::InitTeachModule(), nullptr);  // no game instance
    SetTeachRows({{1, 1, 1, "S"}});
    auto* game = engine::GameObject::Create("GameInstance")->AddComponent<runtimetest::TestGameInstance>();
    Step();
    TeachModule* module = TeachModule::InitTeachModule();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(TeachModule::Instance(), module);
    EXPECT_TRUE(module->Enabled());
    EXPECT_EQ(Ids(module->OpenTeaches()), (std::vector<int32_t>{1}));
    EXPECT_EQ(module->gameObject()->transform()->parent(), game->transform());
}
