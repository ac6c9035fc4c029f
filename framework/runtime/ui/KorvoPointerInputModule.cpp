/*
 * Runs the standard input pass, then at most one more if `again` was set.
 */
#include "framework/runtime/ui/KorvoPointerInputModule.h"

void KorvoPointerInputModule::Process() {
    again = false;
    engine::StandaloneInputModule::Process();
    if (!again) return;
    again = false;
    UpdateModule();
    engine::StandaloneInputModule::Process();
}
