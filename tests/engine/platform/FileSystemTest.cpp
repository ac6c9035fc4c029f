#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/PlatformTestSupport.h"

using engine::FileSystem;
using engine::IOException;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    platformtest::ScratchDir dir;
    std::string P(const std::string& relative) const { return (dir.path() / relative).generic_string(); }
};

}  // namespace

TEST(FileSystemPattern, WildcardsMatchWholeNamesCaseSensitively) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"a.txt", "*.txt", true},
        {"a.TXT", "*.txt", false},
        {"a.txt.bak", "*.txt", false},
        {".txt", "*.txt", true},
        {"data", "*", true},
        {"", "*", true},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"abc", "a?", false},
        {"设置.json", "??.json", true},
        {"x.meta", "*.*", true},
        {"meta", "*.*", true},
        {"level_01.json", "level_*_??.json", false},
        {"level_a_01.json", "level_*_??.json", true},
        {"aaab", "*a*b", true},
        {"abab", "a*b*b", true},
        {"abac", "a*b*b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileSystem::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST_F(FileSystemTest, ListFindsMatchingFilesSortedAndOptionallyRecursive) {
    ASSERT_TRUE(FileSystem::CreateDirectories(P("sub/deeper")));
    for (const char* f : {"b.json", "a.json", "c.txt", "sub/d.json", "sub/deeper/e.json"})
        FileSystem::WriteAllText(P(f), "{}");
    ASSERT_TRUE(FileSystem::CreateDirectories(P("folder.json")));  // directories are never listed

    EXPECT_EQ(FileSystem::List(dir.path(), "*.json"), (std::vector<std::string>{P("a.json"), P("b.json")}));
    EXPECT_EQ(FileSystem::List(dir.path(), "*.json", true),
              (std::vector<std::string>{P("a.json"), P("b.json"), P("sub/d.json"), P("sub/deeper/e.json")}));
    EXPECT_EQ(FileSystem::List(dir.path()).size(), 3u);
    EXPECT_TRUE(FileSystem::List(P("missing"), "*", true).empty());
}

TEST_F(FileSystemTest, ReadWriteCopyAndDelete) {
    const std::string text = "héllo\nwörld 中文";
    FileSystem::WriteAllText(P("t.txt"), text);
    auto bytes = FileSystem::ReadAllBytes(P("t.txt"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text) << "UTF-8 as given, no byte-order mark";
    FileSystem::WriteAllText(P("t.txt"), "short");
    EXPECT_EQ(FileSystem::ReadAllText(P("t.txt")), "short") << "replaced, not appended";
    FileSystem::WriteAllBytes(P("bom.txt"), {0xEF, 0xBB, 0xBF, 'h', 'i'});
    EXPECT_EQ(FileSystem::ReadAllText(P("bom.txt")), "hi");
    FileSystem::WriteAllBytes(P("empty.bin"), {});
    EXPECT_TRUE(FileSystem::ReadAllBytes(P("empty.bin")).empty());

    EXPECT_TRUE(FileSystem::Copy(P("t.txt"), P("copy.txt"), false));
    FileSystem::WriteAllText(P("other.txt"), "other");
    EXPECT_FALSE(FileSystem::Copy(P("other.txt"), P("copy.txt"), false));
    EXPECT_EQ(FileSystem::ReadAllText(P("copy.txt")), "short") << "untouched without overwrite";
    EXPECT_TRUE(FileSystem::Copy(P("other.txt"), P("copy.txt"), true));
    EXPECT_EQ(FileSystem::ReadAllText(P("copy.txt")), "other");

    EXPECT_TRUE(FileSystem::Exists(P("copy.txt")));
    EXPECT_FALSE(FileSystem::DirectoryExists(P("copy.txt")));
    EXPECT_TRUE(FileSystem::Delete(P("copy.txt")));
    EXPECT_FALSE(FileSystem::Delete(P("copy.txt")));
    EXPECT_FALSE(FileSystem::Exists(P("copy.txt")));

    ASSERT_TRUE(FileSystem::CreateDirectories(P("tree/a/b")));
    FileSystem::WriteAllText(P("tree/a/b/f.txt"), "x");
    EXPECT_TRUE(FileSystem::DirectoryExists(P("tree")));
    EXPECT_FALSE(FileSystem::Exists(P("tree")));
    EXPECT_FALSE(FileSystem::CreateDirectories(P("t.txt"))) << "a file is in the way";
    EXPECT_TRUE(FileSystem::DeleteDirectory(P("tree")));
    EXPECT_FALSE(FileSystem::DirectoryExists(P("tree")));
    EXPECT_FALSE(FileSystem::DeleteDirectory(P("tree")));
}

TEST_F(FileSystemTest, FailuresThrowIOExceptionNamingThePath) {
    FileSystem::CreateDirectories(P("d"));
    auto expectIO = [](auto&& action, const std::string& path) {
        try {
            action();
            ADD_FAILURE() << "no IOException for " << path;
        } catch (const IOException& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
    };
    expectIO([&] { FileSystem::ReadAllBytes(P("missing.bin")); }, P("missing.bin"));
    expectIO([&] { FileSystem::ReadAllText(P("d")); }, P("d"));
    expectIO([&] { FileSystem::WriteAllText(P("no/such/dir/f.txt"), "x"); }, P("no/such/dir/f.txt"));
    expectIO([&] { FileSystem::Copy(P("missing.bin"), P("x.bin"), true); }, P("missing.bin"));
    expectIO([&] { FileSystem::Delete(P("d")); }, P("d"));
    FileSystem::WriteAllText(P("f.txt"), "x");
    expectIO([&] { FileSystem::DeleteDirectory(P("f.txt")); }, P("f.txt"));
}
