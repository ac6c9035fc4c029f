/*
 * Carries out the testers' debug actions on the running game, triggered by keys, panel buttons or
 * a command name. Update reads the input of each frame, OnGUI draws its buttons from kCommands,
 * and RunCommand looks a name up in the same table; the latter two end in Run, whose switch does
 * the work. Run changes save records, pages and game modes itself and passes battle, gear-loop and
 * bonus-game work to the installed GMToolGame, which Awake provides if there is none. Input texts
 * and panel visibility are static and outlive a single tool, while the frame-rate counters belong
 * to the instance.
 */
#include "game/core/GMTool.h"

#if KORVO_DEBUG_TOOLS

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/GMToolGame.h"
#include "game/core/GMToolLiveGame.h"
#include "game/core/GameSystemModule.h"
#include "game/core/SaveDataModule.h"

namespace {

using C = GMTool::Command;

// Two orders matter here. InfoOf indexes by the enum value, so entries must stand in the order of
// Command: AddGear has value 7 and is entry 7. OnGUI starts a new line whenever the row number
// changes, so entries of one row must stay together. A new command needs an enumerator, an entry
// at the same position, a larger array size and a case in Run.
constexpr std::array<GMTool::CommandInfo, 30> kCommands{{
    {C::Win, 1, "胜利", "win"},
    {C::Lose, 1, "失败", "lose"},
    {C::Revive, 1, "复活", "revive"},
    {C::KillAll, 1, "击杀全部", "kill_all"},
    {C::AddGold, 1, "加钱", "add_gold"},
    {C::AddExp, 1, "加经验", "add_exp"},
    {C::AddBody, 1, "加身体", "add_body"},
    {C::AddGear, 2, "添加齿轮", "add_gear"},
    {C::Evade100, 3, "闪避100%", "evade_100"},
    {C::WallRecover, 3, "城墙恢复", "wall_recover"},
    {C::WallDamage, 3, "城墙掉血", "wall_damage"},
    {C::SpawnWave, 4, "刷怪", "spawn_wave"},
    {C::Effect, 4, "特效", "effect"},
    {C::Effect2, 4, "特效2", "effect2"},
    {C::Res9999, 5, "资源9999", "res_9999"},
    {C::Cards, 5, "卡片", "cards"},
    {C::Menu, 6, "Menu", "menu"},
    {C::Gameplay, 6, "Gameplay", "gameplay"},
    {C::TeachBug, 7, "教程Bug", "teach_bug"},
    {C::OpenPage, 8, "打开界面", "open_page"},
    {C::Collection, 8, "图鉴", "collection"},
    {C::ChooseOne, 8, "三选一", "choose_one"},
    {C::AddBonusExp, 8, "添加经验", "add_bonus_exp"},
    {C::Talent, 8, "天赋", "talent"},
    {C::HoleDig, 8, "挖洞", "hole_dig"},
    {C::AddGold200, 9, "加钱", "add_gold_200"},
    {C::NewDay, 10, "新一天", "new_day"},
    {C::AllRes, 11, "一键添加全部资源", "all_res"},
    {C::AllCards, 11, "卡牌全开", "all_cards"},
    {C::SwitchGroup, 12, "切换用户分组", "switch_group"},
}};

const GMTool::CommandInfo& InfoOf(C command) {
    return kCommands[static_cast<std::size_t>(command)];
}

// A command that found nothing to act on says so.
bool Served(bool served, C command, const char* missing) {
    if (!served)
        engine::Debug::LogWarning(std::string("GMTool: '") + InfoOf(command).label + "' needs " + missing);
    // Handing `served` back lets a case in Run log and return in one statement.
    return served;
}

// Looked up again at each use, because Set can replace the implementation while the tool lives.
GMToolGame* Game() {
    return GMToolGame::Current();
}

// Empty both when no game is installed and when the game finds no ground under the pointer, so
// callers need a single test.
std::optional<engine::Vector3> MouseGround() {
    GMToolGame* game = Game();
    if (game == nullptr) return std::nullopt;
    return game->GroundPosition(engine::Input::mousePosition());
}

// True means that the UI module was there to take the request. The result of the module's OpenPage
// is dropped with Forget, so a page that fails later does not show up here.
bool OpenPage(E_UIPageType type) {
    UIModule* module = UIModule::Instance();
    if (module == nullptr) return false;
    module->OpenPage(type).Forget();
    return true;
}

bool ChangeMode(EGameModeType type) {
    World* world = World::Current();
    if (world == nullptr) return false;
    world->ChangeGameMode(type, false);
    return true;
}

// A page type by name, or by the number of one of its members.
std::optional<E_UIPageType> ParsePageType(const std::string& text) {
    E_UIPageType type{};
    if (TryParseUIPageType(text, type)) return type;
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" passes, while "12a" stops early at the "a" and an
    // empty or overflowing text sets an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Comparing with the real members, instead of casting the number, keeps values that no page
    // has from reaching the UI module.
    for (E_UIPageType member : AllUIPageTypes())
        if (static_cast<int32_t>(member) == number) return member;
    return std::nullopt;
}

// The clamp bounds the text as well as the precision: the largest float has 39 digits before the
// point, which with a sign, the point and 10 decimals makes 51 characters, so 64 are enough.
std::string FormatFps(float fps, int32_t decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 10), static_cast<double>(fps));
    return text;
}

}  // namespace

