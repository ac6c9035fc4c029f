// The small services of the platform facade: safe area and shortcuts.
#include "channel/ShortcutSystem.h"
#include "engine/core/Task.h"
#include "engine/platform/Screen.h"

namespace Korvo::Channel {
namespace {

// A callback that is empty or whose target is gone is skipped silently. The target check matters
// for delayed answers, whose asker can be destroyed before the wait ends.
void Answer(const lang::Action<bool>& callback, bool value) {
    if (!callback.IsEmpty() && callback.IsTargetAlive()) callback.Invoke(value);
}

// Takes the callback by value, so the coroutine keeps its own copy; a reference could dangle once
// the method that started the wait has returned.
engine::Task<void> AnswerLater(lang::Action<bool> callback, bool value, int32_t milliseconds) {
    co_await engine::Task<>::Delay(milliseconds);
    Answer(callback, value);
}

}  // namespace

void ShortcutSystem::IsSupport(const lang::Action<bool>& callback) {
    Answer(callback, false);
}
void ShortcutSystem::ShortcutExist(const lang::Action<bool>& callback) {
    Answer(callback, true);
}
void ShortcutSystem::CreateShortcut(const lang::Action<bool>& callback) {
    Answer(callback, false);
}

void DebugShortcut::IsSupport(const lang::Action<bool>& callback) {
    Answer(callback, true);
}
void DebugShortcut::ShortcutExist(const lang::Action<bool>& callback) {
    AnswerLater(callback, false, 200).Forget();
}
void DebugShortcut::CreateShortcut(const lang::Action<bool>& callback) {
    AnswerLater(callback, true, 500).Forget();
}

}  // namespace Korvo::Channel
