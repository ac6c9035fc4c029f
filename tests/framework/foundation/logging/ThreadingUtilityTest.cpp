/*
 * Declares the test's own thread the main thread, then checks that IsMainThread and
 * AssertMainThread agree about it and about a worker thread, where the assertion logs an error and
 * lets the thread go on.
 */
#include "framework/foundation/logging/ThreadingUtility.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/LogConsole.h"
#include "engine/MainThread.h"
#include "framework/foundation/logging/KorvoLogging.h"

namespace {

TEST(ThreadingUtility, TellsTheMainThreadAndComplainsElsewhere) {
    engine::MainThread::SetMainThread(std::this_thread::get_id());
    EXPECT_TRUE(KorvoCommon::ThreadingUtility::IsMainThread());
    // What earlier tests left in the log pipeline is written before the capture starts.
    KorvoCommon::KorvoLogging::Instance().Flush();
    engine::LogCapture capture;
    KorvoCommon::ThreadingUtility::AssertMainThread();
    bool elsewhere = true;
    std::thread worker([&] {
        elsewhere = KorvoCommon::ThreadingUtility::IsMainThread();
        KorvoCommon::ThreadingUtility::AssertMainThread();
    });
    worker.join();
    EXPECT_FALSE(elsewhere);
    auto errors = capture.Messages(engine::LogType::Error);
    // Both threads made the assertion, so exactly one error means the call on the main thread
    // stayed silent.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("异常,当前线程不是主线程;当前线程ID:", 0), 0u);
}

}  // namespace
