// Built as a build without any diagnostic switch: every EL and LogUtil call
// vanishes together with the evaluation of its arguments.
#undef ENGINE_EDITOR
#undef DEBUG_MODE
#undef LOG_LEVEL_DEBUG
#undef LOG_LEVEL_INFO
#undef LOG_LEVEL_WARNING
#undef LOG_LEVEL_ERROR

#include <gtest/gtest.h>

#include <string>

#include "framework/foundation/logging/EL.h"
#include "framework/foundation/logging/LogUtil.h"

namespace {

TEST(LogSwitchesOff, EditorAndLevelCallsAreNotEvaluated) {
    int evaluated = 0;
    auto text = [&] {
        ++evaluated;
        return std::string("x");
    };
    KORVO_EL_INFO(text());
    KORVO_EL_ERRORT("T", text(), 1);
    KORVO_LOGUTIL_EDITOR_INFO(text());
    KORVO_LOGUTIL_EDITOR_ERROR(text());
    KORVO_LOGUTIL_ASSERT(false, text());
    KORVO_LOGUTIL_DEBUG(text());
    KORVO_LOGUTIL_DEBUG("tag", text());
    KORVO_LOGUTIL_DEBUG_ERROR(text());
    KORVO_LOGUTIL_INFO(text());
    KORVO_LOGUTIL_WARN(text());
    KORVO_LOGUTIL_ERROR(text());
    EXPECT_EQ(evaluated, 0);
}

}  // namespace
