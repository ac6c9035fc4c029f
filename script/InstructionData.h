#pragma once
// InstructionData: the state of the instruction a runner is carrying out, and what
// its handler reads and writes: the arguments, End, the scratch Storage, the
// runner and its data object, and the suspend tag it waits for. A runner owns one
// and reuses it for every instruction; Storage and the suspend tag are emptied
// when an instruction is left.
//
//   InstructionData<>    the part every handler sees (IInstructionHandler<>)
//   InstructionData<T>   adds the typed data object and runner, and the calls the
//                        runner makes (Start, OnEnd, Update, Clear)
//
// Arguments are read by position and evaluated for the data object each time they
// are read; an argument that was not written reads false, 0, 0 or "".
//
// Suspending: StartSuspend(tag) makes the instruction end when ScriptEndSuspend is
// emitted with that tag (ScriptUtil::EndSuspend); an empty tag never matches.
//
// Later completions: a handler that finishes its instruction from a callback or a
// task (a page that has opened) keeps an InstructionTicket taken in Start. Every
// instruction started and every instruction left changes the run number, so the
// ticket of an instruction that was left (ended, cleared, or replaced by a restart
// of the script) reads null and cannot complete the instruction that now uses the
// same data.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/runtime/E_UIPageType.h"
#include "lang/Exceptions.h"
#include "lang/Trackable.h"
#include "library/ValueUnion.h"
#include "script/IInstructionHandler.h"
#include "script/Instruction.h"
#include "script/InstructionHandlerUtil.h"
#include "script/KorvoScriptBase.h"

namespace Korvo::Script {

template <>
class InstructionData<void> : public lang::Trackable {
public:
    InstructionData() = default;
    InstructionData(const InstructionData&) = delete;
    InstructionData& operator=(const InstructionData&) = delete;
    virtual ~InstructionData();

    // An instruction is in progress (started and not yet left).
    bool Inited() const { return inited_; }
    // The instruction has finished; the runner moves on at its next step.
    bool End() const { return end_; }
    void SetEnd(bool end) { end_ = end; }

    // Scratch values of the current instruction (emptied when it is left).
    std::vector<Korvo::BaseValueUnion>& Storage() { return storage_; }

    // The runner that started the instruction; InvalidOperationException when none.
    KorvoScript<>& Script() const;
    // The data object of the run, as its variables.
    IVar<>& Var() const { return Script().DataVar(); }
    // The data object as a U, or null when the script runs for another type.
    template <class U>
    U* DataAs() const {
        return dynamic_cast<U*>(&Var());
    }

    // The current instruction, or null.
    const Instruction* CurrentInstruction() const { return instruction_; }
    int32_t ParamCount() const {
        return instruction_ ? static_cast<int32_t>(instruction_->Params.size()) : 0;
    }
    bool GetBool(int32_t i) const;
    int32_t GetInt(int32_t i) const;
    float GetFloat(int32_t i) const;
    std::string GetString(int32_t i) const;

    // The instruction ends when ScriptEndSuspend carries `tag` (a second call replaces the tag).
    void StartSuspend(std::string tag);
    // The same with the close tag of that page type ("Close_" + its name).
    void StartPageSuspend(E_UIPageType pageType);
    const std::string& SuspendTag() const { return suspendTag_; }

    // Changes with every instruction started and every instruction left.
    uint64_t RunNumber() const { return run_; }

protected:
    void Begin(const Instruction& instruction, KorvoScript<>& script);
    // Forgets the instruction and the runner, stops waiting, empties Storage.
    void ClearState();

private:
    const ParseResult* Param(int32_t i) const;
    void OnScriptEndSuspend(std::string tag);

    const Instruction* instruction_ = nullptr;
    KorvoScript<>* script_ = nullptr;
    bool inited_ = false;
    bool end_ = false;
    bool listening_ = false;
    uint64_t run_ = 0;
    std::string suspendTag_;
    std::vector<Korvo::BaseValueUnion> storage_;
};

// A handle to the instruction that was current when it was taken: it gives the
// instruction data only while that same instruction is still in progress.
class InstructionTicket {
public:
    InstructionTicket() = default;
    explicit InstructionTicket(InstructionData<>& data) : data_(&data), run_(data.RunNumber()) {}

    // The instruction data, or null when the instruction was left or its runner is gone.
    InstructionData<>* Get() const {
        InstructionData<>* d = data_.Get();
        return d != nullptr && d->Inited() && d->RunNumber() == run_ ? d : nullptr;
    }

private:
    lang::TrackedRef<InstructionData<>> data_;
    uint64_t run_ = 0;
};

template <class T>
class InstructionData : public InstructionData<> {
public:
    // The data object of the run.
    T& Data() const { return Script().Data(); }
    KorvoScript<T>& Script() const { return static_cast<KorvoScript<T>&>(InstructionData<>::Script()); }

    // ---- used by the runner ----

    // Starts `instruction` with its handler for T. A key without one raises
    // InvalidOperationException ("没有找到指令处理者 handler key ::: <name>") before
    // anything changes; a handler's own failure leaves the instruction current.
    void Start(const Instruction& instruction, KorvoScript<T>& script) {
        const HandlerSlot<T> handler = InstructionHandlerUtil::Find<T>(instruction.Key);
        if (!handler)
            throw lang::InvalidOperationException("没有找到指令处理者 handler key ::: " +
                                                  instruction.KeyString());
        handler_ = handler;
        Begin(instruction, script);
        if (handler.typed)
            handler.typed->Start(*this);
        else
            handler.any->Start(*this);
    }
    // Leaves the instruction: the handler's OnEnd (once), then Clear (also when OnEnd throws).
    void OnEnd() {
        const HandlerSlot<T> handler = handler_;
        handler_ = {};
        struct ClearAfter {
            InstructionData& d;
            ~ClearAfter() { d.Clear(); }
        } clearAfter{*this};
        if (handler.typed)
            handler.typed->OnEnd(*this);
        else if (handler.any)
            handler.any->OnEnd(*this);
    }
    void Update(float dt) {
        const HandlerSlot<T> handler = handler_;
        if (handler.typed)
            handler.typed->Update(*this, dt);
        else if (handler.any)
            handler.any->Update(*this, dt);
    }
    void Clear() {
        handler_ = {};
        ClearState();
    }

private:
    HandlerSlot<T> handler_;
};

}  // namespace Korvo::Script
