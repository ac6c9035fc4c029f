#pragma once
// The tutorial and page instructions: they show the tutorial's pages, open and
// close any page, block touches, pause the world and wait for a signal. Each
// serves every data type.
//
//   ShowMaskByPath p,b,s,cd,bg,w,h,a   the mask (page 5000) over the object at path p:
//                                      blocking b, shape s (0 rectangle, 1 circle),
//                                      click cool-down cd, background blocks bg, hole
//                                      w by h (both <= 0: the target's size), background
//                                      opacity a (0 to 255); 5 searches 0.3 s apart
//   ShowTeachTips k,b,i,a,cd           the tutorial text (page 5001) of language key k,
//                                      blocking b, at place i, opacity a, cool-down cd
//   ShowTeachDrag p,x0,y0,x1,y1        the drag tutorial (page 5500) from path p (empty:
//                                      board location x0,y0) to board location x1,y1
//   ShowTeachBlock b, ShowTopBlock b   adds (b) or removes this instruction's reason of
//                                      the tutorial or the top click block; instant
//   ShowTips k                         the floating tip of language key k for 3 s; instant
//   OpenPage t                         opens page type t without an argument
//   ClosePage t                        closes every open page of type t; instant
//   PauseGame b                        pauses (b) or resumes the current world for the
//                                      reason "OneReason"; instant
//   StartSuspend tag                   waits until the tag is signalled
//
// The page instructions wait, without holding the frame, until the UI module has
// opened the page (loading its template behind the top click block). Then OpenPage
// completes; ShowMaskByPath and ShowTeachTips complete when they do not block and
// otherwise wait for their page's close ("Close_UI_TeachMask", "Close_UI_TeachTip");
// ShowTeachDrag always waits for "Close_UI_TeachDrag". An opening that fails is
// logged and leaves the instruction waiting. An opening that finishes after its
// instruction was left (the script moved on, was cleared or restarted) changes
// nothing: it holds a ticket of its own instruction (InstructionTicket).
//
// Without a UI module nothing opens; the error is logged and the instruction
// completes, so that a script does not wait for a page that cannot come.

#include <memory>

#include "framework/foundation/motion/UIClickBlock.h"
#include "script/IInstructionHandler.h"
#include "script/InstructionData.h"
#include "script/ScriptModule.h"

namespace Korvo::Script {

class PauseGameType {
public:
    PauseGameType() = delete;
    static constexpr const char* OneReason = "OneReason";
};

class ShowMaskByPath final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class ShowTeachTips final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class ShowTeachDrag final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class ShowTeachBlock final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;

private:
    // The handler object itself: one reason per data type, however many scripts block.
    const KorvoCommon::ClickBlockReason reason_{static_cast<const void*>(this)};
};
class ShowTopBlock final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;

private:
    // The handler object itself: one reason per data type, however many scripts block.
    const KorvoCommon::ClickBlockReason reason_{static_cast<const void*>(this)};
};
class ShowTips final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class OpenPage final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class ClosePage final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class PauseGame final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};
class StartSuspend final : public IInstructionHandler<> {
public:
    void Start(InstructionData<>& data) override;
};

// The module "Korvo.Script.Page" with the instructions above, in catalogue order.
std::shared_ptr<const ScriptModule> PageScriptModule();

}  // namespace Korvo::Script
