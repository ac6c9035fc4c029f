/*
 * Drives the guided tutorials: it collects the open rows of the tutorial table, starts one at a
 * time and steps its script frame by frame. A start passes through Begin, either from the poll in
 * OnUpdate or from Call, and is followed by one step of time 0. Progress lives in the save record
 * and not in the module, so the poll, the instructions and the script variable all go through
 * GetState and SetState. The end of the code holds the instructions and the variable for scripts
 * and lists them in a script module.
 */
#include "game/teach/TeachModule.h"

#include <exception>

#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/BaseGameInstance.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptUtil.h"
#include "game/ui/AnalyticsManager.h"
#include "script/ScriptCatalogue.h"

namespace Korvo::Script {

TeachModule* TeachModule::InitTeachModule() {
    BaseGameInstance* game = BaseGameInstance::Instance();
    if (game == nullptr) {
        engine::Debug::LogError("TeachModule: no running game instance to add the tutorial module to");
        return nullptr;
    }
    TeachModule* module = game->AddGameModule<TeachModule>();
    // Also runs when the module was already there, so a second call switches a disabled module
    // back on.
    module->SetEnabled(true);
    return module;
}

void TeachModule::InitGameModule() {
    _open.clear();
    const auto gameStart = static_cast<int32_t>(cfg::E_ScriptResetType::GameStart);
    for (const TeachRow& row : cfg::Tables::Instance().TblTeach().DataList()) {
        if (!TeachSaveData::NotComplete(GetState(row->Id))) continue;
        // A bit test, not an equality: a row that combines GameStart with other reset types still
        // qualifies.
        if ((static_cast<int32_t>(row->ResetType) & gameStart) == 0) continue;
        if (row->CheckType != cfg::E_ScriptCheckType::Update) continue;
        _open.push_back(row);
    }
}

// A frame either steps the running script or polls, not both. The frame in which a script ends
// returns early, so the next tutorial can start one frame later at the earliest, and curTeach
// keeps the finished row until then.
void TeachModule::OnUpdate(float) {
    try {
        if (!_script.End()) {
            _script.Update(engine::Time::unscaledDeltaTime());
            return;
        }
        curTeach.reset();
        // Walking from the back is what makes the swap in RemoveOpenAt work: the row moved into
        // the gap was already visited. With A, B, C open, C not ready and B complete, C moves to
        // index 1 and the walk goes on with A at index 0.
        for (std::size_t i = _open.size(); i-- > 0;) {
            const TeachRow row = _open[i];
            if (GetState(row->Id) >= TeachSaveData::CompleteState) {
                RemoveOpenAt(i);
                continue;
            }
            if (Begin(row)) {
                RemoveOpenAt(i);
                _script.Update(0);  // up to the first instruction that waits
                break;
            }
        }
    } catch (const std::exception& e) {
        engine::Debug::LogError("TeachModule: tutorial " + std::to_string(curTeach ? curTeach->Id : 0) +
                                " (script \"" + _script.Key() + "\") failed: " + e.what());
    }
}

// The row is not taken out of _open here; if it is listed there, a later poll drops it once its
// state has reached 100.
bool TeachModule::Call(const TeachRow& config) {
    if (!config || !_script.End()) return false;
    if (GetState(config->Id) >= TeachSaveData::CompleteState) return false;
    if (!Begin(config)) return false;
    _script.Update(0);
    return true;
}

bool TeachModule::Call(const std::string& key) {
    if (!Enabled()) return false;
    const TeachRow row = cfg::Tables::Instance().TblTeach().GetByKey(key);
    return row ? Call(row) : false;
}

// Both checks come before any change, so a false result leaves curTeach and the runner as they
// were. The condition reads its variables from this module. curTeach must be set before the
// caller's first step, because a SetTeachState in that step already looks it up.
bool TeachModule::Begin(const TeachRow& row) {
    ScriptConfigPtr config;
    if (!ScriptUtil::TryGetConfig(row->Script, config)) return false;
    if (!ParseResultExtension::GetBool(config->Condition(), *this)) return false;
    curTeach = row;
    _script.Init(config, *this, UpdateType::Sync);
    return true;
}

// Constant time, at the price of the order. For the last index the row is moved onto itself and
// then popped.
void TeachModule::RemoveOpenAt(std::size_t index) {
    _open[index] = std::move(_open.back());
    _open.pop_back();
}

int32_t TeachModule::GetState(int32_t id) {
    const TeachSaveData* save = SaveDataModule::TeachSave();
    // Without the record a tutorial reads as state 0, that is, as not complete.
    return save != nullptr ? save->GetState(id) : 0;
}

void TeachModule::SetState(int32_t id, int32_t state) {
    TeachSaveData* save = SaveDataModule::TeachSave();
    if (save == nullptr) {
        engine::Debug::LogError("TeachModule: \"TeachData\" is not loaded; the state " +
                                std::to_string(state) + " of tutorial " + std::to_string(id) +
                                " is not kept");
        return;
    }
    save->SetState(id, state);
    SaveDataModule::dirty = true;
}

void SetTeachState::Start(InstructionData<TeachModule>& data) {
    const int32_t state = data.GetInt(0);
    if (const TeachModule::TeachRow& row = data.Data().CurTeach()) TeachModule::SetState(row->Id, state);
    // Ends the instruction even when no tutorial runs, so the script does not wait here.
    data.SetEnd(true);
}

void TeachReportData::Start(InstructionData<>& data) {
    const int32_t guideId = data.GetInt(0);
    TeachSaveData* save = SaveDataModule::TeachSave();
    // Saves at once instead of leaving it to the dirty mark that SetState uses. Without the record
    // the flag is skipped, but the report below is still sent.
    auto setAndSave = [save](int32_t TeachSaveData::*flag) {
        if (save == nullptr) return;
        save->*flag = 1;
        SaveRecordNow(save);
    };
    switch (guideId) {
        case 10009:
            setAndSave(&TeachSaveData::GetReward);
            break;
        case 10014:
            setAndSave(&TeachSaveData::GetBag);
            break;
        case 10017:
            setAndSave(&TeachSaveData::GetTalent);
            break;
        case 11010:
            KorvoEventSystem::Emit(E_CustomEvent::CloseBuyBallBtn);
            break;
        case 11011:
            KorvoEventSystem::Emit(E_CustomEvent::ShopPageGlide);
            break;
        case 11012:
            if (UIModule* ui = UIModule::Instance()) ui->ClosePage(E_UIPageType::UI_CardInfoPage, false);
            break;
        default:
            break;
    }
    Korvo::Analytics::Manager::ShowTeachEvent(guideId);
    data.SetEnd(true);
}

float TeachState::GetArrFloat(IVar<>&, int32_t index) {
    return static_cast<float>(TeachModule::GetState(index));
}

void TeachState::SetArrFloat(IVar<>&, int32_t index, float value) {
    // The index is the tutorial id. A value of 99.9 is stored as 99, so the tutorial does not
    // count as complete.
    TeachModule::SetState(index, engine::CheckedToInt(value));
}

std::shared_ptr<const ScriptModule> TeachScriptModule() {
    auto module = std::make_shared<ScriptModule>("Korvo.Script.Teach");
    // The single int argument listed here is the one Start reads with GetInt(0).
    ListHandler<SetTeachState>(*module, "SetTeachState", {"教学/设置当前教学存档状态", {"存档状态"}, {"int"}});
    ListHandler<TeachReportData>(*module, "TeachReportData", kNoEntry);
    ListVariable<TeachState>(*module, "TeachState", {"通用/教学存档状态"});
    return module;
}

}  // namespace Korvo::Script
