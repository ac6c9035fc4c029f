// The debug tool: the unit list and spawn keys, the panel's opening, the frame-rate
// read-out, and its commands run headless (those on the game core on the real records, the
// battle's and side modes' through a stand-in of the live game).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "config/Json.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GMTool.h"
#include "game/core/GMToolGame.h"
#include "lang/Format.h"
#include "tests/game/core/HostGameTestSupport.h"
#include "tests/support/SourceDir.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The live game as the debug tool sees it: every call recorded and served.
class RecordingGame : public GMToolGame {
public:
    std::vector<std::string> calls;

    std::optional<engine::Vector3> GroundPosition(const engine::Vector2& screen) override {
        return engine::Vector3(screen.x, 0.F, screen.y);
    }
    bool SpawnUnit(const std::string& key, int32_t player, const engine::Vector3& at) override {
        return Record(lang::Format("spawn {0} p{1} at {2},{3}", key, player, at.x, at.z));
    }
    bool RemoveAllActors(int32_t player) override { return Record("remove p" + std::to_string(player)); }
    bool DamagePlayerWall(int32_t damage) override { return Record("wall " + std::to_string(damage)); }
    bool SpawnEffect(const std::string& id, const engine::Vector3&, float scale, float seconds) override {
        return Record(lang::Format("effect {0} {1} {2}", id, scale, seconds));
    }
    bool SpawnEffectOnFirstUnit(const std::string& id, int32_t player, const std::string& path, float,
                                float seconds) override {
        return Record(lang::Format("unit effect '{0}' p{1} {2} {3}", id, player, path, seconds));
    }
    bool Win() override { return Record("win"); }
    bool GameOver() override { return Record("game over"); }
    bool Revive() override { return Record("revive"); }
    bool AddBonusGoldWithAnimation(int32_t gold) override {
        return Record("gold+fly " + std::to_string(gold));
    }
    bool AddBonusGold(int32_t gold) override { return Record("gold " + std::to_string(gold)); }
    bool RaiseBonusExp(int32_t exp) override { return Record("exp value " + std::to_string(exp)); }
    bool AddBonusExp(int32_t exp) override { return Record("exp " + std::to_string(exp)); }
    bool AddBonusBallCount(int32_t count) override { return Record("balls " + std::to_string(count)); }
    bool AddChooseProperty(ChooseProperty property, float value) override {
        return Record(
            lang::Format("{0} {1}", property == ChooseProperty::BaseEvade ? "evade" : "recover", value));
    }
    bool PlaceBonusBoard(const std::string& key, const engine::Vector3& at) override {
        return Record(lang::Format("place {0} at {1},{2}", key, at.x, at.z));
    }

private:
    bool Record(std::string call) {
        calls.push_back(std::move(call));
        return true;
    }
};

class GMToolTest : public gamecoretest::HostGameTest {
protected:
    void SetUp() override {
        HostGameTest::SetUp();
        StartGame();
        GMTool::ResetForTests();
        GMToolGame::Set(game);
        Input::SetMultiTouchEnabled(true);
    }
    void TearDown() override {
        GMTool::ResetForTests();
        GMToolGame::Set(nullptr);
        HostGameTest::TearDown();
    }
    GMTool* MakeTool() {
        tool = engine::GameObject::Create("GMTool")->AddComponent<GMTool>();
        Step();  // its first frame
        return tool;
    }
    // A unit table of these keys (rows as the shipped first one).
    static void UseUnits(const std::vector<std::string>& keys) {
        std::ifstream in(std::string(KORVO_SOURCE_DIR) + "/assets/Config/Tables/01/tblunit.json");
        const cfg::Json shipped = cfg::Json::parse(in);
        cfg::Json rows = cfg::Json::array();
        int id = 1;
        for (const std::string& key : keys) {
            cfg::Json row = shipped.at(0);
            row["id"] = id++;
            row["key"] = key;
            rows.push_back(row);
        }
        cfg::Tables::Instance().ClearTable("tblunit");
        cfg::Tables::Instance().InitTableJson("tblunit", rows);
    }
    // Presses (and releases) keys in one frame.
    static void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys)
            Input::SimulateKey(key, true);
        Step();
        for (KeyCode key : keys)
            Input::SimulateKey(key, false);
        Step();
    }
    static void ClickAt(engine::Vector2 at) {
        Input::SimulateMouseMove(at);
        Input::SimulateMouseButton(0, true);
        Step();
        Input::SimulateMouseButton(0, false);
        Step();
    }

    std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
    GMTool* tool = nullptr;
};

TEST_F(GMToolTest, TheUnitListHoldsTheUNKeysInTableOrder) {
    struct Case {
        std::vector<std::string> keys;
        std::string list;
    } cases[] = {
        {{"UN_A", "E_Goblin", "UN_B", "UN_C"}, "UN_A,,UN_B,UN_C"},  // a row without the prefix leaves ",,"
        {{"E_Goblin", "UN_A"}, "UN_A"},                             // nothing before the first key
        {{}, ""},                                                   // an empty table: no list
    };
    MakeTool();
    for (const Case& c : cases) {
        GMTool::_unitArrayInput.clear();
        UseUnits(c.keys);
        Step();
        EXPECT_EQ(GMTool::_unitArrayInput, c.list);
    }
    Press({KeyCode::Alpha1});  // an empty list: the number keys do nothing
    EXPECT_TRUE(game->calls.empty());
}

