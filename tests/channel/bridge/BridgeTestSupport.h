#pragma once
// Fixture of the host bridge tests: a fresh engine, no bridge state, the default
// application id, and (where asked) the stand-in host installed with its analytics
// kept off the disk.

#include <gtest/gtest.h>

#include "channel/bridge/ControllerRegistry.h"
#include "channel/bridge/StandInHostSetup.h"
#include "engine/interop/HostInterop.h"
#include "engine/platform/Application.h"
#include "tests/support/EngineTest.h"

class BridgeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clear();
    }
    void TearDown() override {
        Clear();
        EngineTest::TearDown();
    }
    // Installs the stand-in host for the current application id.
    StandInHostSetup& InstallHost(host::SdkOptions options = {}) {
        options.analyticsFile.clear();
        options.analyticsToLog = false;
        setup = InstallStandInHost(std::move(options));
        return setup;
    }
    // Starts the bridge the way the platform does, with the application id.
    static void StartBridge() { ControllerRegistry::Instance().Start(engine::Application::identifier()); }

    StandInHostSetup setup;

private:
    static void Clear() {
        engine::interop::HostInterop::ResetForTests();
        ControllerRegistry::ResetForTests();
        engine::Application::ResetForTests();
    }
};
