#include "channel/ShareAdapter.h"

#include "channel/ChannelEvent.h"
#include "framework/foundation/KorvoEventSystem.h"

namespace Korvo::Channel {

void ShareAdapter::ShareNoServer(const lang::Action<>& success, const lang::Action<>& fail) {
    onSuccess = success;
    onFail = fail;
    ShareNoServer();
}

void ShareAdapter::Success() {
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
    startShareTime = lang::DateTime::Now();
    Share();
}

void ShareTimeOut::OnShow() {
    const double seconds = (lang::DateTime::Now() - startShareTime).TotalSeconds();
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

}  // namespace Korvo::Channel
