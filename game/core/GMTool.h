#pragma once
// GMTool: the testers' debug tool. The game instance makes one from its template under
// itself when the channel configuration asks for it (GM) and the channel has started; it
// lives as long as the game instance. It is compiled only into builds that keep debug tools
// (the CMake option KORVO_DEBUG_TOOLS: on in debug and default builds, off in release ones);
// without it the class does not exist and the channel's flag makes nothing.
//
// Hidden at first, its panel is shown by three clicks in the screen's top-left corner (left
// of 10 % of the width, above 90 % of the height; the clicks may be minutes apart), by more
// than three touches at once, and toggled by the back-quote key. Each frame:
//   - Q / E spawn the unit `unitId` for player 1 / 2 at the ground under the mouse;
//   - the unit list (`_unitArrayInput`) is built once the unit table is loaded: the keys of
//     the rows starting with "UN_", joined by "," (a comma for every row after the first
//     key, so rows without the prefix leave doubled commas);
//   - the number keys spawn from the list: 1 to 9 give the indexes 0 to 8, with Left Alt 10
//     more (Alt+0 gives 9, Alt+1 10 ... Alt+9 18; 0 alone nothing); Left Shift spawns for
//     player 2;
//   - while the panel is shown, G places the bonus-board shop row named by `_gearInput` at
//     the ground under the mouse;
//   - the frame-rate read-out counts (every `frequency` seconds of scaled time: `sFPS` with
//     `nbDecimal` decimals, green from 30, yellow above 10, red below).
// When the panel becomes shown, `_levelIdInput` takes the game record's selected level.
//
// The thirty panel commands act at once on the live game (RunCommand, by name; each needs a
// tool to exist). Those on the game core (resources, cards, game modes, pages, the new day,
// the tutorial and user group records) are done here; the battle, the main gear loop and the
// bonus game are reached through GMToolGame, which those systems install. The panel itself
// is not drawn (the engine has no immediate-mode widgets): CommandTable() lists its rows.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The template address the start scene gives the game instance.
inline constexpr const char* kGMToolTemplateAddress = "GMTool";

#if KORVO_DEBUG_TOOLS

#include <vector>

#include "config/ResSave.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

class GMTool : public engine::MonoBehaviour {
public:
    // The commands of the panel, row by row.
    enum class Command : int32_t {
        Win,          // "胜利"
        Lose,         // "失败"
        Revive,       // "复活"
        KillAll,      // "击杀全部"
        AddGold,      // "加钱" (99999 with the fly-in)
        AddExp,       // "加经验" (+99999)
        AddBody,      // "加身体" (one more ball)
        AddGear,      // "添加齿轮" (nothing: G places the gear)
        Evade100,     // "闪避100%"
        WallRecover,  // "城墙恢复"
        WallDamage,   // "城墙掉血"
        SpawnWave,    // "刷怪" (nothing)
        Effect,       // "特效"
        Effect2,      // "特效2"
        Res9999,      // "资源9999"
        Cards,        // "卡片"
        Menu,         // "Menu"
        Gameplay,     // "Gameplay"
        TeachBug,     // "教程Bug"
        OpenPage,     // "打开界面" (the page named by _stageInput)
        Collection,   // "图鉴"
        ChooseOne,    // "三选一"
        AddBonusExp,  // "添加经验" (+80 through the level rules)
        Talent,       // "天赋"
        HoleDig,      // "挖洞"
        AddGold200,   // "加钱" (+200)
        NewDay,       // "新一天"
        AllRes,       // "一键添加全部资源"
        AllCards,     // "卡牌全开"
        SwitchGroup,  // "切换用户分组" (_groupInput)
    };
    struct CommandInfo {
        Command command;
        int32_t row;
        const char* label;  // the panel's text
        const char* name;   // the name RunCommand takes
    };

    static constexpr const char* kTemplateAddress = kGMToolTemplateAddress;

    GMTool() = default;
    GMTool(const GMTool& other);
    ~GMTool() override;

    // ---- instance fields ----
    engine::Rect startRect;
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5F;
    int32_t nbDecimal = 1;
    float accum = 0.F;
    int32_t frames = 0;
    engine::Color color = engine::Color::white;
    std::string sFPS;
    std::string unitId = "UN_Minion_04";
    float clickTimes = 0.F;

    // ---- the panel's state and input texts (shared) ----
    static inline bool ShowGM = false;
    static inline bool DebugFlag = false;
    static constexpr float SCALER = 1.5F;
    static inline std::string _stageInput = "1";
    static inline std::string _unitIdInput = "Unit_00001";
    static inline std::string _unitLevelInput = "1";
    static inline std::string _levelIdInput = "1";
    static inline std::string _levelWaveInput = "1";
    static inline std::string _cardInput = "Card_1001";
    static inline std::string _relicInput = "Relic_1";
    static inline std::string _waveInput = "1";
    static inline std::string _talentInput = "1";
    static inline std::string _gearInput = "Gear_00001";
    static inline std::string _pileInput =
        "Pile_0001,Pile_0002,Pile_0003,Pile_0004,Pile_0005,Pile_0006,Pile_0007,Pile_0008,Pile_0009";
    static inline std::string _groupInput = "0";
    static inline std::string _unitArrayInput;

    // The live tool, or null.
    static GMTool* Instance() { return instance_; }
    // The panel's rows, in order.
    static std::span<const CommandInfo> CommandTable();
    // Runs a command on the live tool; false without a tool, for an unknown name, or when
    // the command had nothing to act on (logged).
    static bool RunCommand(std::string_view name);
    bool Run(Command command);

    // The panel's "x".
    void Hide() { ShowGM = false; }
    // The unit keys of `_unitArrayInput`, split at ",".
    static std::vector<std::string> UnitList();
    // The list index the number keys give this frame (-1: none).
    static int32_t PressedUnitIndex();

    // The script catalogue of the game's modules, one line per handler and variable
    // (Korvo::Script::ScriptCatalogue::Listing), for the panel's script listing.
    static std::vector<std::string> ScriptCatalogueListing();

    // Back to the start state of the shared fields (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FpsRoutine();
    void SpawnAtMouse(const std::string& unitKey, int32_t player);
    bool GrantAndShow(const std::vector<ResSave>& gains);

    static inline GMTool* instance_ = nullptr;
};

#endif  // KORVO_DEBUG_TOOLS
