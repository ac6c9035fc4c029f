/*
 * Drives the static log facade and compares the text lines a recording sink collected with the
 * calls made. The sink is state shared by the whole process, so the fixture installs a fresh
 * recorder before a test and puts the default back afterwards. Tests keep their own pointer to the
 * recorder, which lets them read its lines even after another sink has replaced it.
 */
#include "library/LogSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Exceptions.h"
#include "tests/library/RecordingLogSystem.h"

namespace {

class LogSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink = std::make_shared<RecordingLogSystem>();
        Korvo::LogSystem::SetSystem(sink);
    }
    // Without this reset the recorder would stay installed for whichever test runs next in the
    // process.
    void TearDown() override { Korvo::LogSystem::ResetSystem(); }
    std::shared_ptr<RecordingLogSystem> sink;
};

}  // namespace

TEST(LogSystemDefault, DefaultSinkSwallowsEverything) {
    Korvo::LogSystem::ResetSystem();
    ASSERT_NE(dynamic_cast<Korvo::DefaultLogSystem*>(Korvo::LogSystem::System().get()), nullptr);
    Korvo::LogSystem::Info("a");
    Korvo::LogSystem::Warn("t", "b");
    Korvo::LogSystem::Error("c");
    Korvo::LogSystem::Assert(false, "d");
}

TEST_F(LogSystemTest, EachFacadeCallReachesItsSinkOperation) {
    using Korvo::LogSystem;
    LogSystem::Info("i");
    LogSystem::Info("tag", "i2");
    LogSystem::Warn("w");
    LogSystem::Warn("tag", "w2");
    LogSystem::Error("e");
    LogSystem::Error("tag", "e2");
    LogSystem::Debug("d");
    LogSystem::Debug("tag", "d2");
    LogSystem::DebugError("de");
    // A true condition writes nothing, so the expected list goes from "Error|de" straight to
    // "Error|failed". Debug lines arrive as Info and DebugError lines as Error.
    LogSystem::Assert(true, "never");
    LogSystem::Assert(false, "failed");
    const std::vector<std::string> expected{"Info|i",   "Info|tag|i2",  "Warn|w", "Warn|tag|w2",
                                            "Error|e",  "Error|tag|e2", "Info|d", "Info|tag|d2",
                                            "Error|de", "Error|failed"};
    EXPECT_EQ(sink->lines, expected);
}

TEST_F(LogSystemTest, ReplacingTheSinkCutsOffTheOldOne) {
    auto next = std::make_shared<RecordingLogSystem>();
    Korvo::LogSystem::SetSystem(next);
    Korvo::LogSystem::Error("x");
    EXPECT_TRUE(sink->lines.empty());
    EXPECT_EQ(next->lines, std::vector<std::string>{"Error|x"});
    // The rejected null must leave the installed sink in place, which the next check confirms.
    EXPECT_THROW(Korvo::LogSystem::SetSystem(nullptr), lang::ArgumentNullException);
    EXPECT_EQ(Korvo::LogSystem::System(), next);
}

TEST_F(LogSystemTest, DebugMacrosForwardWhenDebugModeIsOn) {
#if defined(DEBUG_MODE) && DEBUG_MODE
    KORVO_LOGSYSTEM_DEBUG("d");
    KORVO_LOGSYSTEM_DEBUG("tag", "d2");
    KORVO_LOGSYSTEM_DEBUG_ERROR("de");
    KORVO_LOGSYSTEM_ASSERT(1 + 1 == 3, "math");
    const std::vector<std::string> expected{"Info|d", "Info|tag|d2", "Error|de", "Error|math"};
    EXPECT_EQ(sink->lines, expected);
#else
    GTEST_SKIP() << "built without DEBUG_MODE";
#endif
}
