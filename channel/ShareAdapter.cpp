/*
 * Carries a share request from its two callbacks to an answer. A request stores the callbacks and
 * starts the platform's share; Success and Fail each pick one and drop both, so a second report
 * finds nothing to call. The debug adapter hears its reports as channel events, and reports the
 * failure itself when no page comes up.
 */
#include "channel/ShareAdapter.h"

#include "channel/ChannelEvent.h"
#include "engine/LogConsole.h"
#include "engine/core/Task.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"
#include "lang/Trackable.h"

namespace Korvo::Channel {

void ShareAdapter::ShareNoServer(const lang::Action<>& success, const lang::Action<>& fail) {
    onSuccess = success;
    onFail = fail;
    ShareNoServer();
}

void ShareAdapter::Success() {
    // Copied and cleared before the call, so a callback that starts another share does not have
    // its new callbacks wiped.
    const lang::Action<> callback = onSuccess;
    onSuccess = nullptr;
    onFail = nullptr;
    if (!callback.IsEmpty()) callback.Invoke();
}

void ShareAdapter::Fail() {
    const lang::Action<> callback = onFail;
    onSuccess = nullptr;
    onFail = nullptr;
    if (!callback.IsEmpty()) callback.Invoke();
}

void ShareTimeOut::ShareNoServer() {
    // Taken before Share(), so time spent inside that call counts too.
    startShareTime = lang::DateTime::Now();
    Share();
}

void ShareTimeOut::OnShow() {
    const double seconds = (lang::DateTime::Now() - startShareTime).TotalSeconds();
    // Exactly 3.0 seconds still counts as a failure; 3.1 is a success.
    const lang::Action<>& callback = seconds > 3.0 ? onSuccess : onFail;
    if (!callback.IsEmpty()) callback.Invoke();
}

DebugShareAdapter::DebugShareAdapter() {
    KorvoEventSystem::On(ChannelEvent::DebugShareSuccess, lang::Action<>(this, &ShareAdapter::Success));
    KorvoEventSystem::On(ChannelEvent::DebugShareFail, lang::Action<>(this, &ShareAdapter::Fail));
}

DebugShareAdapter::~DebugShareAdapter() {
    KorvoEventSystem::Off(ChannelEvent::DebugShareSuccess, lang::Action<>(this, &ShareAdapter::Success));
    KorvoEventSystem::Off(ChannelEvent::DebugShareFail, lang::Action<>(this, &ShareAdapter::Fail));
}

namespace {

// The adapter can be destroyed while the page is opening, so it is held by a tracked reference and
// looked up again before Fail().
engine::Task<void> OpenSharePage(UIModule* module, lang::TrackedRef<DebugShareAdapter> adapter) {
    std::string failure;
    UIPageBase<>* page = nullptr;
    try {
        page = co_await module->OpenPage(E_UIPageType::UI_DebugSharePage);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (page != nullptr) co_return;
    engine::Debug::LogError(
        "The debug share page could not be opened: " +
        (failure.empty() ? std::string("the UI configuration has no such page") : failure));
    if (DebugShareAdapter* a = adapter.Get()) a->Fail();
}

}  // namespace

void DebugShareAdapter::ShareNoServer() {
    ++requests_;
    if (UIModule* module = UIModule::Instance())
        OpenSharePage(module, lang::TrackedRef<DebugShareAdapter>(this)).Forget();
}

}  // namespace Korvo::Channel
