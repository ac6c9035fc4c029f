// The loading sequence on the shipped content: its tree, the five line completions, the
// first mode, the user group and table set, the progress bar, and the failures.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/LogConsole.h"
#include "engine/assets/AssetList.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Random.h"
#include "framework/runtime/TopBlock.h"
#include "game/battle/EmitterConfig.h"
#include "game/battle/EnemyFormation.h"
#include "game/core/D_ConfigPath.h"
#include "game/core/LoadNode.h"
#include "game/core/TeachSaveData.h"
#include "game/core/triggers/TriggerSystem.h"
#include "game/script/TriggerScriptEngine.h"
#include "game/teach/TeachModule.h"
#include "tests/game/core/LoadingTestSupport.h"

namespace {

using loadingtest::LoadingTest;

// ---- the tree alone ----

TEST(LoadNodeTest, AddFindLinesAndProgressShares) {
    LoadNode root(LoadStep::Start);
    LoadNode* tables = root.Add(LoadStep::LoadChannelData)->Add(LoadStep::LoadTables);
    EXPECT_EQ(root.Add(LoadStep::LoadChannelData)->Add(LoadStep::LoadTables), tables);  // nothing added
    tables->Add(LoadStep::LoadGameData)->SetProgress(2.0F);
    tables->Add(LoadStep::LoadSettingData);
    root.Add(LoadStep::LoadUI);
    EXPECT_EQ(root.children().size(), 2U);
    EXPECT_EQ(root.Find(LoadStep::LoadSettingData)->step(), LoadStep::LoadSettingData);
    EXPECT_EQ(root.Find(LoadStep::CardData), nullptr);
    EXPECT_EQ(root.LineCount(), 3);
    EXPECT_FLOAT_EQ(root.TotalProgressMax(), 7.0F);

    // No runner: starting only marks. Completed parents start their children.
    root.StartStep();
    root.NextStep();  // starts LoadChannelData and LoadUI
    EXPECT_FLOAT_EQ(root.TotalProgress(), 1.0F);
    EXPECT_FLOAT_EQ(root.StartProgressMax(), 3.0F);
    root.Find(LoadStep::LoadChannelData)->NextStep();  // starts LoadTables
    tables->NextStep();                                // starts the weighted leaf and its sibling
    root.Find(LoadStep::LoadGameData)->NextStep();
    EXPECT_FLOAT_EQ(root.TotalProgress(), 5.0F);  // 1 + 1 + 1 + 2, the open leaves not counted
    EXPECT_FLOAT_EQ(root.StartProgressMax(), 7.0F);
}

// ---- the sequence ----

struct Timing {
    const char* name;
    int assetFrames;    // frames every asset load takes
    bool delayedHooks;  // the emitter and formation data arrive on later frames
};

class LoadingTimingTest : public LoadingTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(LoadingTimingTest, FiveLineCompletionsEndTheLoadingInTheMainMenu) {
    const Timing timing = GetParam();
    engine::AssetDatabase::SetLatencyFrames(timing.assetFrames);
    std::deque<lang::Action<>> pending;
    if (timing.delayedHooks) {
        auto later = [&pending](const lang::Action<>& done) { pending.push_back(done); };
        PendingModuleHooks::Current().prewarmEmitters = later;
        PendingModuleHooks::Current().prewarmFormations = later;
        PendingModuleHooks::Current().checkContent = {};  // no emitter data loaded
    }
    int frame = 0;
    TriggerSystem::Instance().ResetForTests();
    KorvoContent::StartGame();
    ASSERT_TRUE(StepUntilMode(EGameModeType::MainMenu, 200, [&] {
        if (++frame % 5 == 0 && !pending.empty()) {
            pending.front().Invoke();
            pending.pop_front();
        }
    }));
    Step(30);
    // The loading mode's own change is announced once its start (which may finish lines) ran.
    std::erase(events, "mode Loading");
    EXPECT_EQ(events, (std::vector<std::string>{"line", "line", "line", "line", "line", "mode MainMenu"}));
    EXPECT_FALSE(GameMode_Loading::LastFailure());

