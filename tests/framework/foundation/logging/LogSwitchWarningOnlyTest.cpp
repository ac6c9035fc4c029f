// Built as a build with only LOG_LEVEL_WARNING: LogUtil keeps Warn and Error and
// drops the lower levels and the editor calls, with their arguments.
#undef ENGINE_EDITOR
#undef DEBUG_MODE
#undef LOG_LEVEL_DEBUG
#undef LOG_LEVEL_INFO
#undef LOG_LEVEL_WARNING
#undef LOG_LEVEL_ERROR
#define LOG_LEVEL_WARNING 1

#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/logging/EL.h"
#include "framework/foundation/logging/LogUtil.h"

namespace {

TEST(LogSwitchWarningOnly, KeepsWarnAndErrorOnly) {
    std::string order;
    auto mark = [&](char c) {
        order += c;
        return std::string(1, c);
    };
    KORVO_LOGUTIL_DEBUG(mark('d'));
    KORVO_LOGUTIL_INFO(mark('i'));
    KORVO_LOGUTIL_WARN(mark('w'));
    KORVO_LOGUTIL_ERROR(mark('e'));
    KORVO_LOGUTIL_EDITOR_INFO(mark('x'));
    KORVO_EL_INFO(mark('l'));
    EXPECT_EQ(order, "we");
}

}  // namespace
