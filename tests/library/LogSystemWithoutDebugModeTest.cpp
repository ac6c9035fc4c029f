// This unit is compiled as a build without DEBUG_MODE would compile its callers:
// the debug-only calls must vanish together with their arguments.
#undef DEBUG_MODE
#include "library/LogSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/library/RecordingLogSystem.h"

namespace {

int g_evaluations = 0;
std::string Counted(const char* text) {
    ++g_evaluations;
    return text;
}

}  // namespace

TEST(LogSystemWithoutDebugMode, DebugCallsAndTheirArgumentsVanish) {
    auto sink = std::make_shared<RecordingLogSystem>();
    Korvo::LogSystem::SetSystem(sink);
    KORVO_LOGSYSTEM_DEBUG(Counted("d"));
    KORVO_LOGSYSTEM_DEBUG(Counted("tag"), Counted("d"));
    KORVO_LOGSYSTEM_DEBUG_ERROR(Counted("de"));
    KORVO_LOGSYSTEM_ASSERT(Counted("x").empty(), Counted("a"));
    EXPECT_EQ(g_evaluations, 0);
    EXPECT_TRUE(sink->lines.empty());
    // The operations themselves still exist.
    Korvo::LogSystem::Debug(Counted("direct"));
    EXPECT_EQ(g_evaluations, 1);
    EXPECT_EQ(sink->lines.size(), 1u);
    Korvo::LogSystem::ResetSystem();
}
