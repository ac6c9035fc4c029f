#pragma once
// Device information. The defaults are read once from this machine where that is cheap
// (/proc/cpuinfo, sysfs, sysconf, uname, /etc/os-release); headless there is no graphics
// device, so the graphics values describe a null device with no memory. Every value can be
// replaced by tests through SetValues; ResetForTests() returns to the machine's values.
//
// Thread-safe; read on the main thread.

#include <cstdint>
#include <string>

namespace engine {

// The graphics interface, numbered as engines usually number them.
enum class GraphicsDeviceType : int32_t {
    Direct3D11 = 2,
    Null = 4,
    OpenGLES2 = 8,
    OpenGLES3 = 11,
    Metal = 16,
    OpenGLCore = 17,
    Direct3D12 = 18,
    Vulkan = 21,
};

// The interface's name as the enumeration spells it ("Vulkan", "Null", ...).
const char* ToString(GraphicsDeviceType type);

struct SystemInfoValues {
    int32_t processorCount = 1;      // logical processors
    int32_t processorFrequency = 0;  // MHz; 0 when unknown
    std::string processorType;       // the processor's name
    int32_t systemMemorySize = 0;    // MB
    int32_t graphicsMemorySize = 0;  // MB
    std::string graphicsDeviceName;
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::Null;
    std::string deviceModel;
    // Stable for this machine and this game, and not the machine id itself: the MD5 of an
    // application key and /etc/machine-id ("n/a" when the machine has no id).
    std::string deviceUniqueIdentifier;
    std::string operatingSystem;
};

class SystemInfo {
public:
    static int32_t processorCount();
    static int32_t processorFrequency();
    static std::string processorType();
    static int32_t systemMemorySize();
    static int32_t graphicsMemorySize();
    static std::string graphicsDeviceName();
    static GraphicsDeviceType graphicsDeviceType();
    static std::string deviceModel();
    static std::string deviceUniqueIdentifier();
    static std::string operatingSystem();

    // All values at once; change some and set them back.
    static SystemInfoValues GetValues();
    static void SetValues(const SystemInfoValues& values);
    // The values read from this machine (read on first use, then kept).
    static const SystemInfoValues& MachineValues();

    static void ResetForTests();
};

}  // namespace engine
