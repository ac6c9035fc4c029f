#include "engine/LogConsole.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(LogConsole, CaptureSeesEveryLevelFromAnyThread) {
    engine::LogCapture capture;
    engine::Debug::Log("hello");
    engine::Debug::LogWarning("careful");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) engine::Debug::LogError("boom");
        });
    for (auto& t : threads) t.join();
    EXPECT_TRUE(capture.Contains(engine::LogType::Info, "hello"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "careful"));
    EXPECT_EQ(capture.Count(engine::LogType::Error), 400);
}
