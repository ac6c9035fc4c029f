/*
 * Exercises the file layer against real files in a scratch directory: name patterns, listing,
 * reading, writing, copying, deleting and resolving links. The tests fix which outcomes are plain
 * answers and which are exceptions: a missing file to delete gives false, while a missing file to
 * read throws. They also fix that a failed write leaves the earlier contents in place. Paths are
 * passed as strings with forward slashes, the form in which listings come back.
 */
#include "engine/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/support/FileSizeLimit.h"

using engine::FileSystem;
using engine::IOException;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    platformtest::ScratchDir dir;
    std::string P(const std::string& relative) const { return (dir.path() / relative).generic_string(); }
};

}  // namespace

// Needs no directory, as matching works on the strings alone, hence a plain TEST without the
// fixture.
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

    // Results are full paths, not bare names. The recursive order below is that of the whole
    // paths.
    EXPECT_EQ(FileSystem::List(dir.path(), "*.json"), (std::vector<std::string>{P("a.json"), P("b.json")}));
    EXPECT_EQ(FileSystem::List(dir.path(), "*.json", true),
              (std::vector<std::string>{P("a.json"), P("b.json"), P("sub/d.json"), P("sub/deeper/e.json")}));
    // With no pattern, every file directly inside counts: a.json, b.json and c.txt, but neither of
    // the two folders.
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
    // Reading as text drops a leading UTF-8 byte-order mark; ReadAllBytes would be the call to see
    // it.
    FileSystem::WriteAllBytes(P("bom.txt"), {0xEF, 0xBB, 0xBF, 'h', 'i'});
    EXPECT_EQ(FileSystem::ReadAllText(P("bom.txt")), "hi");
    FileSystem::WriteAllBytes(P("empty.bin"), {});
    EXPECT_TRUE(FileSystem::ReadAllBytes(P("empty.bin")).empty());

    EXPECT_TRUE(FileSystem::Copy(P("t.txt"), P("copy.txt"), false));
    FileSystem::WriteAllText(P("other.txt"), "other");
    // An existing target without overwrite is an ordinary false, whereas a missing source throws,
    // as the failure test shows.
    EXPECT_FALSE(FileSystem::Copy(P("other.txt"), P("copy.txt"), false));
    EXPECT_EQ(FileSystem::ReadAllText(P("copy.txt")), "short") << "untouched without overwrite";
    EXPECT_TRUE(FileSystem::Copy(P("other.txt"), P("copy.txt"), true));
    EXPECT_EQ(FileSystem::ReadAllText(P("copy.txt")), "other");

    EXPECT_TRUE(FileSystem::Exists(P("copy.txt")));
    EXPECT_FALSE(FileSystem::DirectoryExists(P("copy.txt")));
    EXPECT_TRUE(FileSystem::Delete(P("copy.txt")));
    // Deleting what is already gone returns false and does not throw, for files here and for
    // directories below.
    EXPECT_FALSE(FileSystem::Delete(P("copy.txt")));
    EXPECT_FALSE(FileSystem::Exists(P("copy.txt")));

    ASSERT_TRUE(FileSystem::CreateDirectories(P("tree/a/b")));
    FileSystem::WriteAllText(P("tree/a/b/f.txt"), "x");
    EXPECT_TRUE(FileSystem::DirectoryExists(P("tree")));
    // Exists answers for files alone, so a directory gives false and DirectoryExists has to be
    // asked.
    EXPECT_FALSE(FileSystem::Exists(P("tree")));
    EXPECT_FALSE(FileSystem::CreateDirectories(P("t.txt"))) << "a file is in the way";
    EXPECT_TRUE(FileSystem::DeleteDirectory(P("tree")));
    EXPECT_FALSE(FileSystem::DirectoryExists(P("tree")));
    EXPECT_FALSE(FileSystem::DeleteDirectory(P("tree")));
}

TEST_F(FileSystemTest, ReadAllTextIfFileReadsWholeFilesAndAnswersNothingWhereNoFileIs) {
    // Larger than one read chunk, with a byte-order mark to drop.
    std::string big(200000, 'x');
    // Scatters letters through the x's so that a lost, repeated or swapped chunk changes the text.
    // Index 0 gets "a", and index 997 gets "j", as 997 % 26 is 9.
    for (std::size_t i = 0; i < big.size(); i += 997)
        big[i] = static_cast<char>('a' + i % 26);
    FileSystem::WriteAllText(P("big.txt"), "\xEF\xBB\xBF" + big);
    EXPECT_EQ(FileSystem::ReadAllTextIfFile(P("big.txt")), big);
    EXPECT_EQ(FileSystem::ReadAllText(P("big.txt")), big);
    FileSystem::WriteAllBytes(P("empty.txt"), {});
    // An empty file gives an empty string, which callers can tell from the nullopt of no file.
    EXPECT_EQ(FileSystem::ReadAllTextIfFile(P("empty.txt")), std::string());
    // A file that reports no size (as the kernel's own files do) is read to its end.
    EXPECT_NE(FileSystem::ReadAllText("/proc/self/status").find("Name:"), std::string::npos);

    FileSystem::CreateDirectories(P("d"));
    // The last path runs through a regular file as if it were a folder, which also counts as no
    // file there.
    for (const std::string& none : {P("missing.txt"), P("d"), P("no/such/dir/f.txt"), P("big.txt/f.txt")})
        EXPECT_EQ(FileSystem::ReadAllTextIfFile(none), std::nullopt) << none;
}

