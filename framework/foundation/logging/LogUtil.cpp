#include "framework/foundation/logging/LogUtil.h"

#include <atomic>
#include <mutex>

#include "framework/foundation/logging/KorvoLogSystem.h"

namespace {

std::atomic<bool> g_installed{false};
std::mutex g_installLock;

}  // namespace

Korvo::ILogSystem& LogUtil::system() {
    // The sink has no state, so one instance serves for the whole process.
    static const std::shared_ptr<KorvoCommon::KorvoLogSystem> sink =
        std::make_shared<KorvoCommon::KorvoLogSystem>();
    if (!g_installed.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(g_installLock);
        if (!g_installed.load(std::memory_order_relaxed)) {
            Korvo::LogSystem::SetSystem(sink);
            g_installed.store(true, std::memory_order_release);
        }
    }
    return *sink;
}

void LogUtil::ResetForTests() {
    g_installed.store(false);
}
