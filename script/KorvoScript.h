#pragma once
// KorvoScript<T>: the script runner: it runs one compiled script (ScriptConfig)
// for one data object of type T, and may run many scripts one after another.
//
// Two modes (UpdateType):
//   Sync     stepped from the frame loop: each Update runs every instruction that
//            finishes at once and stops at the first that needs time, which then
//            gets Update calls on the following steps. When it sets End, the next
//            instruction starts at the next step.
//   AtOnce   the whole script runs inside Init: each instruction is started and
//            left at once, so only instant instructions fully work there.
//
// A step (or an AtOnce run) starts at most kMaxInstantInstructions instructions: a
// loop of instructions that all finish at once yields at that cap to the next step
// (logged once per run with the script's name) instead of freezing the frame; an
// AtOnce run that reaches it is stopped with an error.
//
// Every Init increases the version; a loop that runs instructions stops when the
// version changes, so a handler may start another run on its own runner from Start.
//
// The data object is held by reference (its address), or copied in for the types
// that say so (ScriptDataByValue<T>, a value record such as the trigger record).
//
// Failures: a key without a handler for T raises from the Init or Update that
// reached it, with the run still active and its position past that instruction
// (a stepped run goes on with the next instruction at its next step). A handler's
// own failure propagates and leaves its instruction current. A handler must not
// destroy its runner or call SwitchRunningData on it.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/LogConsole.h"
#include "lang/Exceptions.h"
#include "library/SimpleInstanceClass.h"
#include "script/InstructionData.h"
#include "script/KorvoScriptBase.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptConfig.h"
#include "script/ScriptUtil.h"

namespace Korvo::Script {

enum class UpdateType : int32_t {
    Sync = 0,    // stepped from the frame loop
    AtOnce = 1,  // run to the end inside Init
};

// Whether runners copy the data object in (true for value records) rather than refer to it.
template <class T>
inline constexpr bool ScriptDataByValue = false;

inline constexpr int32_t kMaxInstantInstructions = 4096;

// The state of one run.
template <class T>
struct RunningData {
    using Stored = std::conditional_t<ScriptDataByValue<T>, T, T*>;

    ScriptConfigPtr config;  // the script (its key and instructions); null when idle
    int32_t index = 0;       // position of the next instruction to start
    Stored data{};           // the data object
    std::unique_ptr<InstructionData<T>> orderData = std::make_unique<InstructionData<T>>();
    bool inited = false;  // a run is active

    const std::string& key() const {
        static const std::string empty;
        return config ? config->Key() : empty;
    }
};

template <class T>
class KorvoScript : public KorvoScript<> {
public:
    using DataArg = std::conditional_t<ScriptDataByValue<T>, const T&, T&>;

    KorvoScript() = default;

    // Starts `config` for `data` (a run in progress is cleared first); with AtOnce
    // the whole script runs now.
    void Init(ScriptConfigPtr config, DataArg data, UpdateType updateType) {
        // Checked here rather than on the class: a data object may hold its own runner as a member.
        static_assert(std::is_base_of_v<IVar<>, T>, "a script data object implements IVar<>");
        if (!config) throw lang::ArgumentNullException("config");
        Clear();
        _runningData.config = std::move(config);
        _runningData.index = 0;
        _runningData.data = Store(data);
        _runningData.inited = true;
        Started(updateType);
    }
    // The same with a ready running state.
    void Init(RunningData<T> runningData, UpdateType updateType) {
        if (runningData.inited && !runningData.config)
            throw lang::ArgumentException("an active running state needs its script", "runningData");
        Clear();
        if (!runningData.orderData) runningData.orderData = std::make_unique<InstructionData<T>>();
        _runningData = std::move(runningData);
        Started(updateType);
    }
    // Installs `runningData` and returns the state it replaces; nothing else happens.
    RunningData<T> SwitchRunningData(RunningData<T> runningData) {
        if (calling_ > 0)
            throw lang::InvalidOperationException(
                "SwitchRunningData from inside an instruction of the runner");
        if (!runningData.orderData) runningData.orderData = std::make_unique<InstructionData<T>>();
        std::swap(_runningData, runningData);
        return runningData;
    }

