#include "engine/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Several threads post while the main thread drains: every item runs once, on the main
// thread, and each poster's items run in the order it posted them.
TEST(MainThread, WorkPostedFromManyThreadsRunsOnceInEachPostersOrder) {
    engine::MainThread::Clear();
    engine::MainThread::SetMainThread(std::this_thread::get_id());
    constexpr int kThreads = 4, kItems = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kItems; ++i)
                engine::MainThread::Post([&, t, i] {
                    if (!engine::MainThread::IsMainThread()) ++offMain;
                    seen[static_cast<size_t>(t)].push_back(i);
                });
            ++finished;
        });
    int ran = 0;
    while (finished.load() < kThreads)
        ran += engine::MainThread::Drain();
    for (auto& p : posters)
        p.join();
    ran += engine::MainThread::Drain();

    EXPECT_EQ(ran, kThreads * kItems);
    EXPECT_EQ(offMain.load(), 0);
    for (const auto& items : seen) {
        ASSERT_EQ(items.size(), static_cast<size_t>(kItems));
        for (int i = 0; i < kItems; ++i)
            EXPECT_EQ(items[static_cast<size_t>(i)], i);
    }
    EXPECT_EQ(engine::MainThread::Pending(), 0);
}
