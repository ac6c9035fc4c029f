// The debug tool on a running level: its commands act on the game's own systems (the main
// gear loop, the bonus game's data, the battle), reached through its panel's buttons and
// keys as a tester reaches them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/core/GMTool.h"
#include "game/core/GMToolGame.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Bonus_GameData.h"
#include "game/modes/GameMode_BonusGame.h"
#include "tests/game/modes/LevelTestSupport.h"

#if KORVO_DEBUG_TOOLS

namespace {

using engine::Input;
using engine::KeyCode;

class GMToolLevelTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        GMTool::ResetForTests();
        GMToolGame::Set(nullptr);  // the tool installs the game's own
        tool = engine::GameObject::Create("GMTool")->AddComponent<GMTool>();
        Step();
    }
    void TearDown() override {
        GMTool::ResetForTests();
        GMToolGame::Set(nullptr);
        LevelTest::TearDown();
    }
    static UnitList Enemies() { return BattleSys_Unit::Instance()->GetAllUnitsByPlayer(Korvo::E_Player::P2); }
    // The button of that text in the last GUI pass.
    static const engine::GUICommand* ButtonOf(const std::string& text) {
        for (const engine::GUICommand& c : engine::GUI::Commands())
            if (c.kind == "Button" && c.text == text) return &c;
        return nullptr;
    }
    // A click in the middle of a rectangle of GUI coordinates (from the top-left).
    static void ClickGui(const engine::Rect& rect) {
        const engine::Vector2 at(rect.center().x, static_cast<float>(engine::Screen::height()) - rect.center().y);
        Input::SimulateMouseMove(at);
        Input::SimulateMouseButton(0, true);
        Step();
        Input::SimulateMouseButton(0, false);
        Step();
    }

    GMTool* tool = nullptr;
};

TEST_F(GMToolLevelTest, ThePanelDrawsItsRowsAndItsButtonsRunTheCommands) {
    StartLevel(1);
    EXPECT_EQ(ButtonOf("x"), nullptr);  // hidden: nothing drawn
    GMTool::ShowGM = true;
    Step();
    const auto& drawn = engine::GUI::Commands();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().kind, "Label");
    EXPECT_EQ(drawn.front().text.rfind("FPS:", 0), 0u);
    const engine::GUICommand* close = ButtonOf("x");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->rect, engine::Rect(525, 30, 60, 60));
    for (const auto& info : GMTool::CommandTable())
        EXPECT_NE(ButtonOf(info.label), nullptr) << info.label;
    // The rows run top to bottom, each left to right.
    EXPECT_LT(ButtonOf("胜利")->rect.x(), ButtonOf("失败")->rect.x());
    EXPECT_EQ(ButtonOf("胜利")->rect.y(), ButtonOf("失败")->rect.y());
    EXPECT_LT(ButtonOf("击杀全部")->rect.y(), ButtonOf("闪避100%")->rect.y());
    EXPECT_EQ(ButtonOf("胜利")->skin, "GMTool");

    // "加钱" adds gold with its fly-in; a press beside every button does nothing.
    const int32_t gold = Data()->Gold();
    ClickGui(ButtonOf("加钱")->rect);
    EXPECT_EQ(Data()->Gold(), gold + 99999);
    ClickGui(engine::Rect(1000, 1800, 10, 10));
    EXPECT_EQ(Data()->Gold(), gold + 99999);

    ClickGui(close->rect);
    EXPECT_FALSE(GMTool::ShowGM);
}