// 1 to 9 give the indexes 0 to 8; Left Alt adds 10 (Alt+1 is the eleventh unit); Left Shift
// spawns for player 2; 0 alone gives nothing.
TEST_F(GMToolTest, NumberKeysSpawnFromTheListAtTheMouse) {
    MakeTool();
    std::string list;
    for (int i = 0; i < 19; ++i)
        list += (i ? ",UN_" : "UN_") + std::to_string(i);
    GMTool::_unitArrayInput = list;
    Input::SimulateMouseMove({300.F, 400.F});
    struct Case {
        std::initializer_list<KeyCode> keys;
        std::string spawned;
    } cases[] = {
        {{KeyCode::Alpha1}, "spawn UN_0 p1 at 300,400"},
        {{KeyCode::Alpha9}, "spawn UN_8 p1 at 300,400"},
        {{KeyCode::LeftAlt, KeyCode::Alpha1}, "spawn UN_10 p1 at 300,400"},
        {{KeyCode::LeftAlt, KeyCode::Alpha0}, "spawn UN_9 p1 at 300,400"},
        {{KeyCode::LeftAlt, KeyCode::Alpha9}, "spawn UN_18 p1 at 300,400"},
        {{KeyCode::LeftShift, KeyCode::Alpha3}, "spawn UN_2 p2 at 300,400"},
        {{KeyCode::Alpha0}, ""},
    };
    for (const Case& c : cases) {
        game->calls.clear();
        Press(c.keys);
        EXPECT_EQ(game->calls,
                  c.spawned.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.spawned})
            << c.spawned;
    }
    game->calls.clear();
    Press({KeyCode::Q});
    Press({KeyCode::E});
    EXPECT_EQ(game->calls, (std::vector<std::string>{"spawn UN_Minion_04 p1 at 300,400",
                                                     "spawn UN_Minion_04 p2 at 300,400"}));

    GMToolGame::Set(nullptr);  // no battle: nothing to spawn in, said so
    engine::LogCapture log;
    Press({KeyCode::Q});
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GMTool: no battle to spawn 'UN_Minion_04' in"));
}

TEST_F(GMToolTest, ThePanelOpensByGestureOrKey) {
    MakeTool();
    SaveDataModule::GameSave()->playerSelectedLv = 7;
    const engine::Vector2 corner{50.F, 1900.F};  // left of 10 % of 1080, above 90 % of 1920
    ClickAt({200.F, 1900.F});                    // not in the corner
    ClickAt(corner);
    Step(480, 0.25F);  // two minutes later
    ClickAt(corner);
    EXPECT_FALSE(GMTool::ShowGM);
    Step(480, 0.25F);
    ClickAt(corner);
    EXPECT_TRUE(GMTool::ShowGM);
    EXPECT_EQ(tool->clickTimes, 0.F);
    EXPECT_EQ(GMTool::_levelIdInput, "7");  // the selected level when it became shown

    Press({KeyCode::BackQuote});
    EXPECT_FALSE(GMTool::ShowGM);
    Press({KeyCode::BackQuote});
    EXPECT_TRUE(GMTool::ShowGM);
    tool->Hide();
    for (int finger = 0; finger < 4; ++finger)
        Input::SimulateTouchDown(finger, {500.F + finger, 500.F});
    Step();
    EXPECT_TRUE(GMTool::ShowGM);  // more than three touches
}

