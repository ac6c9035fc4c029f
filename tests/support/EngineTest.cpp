/*
 * Resets the shared engine around each test and steps it frame by frame.
 */
#include "tests/support/EngineTest.h"

void EngineTest::SetUp() {
    engine::Engine::Reset();
}

void EngineTest::TearDown() {
    engine::Engine::Reset();
}

void EngineTest::Step(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i)
        engine::Engine::Step(deltaTime);
}
