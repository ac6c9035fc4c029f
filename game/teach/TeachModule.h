#pragma once
// TeachModule: the guided tutorial. The tutorial table (TblTeach) lists the
// tutorials and the script each runs; the save record "TeachData" keeps one state
// per tutorial id (0 when none is stored, 100 complete). The module keeps the
// open tutorials, polls them every frame while idle, starts the first whose start
// condition holds (one per frame) and steps its script with the engine's unscaled
// frame time, so a tutorial goes on while the game's time scale is 0. Scripts move
// their tutorial on with SetTeachState or the TeachState variable.
//
// Start-up: the loading sequence, once the tables are loaded and "TeachData" has
// loaded, calls TeachModule::InitTeachModule(), which adds the module to the
// running game instance (its InitGameModule selects the open tutorials) and
// enables it. The scripts may be parsed after that: a tutorial whose script is not
// in the store yet is simply not started.
//
// Selection at start-up: a row is open when its state is 0 to 99, its reset type
// has the GameStart bit and its check type is Update. The poll walks the open rows
// from the last: a complete one (state >= 100) is dropped, and the first that
// starts is dropped and ends the walk; dropping swaps the last row into the gap.
//
// A state written by a script marks the records changed (SaveDataModule::dirty), so
// the save-data module's next update stores it: a process killed after a step does
// not replay that step. A failure of a tutorial script is logged with the tutorial
// and does not reach the update processor (the modules after this one still run).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "framework/runtime/BaseGameModule.h"
#include "framework/runtime/IUpdate.h"
#include "script/IInstructionHandler.h"
#include "script/IVar.h"
#include "script/KorvoScript.h"
#include "script/NormalVarSystem.h"
#include "script/ScriptModule.h"

class TeachSaveData;

namespace Korvo::Script {

class TeachModule : public BaseGameModule<TeachModule>, public IUpdate, public IVar<> {
public:
    using TeachRow = std::shared_ptr<const cfg::TeachConfig>;

    TeachModule() = default;
    // A copy starts empty: no open tutorials, an idle runner.
    TeachModule(const TeachModule& other) : BaseGameModule<TeachModule>(other) {}

    // The loading sequence's step: adds the module to the running game instance
    // (an existing one is reused untouched) and enables it. Null without a game instance.
    static TeachModule* InitTeachModule();

    // Selects the open tutorials from the table and the save record.
    void InitGameModule() override;
    void ReleaseGameModule() override {}

    // The update processor's switch: the component's enabled flag (true at creation).
    bool Enabled() const override { return BaseGameModule<TeachModule>::Enabled(); }
    // Steps the running tutorial, or polls the open ones (`delta` is not used).
    void OnUpdate(float delta) override;

    // Starts that tutorial now, outside the open list and its check type: only while
    // no tutorial runs and when its state is below 100. True when it started.
    bool Call(const TeachRow& config);
    // The same for the row of that key; false while the module is disabled or
    // when the table has no such key.
    bool Call(const std::string& key);
    // Stops the running tutorial (its current instruction is left first).
    void Clear() { _script.Clear(); }
    // The running tutorial's row, or null (reset at the first poll after its end).
    const TeachRow& CurTeach() const { return curTeach; }
    // Does nothing (the module listens to nothing).
    void SetEventLister(bool add) { (void)add; }

    // The tutorials still polled, in their current order.
    const std::vector<TeachRow>& OpenTeaches() const { return _open; }
    KorvoScript<TeachModule>& Runner() { return _script; }

    // The stored state of a tutorial; 0 without a stored one or without the record.
    static int32_t GetState(int32_t id);
    // Stores a state and marks the records changed, so that the save-data module's
    // next update saves it. Without the record nothing is stored (logged).
    static void SetState(int32_t id, int32_t state);

    // ---- the module's variables (scripts of tutorials) ----
    // Compiled conditions read the system's variables straight (ParseResultExtension.h).
    using DirectScriptVariables = NormalVarSystem<TeachModule>;
    float GetFloat(int32_t key) final { return _varSystem.GetFloat(*this, key); }
    void SetFloat(int32_t key, float value) override { _varSystem.SetFloat(*this, key, value); }
    float GetArrFloat(int32_t key, int32_t index) override {
        return _varSystem.GetArrFloat(*this, key, index);
    }
    void SetArrFloat(int32_t key, int32_t index, float value) override {
        _varSystem.SetArrFloat(*this, key, index, value);
    }

private:
    // Looks the script up, tests its condition and starts the runner on it (the
    // caller then steps it once with time 0); true when it started.
    bool Begin(const TeachRow& row);
    void RemoveOpenAt(std::size_t index);

    NormalVarSystem<TeachModule> _varSystem;
    std::vector<TeachRow> _open;
    KorvoScript<TeachModule> _script;
    TeachRow curTeach;
};

// SetTeachState s: the running tutorial's state = s (toward zero); nothing without a
// running tutorial. Instant.
class SetTeachState final : public IInstructionHandler<TeachModule> {
public:
    void Start(InstructionData<TeachModule>& data) override;
};

// TeachReportData id: the guide step `id` (toward zero) is reported to the analytics
// manager; 10009, 10014 and 10017 first set GetReward, GetBag, GetTalent and save
// "TeachData" at once; 11010 and 11011 emit CloseBuyBallBtn and ShopPageGlide; 11012
// closes the card-info pages. Instant; every data type.
class TeachReportData final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};

// TeachState[i]: the state of tutorial i; writing stores the value toward zero and
// marks the records changed. Every data type.
class TeachState final : public IArrayFloat<> {
public:
    float GetArrFloat(IVar<>& data, int32_t index) override;
    void SetArrFloat(IVar<>& data, int32_t index, float value) override;
};

// The module "Korvo.Script.Teach": SetTeachState, TeachReportData, TeachState.
std::shared_ptr<const ScriptModule> TeachScriptModule();

}  // namespace Korvo::Script
