#include "framework/foundation/io/IOUtility.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/IOException.h"
#include "framework/foundation/io/PathUtility.h"
#include "lang/Exceptions.h"

using KorvoCommon::IOUtility;
namespace fs = std::filesystem;

namespace {

// A scratch directory made the application's persistent data root for the test.
class IOUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korvo-io-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch = pattern;
        root = scratch / "data";
        outside = scratch / "outside";
        fs::create_directories(root);
        fs::create_directories(outside);
        engine::Application::SetPersistentDataPath(root);
    }
    void TearDown() override {
        engine::Application::SetPersistentDataPath({});
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }
    std::string In(const std::string& rel) const { return (root / rel).generic_string(); }
    void Write(const std::string& rel, const std::string& text) const {
        fs::create_directories((root / rel).parent_path());
        engine::FileSystem::WriteAllText(root / rel, text);
    }
    std::string Read(const std::string& rel) const { return engine::FileSystem::ReadAllText(root / rel); }

    fs::path scratch, root, outside;
};

}  // namespace

TEST_F(IOUtilityTest, PathsOutsideTheDataRootsAreRefused) {
    engine::FileSystem::WriteAllText(outside / "secret.txt", "keep");
    fs::create_directory_symlink(outside, root / "link");
    fs::create_symlink(outside / "new.txt", root / "dangling");
    const std::string escapes[] = {
        "../outside/secret.txt",                    // relative to the data root, climbing out
        (outside / "secret.txt").generic_string(),  // absolute elsewhere
        In("sub/../../outside/secret.txt"),         // climbing out through ".."
        In("link/secret.txt"),                      // out through a link
        In("dangling"),                             // a link to a file outside not made yet
    };
    for (const auto& p : escapes) {
        EXPECT_THROW(IOUtility::FileExists(p), lang::ArgumentException) << p;
        EXPECT_THROW(IOUtility::WriteToFile("x", p, true), lang::ArgumentException) << p;
        EXPECT_THROW(IOUtility::GetMD5HashFromFile(p), lang::ArgumentException) << p;
    }
    EXPECT_THROW(IOUtility::ClearDirectory(outside.generic_string()), lang::ArgumentException);
    EXPECT_FALSE(IOUtility::EnsureDirectoryExists((outside / "new").generic_string()));
    EXPECT_FALSE(fs::exists(outside / "new"));
    EXPECT_EQ(engine::FileSystem::ReadAllText(outside / "secret.txt"), "keep");
    EXPECT_FALSE(fs::exists(outside / "new.txt"));

    // A NUL would cut the name short below this layer.
    const std::string nul("a.txt\0.bak", 10);
    EXPECT_THROW(IOUtility::WriteToFile("x", nul, true), lang::ArgumentException);
    EXPECT_THROW(IOUtility::FileExists(nul), lang::ArgumentException);
    EXPECT_FALSE(IOUtility::EnsureDirectoryExists(nul));
    EXPECT_FALSE(fs::exists(root / "a.txt"));

    // Inside, ".." that stays inside is fine, and a relative path is under the data root.
    Write("a/f.txt", "1");
    EXPECT_TRUE(IOUtility::FileExists(In("a/b/../f.txt")));
    EXPECT_TRUE(IOUtility::FileExists("a/f.txt"));
    EXPECT_TRUE(IOUtility::PathExists("a"));
    EXPECT_TRUE(IOUtility::DirectoryExists("a"));
}

TEST_F(IOUtilityTest, WriteToFileIsAtomicAndHonoursOverwrite) {
    Write("f.txt", "old");
    EXPECT_FALSE(IOUtility::WriteToFile("new", In("f.txt"), false));
    EXPECT_EQ(Read("f.txt"), "old");

    // A failed write (something in the way of the temporary file) leaves the old file whole.
    fs::create_directories(root / "f.txt.tmp" / "blocker");
    EXPECT_THROW(IOUtility::WriteToFile("new", In("f.txt"), true), engine::IOException);
    EXPECT_EQ(Read("f.txt"), "old");
    fs::remove_all(root / "f.txt.tmp");

    EXPECT_TRUE(IOUtility::WriteToFile("中文 new", In("f.txt"), true));
    EXPECT_EQ(Read("f.txt"), "中文 new");
    EXPECT_FALSE(fs::exists(root / "f.txt.tmp"));
    EXPECT_EQ(engine::FileSystem::ReadAllBytes(root / "f.txt").front(), 0xE4);  // no byte-order mark
}

TEST_F(IOUtilityTest, EnsureDirectoryExistsAndClearDirectory) {
    EXPECT_TRUE(IOUtility::EnsureDirectoryExists(In("x/y/z")));
    EXPECT_TRUE(fs::is_directory(root / "x/y/z"));
    Write("file", "");
    EXPECT_FALSE(IOUtility::EnsureDirectoryExists(In("file")));

    Write("c/a.txt", "a");
    Write("c/sub/b.txt", "b");
    IOUtility::ClearDirectory(In("c"));
    EXPECT_TRUE(fs::is_directory(root / "c"));
    EXPECT_TRUE(fs::is_empty(root / "c"));
    IOUtility::ClearDirectory(In("missing"));  // nothing happens
}

