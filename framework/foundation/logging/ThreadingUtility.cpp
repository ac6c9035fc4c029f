#include "framework/foundation/logging/ThreadingUtility.h"

#include <sstream>

#include "engine/LogConsole.h"
#include "engine/MainThread.h"
#include "framework/foundation/logging/KorvoLogFormat.h"

namespace KorvoCommon {

std::thread::id ThreadingUtility::ManagedMainThreadId() {
    return engine::MainThread::Id();
}

bool ThreadingUtility::IsMainThread() {
    return std::this_thread::get_id() == ManagedMainThreadId();
}

void ThreadingUtility::AssertMainThread() {
#if defined(ENGINE_EDITOR)
    if (IsMainThread()) return;
    std::ostringstream current, main;
    current << std::this_thread::get_id();
    main << ManagedMainThreadId();
    const KorvoLogArg args[] = {KorvoLogArg::From(current.str()), KorvoLogArg::From(main.str())};
    engine::Debug::LogError(
        KorvoLogFormat::Format("异常,当前线程不是主线程;当前线程ID:{0} 主线程ID{1}", args));
#endif
}

}  // namespace KorvoCommon
