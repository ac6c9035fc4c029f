#pragma once
// GameSettingModule: an optional game module that rates the device once, when
// it is initialised: Low unless the processor has at least 8 logical cores at
// 2800 MHz or more and the system at least 6144 MB of memory; then High with at
// least 2048 MB of graphics memory, else Low. Middle is never chosen. Until it
// is measured it reports Low. The device values are logged first, one line each.

#include <cstdint>

#include "framework/runtime/BaseGameModule.h"

enum class E_DevicePerformance : int32_t { None = 0, Low = 1, Middle = 2, High = 3 };

class GameSettingModule : public BaseGameModule<GameSettingModule> {
public:
    E_DevicePerformance devicePerformance = E_DevicePerformance::Low;

    void InitGameModule() override;
    void ReleaseGameModule() override {}

    // The rating of these device values (the rule above).
    static E_DevicePerformance Rate(int32_t processorCount, int32_t processorFrequency,
                                    int32_t systemMemorySize, int32_t graphicsMemorySize);
};
