/*
 * Runs the script instructions that show teaching pages, block clicks, open or close pages, show a
 * tip, pause the world or suspend the script. A page-opening Start reads its numbered arguments
 * and hands them to OpenThen, which can go on after Start has returned and then ends the
 * instruction or leaves it waiting for the page's close. The block, tip, close and pause
 * instructions act at once and call SetEnd(true) before returning. PageScriptModule ties each
 * handler to its script name.
 */
#include "game/teach/PageInstructions.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/LogConsole.h"
#include "engine/core/Task.h"
#include "framework/runtime/TeachBlock.h"
#include "framework/runtime/TopBlock.h"
#include "framework/runtime/World.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/teach/UITeachDragPage.h"
#include "game/teach/UITeachMaskPage.h"
#include "game/teach/UITeachTipsPage.h"
#include "script/ScriptCatalogue.h"

namespace Korvo::Script {

namespace {

enum class AfterOpen { Complete, WaitForClose };

// Opens the page (with its argument when one is given), then completes the
// instruction or makes it wait for the page's close, unless it was left meanwhile.
template <class... A>
engine::Task<void> OpenThen(InstructionTicket ticket, E_UIPageType type, AfterOpen after, A... args) {
    UIModule* ui = UIModule::Instance();
    if (ui == nullptr) {
        engine::Debug::LogError("no UI module: page " + ToString(type) + " is not opened");
        // Ended even though no page opens, so the script is not left waiting on this step.
        if (InstructionData<>* data = ticket.Get()) data->SetEnd(true);
        co_return;
    }
    try {
        if constexpr (sizeof...(A) == 0)
            co_await ui->OpenPage(type, true);
        else
            co_await ui->OpenPage(type, std::move(args)...);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        co_return;
    }
    // Asked for only after the wait, since a pointer taken before co_await could outlive its
    // instruction.
    InstructionData<>* data = ticket.Get();
    if (data == nullptr) co_return;  // the instruction was left while the page opened
    if (after == AfterOpen::WaitForClose)
        data->StartPageSuspend(type);
    else
        data->SetEnd(true);
}

// Adds (argument 0 true) or removes the reason of that click blocker; instant.
template <class Blocker>
void SwitchBlock(InstructionData<>& data, const KorvoCommon::ClickBlockReason& reason) {
    if (data.GetBool(0))
        Blocker::AddBlock(reason);
    else
        Blocker::RemoveBlock(reason);
    data.SetEnd(true);
}

// A page that does not block lets the script run on while it is still showing.
AfterOpen WaitWhen(bool blocking) {
    return blocking ? AfterOpen::WaitForClose : AfterOpen::Complete;
}

}  // namespace

void ShowMaskByPath::Start(InstructionData<>& data) {
    UITeachMaskPage::InitParam param;
    param.type = UITeachMaskPage::Type::Path;
    param.path = data.GetString(0);
    param.block = data.GetBool(1);
    // Only 1 gives a circle; 0, 2 or any other number gives the rectangle.
    param.shape = data.GetInt(2) == 1 ? UITeachMaskPage::Shape::Circle : UITeachMaskPage::Shape::Rect;
    param.clickCD = data.GetFloat(3);
    param.bgBlock = data.GetBool(4);
    param.width = data.GetFloat(5);
    param.height = data.GetFloat(6);
    param.alpha = data.GetFloat(7);
    param.retryCount = 5;
    param.retryInterval = 0.3f;
    // Forget lets the opening run on after Start returns, so the coroutine owns its inputs: param
    // is moved in by value, and the instruction goes in as a ticket because the reference data may
    // no longer be valid by then.
    OpenThen(InstructionTicket(data), E_UIPageType::UI_TeachMask, WaitWhen(param.block), std::move(param))
        .Forget();
}

void ShowTeachTips::Start(InstructionData<>& data) {
    UITeachTipsPage::InitParam param;
    param.content = data.GetString(0);
    param.block = data.GetBool(1);
    param.posIdx = data.GetInt(2);
    param.alpha = data.GetFloat(3);
    param.clickCD = data.GetFloat(4);
    OpenThen(InstructionTicket(data), E_UIPageType::UI_TeachTip, WaitWhen(param.block), std::move(param))
        .Forget();
}

// Has no block argument and waits for the close whenever the page opens. Arguments 1 and 2 form
// the start position, 3 and 4 the end.
void ShowTeachDrag::Start(InstructionData<>& data) {
    UITeachDragPage::InitParam param;
    param.startPath = data.GetString(0);
    param.startPos = engine::Vector2Int(data.GetInt(1), data.GetInt(2));
    param.endPos = engine::Vector2Int(data.GetInt(3), data.GetInt(4));
    OpenThen(InstructionTicket(data), E_UIPageType::UI_TeachDrag, AfterOpen::WaitForClose, std::move(param))
        .Forget();
}

void ShowTeachBlock::Start(InstructionData<>& data) {
    SwitchBlock<TeachBlock>(data, reason_);
}

void ShowTopBlock::Start(InstructionData<>& data) {
    SwitchBlock<TopBlock>(data, reason_);
}

void ShowTips::Start(InstructionData<>& data) {
    UITipsModule::ShowDictTips(data.GetString(0), 3.f);
    data.SetEnd(true);
}

void OpenPage::Start(InstructionData<>& data) {
    const auto type = static_cast<E_UIPageType>(data.GetInt(0));
    // Ends once the page has opened, not when it closes.
    OpenThen(InstructionTicket(data), type, AfterOpen::Complete).Forget();
}

void ClosePage::Start(InstructionData<>& data) {
    const auto type = static_cast<E_UIPageType>(data.GetInt(0));
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(type, false);
    data.SetEnd(true);
}

void PauseGame::Start(InstructionData<>& data) {
    const bool pause = data.GetBool(0);
    if (World* world = World::Current()) {
        // Pause and resume pass the same reason, so a call with false lifts the pause that an
        // earlier call with true set.
        const std::string reason(PauseGameType::OneReason);
        if (pause)
            world->Pause(reason);
        else
            world->Resume(reason);
    }
    data.SetEnd(true);
}

void StartSuspend::Start(InstructionData<>& data) {
    data.StartSuspend(data.GetString(0));
}

std::shared_ptr<const ScriptModule> PageScriptModule() {
    auto module = std::make_shared<ScriptModule>("Korvo.Script.Page");
    // A label's position is the index Start reads: the fourth one here, the click cooldown, is
    // GetFloat(3). Moving an argument means changing the labels, the types and Start together.
    ListHandler<ShowMaskByPath>(*module, "ShowMaskByPath", {"教学/显示教学遮罩", {"节点路径", "是否阻断", "遮罩图形", "点击冷却", "背景阻断", "遮罩宽", "遮罩高", "背景透明度"}, {"string", "float", "UITeachMaskPage.Shape", "float", "float", "float", "float", "float"}});
    ListHandler<ShowTeachTips>(*module, "ShowTeachTips", {"教学/显示教学文本", {"文本内容", "是否阻断", "位置索引", "背景透明度", "点击冷却"}, {"string", "float", "int", "float", "float"}});
    // Listed with kNoEntry in place of labels and types, so the argument order stands only in
    // ShowTeachDrag::Start.
    ListHandler<ShowTeachDrag>(*module, "ShowTeachDrag", kNoEntry);
    ListHandler<ShowTeachBlock>(*module, "ShowTeachBlock", {"教学/教学阻断", {"是否阻断"}, {"float"}});
    ListHandler<ShowTopBlock>(*module, "ShowTopBlock", {"阻断/上层阻断", {"是否阻断"}, {"float"}});
    ListHandler<ShowTips>(*module, "ShowTips", {"通用/展示提示", {"提示多语言字典Key"}, {"string"}});
    ListHandler<OpenPage>(*module, "OpenPage", {"通用/打开界面", {"界面ID"}, {"E_UIPageType"}});
    ListHandler<ClosePage>(*module, "ClosePage", {"通用/关闭界面", {"界面ID"}, {"E_UIPageType"}});
    ListHandler<PauseGame>(*module, "PauseGame", {"游戏/暂停游戏", {"是否暂停"}, {"float"}});
    ListHandler<StartSuspend>(*module, "StartSuspend", {"通用/开始中断", {"中断Tag"}, {"string"}});
    return module;
}

}  // namespace Korvo::Script