    // What loading brought: tables, records, language, the red-point trees (one bag tree),
    // and the menu canvas holding the main menu's two pages.
    EXPECT_TRUE(cfg::Tables::Instance().TblGlobal().Inited());
    EXPECT_NE(SaveDataModule::GameSave(), nullptr);
    EXPECT_NE(SaveDataModule::CardsSave(), nullptr);
    ASSERT_NE(GameSystem_RedPoint::Instance(), nullptr);
    std::vector<E_RedPoint> roots;
    for (const auto& tree : GameSystem_RedPoint::Instance()->Trees())
        roots.push_back(tree->NodeKey());
    EXPECT_EQ(roots, (std::vector<E_RedPoint>{E_RedPoint::Task_Root, E_RedPoint::Shop_Root,
                                              E_RedPoint::Carnival_Task_Root, E_RedPoint::Bag_Root}));
    ASSERT_NE(UIModule::Instance(), nullptr);
    EXPECT_NE(engine::GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer/UI_MainTopMenu(Clone)"), nullptr);
    EXPECT_NE(engine::GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer/UI_MainBottomMenu(Clone)"),
              nullptr);
    EXPECT_FALSE(TopBlock::IsBlock());
    // Triggers run their scripts on the script engine once the scripts are parsed.
    EXPECT_EQ(TriggerSystem::Instance().Scripts(), &Korvo::Script::TriggerScriptEngine::Instance());
}

INSTANTIATE_TEST_SUITE_P(Timings, LoadingTimingTest,
                         ::testing::Values(Timing{"immediate", 1, false}, Timing{"delayed", 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's hooks: the loading adds the tutorial module, and a first tutorial below its
// end (a fresh install has no record) leads to the gameplay mode, served by the board game.
TEST_F(LoadingTest, TheFirstTutorialBelowItsEndLeadsToGameplay) {
    struct Case {
        int32_t state;  // -1: no tutorial record stored
        EGameModeType first;
    };
    for (const Case& c : {Case{-1, EGameModeType::BonusGame}, Case{99, EGameModeType::BonusGame},
                          Case{100, EGameModeType::MainMenu}, Case{0, EGameModeType::BonusGame}}) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        runtimetest::RegisterTestMode(EGameModeType::BonusGame, "GameMode_BonusGame");
        PendingModuleHooks::Current() = PendingModuleHooks::Game();
        if (c.state >= 0) {
            TeachSaveData teach;
            teach.states[1] = c.state;
            StoreRecord("TeachData", teach);
        }
        KorvoContent::StartGame();
        EXPECT_TRUE(StepUntilMode(c.first));
        const Korvo::Script::TeachModule* module = Korvo::Script::TeachModule::Instance();
        ASSERT_NE(module, nullptr);
        EXPECT_TRUE(module->Enabled());
    }
    // Without a tutorial module (the tests' hooks) the tutorial state does not matter.
    TearDown();
    SetUp();
    TeachSaveData teach;
    teach.states[1] = 99;
    StoreRecord("TeachData", teach);
    KorvoContent::StartGame();
    EXPECT_TRUE(StepUntilMode(EGameModeType::MainMenu));
    EXPECT_EQ(Korvo::Script::TeachModule::Instance(), nullptr);
}

// A level started from the menu reads the emitters and formations: the loading has them all,
// each file read once.
TEST_F(LoadingTest, TheMenuStartsWithEveryEmitterAndFormationRegistered) {
    EmitterConfig::Clear();
    EnemyFormationConfig::Clear();
    KorvoContent::StartGame();
    ASSERT_TRUE(StepUntilMode(EGameModeType::MainMenu));
    const auto* emitters = engine::AssetDatabase::LoadAssetImmediate<engine::AssetList>(EmitterConfig::kAddress);
    ASSERT_NE(emitters, nullptr);
    ASSERT_FALSE(emitters->entries().empty());
    for (const auto& entry : emitters->entries())
        EXPECT_NE(EmitterConfig::Get(entry->name()), nullptr) << entry->name();
    const EnemyFormationConfig* circle = EnemyFormationConfig::Get("FM_Circle");
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->enemyParams.size(), 3u);
}

TEST_F(LoadingTest, TheUserGroupIsChosenOnceSavedBeforeTheTablesAndSelectsTheTableSet) {
    struct Case {
        const char* channel;
        int32_t stored;  // -1: a fresh install
        uint32_t seed;
    };
    const Case cases[] = {{"tessaly", -1, 1}, {"editor", -1, 1}, {"editor", -1, 2}, {"editor", -1, 3},
                          {"editor", -1, 4},  {"editor", 1, 5},  {"editor", 3, 5},  {"tessaly", 2, 5}};
    std::set<int32_t> drawn;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.channel) + " " + std::to_string(c.stored) + " seed " +
                     std::to_string(c.seed));
        TearDown();
        SetUp();
        engine::Random::InitState(static_cast<int32_t>(c.seed));
        UseChannel(c.channel);
        if (c.stored != -1) {
            ChannelSaveData channel;
            channel.userGroup = c.stored;
            StoreRecord("ChannelData", channel);
        }
        for (const char* set : {"Config/Tables/01", "Config/Tables/02", "Config/Tables/03"})
            engine::AssetDatabase::Hold(set);
        KorvoContent::StartGame();
        Step(3);
        // The tables are asked for, and wait: the group is stored by now.
        const auto stored = StoredRecord<ChannelSaveData>("ChannelData");
        const int32_t group = stored.userGroup;
        if (c.stored != -1)
            EXPECT_EQ(group, c.stored);
        else if (std::string(c.channel) == "tessaly")
            EXPECT_EQ(group, 0);
        else
            drawn.insert(group);
        EXPECT_GE(group, 0);
        EXPECT_LE(group, 3);
        const std::string wanted(D_ConfigPath::TablesPathOf(group));
        EXPECT_EQ(wanted, group == 1   ? "Config/Tables/02"
                          : group == 3 ? "Config/Tables/03"
                                       : "Config/Tables/01");
        for (const char* set : {"Config/Tables/01", "Config/Tables/02", "Config/Tables/03"}) {
            EXPECT_EQ(engine::AssetDatabase::RequestCount(set), set == wanted ? 1 : 0) << set;
            engine::AssetDatabase::ReleaseHold(set);
        }
        EXPECT_TRUE(StepUntilMode(EGameModeType::MainMenu));
        EXPECT_EQ(SaveDataModule::ChannelSave()->userGroup, group);
        // The loading's end wrote it to the device: a start after the process died reads it.
        engine::StoredSettings::ResetForTests();
        EXPECT_EQ(StoredRecord<ChannelSaveData>("ChannelData").userGroup, group);
    }
    EXPECT_GT(drawn.size(), 1U);  // the draw is not a constant
}

