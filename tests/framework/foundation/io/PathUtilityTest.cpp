#include "framework/foundation/io/PathUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "lang/Exceptions.h"

using KorvoCommon::PathUtility;

namespace {

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> out;
    PathUtility::SplitPathSegments(path, out);
    return out;
}

}  // namespace

TEST(PathUtilityTest, StandardiseAndSplit) {
    EXPECT_EQ(PathUtility::StandardisePath("a\\b\\", true), "a/b");
    EXPECT_EQ(PathUtility::StandardisePath("///", true), "");
    EXPECT_EQ(PathUtility::StandardisePath("a\\b/"), "a/b/");

    struct Case {
        const char* path;
        std::vector<std::string> segments;
    };
    const Case cases[] = {
        {"file://host/x", {"file://host", "x"}},
        {"/a//b", {"a//b"}},
        {"a\\b\\c", {"a", "b", "c"}},
        {"a///b/c", {"a///b", "c"}},
        {"a^^b/c|||d", {"a^^b", "c|||d"}},  // placeholder-like text is kept as it is
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.path), c.segments) << c.path;
}

TEST(PathUtilityTest, CombineAndMerge) {
    using Opt = std::optional<std::string>;
    EXPECT_EQ(PathUtility::CombinePaths({"/root", "a/../b"}), Opt("/root/b"));
    EXPECT_EQ(PathUtility::CombinePaths({".", "a/../b"}), Opt("./b"));
    EXPECT_EQ(PathUtility::CombinePaths({"..", "a"}), std::nullopt);
    EXPECT_EQ(PathUtility::CombinePaths({"a", "../../b"}), std::nullopt);
    EXPECT_EQ(PathUtility::CombinePaths({"a/./..", "b"}), Opt("b"));  // "." does not absorb a ".."
    EXPECT_EQ(PathUtility::CombinePaths({"file://host", "x"}), Opt("file://host/x"));

    struct Case {
        const char* path;
        const char* merged;
    };
    const Case cases[] = {
        {"../x", "../x"},  // the parent step is kept
        {"../../x", "../../x"}, {"a/../../x", "../x"},
        {"a/b/../c", "./a/c"},
        {"a/./../b", "./b"},  // the "." between does not absorb the ".."  {"a/b", "a/b"},     // nothing to merge: unchanged
        {"a/..", "a/.."},       {"/a/../b", "/b"},  // an absolute path stays absolute
        {"/../x", "/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathUtility::MergeRelativePath(c.path), c.merged) << c.path;
}

TEST(PathUtilityTest, DirectoryAndRelativePaths) {
    EXPECT_EQ(PathUtility::GetDirectoryPath("file.txt"), "file.txt");
    EXPECT_EQ(PathUtility::GetDirectoryPath("/file.txt"), "/");
    EXPECT_EQ(PathUtility::GetDirectoryPath("a/b/"), "a/b/");
    EXPECT_EQ(PathUtility::GetDirectoryPath("a\\b\\c.txt"), "a/b");

    struct Case {
        const char* path;
        const char* base;
        bool keepFileName;
        const char* relative;
    };
    const Case cases[] = {
        {"a/b/c.txt", "a/d", true, "../b/c.txt"},
        {"a/b/c.txt", "a/b", true, "c.txt"},
        {"a/b/", "a/b", false, ""},
        {"a/b/c.txt", "a", false, "b"},
        {"abc/d.txt", "ab", true, "../abc/d.txt"},         // no common name, however alike the texts
        {"../../x/y.txt", "a", true, "../../../x/y.txt"},  // climbs above its start
        {"../x/f", "../y", true, "../x/f"},
        {"/abs/f", "rel", true, "/abs/f"},
        {"a\\b\\c.txt", "a\\", true, "b/c.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathUtility::GetRelativePath(c.path, c.base, c.keepFileName), c.relative)
            << c.path << " from " << c.base;
    }
    EXPECT_THROW(PathUtility::GetRelativePath("c", "../../b", true), lang::ArgumentException);

    EXPECT_TRUE(PathUtility::IsRelativePath("..\\a"));
    EXPECT_FALSE(PathUtility::IsRelativePath("./a"));
    EXPECT_FALSE(PathUtility::IsStartWithNumber("1"));
    EXPECT_TRUE(PathUtility::IsStartWithNumber("1a"));
    EXPECT_FALSE(PathUtility::IsStartWithNumber("a1"));
}

TEST(PathUtilityTest, ProjectAndAssetPaths) {
    engine::Application::SetDataPath("/work/proj/Assets");
    PathUtility::ResetCacheForTests();
    EXPECT_EQ(PathUtility::AssetRootPath(), "/work/proj/Assets");
    EXPECT_EQ(PathUtility::ProjectRootPath(), "/work/proj");
    EXPECT_EQ(PathUtility::AssetPathToFullPath("//Assets\\x.png"), "/work/proj/Assets/x.png");
    EXPECT_EQ(PathUtility::FullPathToAssetPath("/work/proj/Assets/x.png"), "Assets/x.png");
    try {
        PathUtility::FullPathToAssetPath("/work/proj2/x");  // shares the text, not the folder
        FAIL();
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Not a valid full path: /work/proj2/x");
        EXPECT_EQ(e.ParamName(), "fullPath");
    }
    EXPECT_TRUE(PathUtility::IsAssetPath("\\work\\proj\\Assets\\y"));
    EXPECT_FALSE(PathUtility::IsAssetPath("/work/proj/AssetsX/y"));
    engine::Application::SetDataPath({});
    PathUtility::ResetCacheForTests();
}