    // One step: updates the running instruction, or starts instructions until one
    // needs time. Nothing when idle.
    void Update(float dt) {
        if (!_runningData.inited) return;
        Calling guard(*this);
        if (Running()) {
            _runningData.orderData->Update(dt);
            return;
        }
        const uint32_t v = version;
        for (int32_t started = 1;; ++started) {
            NextInstruction(v);
            if (version != v || !_runningData.inited || !_runningData.orderData->End()) return;
            if (started >= kMaxInstantInstructions) {
                if (!capLogged_)
                    engine::Debug::LogWarning(
                        "script \"" + Key() + "\" started " + std::to_string(kMaxInstantInstructions) +
                        " instructions in one step without one that waits; it goes on at "
                        "the next step");
                capLogged_ = true;
                return;
            }
        }
    }
    // One instruction per step: updates the running one, or starts the next.
    void UpdateFrame(float dt) {
        if (!_runningData.inited) return;
        Calling guard(*this);
        if (Running())
            _runningData.orderData->Update(dt);
        else
            NextInstruction(version);
    }
    // Ends the current run at once, leaving the current instruction first (its
    // handler's OnEnd still sees the run's data). Nothing when idle.
    void Clear() {
        if (!_runningData.inited) return;
        _runningData.inited = false;
        struct ResetAfter {
            RunningData<T>& r;
            ~ResetAfter() {
                r.config.reset();
                r.index = 0;
                r.data = {};
            }
        } resetAfter{_runningData};
        if (_runningData.orderData) _runningData.orderData->OnEnd();
    }

    void GoTo(int32_t line) override {
        if (!_runningData.config) return;
        if (line >= 0 && line <= static_cast<int32_t>(_runningData.config->Action().size()))
            _runningData.index = line;
    }
    bool End() const override { return !_runningData.inited; }
    const std::string& Key() const override { return _runningData.key(); }
    IVar<>& DataVar() override { return Data(); }

    // The data object of the current run; InvalidOperationException when there is none.
    T& Data() {
        if constexpr (ScriptDataByValue<T>) {
            return _runningData.data;
        } else {
            if (!_runningData.data) throw lang::InvalidOperationException("the script runner is idle");
            return *_runningData.data;
        }
    }
    // An instruction is in progress and has not finished.
    bool Running() const { return _runningData.orderData->Inited() && !_runningData.orderData->End(); }
    UpdateType GetUpdateType() const { return _updateType; }
    uint32_t Version() const { return version; }
    const RunningData<T>& GetRunningData() const { return _runningData; }

private:
    struct Calling {
        KorvoScript& s;
        explicit Calling(KorvoScript& script) : s(script) { ++s.calling_; }
        ~Calling() { --s.calling_; }
    };

    static typename RunningData<T>::Stored Store(DataArg data) {
        if constexpr (ScriptDataByValue<T>)
            return data;
        else
            return &data;
    }

    void Started(UpdateType updateType) {
        ++version;
        _updateType = updateType;
        capLogged_ = false;
        if (updateType == UpdateType::AtOnce) RunAtOnce();
    }

    // Leaves the current instruction and starts the next, or ends the run after the last.
    void NextInstruction(uint32_t v) {
        InstructionData<T>& order = *_runningData.orderData;
        if (order.Inited()) {
            order.OnEnd();
            if (version != v || !_runningData.inited) return;
        }
        const std::vector<Instruction>& list = _runningData.config->Action();
        if (_runningData.index >= static_cast<int32_t>(list.size())) {
            Clear();
            return;
        }
        const int32_t at = _runningData.index++;
        order.Start(list[static_cast<std::size_t>(at)], *this);
    }

    void RunAtOnce() {
        Calling guard(*this);
        const uint32_t v = version;
        for (int32_t started = 0; _runningData.inited; ++started) {
            const std::vector<Instruction>& list = _runningData.config->Action();
            if (_runningData.index >= static_cast<int32_t>(list.size())) {
                Clear();
                return;
            }
            if (started >= kMaxInstantInstructions) {
                engine::Debug::LogError(
                    "script \"" + Key() + "\" started " + std::to_string(kMaxInstantInstructions) +
                    " instructions in one run at once without ending; the run is stopped");
                Clear();
                return;
            }
            InstructionData<T>& order = *_runningData.orderData;
            const int32_t at = _runningData.index++;
            order.Start(list[static_cast<std::size_t>(at)], *this);
            if (version != v) return;
            order.OnEnd();
            if (version != v) return;
        }
    }

    RunningData<T> _runningData;
    UpdateType _updateType = UpdateType::Sync;
    uint32_t version = 0;
    int32_t calling_ = 0;
    bool capLogged_ = false;
};

template <class T>
bool ScriptUtil::CallAtOnce(const ScriptConfigPtr& config, T& data) {
    if (!config || !ParseResultExtension::GetBool(config->Condition(), data)) return false;
    Korvo::SimpleInstanceClass<KorvoScript<T>>::Instance().Init(config, data, UpdateType::AtOnce);
    return true;
}

}  // namespace Korvo::Script