TEST_F(GMToolLevelTest, TheBattleCommandsActOnTheRunningLevel) {
    StartLevel(1);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    StartBattle();
    for (int i = 0; i < 600 && Enemies().empty(); ++i)
        Step();
    ASSERT_FALSE(Enemies().empty());

    // Kill all: every enemy dies and leaves the battle; the wall stays.
    EXPECT_TRUE(GMTool::RunCommand("kill_all"));
    for (const auto& enemy : Enemies()) {
        if (enemy.Actor()) {
            EXPECT_LE(enemy->Health(), 0.F) << enemy->gameObject()->name();
        }
    }
    Step(120);
    EXPECT_GT(WallHp(), 0);

    // Q spawns the tool's unit for player 1, E for player 2, at the ground under the mouse.
    tool->unitId = "U_Archer";
    Input::SimulateMouseMove({540.F, 960.F});
    Input::SimulateKey(KeyCode::Q, true);
    Step();
    Input::SimulateKey(KeyCode::Q, false);
    Step(3);
    bool named = false;
    for (const auto& unit : BattleSys_Unit::Instance()->GetAllUnitsByPlayer(Korvo::E_Player::P1))
        named = named || (unit.Actor() && unit->gameObject()->name() == "U_Archer");
    EXPECT_TRUE(named);

    EXPECT_TRUE(GMTool::RunCommand("effect"));
    EXPECT_TRUE(GMTool::RunCommand("wall_damage"));
    EXPECT_LE(WallHp(), 0);

    // The bonus game's numbers.
    const int32_t exp = Data()->Exp();
    const int32_t balls = Data()->BallCount();
    const float evade = Data()->GetChooseProperty(cfg::E_BonusChooseProperty::BaseEvade);
    EXPECT_TRUE(GMTool::RunCommand("add_exp"));
    EXPECT_TRUE(GMTool::RunCommand("add_body"));
    EXPECT_TRUE(GMTool::RunCommand("evade_100"));
    EXPECT_TRUE(GMTool::RunCommand("add_gold_200"));
    EXPECT_EQ(Data()->Exp(), exp + 99999);
    EXPECT_EQ(Data()->BallCount(), balls + 1);
    EXPECT_FLOAT_EQ(Data()->GetChooseProperty(cfg::E_BonusChooseProperty::BaseEvade), evade + 1.F);
}

// While the panel is shown, G places the bonus-board shop row of the gear input on the map's
// cell under the mouse.
TEST_F(GMToolLevelTest, GPlacesTheShopBoardUnderTheMouse) {
    StartLevel(1);
    BonusMap* map = BonusMap::Instance();
    ASSERT_NE(map, nullptr);
    std::optional<engine::Vector2Int> free;
    for (int x = 0; x < 10 && !free; ++x)
        for (int y = 0; y < 10 && !free; ++y) {
            const BonusGrid* cell = map->GetGrid({x, y});
            if (cell && cell->GridType() == BonusGrid::E_Type::Grid && !map->GetBoard({x, y})) free = {x, y};
        }
    ASSERT_TRUE(free.has_value());
    const engine::Vector2 at = BonusMap::WorldToScreen(map->LocToWorldPos(*free));
    GMTool::_gearInput = "BS_Arrow_1";
    GMTool::ShowGM = true;
    Input::SimulateMouseMove(at);
    Input::SimulateKey(KeyCode::G, true);
    Step();
    Input::SimulateKey(KeyCode::G, false);
    Step();
    ASSERT_NE(map->GetBoard(*free), nullptr);
}

TEST_F(GMToolLevelTest, WinEndsTheLevelAsWon) {
    StartLevel(1);
    EXPECT_TRUE(GMTool::RunCommand("win"));
    Step(2);
    EXPECT_EQ(Loop()->GameResult(), GameSys_GearMainLoop::E_GameResult::Win);
    EXPECT_EQ(Save().levelStars[1], 3);
}

TEST_F(GMToolLevelTest, LoseEndsTheLevelAsLost) {
    StartLevel(1);
    EXPECT_TRUE(GMTool::RunCommand("lose"));
    Step(2);
    EXPECT_EQ(Loop()->GameResult(), GameSys_GearMainLoop::E_GameResult::Lose);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_SettlementPage));
}

TEST_F(GMToolLevelTest, OutsideALevelTheBattleCommandsSaySoAndDoNothing) {
    ASSERT_TRUE(InMainMenu());
    engine::LogCapture log;
    EXPECT_FALSE(GMTool::RunCommand("kill_all"));
    EXPECT_FALSE(GMTool::RunCommand("wall_damage"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GMTool: '击杀全部' needs a running battle"));
}

}  // namespace

#endif  // KORVO_DEBUG_TOOLS
