/*
 * Steps the module's timer manager once per call of its frame hook.
 */
#include "framework/runtime/TimerModule.h"

#include "engine/core/Time.h"

void TimerModule::Update() {
    timerMgr.RunTime(engine::Time::unscaledDeltaTime());
}
