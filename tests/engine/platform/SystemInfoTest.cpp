/*
 * Checks that the static SystemInfo getters start out with the machine's own values and can be
 * given others as a whole set. The values are shared by the process, so both tests call
 * ResetForTests: the first before it reads, the second after its replacements, which would
 * otherwise stay for later tests.
 */
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>

using engine::SystemInfo;

TEST(SystemInfo, DefaultsComeFromThisMachine) {
    SystemInfo::ResetForTests();
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_FALSE(SystemInfo::processorType().empty());
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_EQ(SystemInfo::graphicsDeviceType(), engine::GraphicsDeviceType::Null);
    EXPECT_STREQ(engine::ToString(SystemInfo::graphicsDeviceType()), "Null");
    std::string id = SystemInfo::deviceUniqueIdentifier();
    // The result depends on the machine, so both forms pass; the second call must repeat the
    // first.
    EXPECT_TRUE(id == "n/a" || id.size() == 32) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "stable";
}

TEST(SystemInfo, TestsCanReplaceEveryValue) {
    // Starts from the current set, so fields left alone here, such as the operating system, go
    // back unchanged through SetValues.
    engine::SystemInfoValues v = SystemInfo::GetValues();
    v.processorCount = 8;
    v.processorFrequency = 2800;
    v.systemMemorySize = 6144;
    v.graphicsMemorySize = 2048;
    v.graphicsDeviceName = "Test GPU";
    v.graphicsDeviceType = engine::GraphicsDeviceType::Vulkan;
    v.deviceModel = "Phone X";
    SystemInfo::SetValues(v);
    EXPECT_EQ(SystemInfo::processorCount(), 8);
    EXPECT_EQ(SystemInfo::processorFrequency(), 2800);
    EXPECT_EQ(SystemInfo::graphicsMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Test GPU");
    EXPECT_STREQ(engine::ToString(SystemInfo::graphicsDeviceType()), "Vulkan");
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone X");

    SystemInfo::ResetForTests();
    EXPECT_EQ(SystemInfo::processorCount(), SystemInfo::MachineValues().processorCount);
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Null Device");
}
