/*
 * Captures a stack trace through two nested functions and checks the order of frames, the skip
 * count and the demangling of names. The helpers pass `skip` down unchanged, and the test looks
 * for their names in the returned text.
 */
#include "engine/platform/StackTrace.h"

#include <gtest/gtest.h>

namespace stacktracetest {

// Out of line and exported, so that each appears as its own named frame.
__attribute__((noinline)) std::string InnerFrame(int skip) {
    std::string s = engine::StackTrace::Current(skip);
    asm volatile("" ::: "memory");  // keeps the call from becoming a tail call
    return s;
}

__attribute__((noinline)) std::string OuterFrame(int skip) {
    std::string s = InnerFrame(skip);
    asm volatile("" ::: "memory");
    return s;
}

}  // namespace stacktracetest

TEST(StackTrace, NamesTheCallersInnermostFirst) {
    std::string trace = stacktracetest::OuterFrame(0);
    auto inner = trace.find("stacktracetest::InnerFrame");
    auto outer = trace.find("stacktracetest::OuterFrame");
    ASSERT_NE(inner, std::string::npos) << trace;
    ASSERT_NE(outer, std::string::npos) << trace;
    // A smaller offset means an earlier line, so the innermost caller comes first.
    EXPECT_LT(inner, outer);
    EXPECT_EQ(trace.find("StackTrace::Current"), std::string::npos) << "Current never shows itself";
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(trace.rfind("  at ", 0), 0u);

    // Skipping starts at Current's caller: 1 drops InnerFrame and leaves OuterFrame as the first
    // line.
    std::string skipped = stacktracetest::OuterFrame(1);
    EXPECT_EQ(skipped.find("stacktracetest::InnerFrame"), std::string::npos) << skipped;
    EXPECT_EQ(skipped.find("  at stacktracetest::OuterFrame"), 0u) << skipped;
}

TEST(StackTrace, DemanglesCppNamesAndKeepsOthers) {
    EXPECT_EQ(engine::StackTrace::Demangle("_ZN6engine10StackTrace7CurrentEi"),
              "engine::StackTrace::Current(int)");
    EXPECT_EQ(engine::StackTrace::Demangle("main"), "main");
    EXPECT_EQ(engine::StackTrace::Demangle(nullptr), "");
}
