/*
 * Logs the device values and reduces them to one performance rating. InitGameModule takes a single
 * snapshot, so the logged numbers are the ones Rate judges.
 */
#include "framework/runtime/GameSettingModule.h"

#include <string>

#include "engine/LogConsole.h"
#include "engine/platform/SystemInfo.h"

E_DevicePerformance GameSettingModule::Rate(int32_t processorCount, int32_t processorFrequency,
                                            int32_t systemMemorySize, int32_t graphicsMemorySize) {
    // The bounds are inclusive: 8 cores, 2800 MHz and 6144 MB go on to the graphics test, while
    // 6143 MB gives Low whatever the graphics memory.
    if (processorCount < 8 || processorFrequency < 2800 || systemMemorySize < 6144)
        return E_DevicePerformance::Low;
    return graphicsMemorySize <= 2047 ? E_DevicePerformance::Low : E_DevicePerformance::High;
}

void GameSettingModule::InitGameModule() {
    using engine::SystemInfo;
    const auto values = SystemInfo::GetValues();
    engine::Debug::Log("SystemInfo.processorFrequency:" + std::to_string(values.processorFrequency));
    engine::Debug::Log("SystemInfo.processorCount:" + std::to_string(values.processorCount));
    engine::Debug::Log("SystemInfo.processorType:" + values.processorType);
    engine::Debug::Log("SystemInfo.systemMemorySize:" + std::to_string(values.systemMemorySize));
    engine::Debug::Log("SystemInfo.graphicsMemorySize:" + std::to_string(values.graphicsMemorySize));
    engine::Debug::Log("SystemInfo.graphicsDeviceName:" + values.graphicsDeviceName);
    engine::Debug::Log(std::string("SystemInfo.graphicsDeviceType:") +
                       engine::ToString(values.graphicsDeviceType));
    // All four arguments have the same type, so a swapped pair would still compile; with count and
    // frequency exchanged, 8 would be tested against 2800.
    devicePerformance = Rate(values.processorCount, values.processorFrequency, values.systemMemorySize,
                             values.graphicsMemorySize);
}