TEST_F(LoadingTest, TheBarStaysBetweenTheCompletedAndTheStartedShareAndNeverGoesBack) {
    engine::AssetDatabase::SetLatencyFrames(6);
    std::deque<lang::Action<>> pending;
    PendingModuleHooks::Current().prewarmEmitters = [&](const lang::Action<>& done) {
        pending.push_back(done);
    };
    PendingModuleHooks::Current().prewarmFormations = PendingModuleHooks::Current().prewarmEmitters;
    PendingModuleHooks::Current().checkContent = {};  // no emitter data loaded
    KorvoContent::StartGame();
    float last = 0.0F;
    int frames = 0;
    bool sawLag = false;  // the bar held back by the started share at least once
    while (CurrentMode() != EGameModeType::MainMenu && frames < 300) {
        if (++frames % 20 == 0 && !pending.empty()) {
            pending.front().Invoke();
            pending.pop_front();
        }
        Step(1, 0.25F);
        GameMode_Loading* mode = LoadingMode();
        if (!mode || mode->StartNode().TotalProgressMax() <= 0.0F || !mode->StartNode().Started()) continue;
        const LoadNode& root = mode->StartNode();
        const float lower = root.TotalProgress() / root.TotalProgressMax();
        const float upper = root.StartProgressMax() / root.TotalProgressMax();
        EXPECT_GE(mode->progress(), lower - 1e-6F) << "frame " << frames;
        EXPECT_LE(mode->progress(), upper + 1e-6F) << "frame " << frames;
        EXPECT_GE(mode->progress(), last) << "frame " << frames;
        if (mode->progress() == upper && upper < 1.0F) sawLag = true;
        last = mode->progress();
        ASSERT_NE(mode->loadingProgress.Get(), nullptr);
        EXPECT_FLOAT_EQ(mode->loadingProgress->fillAmount(), mode->progress());
        EXPECT_EQ(mode->loadingProgressText->text(), lang::ToText(mode->progress(), "P0"));
    }
    EXPECT_EQ(CurrentMode(), EGameModeType::MainMenu);
    EXPECT_TRUE(sawLag);
}