// Takes over the template's settings only. The counters, the read-out text, the click count and
// startRect's later value from Start are the new tool's own business: accum, frames, sFPS and
// clickTimes begin at their defaults. A new setting must be added to this list, or copies silently
// get its default.
GMTool::GMTool(const GMTool& other)
    : engine::MonoBehaviour(other),
      startRect(other.startRect),
      updateColor(other.updateColor),
      allowDrag(other.allowDrag),
      frequency(other.frequency),
      nbDecimal(other.nbDecimal),
      color(other.color),
      unitId(other.unitId),
      skin(other.skin) {}

GMTool::~GMTool() {
    // The comparison matters when a newer tool has already woken and taken the slot: the older one
    // must not clear it on its way out.
    if (instance_ == this) instance_ = nullptr;
}

std::span<const GMTool::CommandInfo> GMTool::CommandTable() {
    return kCommands;
}

void GMTool::Awake() {
    instance_ = this;
    // Fills the slot only when it is empty, so an implementation set beforehand stays in use. The
    // slot holds it by shared pointer and is not emptied when the tool is destroyed; the next tool
    // finds it there.
    if (GMToolGame::Current() == nullptr) GMToolGame::Set(std::make_shared<GMToolLiveGame>());
}

void GMTool::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void GMTool::OnEnable() {
    engine::GUI::AddDrawer(this);
}

void GMTool::OnDisable() {
    engine::GUI::RemoveDrawer(this);
}

void GMTool::OnGUI() {
    using engine::GUI;
    using engine::GUILayout;
    if (!ShowGM) return;
    // The content colour is GUI-wide state, so it is saved here and put back right after the
    // label; otherwise the buttons would take the frame-rate colour too.
    const engine::Color before = GUI::contentColor();
    if (updateColor) GUI::SetContentColor(color);
    GUILayout::Label("FPS:" + sFPS);
    GUI::SetContentColor(before);
    if (GUI::Button(engine::Rect(525.F, 30.F, 60.F, 60.F), "x")) Hide();
    GUILayout::Space(60.F);

    const engine::GUISkin skinBefore = GUI::skin();
    GUI::SetSkin(skin);
    const std::vector<engine::GUILayoutOption> size{GUILayout::Height(kRowHeight)};
    // A click is only remembered during the loop and carried out once the layout groups are closed
    // and the skin is restored.
    std::optional<Command> clicked;
    int32_t row = 0;
    for (const CommandInfo& info : kCommands) {
        // A changed row number closes the open line and begins the next. Row 0 means that no line
        // is open yet, which is why the table's rows count from 1.
        if (info.row != row) {
            if (row != 0) GUILayout::EndHorizontal();
            row = info.row;
            GUILayout::BeginHorizontal();
            if (row == 4) {
                _levelIdInput = GUILayout::TextField(_levelIdInput, size);
                _levelWaveInput = GUILayout::TextField(_levelWaveInput, size);
            }
        }
        // These two input fields are drawn just before the button of their command, on the same
        // line.
        if (info.command == C::AddGear) _gearInput = GUILayout::TextField(_gearInput, size);
        if (info.command == C::SwitchGroup) _groupInput = GUILayout::TextField(_groupInput, size);
        if (GUILayout::Button(info.label, size)) clicked = info.command;
    }
    if (row != 0) GUILayout::EndHorizontal();
    GUI::SetSkin(skinBefore);
    // After the drawing: a command may change the game mode or open pages.
    if (clicked) Run(*clicked);
}

