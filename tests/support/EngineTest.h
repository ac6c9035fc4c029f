#pragma once
// Fixture for tests that drive the engine: every test starts from a freshly
// reset engine (no objects, no systems, default time, one active scene) and
// leaves none behind.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of `deltaTime` seconds each.
    static void Step(int frames = 1, float deltaTime = 0.02F);
};