// ---- failures ----

TEST_F(LoadingTest, AMissingOrBrokenAssetFailsItsStepReleasesTheBlockAndStays) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> named;  // what the error names
    };
    const Case cases[] = {
        {"no canvas",
         [] { engine::AssetDatabase::SetFailure("MenuCanvas", "gone"); },
         {"LoadUI", "MenuCanvas", "gone"}},
        {"no table set",
         [] { engine::AssetDatabase::SetFailure("Config/Tables/01", "gone"); },
         {"LoadTables", "Config/Tables/01", "gone"}},
        {"a broken table",
         [] {
             engine::AssetDatabase::RegisterAsset<engine::TextAsset>("Config/Tables/01/tblunit", [] {
                 return std::make_shared<engine::TextAsset>("tblunit", R"([{"id": "one"}])");
             });
         },
         {"LoadTables", "table \"tblunit\"", "row 0", "field \"id\""}},
        {"no script list",
         [] { engine::AssetDatabase::SetFailure("Config/Scripts", "gone"); },
         {"PrewarmScripts", "Config/Scripts"}},
        {"a broken emitter",
         [] {
             engine::AssetDatabase::RegisterAsset<engine::TextAsset>("Config/Emitters/EM_Lob", [] {
                 return std::make_shared<engine::TextAsset>("EM_Lob", R"({"loop": "twice"})");
             });
         },
         {"PrewarmSoCfg", "Config/Emitters", "EM_Lob", "loop"}},
        {"a broken formation",
         [] {
             engine::AssetDatabase::RegisterAsset<engine::TextAsset>("Config/Formations/FM_Circle", [] {
                 return std::make_shared<engine::TextAsset>("FM_Circle", R"({"enemyParams": 3})");
             });
         },
         {"PrewarmSoCfg", "Config/Formations", "FM_Circle", "enemyParams"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        UseChannel("tessaly");  // the table set "Config/Tables/01"
        c.arrange();
        engine::LogCapture log;
        KorvoContent::StartGame();
        Step(60);
        EXPECT_EQ(CurrentMode(), EGameModeType::Loading);
        EXPECT_EQ(Count("mode Loading"), 1);
        EXPECT_EQ(Count("mode MainMenu"), 0);
        ASSERT_TRUE(GameMode_Loading::LastFailure());
        const std::string& failure = *GameMode_Loading::LastFailure();
        for (const auto& part : c.named)
            EXPECT_NE(failure.find(part), std::string::npos) << failure << " lacks " << part;
        EXPECT_TRUE(log.Contains(engine::LogType::Error, failure));
        ASSERT_NE(LoadingMode(), nullptr);
        EXPECT_EQ(LoadingMode()->loadingProgressText->text(), failure);
        EXPECT_FALSE(TopBlock::IsBlock());
    }
}

}  // namespace