TEST_F(IOUtilityTest, DeleteFilesMatchesExtensionsExactly) {
    for (const char* f : {"d/x.meta", "d/x.META", "d/meta", "d/.meta", "d/sub/y.meta", "d/.hidden/z.meta"}) {
        Write(f, "");
    }
    std::int32_t count = 0;
    IOUtility::DeleteFiles(In("d"), {".meta"}, false, true, count);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(fs::exists(root / "d/x.meta"));
    EXPECT_TRUE(fs::exists(root / "d/x.META"));
    EXPECT_TRUE(fs::exists(root / "d/meta"));
    EXPECT_TRUE(fs::exists(root / "d/.meta"));  // hidden

    IOUtility::DeleteFiles(In("d"), {".meta"}, true, false, count);
    EXPECT_EQ(count, 4);  // .meta itself, sub/y.meta and .hidden/z.meta
    EXPECT_TRUE(fs::exists(root / "d/x.META"));
}

TEST_F(IOUtilityTest, CopyDirectoryHonoursThePatternAndRollsBackEverything) {
    Write("src/a.txt", "a");
    Write("src/b.txt", "b");
    Write("src/skip.meta", "m");
    Write("src/x.manifest", "m");
    Write("src/sub/c.txt", "c");
    Write("src/sub/deeper/d.txt", "d");

    EXPECT_TRUE(IOUtility::CopyDirectory(In("src/"), In("dst"), true, false, "*.meta"));
    EXPECT_EQ(Read("dst/sub/deeper/d.txt"), "d");
    EXPECT_FALSE(fs::exists(root / "dst/skip.meta"));
    EXPECT_FALSE(fs::exists(root / "dst/x.manifest"));

    // A conflict at the top: false, and the file copied before it is gone again.
    Write("dst2/b.txt", "mine");
    EXPECT_FALSE(IOUtility::CopyDirectory(In("src"), In("dst2"), true, false));
    EXPECT_FALSE(fs::exists(root / "dst2/a.txt"));
    EXPECT_EQ(Read("dst2/b.txt"), "mine");

    // A conflict deep down: every copied file and created folder goes, the conflict stays.
    Write("dst3/sub/deeper/d.txt", "mine");
    EXPECT_FALSE(IOUtility::CopyDirectory(In("src"), In("dst3"), true, false));
    EXPECT_EQ(engine::FileSystem::List(root / "dst3", "*", true),
              std::vector<std::string>{(root / "dst3/sub/deeper/d.txt").generic_string()});

    // Without removal the copied files stay; overwriting keeps nothing of the old files.
    EXPECT_FALSE(IOUtility::CopyDirectory(In("src"), In("dst3"), false, false));
    EXPECT_TRUE(fs::exists(root / "dst3/a.txt"));
    EXPECT_TRUE(IOUtility::CopyDirectory(In("src"), In("dst3"), true, true));
    EXPECT_EQ(Read("dst3/sub/deeper/d.txt"), "d");
    EXPECT_TRUE(engine::FileSystem::List(root / "dst3", "*.copy-backup*", true).empty());

    EXPECT_FALSE(IOUtility::CopyDirectory(In("nothing"), In("dst4"), true, false));
    EXPECT_THROW(IOUtility::CopyDirectory(In("src"), In("src/inner"), true, false), lang::ArgumentException);
}

TEST_F(IOUtilityTest, CopyDirectorySkipsLinksAndSpecialFiles) {
    engine::FileSystem::WriteAllText(outside / "secret.txt", "outside");
    Write("src/a.txt", "a");
    Write("src/sub/b.txt", "b");
    fs::create_symlink(outside / "secret.txt", root / "src/file-link");
    fs::create_directory_symlink(outside, root / "src/dir-link");
    fs::create_symlink(root / "src/a.txt", root / "src/sub/inner-link");
    ASSERT_EQ(::mkfifo((root / "src/pipe").c_str(), 0600), 0);

    EXPECT_TRUE(IOUtility::CopyDirectory(In("src"), In("dst"), true, false));
    EXPECT_EQ(engine::FileSystem::List(root / "dst", "*", true),
              (std::vector<std::string>{In("dst/a.txt"), In("dst/sub/b.txt")}));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "dst/dir-link")));
}

TEST_F(IOUtilityTest, HashesOnlyRegularFiles) {
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    Write("d/f.txt", "");
    for (const std::string& p : {In("pipe"), In("d")}) {
        try {
            IOUtility::GetMD5HashFromFile(p);
            ADD_FAILURE() << p;
        } catch (const lang::Exception& e) {
            EXPECT_NE(std::string(e.what()).find("Could not compute md5 hash"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(IOUtilityTest, ListingAndHashes) {
    EXPECT_EQ(IOUtility::GetAllFilePathsInDirectory(In("none"), "*", true), std::nullopt);
    Write("l/a.txt", "same");
    Write("l/b.txt", "same");
    Write("l/s/c.png", "other");
    const auto txt = IOUtility::GetAllFilePathsInDirectory(In("l"), "*.txt", true);
    ASSERT_TRUE(txt.has_value());
    EXPECT_EQ(txt->size(), 2u);
    EXPECT_EQ(IOUtility::GetAllFilePathsInDirectory(In("l"), "*.*", false)->size(), 2u);
    EXPECT_EQ(IOUtility::GetAllFilePathsInDirectory(In("l"), "*.*", true)->size(), 3u);

    EXPECT_EQ(IOUtility::GetMD5HashFromFile(In("l/a.txt")), "51037a4a37730f52c8732586d3aaa316");
    EXPECT_TRUE(IOUtility::IsIdenticalFiles(In("l/a.txt"), In("l/b.txt")));
    EXPECT_FALSE(IOUtility::IsIdenticalFiles(In("l/a.txt"), In("l/s/c.png")));
    try {
        IOUtility::GetMD5HashFromFile(In("l/missing.txt"));
        FAIL();
    } catch (const lang::Exception& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Could not compute md5 hash for file '" + In("l/missing.txt") + ", Detail: ", 0),
                  0u)
            << text;
    }
}
