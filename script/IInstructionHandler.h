#pragma once
// The instruction handler interfaces. Every instruction of a script is carried out
// by a handler found through the instruction's name (InstructionHandlerUtil).
//
//   IInstructionHandler<T>   a handler for scripts whose data object is a T only
//   IInstructionHandler<>    a handler for scripts of every data type; it sees the
//                            instruction state through InstructionData<> (the
//                            arguments, the runner, the data object as IVar<>)
//
// One handler object exists per handler class and data type and is shared by every
// runner of that data type, so per-instruction values belong in the instruction's
// Storage or in the data object, never in the handler's own fields (those are
// shared by every running script of the data type).
//
// An instant instruction does its work in Start and sets End there; a lasting one
// leaves End false in Start and sets it later, in Update or through a suspend tag.
// Update is first called on the step after the one that started the instruction.

namespace Korvo::Script {

template <class T = void>
class InstructionData;

// Marker base of every handler (the editing tool's catalogue lists its classes).
class IEditorInstructionHandler {
public:
    virtual ~IEditorInstructionHandler() = default;
};

template <class T = void>
class IInstructionHandler : public IEditorInstructionHandler {
public:
    using DataType = T;  // void: every data type

    // The instruction starts.
    virtual void Start(InstructionData<T>& data) = 0;
    // The instruction is left (it ended, or the run was cleared or replaced).
    virtual void OnEnd(InstructionData<T>& /*data*/) {}
    // Once per step while the instruction runs, with the step's time in seconds.
    virtual void Update(InstructionData<T>& /*data*/, float /*dt*/) {}
};

}  // namespace Korvo::Script
