#pragma once
// A folder of the running test's own under the system's temporary folder, named by a tag,
// the process and the test: two runs of the suite at once (two checkouts on one machine)
// never share one, so neither removes or reads the other's records.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

inline std::filesystem::path TestDataDir(std::string_view tag) {
    std::string name = "korvo-" + std::string(tag) + "-" + std::to_string(::getpid());
    if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + info->test_suite_name() + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names hold slashes
    return std::filesystem::temp_directory_path() / name;
}

}  // namespace testsupport
