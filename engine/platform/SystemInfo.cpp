/*
 * Collects facts about the Linux machine from uname, sysconf, /proc, /sys and /etc, and serves
 * them through getters. ReadMachine runs once and its result is kept unchanged by MachineValues.
 * The getters read a separate copy, Current, which SetValues can replace and ResetForTests
 * restores from the machine's values. One mutex guards that copy.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <optional>

#include "engine/platform/Md5.h"

namespace engine {
namespace {

// isspace is undefined for negative char values, hence the unsigned parameter. For text that is
// all whitespace the first erase empties the string and the second has nothing left to remove.
std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// A file that is missing or cannot be read gives an empty string, which callers take as the cue
// for their next source.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return Trim(line);
}

// The value of the first "key : value" line of /proc/cpuinfo with that key.
std::optional<std::string> CpuInfo(const std::string& key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // Splitting at the first colon keeps later colons in the value; trimming the key removes
        // the padding before the colon.
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (Trim(line.substr(0, colon)) == key) return Trim(line.substr(colon + 1));
    }
    return std::nullopt;
}

// The result is in MHz: a kernel value of 3600000 kHz gives 3600, and a "cpu MHz" of 2899.998 is
// cut to 2899. Text that does not parse as a number, or is out of range for the conversion, throws
// and ends as 0.
int32_t ProcessorFrequency() {
    // The highest rated frequency where the kernel publishes it (kHz), else the current one.
    std::string khz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    try {
        if (!khz.empty()) return static_cast<int32_t>(std::stoll(khz) / 1000);
        if (auto mhz = CpuInfo("cpu MHz")) return static_cast<int32_t>(std::stod(*mhz));
    } catch (const std::exception&) {
    }
    return 0;
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        // Searching backwards from position 0 can match only at the start of the line; 12 is the
        // length of the prefix.
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string v = line.substr(12);
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
            return v;
        }
    }
    return {};
}

// Each field has a fallback, so a source that is absent, as in a container, still leaves a usable
// value.
SystemInfoValues ReadMachine() {
    SystemInfoValues v;
    utsname uts{};
    bool haveUname = uname(&uts) == 0;
    std::string machine = haveUname ? uts.machine : "";

    long cpus = sysconf(_SC_NPROCESSORS_ONLN);
    v.processorCount = cpus > 0 ? static_cast<int32_t>(cpus) : 1;
    v.processorFrequency = ProcessorFrequency();
    // Not every architecture's cpuinfo has a "model name" line, so "Hardware" and then uname's
    // machine name stand in.
    if (auto name = CpuInfo("model name"))
        v.processorType = *name;
    else if (auto hw = CpuInfo("Hardware"))
        v.processorType = *hw;
    else
        v.processorType = machine;

    long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // Widening before the multiplication keeps the byte count from overflowing a 32-bit long. The
    // result is in MiB: 4194304 pages of 4096 bytes give 16384.
    if (pages > 0 && pageSize > 0)
        v.systemMemorySize = static_cast<int32_t>(static_cast<int64_t>(pages) * pageSize / (1024 * 1024));

    v.graphicsMemorySize = 0;
    v.graphicsDeviceName = "Null Device";
    v.graphicsDeviceType = GraphicsDeviceType::Null;

    v.deviceModel = FirstLine("/sys/class/dmi/id/product_name");
    if (v.deviceModel.empty()) v.deviceModel = machine.empty() ? "Unknown" : machine;

    std::string machineId = FirstLine("/etc/machine-id");
    if (machineId.empty()) machineId = FirstLine("/var/lib/dbus/machine-id");
    // The prefix makes the digest differ from a plain MD5 of the machine id. The same id always
    // gives the same result, so changing the prefix would change every device's identifier.
    v.deviceUniqueIdentifier = machineId.empty() ? "n/a" : Md5::Of("korvo-device-id:" + machineId);

    std::string os = OsReleaseName();
    if (haveUname) {
        std::string kernel = std::string(uts.sysname) + " " + uts.release + " " + uts.machine;
        // Gives, for example, "Debian GNU/Linux 12 (bookworm) / Linux 6.1.0 x86_64", or the kernel
        // part alone when there is no release name.
        os = os.empty() ? kernel : os + " / " + kernel;
    }
    v.operatingSystem = os.empty() ? "Linux" : os;
    return v;
}

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

// Callers must hold Mutex(), since the reference is to shared, writable values. The first call
// copies the machine's values; MachineValues takes no lock, so calling it under the mutex cannot
// deadlock.
SystemInfoValues& Current() {
    static SystemInfoValues values = SystemInfo::MachineValues();
    return values;
}

}  // namespace

const char* ToString(GraphicsDeviceType type) {
    switch (type) {
        case GraphicsDeviceType::Direct3D11:
            return "Direct3D11";
        case GraphicsDeviceType::Null:
            return "Null";
        case GraphicsDeviceType::OpenGLES2:
            return "OpenGLES2";
        case GraphicsDeviceType::OpenGLES3:
            return "OpenGLES3";
        case GraphicsDeviceType::Metal:
            return "Metal";
        case GraphicsDeviceType::OpenGLCore:
            return "OpenGLCore";
        case GraphicsDeviceType::Direct3D12:
            return "Direct3D12";
        case GraphicsDeviceType::Vulkan:
            return "Vulkan";
    }
    // Reached only by a value outside the enumerators; with no default label, the compiler can
    // warn when a new one is not handled.
    return "Unknown";
}

const SystemInfoValues& SystemInfo::MachineValues() {
    static const SystemInfoValues values = ReadMachine();
    return values;
}

// Copies all fields under one lock, whereas separate getter calls may straddle a SetValues and mix
// old and new values.
SystemInfoValues SystemInfo::GetValues() {
    std::lock_guard lock(Mutex());
    return Current();
}

void SystemInfo::SetValues(const SystemInfoValues& values) {
    std::lock_guard lock(Mutex());
    Current() = values;
}

void SystemInfo::ResetForTests() {
    std::lock_guard lock(Mutex());
    Current() = MachineValues();
}

// Each getter returns by value, and the copy is made before the lock is released, so a later
// SetValues cannot change what the caller holds.
#define KORVO_SYSINFO_GETTER(type, name) \
    type SystemInfo::name() {            \
        std::lock_guard lock(Mutex());   \
        return Current().name;           \
    }
KORVO_SYSINFO_GETTER(int32_t, processorCount)
KORVO_SYSINFO_GETTER(int32_t, processorFrequency)
KORVO_SYSINFO_GETTER(std::string, processorType)
KORVO_SYSINFO_GETTER(int32_t, systemMemorySize)
KORVO_SYSINFO_GETTER(int32_t, graphicsMemorySize)
KORVO_SYSINFO_GETTER(std::string, graphicsDeviceName)
KORVO_SYSINFO_GETTER(GraphicsDeviceType, graphicsDeviceType)
KORVO_SYSINFO_GETTER(std::string, deviceModel)
KORVO_SYSINFO_GETTER(std::string, deviceUniqueIdentifier)
KORVO_SYSINFO_GETTER(std::string, operatingSystem)
#undef KORVO_SYSINFO_GETTER

}  // namespace engine