void GMTool::Start() {
    // Only a root object can be kept across scene loads on its own; a tool with a parent shares
    // the parent's lifetime.
    if (transform()->parent() == nullptr) engine::Object::DontDestroyOnLoad(gameObject());
    // The unit is a fortieth of the screen height: 1080 gives 27, and the rectangle becomes x
    // 13.5, y 54, width 54, height 40.5.
    const float h = static_cast<float>(engine::Screen::height() / 40);
    startRect = engine::Rect(0.5F * h, 2.F * h, 2.F * h, 1.5F * h);
    StartCoroutine(FpsRoutine());
}

engine::Routine GMTool::FpsRoutine() {
    while (true) {
        // The mean of the per-frame rates that Update has added up since the last pass: two frames
        // of 50 and 30 give 40. With no frame counted, as on the first pass or while time stands
        // still, the rate is 0 instead of a division by zero.
        const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.F;
        sFPS = FormatFps(fps, nbDecimal);
        if (fps >= 30.F)
            color = engine::Color::green;
        else if (fps > 10.F)
            color = engine::Color(1.F, 0.92156863F, 0.015686275F, 1.F);
        else
            color = engine::Color::red;
        // Each pass starts a fresh window, so the read-out follows the recent rate and not an
        // average over the whole session.
        accum = 0.F;
        frames = 0;
        // The wait is built anew on each pass, so a change of `frequency` takes effect from the
        // next one.
        const engine::WaitForSeconds wait(frequency);
        co_await wait;
    }
}

