#pragma once
// The script engine's own instructions: jumps, block keywords, waiting and
// setting variables. Each serves every data type.
//
//   GoTo l                 jump to line l (truncated toward zero)          instant
//   IfNotGoTo c,l          jump to line l when c is false                  instant
//   WaitTime s             lasts s seconds of the runner's steps           lasting
//   SetFloat "n",v         variable n = v, when n is a variable name       instant
//   SetArrFloat "n",i,v    element i of array variable n = v               instant
//   SetFloatByIdx k,v      the variable of key k = v                       instant
//   SetArrFloatByIdx k,i,v element i of the array variable of key k = v    instant
//   If Else EndIf Loop EndLoop   compiled into jumps; NotImplementedException when run
//
// A key outside the variable-name list (the two key forms) raises
// IndexOutOfRangeException. WaitTime keeps its remaining time in the instruction's
// Storage, so every pass over the line waits the full time; 0 and negative times
// end at the first update, one step after the start.

#include <memory>

#include "script/IInstructionHandler.h"
#include "script/InstructionData.h"
#include "script/ScriptModule.h"

namespace Korvo::Script {

// A block keyword: its line is rewritten into jumps when the script is compiled.
class BlockKeyword : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class If final : public BlockKeyword {};
class Else final : public BlockKeyword {};
class EndIf final : public BlockKeyword {};
class Loop final : public BlockKeyword {};
class EndLoop final : public BlockKeyword {};

class GoTo final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class IfNotGoTo final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class WaitTime final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
    void Update(InstructionData<>& data, float dt) override;
};
class SetFloat final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class SetArrFloat final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class SetFloatByIdx final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class SetArrFloatByIdx final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};

// The module "Korvo.Script" with the instructions above, in catalogue order.
std::shared_ptr<const ScriptModule> CoreScriptModule();

}  // namespace Korvo::Script
