#pragma once
// Tests of the log pipeline run its passes themselves: the fixture stops the log
// thread, empties the queue and captures the console; it restarts the thread at the end.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "framework/foundation/logging/KorvoLogging.h"

class LogPipelineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto& p = KorvoCommon::KorvoLogging::Instance();
        p.StopLogThread();
        p.DiscardQueued();
        p.SetQueueCapacity(KorvoCommon::KorvoLogging::DEFAULT_QUEUE_CAPACITY);
        KorvoCommon::KorvoLoggerSetting::DisableGlobalStackTrace();
        capture = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        auto& p = KorvoCommon::KorvoLogging::Instance();
        p.DiscardQueued();
        p.SetQueueCapacity(KorvoCommon::KorvoLogging::DEFAULT_QUEUE_CAPACITY);
        KorvoCommon::KorvoLoggerSetting::EnableGlobalStackTrace();
        capture.reset();
        p.StartLogThread();
    }

    // Runs one pass and returns what it wrote.
    std::vector<engine::LogEntry> Pass() {
        capture->Clear();
        KorvoCommon::KorvoLogging::Instance().UpdateFrame();
        return capture->Entries();
    }
    // Runs passes until the queue is empty and returns what they wrote.
    std::vector<engine::LogEntry> FlushAll() {
        capture->Clear();
        KorvoCommon::KorvoLogging::Instance().Flush();
        return capture->Entries();
    }
    // The one entry a single-item pass wrote.
    engine::LogEntry Only() {
        auto entries = Pass();
        EXPECT_EQ(entries.size(), 1u);
        return entries.empty() ? engine::LogEntry{engine::LogType::Info, "<nothing>"} : entries.front();
    }

    std::unique_ptr<engine::LogCapture> capture;
};
