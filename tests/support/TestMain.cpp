// Shared main of every test executable.
#include <gtest/gtest.h>

#include "library/RandomSource.h"

namespace {

// Draws a test scripted and did not use never reach the next test.
class ClearRandomScript : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { Korvo::detail::RandomSource::ClearScript(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearRandomScript);
    return RUN_ALL_TESTS();
}
