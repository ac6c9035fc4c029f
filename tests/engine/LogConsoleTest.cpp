/*
 * Checks the in-memory capture of log lines from several threads, and the log file with the one
 * write error it remembers until a file is set again.
 */
#include "engine/LogConsole.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

TEST(LogConsole, CaptureSeesEveryLevelFromAnyThread) {
    engine::LogCapture capture;
    engine::Debug::Log("hello");
    engine::Debug::LogWarning("careful");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i)
                engine::Debug::LogError("boom");
        });
    // Joining first makes the count final: 4 threads times 100 lines gives 400.
    for (auto& t : threads)
        t.join();
    EXPECT_TRUE(capture.Contains(engine::LogType::Info, "hello"));
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "careful"));
    EXPECT_EQ(capture.Count(engine::LogType::Error), 400);
}

TEST(LogConsole, TheFirstFailedFileWriteIsKeptAndTheFileClosed) {
    // mkdtemp replaces the X characters in place, so path is built only after the call.
    std::string dir = (std::filesystem::temp_directory_path() / "korvo-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/run.log";
    engine::LogCapture quiet;  // keeps the lines off stderr; the file still gets them
    ASSERT_TRUE(engine::LogConsole::SetLogFile(path));
    engine::Debug::Log("one");
    engine::Debug::LogError("two");
    EXPECT_EQ(engine::LogConsole::LogFileError(), "");
    // Read while the log file is still set, so each line must reach the file as it is logged.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Info] one\n[Error] two\n");

    // A full disk: the first failure is reported and kept, later lines do not try again.
    ASSERT_TRUE(engine::LogConsole::SetLogFile("/dev/full"));
    // On Linux /dev/full opens normally and fails only on writing, with ENOSPC, so the error
    // appears here and not in SetLogFile.
    engine::Debug::Log("lost");
    const std::string error = engine::LogConsole::LogFileError();
    EXPECT_NE(error.find("'/dev/full'"), std::string::npos) << error;
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    engine::Debug::Log("lost too");
    EXPECT_EQ(engine::LogConsole::LogFileError(), error);

    ASSERT_TRUE(engine::LogConsole::SetLogFile(""));
    EXPECT_EQ(engine::LogConsole::LogFileError(), "");
    std::filesystem::remove_all(dir);
}
