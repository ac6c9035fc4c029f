/*
 * Carries out the engine's own instructions through stateless handlers that read their arguments
 * by position, and builds the module that lists them. Jumps and variable writes finish inside
 * Start by setting End; WaitTime runs on, counting down in Storage from Start through Update.
 * Control flow rests on GoTo and IfNotGoTo, which BlockRewriter puts in place of the block
 * keywords.
 */
#include "script/CoreInstructions.h"

#include "lang/Exceptions.h"
#include "script/KorvoScriptBase.h"
#include "script/VarUtil.h"
#include "script/ScriptCatalogue.h"

namespace Korvo::Script {

// Reached by a keyword BlockRewriter left as written, such as an If without EndIf.
void BlockKeyword::Start(InstructionData<>& data) {
    const Instruction* instruction = data.CurrentInstruction();
    throw lang::NotImplementedException("block keyword left in a compiled script ::: " +
                                        (instruction ? instruction->KeyString() : std::string()));
}

void GoTo::Start(InstructionData<>& data) {
    data.Script().GoTo(data.GetInt(0));
    data.SetEnd(true);
}

// End is set on both paths; when the condition holds, argument 1 is not even read.
void IfNotGoTo::Start(InstructionData<>& data) {
    if (!data.GetBool(0)) data.Script().GoTo(data.GetInt(1));
    data.SetEnd(true);
}

void WaitTime::Start(InstructionData<>& data) {
    data.Storage().push_back(Korvo::BaseValueUnion::FromFloat(data.GetFloat(0)));
}

void WaitTime::Update(InstructionData<>& data, float dt) {
    auto& storage = data.Storage();
    // Without a stored time the wait counts as 0 and ends in this same update.
    if (storage.empty()) storage.push_back(Korvo::BaseValueUnion::FromFloat(0.0F));
    // A wait of 0.05 with steps of 0.02 leaves 0.03, 0.01, then -0.01, so it ends on the third
    // update; the overshoot is dropped.
    const float remaining = storage[0].f() - dt;
    storage[0].SetF(remaining);
    if (remaining <= 0.0F) data.SetEnd(true);
}

void SetFloat::Start(InstructionData<>& data) {
    const std::string name = data.GetString(0);
    const float value = data.GetFloat(1);
    const int32_t key = VarUtil::IndexOf(name);
    // An unknown name gives a negative key: nothing is written, yet the instruction still ends.
    if (key >= 0) data.Var().SetFloat(key, value);
    data.SetEnd(true);
}

void SetArrFloat::Start(InstructionData<>& data) {
    const std::string name = data.GetString(0);
    const int32_t index = data.GetInt(1);
    const float value = data.GetFloat(2);
    const int32_t key = VarUtil::IndexOf(name);
    if (key >= 0) data.Var().SetArrFloat(key, index, value);
    data.SetEnd(true);
}

void SetFloatByIdx::Start(InstructionData<>& data) {
    const int32_t key = data.GetInt(0);
    const float value = data.GetFloat(1);
    data.Var().SetFloat(key, value);
    data.SetEnd(true);
}

void SetArrFloatByIdx::Start(InstructionData<>& data) {
    const int32_t key = data.GetInt(0);
    const int32_t index = data.GetInt(1);
    const float value = data.GetFloat(2);
    data.Var().SetArrFloat(key, index, value);
    data.SetEnd(true);
}

std::shared_ptr<const ScriptModule> CoreScriptModule() {
    auto module = std::make_shared<ScriptModule>("Korvo.Script");
    ListHandler<If>(*module, "If", {"指令/If", {"条件"}, {"float"}});
    ListHandler<Else>(*module, "Else", {"指令/Else"});
    ListHandler<EndIf>(*module, "EndIf", {"指令/EndIf"});
    ListHandler<Loop>(*module, "Loop", {"指令/Loop", {"循环条件"}, {"float"}});
    ListHandler<EndLoop>(*module, "EndLoop", {"指令/EndLoop"});
    ListHandler<GoTo>(*module, "GoTo", {"指令/GoTo", {"跳转行数"}, {"float"}});
    // Rewritten If and Loop lines carry this name, so it needs a handler although it has no
    // catalogue labels.
    ListHandler<IfNotGoTo>(*module, "IfNotGoTo", kNoEntry);
    ListHandler<WaitTime>(*module, "WaitTime", {"通用/等待一段时间", {"等待时长"}, {"float"}});
    ListHandler<SetFloat>(*module, "SetFloat", {"变量/设置数字变量", {"键", "值"}, {"text", "float"}});
    ListHandler<SetArrFloat>(*module, "SetArrFloat", {"变量/设置数组变量", {"键", "索引", "值"}, {"text", "int", "float"}});
    ListHandler<SetFloatByIdx>(*module, "SetFloatByIdx", kNoEntry);
    ListHandler<SetArrFloatByIdx>(*module, "SetArrFloatByIdx", kNoEntry);
    return module;
}

}  // namespace Korvo::Script