TEST_F(FileSystemTest, FailuresThrowIOExceptionNamingThePath) {
    FileSystem::CreateDirectories(P("d"));
    // Runs the action and requires an IOException whose message contains the path. An exception of
    // another type is not caught here and fails the whole test.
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
    // Delete refuses a directory by throwing, and DeleteDirectory below does the same for a file.
    expectIO([&] { FileSystem::Delete(P("d")); }, P("d"));
    FileSystem::WriteAllText(P("f.txt"), "x");
    expectIO([&] { FileSystem::DeleteDirectory(P("f.txt")); }, P("f.txt"));
}

TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileWhole) {
    FileSystem::WriteAllText(P("save.json"), "old contents");
    {
        // The limit holds only within these braces, so the checks and writes after them run
        // without it. Both writes of 8192 bytes go past the four allowed.
        testsupport::ScopedFileSizeLimit full(4);  // as a disk that fills after four bytes
        EXPECT_THROW(FileSystem::WriteAllText(P("save.json"), std::string(8192, 'n')), IOException);
        EXPECT_THROW(FileSystem::WriteAllBytes(P("save.json"), std::vector<uint8_t>(8192, 1)), IOException);
    }
    EXPECT_EQ(FileSystem::ReadAllText(P("save.json")), "old contents");
    // The failed writes must not leave their temporary neighbour behind either.
    EXPECT_FALSE(std::filesystem::exists(P("save.json.tmp")));

    // The leftover of an interrupted write is no obstacle; a link is replaced, not followed.
    FileSystem::WriteAllText(P("save.json.tmp"), "half");
    FileSystem::WriteAllText(P("save.json"), "new");
    EXPECT_EQ(FileSystem::ReadAllText(P("save.json")), "new");
    EXPECT_FALSE(std::filesystem::exists(P("save.json.tmp")));
    FileSystem::WriteAllText(P("target.txt"), "target");
    std::filesystem::create_symlink(P("target.txt"), P("link.txt"));
    FileSystem::WriteAllText(P("link.txt"), "replaced");
    EXPECT_FALSE(std::filesystem::is_symlink(P("link.txt")));
    // The link's old target keeps its text, since the write took over the name link.txt and not
    // the file it pointed to.
    EXPECT_EQ(FileSystem::ReadAllText(P("target.txt")), "target");
}

TEST_F(FileSystemTest, RealPathResolvesEveryLinkAsTheKernelWould) {
    namespace fs = std::filesystem;
    // The scratch directory may itself lie behind a link, so the root is resolved first; otherwise
    // the expected paths built from it would not match.
    const fs::path root = FileSystem::RealPath(dir.path());
    fs::create_directories(root / "a/b");
    fs::create_directories(root / "outside");
    fs::create_directory_symlink(root / "a/b", root / "deep");        // absolute
    fs::create_directory_symlink("../outside", root / "a/up");        // relative to its folder
    fs::create_symlink(root / "outside/new.txt", root / "dangling");  // target not there yet
    fs::create_symlink("loop2", root / "loop1");
    fs::create_symlink("loop1", root / "loop2");
    struct Case {
        fs::path path;
        fs::path real;
    };
    // "deep/../x" goes to a/b first and then up to a, giving a/x, where cutting ".." out of the
    // text would give x under the root. Parts that do not exist are kept as written, and a
    // trailing slash is dropped.
    const Case cases[] = {
        {root / "deep/f.txt", root / "a/b/f.txt"},
        {root / "deep/../x", root / "a/x"},  // ".." climbs from the link's target
        {root / "a/up/f", root / "outside/f"},
        {root / "dangling", root / "outside/new.txt"},
        {root / "a/./missing/../b/", root / "a/b"},
        {root / "no/such/file", root / "no/such/file"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileSystem::RealPath(c.path), c.real) << c.path;
    // Two links pointing at each other have no end, so resolving them throws.
    EXPECT_THROW(FileSystem::RealPath(root / "loop1/x"), IOException);

    EXPECT_TRUE(FileSystem::IsWithin(root / "a/b", root));
    EXPECT_TRUE(FileSystem::IsWithin(root, root / ""));
    // The sibling's name merely begins with the root's, as in /t/s-x/f against /t/s. Whole path
    // components must match, not just leading characters.
    EXPECT_FALSE(FileSystem::IsWithin(fs::path(root.string() + "-x") / "f", root));
    EXPECT_FALSE(FileSystem::IsWithin(root.parent_path(), root));
}