std::vector<std::string> GMTool::UnitList() {
    std::vector<std::string> list;
    // Without this, an empty text would give a list with one empty key.
    if (_unitArrayInput.empty()) return list;
    std::size_t from = 0;
    // Empty pieces are kept, so positions match the commas: "UN_A,,UN_B" gives three entries, the
    // middle one empty.
    while (true) {
        const std::size_t comma = _unitArrayInput.find(',', from);
        list.push_back(
            _unitArrayInput.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return list;
}

// The lowest digit pressed in this frame wins. A 0 without Left Alt works out as -1 and is passed
// over, so a higher digit pressed in the same frame can still count.
int32_t GMTool::PressedUnitIndex() {
    for (int32_t digit = 0; digit <= 9; ++digit) {
        const auto key = static_cast<engine::KeyCode>(static_cast<int32_t>(engine::KeyCode::Alpha0) + digit);
        if (!engine::Input::GetKeyDown(key)) continue;
        const int32_t index = digit - 1 + (engine::Input::GetKey(engine::KeyCode::LeftAlt) ? 10 : 0);
        if (index >= 0) return index;
    }
    return -1;
}

void GMTool::SpawnAtMouse(const std::string& unitKey, int32_t player) {
    GMToolGame* game = Game();
    const std::optional<engine::Vector3> at = MouseGround();
    // The tests run from left to right, so SpawnUnit is called only with a game and a ground point
    // at hand. All three failures share the one warning.
    if (game == nullptr || !at || !game->SpawnUnit(unitKey, player, *at))
        engine::Debug::LogWarning("GMTool: no battle to spawn '" + unitKey + "' in");
}

void GMTool::Update() {
    using engine::Input;
    using engine::KeyCode;
    // The spawn keys work whether or not the panel is shown.
    if (Input::GetKeyDown(KeyCode::Q)) SpawnAtMouse(unitId, 1);
    if (Input::GetKeyDown(KeyCode::E)) SpawnAtMouse(unitId, 2);

    // An empty text is the sign that the list is still to be built, so a filled one is kept as it
    // is and clearing it brings the table's keys back. This stands before the number keys are
    // read, so the list is usable in the frame in which it is built.
    if (_unitArrayInput.empty() && cfg::Tables::Instance().TblUnit().Inited()) {
        std::string text;
        for (const auto& row : cfg::Tables::Instance().TblUnit().DataList()) {
            // The comma depends on the text so far, not on the row's own key. Rows UN_A, X, UN_B
            // give "UN_A,,UN_B", so key 1 spawns UN_A, key 2 nothing and key 3 UN_B.
            if (!text.empty()) text += ",";
            if (row->Key.starts_with("UN_")) text += row->Key;
        }
        _unitArrayInput = text;
    }
    if (const int32_t index = PressedUnitIndex(); index >= 0) {
        const std::vector<std::string> units = UnitList();
        // Indexes past the end of the list and the empty entries left by skipped rows are ignored
        // without a warning.
        if (index < static_cast<int32_t>(units.size()) && !units[static_cast<std::size_t>(index)].empty())
            SpawnAtMouse(units[static_cast<std::size_t>(index)], Input::GetKey(KeyCode::LeftShift) ? 2 : 1);
    }

    // Taken before the three ways of showing the panel below, so that the end of Update can tell a
    // hidden panel that has just been shown from one that already was.
    const bool wasShown = ShowGM;
    if (Input::GetMouseButtonDown(0)) {
        const engine::Vector2 at = Input::mousePosition();
        // Mouse y grows upwards from the bottom edge, so a large y is near the top. On a 1000 by
        // 2000 screen the corner is x below 100 and y above 1800.
        if (at.x < 0.1F * static_cast<float>(engine::Screen::width()) &&
            at.y > 0.9F * static_cast<float>(engine::Screen::height())) {
            clickTimes += 1.F;
            if (clickTimes >= 3.F) {
                ShowGM = true;
                clickTimes = 0.F;
            }
        }
    }
    if (Input::touchCount() > 3) ShowGM = true;
    // Runs after the clicks and touches and therefore has the last word: pressed in the frame of
    // the third click, it hides the panel again.
    if (Input::GetKeyDown(KeyCode::BackQuote)) ShowGM = !ShowGM;

    if (ShowGM && Input::GetKeyDown(KeyCode::G)) {
        GMToolGame* game = Game();
        const std::optional<engine::Vector3> at = MouseGround();
        const bool known = cfg::Tables::Instance().TblBonusBoardShop().GetOrDefault(_gearInput) != nullptr;
        // An unknown shop key is passed over without a word; the warning is for a known one that
        // could not be placed, be it for want of a game, a ground point or a successful placement.
        if (known && !(game && at && game->PlaceBonusBoard(_gearInput, *at)))
            engine::Debug::LogWarning("GMTool: no bonus map to place '" + _gearInput + "' on");
    }

    // Dividing the time scale by the scaled frame time gives the real rate: at double speed a real
    // 0.02 s frame has dt 0.04, and 2 / 0.04 is 50. Frames with dt 0, as in a paused game, are
    // left out, since they would divide by zero.
    if (const float dt = engine::Time::deltaTime(); dt > 0.F) {
        accum += engine::Time::timeScale() / dt;
        ++frames;
    }

    // Only the change from hidden to shown refreshes the text, so what a tester types while the
    // panel is open is not overwritten.
    if (!wasShown && ShowGM)
        if (const GameSaveData* game = SaveDataModule::GameSave())
            _levelIdInput = std::to_string(game->playerSelectedLv);
}

bool GMTool::RunCommand(std::string_view name) {
    GMTool* tool = Instance();
    if (tool == nullptr) {
        engine::Debug::LogWarning("GMTool: no debug tool runs; '" + std::string(name) + "' not done");
        return false;
    }
    // The search goes by `name`, not by label, because two commands carry the same label. The
    // panel need not be shown.
    for (const CommandInfo& info : kCommands)
        if (name == info.name) return tool->Run(info.command);
    engine::Debug::LogWarning("GMTool: no command '" + std::string(name) + "'");
    return false;
}

// False only without a game record. A missing UI module just leaves out the page, since the
// resources have been added by then.
bool GMTool::GrantAndShow(const std::vector<ResSave>& gains) {
    GameSaveData* game = SaveDataModule::GameSave();
    if (game == nullptr) return false;
    std::vector<ResInfo> got;
    for (const ResSave& res : gains)
        game->AddRes(res, got, false, true);
    if (UIModule* module = UIModule::Instance()) module->OpenPage(E_UIPageType::UI_GetRes, got).Forget();
    return true;
}

bool GMTool::Run(Command command) {
    GMToolGame* game = Game();
    const char* battle = "a running battle";
    const char* bonus = "the bonus game";
    switch (command) {
        case C::Win:
            return Served(game && game->Win(), command, "the main gear loop");
        case C::Lose:
            return Served(game && game->GameOver(), command, "the main gear loop");
        case C::Revive:
            return Served(game && game->Revive(), command, "the main gear loop");
        case C::KillAll: {
            // Both removals are stored before they are combined; written straight into the `||`, a
            // success for player 2 would skip player 1.
            const bool second = game && game->RemoveAllActors(2);
            const bool first = game && game->RemoveAllActors(1);
            return Served(second || first, command, battle);
        }
        case C::AddGold:
            return Served(game && game->AddBonusGoldWithAnimation(99999), command, bonus);
        case C::AddExp:
            return Served(game && game->RaiseBonusExp(99999), command, bonus);
        case C::AddBody:
            return Served(game && game->AddBonusBallCount(1), command, bonus);
        case C::AddGear:
        case C::SpawnWave:
            return true;  // the panel's button does nothing
        case C::Evade100:
            return Served(game && game->AddChooseProperty(GMToolGame::ChooseProperty::BaseEvade, 1.F),
                          command, bonus);
        case C::WallRecover:
            return Served(game && game->AddChooseProperty(GMToolGame::ChooseProperty::BaseRecover, 0.3F),
                          command, bonus);
        case C::WallDamage:
            return Served(game && game->DamagePlayerWall(999999), command, battle);
        case C::Effect:
            return Served(game && game->SpawnEffect("BirthFx", engine::Vector3::zero, 1.F, 2.F), command,
                          battle);
        case C::Effect2:
            return Served(game && game->SpawnEffectOnFirstUnit("", 2, "Center", 1.F, 2.F), command, battle);
        case C::Res9999: {
            std::vector<ResSave> gains;
            for (int32_t id : {0, 1, 2, 3, 6, 8})
                gains.emplace_back(cfg::E_ResType::Currency, id, 0, 9999, -1);
            return Served(GrantAndShow(gains), command, "the game record");
        }
        case C::Cards: {
            std::vector<ResSave> gains;
            for (int32_t id = 7; id <= 12; ++id)
                gains.emplace_back(cfg::E_ResType::BoardCard, id, 0, 9999, -1);
            return Served(GrantAndShow(gains), command, "the game record");
        }
        case C::Menu:
            return Served(ChangeMode(EGameModeType::MainMenu), command, "a world");
        case C::Gameplay:
            return Served(ChangeMode(EGameModeType::GamePlay), command, "a world");
        case C::HoleDig:
            return Served(ChangeMode(EGameModeType::HoleDigging), command, "a world");
        case C::TeachBug: {
            TeachSaveData* teach = SaveDataModule::TeachSave();
            if (teach != nullptr) teach->states[2] = 30;
            return Served(teach != nullptr, command, "the tutorial record");
        }
        case C::OpenPage: {
            // The text is parsed before the UI module is asked for, so a bad page type gets its
            // own warning.
            const std::optional<E_UIPageType> type = ParsePageType(_stageInput);
            if (!type) {
                engine::Debug::LogWarning("GMTool: '" + _stageInput + "' is no page type");
                return false;
            }
            return Served(OpenPage(*type), command, "the UI module");
        }
        case C::Collection:
            return Served(OpenPage(E_UIPageType::UI_Collection), command, "the UI module");
        case C::ChooseOne:
            return Served(OpenPage(E_UIPageType::UI_BonusChoosePage), command, "the UI module");
        case C::Talent:
            return Served(OpenPage(E_UIPageType::UI_Talent), command, "the UI module");
        case C::AddBonusExp:
            return Served(game && game->AddBonusExp(80), command, bonus);
        case C::AddGold200:
            return Served(game && game->AddBonusGold(200), command, bonus);
        case C::NewDay: {
            GameSaveData* record = SaveDataModule::GameSave();
            TaskSaveData* tasks = SaveDataModule::TaskSave();
            // Both records are checked before the first write, so the day moves forward in both or
            // in neither.
            if (record == nullptr || tasks == nullptr)
                return Served(false, command, "the game and task records");
            record->GM_CarnivalDay += 1;
            record->LastRefreshDay_TimeStap = 0;
            record->totalLoginDay += 1;
            // Moving the start back by one makes one more day appear to have passed: on day 10, a
            // start of 7 becomes 6 and the distance grows from 3 to 4.
            tasks->taskStartDay -= 1;
            // Comes last, when the day fields already hold their new values. Without the system
            // module the changes stay and the command still counts as done.
            if (GameSystemModule* system = GameSystemModule::Instance()) system->CheckResetNewDay();
            return true;
        }
        case C::AllRes: {
            if (!cfg::Tables::Instance().TblCurrency().Inited())
                return Served(false, command, "the currency table");
            std::vector<ResSave> gains;
            for (const auto& row : cfg::Tables::Instance().TblCurrency().DataList())
                gains.emplace_back(cfg::E_ResType::Currency, row->Id, ResSave::DefaultLv, 100000, -1);
            return Served(GrantAndShow(gains), command, "the game record");
        }
        case C::AllCards: {
            if (!cfg::Tables::Instance().TblBonusBoard().Inited())
                return Served(false, command, "the bonus-board table");
            std::vector<ResSave> gains;
            // Rows not marked IsShow get no card.
            for (const auto& row : cfg::Tables::Instance().TblBonusBoard().DataList())
                if (row->IsShow) gains.emplace_back(cfg::E_ResType::BoardCard, row->Id, 1, 0, -1);
            return Served(GrantAndShow(gains), command, "the game record");
        }
        case C::SwitchGroup: {
            int32_t group = 0;
            const auto [end, error] =
                std::from_chars(_groupInput.data(), _groupInput.data() + _groupInput.size(), group);
            // The same whole-text rule as for page types: "2x" and an empty text are refused,
            // while "-1" is read as a number.
            if (error != std::errc() || end != _groupInput.data() + _groupInput.size()) {
                engine::Debug::LogWarning("GMTool: '" + _groupInput + "' is no user group");
                return false;
            }
            SaveDataModule* module = SaveDataModule::Instance();
            ChannelSaveData* channel = SaveDataModule::ChannelSave();
            if (module == nullptr || channel == nullptr) return Served(false, command, "the channel record");
            channel->userGroup = group;
            // Saved right after the write, so the stored channel data holds the new group.
            module->channelStrategy.SaveData();
            return true;
        }
    }
    // Every enumerator returns from its own case, so this is reached only by a value outside the
    // enum.
    return false;
}

// Covers the static fields only; the live tool, its counters and the installed GMToolGame stay.
// The values repeat the initialisers in the class and must change together with them. The unit
// list is emptied, so the next Update with a loaded table builds it again.
void GMTool::ResetForTests() {
    ShowGM = false;
    DebugFlag = false;
    _stageInput = "1";
    _unitIdInput = "Unit_00001";
    _unitLevelInput = "1";
    _levelIdInput = "1";
    _levelWaveInput = "1";
    _cardInput = "Card_1001";
    _relicInput = "Relic_1";
    _waveInput = "1";
    _talentInput = "1";
    _gearInput = "Gear_00001";
    _pileInput = "Pile_0001,Pile_0002,Pile_0003,Pile_0004,Pile_0005,Pile_0006,Pile_0007,Pile_0008,Pile_0009";
    _groupInput = "0";
    _unitArrayInput.clear();
}

#endif  // KORVO_DEBUG_TOOLS