TEST_F(GMToolTest, TheFrameRateReadOut) {
    MakeTool();
    EXPECT_EQ(tool->sFPS, "0.0");  // nothing counted yet
    struct Case {
        float frameTime;
        float timeScale;
        const char* text;
        engine::Color color;
    } cases[] = {
        {0.02F, 1.F, "50.0", engine::Color::green},
        {0.02F, 0.5F, "50.0", engine::Color::green},  // real frames, whatever the time scale
        {0.05F, 1.F, "20.0", engine::Color(1.F, 0.92156863F, 0.015686275F, 1.F)},
        {0.125F, 1.F, "8.0", engine::Color::red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Time::SetTimeScale(c.timeScale);
        // Two seconds of game time: the last read-out counted only these frames.
        Step(static_cast<int>(2.0F / c.frameTime / c.timeScale), c.frameTime);
        EXPECT_EQ(tool->sFPS, c.text);
        EXPECT_EQ(tool->color, c.color);
    }
    engine::Time::SetTimeScale(1.F);
}

TEST_F(GMToolTest, TheCommandTableNamesEachCommandOnce) {
    std::set<std::string> names;
    int index = 0;
    for (const auto& info : GMTool::CommandTable()) {
        EXPECT_EQ(static_cast<int>(info.command), index++) << info.name;
        EXPECT_TRUE(names.insert(info.name).second) << info.name;
    }
    EXPECT_FALSE(GMTool::RunCommand("win"));  // no tool yet
    MakeTool();
    EXPECT_FALSE(GMTool::RunCommand("fly"));
}

// The commands on the battle, the gear loop and the bonus game reach the live game as the
// panel's rows say; without it they are refused and logged.
TEST_F(GMToolTest, BattleAndBonusCommandsGoToTheLiveGame) {
    MakeTool();
    struct Case {
        const char* name;
        std::vector<std::string> calls;
    } cases[] = {
        {"win", {"win"}},
        {"lose", {"game over"}},
        {"revive", {"revive"}},
        {"kill_all", {"remove p2", "remove p1"}},
        {"add_gold", {"gold+fly 99999"}},
        {"add_exp", {"exp value 99999"}},
        {"add_body", {"balls 1"}},
        {"evade_100", {"evade 1"}},
        {"wall_recover", {"recover 0.3"}},
        {"wall_damage", {"wall 999999"}},
        {"effect", {"effect BirthFx 1 2"}},
        {"effect2", {"unit effect '' p2 Center 2"}},
        {"add_bonus_exp", {"exp 80"}},
        {"add_gold_200", {"gold 200"}},
        {"add_gear", {}},
        {"spawn_wave", {}},
    };
    for (const Case& c : cases) {
        game->calls.clear();
        EXPECT_TRUE(GMTool::RunCommand(c.name)) << c.name;
        EXPECT_EQ(game->calls, c.calls) << c.name;
    }
    GMToolGame::Set(nullptr);
    engine::LogCapture log;
    EXPECT_FALSE(GMTool::RunCommand("win"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GMTool: '胜利' needs the main gear loop"));

    // G places the shop row named by the gear input, while the panel is shown.
    GMToolGame::Set(game);
    game->calls.clear();
    GMTool::_gearInput = "BS_Arrow_1";
    Input::SimulateMouseMove({10.F, 20.F});
    Press({KeyCode::G});
    EXPECT_TRUE(game->calls.empty());
    GMTool::ShowGM = true;
    Press({KeyCode::G});
    EXPECT_EQ(game->calls, std::vector<std::string>{"place BS_Arrow_1 at 10,20"});
}

TEST_F(GMToolTest, GameCoreCommandsChangeTheRecords) {
    MakeTool();
    GameSaveData* record = SaveDataModule::GameSave();
    ASSERT_NE(record, nullptr);

    // Currency 8 has no cap and no player level grants it.
    const int before = record->GetCurrency(8).count;
    EXPECT_TRUE(GMTool::RunCommand("res_9999"));
    EXPECT_EQ(record->GetCurrency(8).count, before + 9999);
    EXPECT_NE(engine::StoredSettings::GetString("GameData").find("9999"), std::string::npos);  // saved

    EXPECT_TRUE(GMTool::RunCommand("all_cards"));
    EXPECT_EQ(record->GetRes(cfg::E_ResType::BoardCard, 4).lv, 1);  // the one shown board
    EXPECT_EQ(record->GetRes(cfg::E_ResType::BoardCard, 1).lv, 0);

    EXPECT_TRUE(GMTool::RunCommand("all_res"));
    EXPECT_EQ(record->GetCurrency(8).count, before + 9999 + 100000);
    EXPECT_EQ(record->GetCurrency(100).count, 99);  // every row, within its cap

    EXPECT_TRUE(GMTool::RunCommand("teach_bug"));
    EXPECT_EQ(SaveDataModule::TeachSave()->GetState(2), 30);

    const int carnival = record->GM_CarnivalDay;
    const int logins = record->totalLoginDay;
    const int startDay = SaveDataModule::TaskSave()->taskStartDay;
    EXPECT_TRUE(GMTool::RunCommand("new_day"));
    EXPECT_EQ(record->GM_CarnivalDay, carnival + 1);
    EXPECT_EQ(record->totalLoginDay, logins + 1);
    EXPECT_EQ(record->LastRefreshDay_TimeStap, 0);
    EXPECT_EQ(SaveDataModule::TaskSave()->taskStartDay, startDay - 1);

    GMTool::_groupInput = "3";
    EXPECT_TRUE(GMTool::RunCommand("switch_group"));
    EXPECT_EQ(SaveDataModule::ChannelSave()->userGroup, 3);
    EXPECT_NE(engine::StoredSettings::GetString("ChannelData").find("\"userGroup\":3"), std::string::npos);
    GMTool::_groupInput = "three";
    EXPECT_FALSE(GMTool::RunCommand("switch_group"));
    EXPECT_EQ(SaveDataModule::ChannelSave()->userGroup, 3);

    GMTool::_stageInput = "1";  // no page has that number
    EXPECT_FALSE(GMTool::RunCommand("open_page"));
}

}  // namespace
