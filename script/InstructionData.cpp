/*
 * Holds the state of one running instruction between Begin and ClearState. Handlers read arguments
 * through getters that share one bounds-checked lookup and evaluate against the run's data object.
 * A suspended instruction listens for an event whose matching tag sets the end flag, which the
 * runner notices at a later step.
 */
#include "script/InstructionData.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "script/ParseResultExtension.h"
#include "script/ScriptEvent.h"
#include "script/ScriptUtil.h"

namespace Korvo::Script {

InstructionData<void>::~InstructionData() {
    // Otherwise the event system would keep an action bound to a destroyed object.
    if (listening_)
        KorvoEventSystem::Off(ScriptEvent::ScriptEndSuspend,
                              lang::Action<std::string>(this, &InstructionData<void>::OnScriptEndSuspend));
}

KorvoScript<>& InstructionData<void>::Script() const {
    if (!script_) throw lang::InvalidOperationException("no instruction is running");
    return *script_;
}

const ParseResult* InstructionData<void>::Param(int32_t i) const {
    // Null makes the getters return their defaults without calling Var(), which throws when no
    // script is set.
    if (!instruction_ || i < 0 || static_cast<std::size_t>(i) >= instruction_->Params.size()) return nullptr;
    return &instruction_->Params[static_cast<std::size_t>(i)];
}

bool InstructionData<void>::GetBool(int32_t i) const {
    const ParseResult* p = Param(i);
    return p && ParseResultExtension::GetBool(*p, Var());
}

int32_t InstructionData<void>::GetInt(int32_t i) const {
    const ParseResult* p = Param(i);
    return p ? ParseResultExtension::GetInt(*p, Var()) : 0;
}

float InstructionData<void>::GetFloat(int32_t i) const {
    const ParseResult* p = Param(i);
    return p ? ParseResultExtension::GetFloat(*p, Var()) : 0.0F;
}

std::string InstructionData<void>::GetString(int32_t i) const {
    const ParseResult* p = Param(i);
    return p ? ParseResultExtension::GetString(*p, Var()) : std::string();
}

void InstructionData<void>::StartSuspend(std::string tag) {
    suspendTag_ = std::move(tag);
    // One subscription serves repeated calls; only the tag changes.
    if (listening_) return;
    KorvoEventSystem::On(ScriptEvent::ScriptEndSuspend,
                         lang::Action<std::string>(this, &InstructionData<void>::OnScriptEndSuspend));
    listening_ = true;
}

void InstructionData<void>::StartPageSuspend(E_UIPageType pageType) {
    StartSuspend(ScriptUtil::GetPageCloseTag(pageType));
}

void InstructionData<void>::OnScriptEndSuspend(std::string tag) {
    if (!suspendTag_.empty() && tag == suspendTag_) end_ = true;
}

// Keeps addresses only, so the instruction and runner must stay alive until ClearState. Storage
// and tag are not reset here but by the previous ClearState.
void InstructionData<void>::Begin(const Instruction& instruction, KorvoScript<>& script) {
    instruction_ = &instruction;
    script_ = &script;
    ++run_;
    inited_ = true;
    end_ = false;
}

void InstructionData<void>::ClearState() {
    instruction_ = nullptr;
    script_ = nullptr;
    // Counting here as well as in Begin invalidates a ticket as soon as its instruction is left:
    // one taken at run 5 fails at 6, and the next start makes 7.
    ++run_;
    inited_ = false;
    end_ = false;
    if (listening_) {
        KorvoEventSystem::Off(ScriptEvent::ScriptEndSuspend,
                              lang::Action<std::string>(this, &InstructionData<void>::OnScriptEndSuspend));
        listening_ = false;
    }
    suspendTag_.clear();
    storage_.clear();
}

}  // namespace Korvo::Script
