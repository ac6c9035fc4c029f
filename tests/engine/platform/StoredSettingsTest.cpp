#include "engine/platform/StoredSettings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using engine::SettingsStore;

namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::StoredSettings::ResetForTests();
        engine::Application::ResetForTests();
    }
    platformtest::ScratchDir dir;
    std::filesystem::path file = dir / "settings.db";
};

}  // namespace

TEST_F(StoredSettingsTest, ValuesKeepTheirKindAcrossSaveAndReopen) {
    const std::string tricky = "it's \"quoted\"'); DROP TABLE settings; --\n中文";
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetString("name", tricky);
        store.SetString(tricky, "key with SQL in it");
        store.SetInt("level", -42);
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetString("empty", "");
        EXPECT_TRUE(store.Save());
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetString("name"), tricky);
    EXPECT_EQ(store.GetString(tricky), "key with SQL in it");
    EXPECT_EQ(store.GetInt("level"), -42);
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST_F(StoredSettingsTest, GettersOfAnotherKindGiveTheDefault) {
    SettingsStore store(file);
    store.SetInt("i", 7);
    store.SetFloat("f", 2.5f);
    store.SetString("s", "12");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    EXPECT_FALSE(store.HasKey("missing"));

    store.SetFloat("i", 3.0f);  // the last Set decides the kind
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetFloat("i"), 3.0f);
}

TEST_F(StoredSettingsTest, WritesWaitForSave) {
    {
        SettingsStore store(file);
        store.SetInt("kept", 1);
        store.SetInt("gone", 2);
        ASSERT_TRUE(store.Save());
        store.SetInt("unsaved", 3);
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("unsaved"));
        EXPECT_EQ(store.GetInt("kept"), 1);
        store.DeleteKey("gone");
        EXPECT_FALSE(store.HasKey("gone"));
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_TRUE(store.HasKey("kept"));
        store.DeleteAll();
        store.SetString("after", "x");  // a set after DeleteAll survives it
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_EQ(store.GetString("after"), "x");
}

// The process dies by SIGKILL the moment Save returns: everything Save acknowledged is there,
// though its pages are still in the write-ahead log (the file itself is shorter than the
// store), and the file is not taken for a damaged one.
TEST_F(StoredSettingsTest, SaveSurvivesAProcessKilledRightAfter) {
    const std::string bulk(40000, 'b');  // ten pages or more, beyond what the file holds
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SettingsStore store(file);
        for (int i = 0; i < 50; ++i)
            store.SetInt("k" + std::to_string(i), i * i);
        store.SetString("text", "saved before the crash");
        bool saved = store.Save();
        store.SetString("bulk", bulk);
        saved = saved && store.Save();
        store.SetString("text", "never saved");
        if (saved) kill(getpid(), SIGKILL);
        _exit(3);  // Save failed: the parent sees an exit instead of the kill
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    EXPECT_LT(std::filesystem::file_size(file), bulk.size());

    engine::LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(store.MovedAsideTo().empty());
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "settings"));
    EXPECT_EQ(store.GetString("text"), "saved before the crash");
    EXPECT_EQ(store.GetString("bulk"), bulk);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(store.GetInt("k" + std::to_string(i), -1), i * i);
}

TEST_F(StoredSettingsTest, UnreadableFileIsReportedAndKeptAside) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // A real store whose second page was overwritten, and a file that is no database at all.
    std::string damaged;
    {
        platformtest::ScratchDir scratch;
        {
            SettingsStore store(scratch / "settings.db");
            for (int i = 0; i < 300; ++i)
                store.SetString("key" + std::to_string(i), std::string(40, 'v'));
            ASSERT_TRUE(store.Save());
        }
        damaged = engine::FileSystem::ReadAllText(scratch / "settings.db");
        ASSERT_GT(damaged.size(), 3u * 4096u);
        damaged.replace(4096, 512, std::string(512, '\x5A'));
    }
    const Case cases[] = {{"not a database", "this is not a database, it is a text file\n"},
                          {"damaged page", damaged}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platformtest::ScratchDir scratch;
        auto path = scratch / "settings.db";
        engine::FileSystem::WriteAllText(path, c.bytes);

        engine::LogCapture log;
        SettingsStore store(path);
        ASSERT_FALSE(store.MovedAsideTo().empty());
        auto aside = store.MovedAsideTo();
        EXPECT_EQ(aside.parent_path(), path.parent_path());
        EXPECT_EQ(aside.filename().string().rfind("settings.db.corrupt-", 0), 0u) << aside;
        EXPECT_EQ(engine::FileSystem::ReadAllText(aside), c.bytes) << "the unreadable file is kept as it was";
        ASSERT_EQ(log.Count(engine::LogType::Error), 1);
        std::string message = log.Messages(engine::LogType::Error)[0];
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        EXPECT_NE(message.find(aside.string()), std::string::npos) << message;

        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Save());
        SettingsStore reopened(path);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_TRUE(reopened.MovedAsideTo().empty());
    }
}

TEST_F(StoredSettingsTest, StoreThatCannotBeOpenedWorksInMemoryAndSaveReportsIt) {
    auto blocked = dir / "settings.db";
    std::filesystem::create_directories(blocked);  // a directory where the file should be
    engine::LogCapture log;
    SettingsStore store(blocked);
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAsideTo().empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked)) << "left alone";
    store.SetInt("x", 5);
    EXPECT_EQ(store.GetInt("x"), 5);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

TEST_F(StoredSettingsTest, FacadeLivesInTheDataDirectory) {
    engine::Application::SetPersistentDataPath(dir / "data");
    EXPECT_EQ(engine::StoredSettings::FilePath(), dir / "data" / "settings.db");
    engine::StoredSettings::SetString("CURRENT_LANGUAGE", "40");
    engine::StoredSettings::SetInt("coins", 120);
    engine::StoredSettings::SetFloat("volume", 0.5f);
    ASSERT_TRUE(engine::StoredSettings::Save());
    engine::StoredSettings::ResetForTests();

    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.db"));
    EXPECT_EQ(engine::StoredSettings::GetString("CURRENT_LANGUAGE"), "40");
    EXPECT_EQ(engine::StoredSettings::GetInt("coins"), 120);
    EXPECT_EQ(engine::StoredSettings::GetFloat("volume"), 0.5f);
    engine::StoredSettings::DeleteKey("coins");
    EXPECT_FALSE(engine::StoredSettings::HasKey("coins"));
    engine::StoredSettings::DeleteAll();
    EXPECT_FALSE(engine::StoredSettings::HasKey("volume"));
}

namespace {

// The bytes of a store of ten text keys, damaged by `damage`.
std::string DamagedStore(const std::function<void(std::string&)>& damage) {
    platformtest::ScratchDir scratch;
    {
        SettingsStore store(scratch / "settings.db");
        for (int i = 0; i < 10; ++i)
            store.SetString("key" + std::to_string(i), "value" + std::to_string(i));
        store.SetInt("coins", 7);
        EXPECT_TRUE(store.Save());
    }
    std::string bytes = engine::FileSystem::ReadAllText(scratch / "settings.db");
    damage(bytes);
    return bytes;
}

}  // namespace

// Damage the opening check does not see: the file is moved aside when it shows (at opening
// for a file cut short, at the first write for a damaged index), and a fresh store gets every
// value of the session, the ones read from the damaged file and the ones set since.
TEST_F(StoredSettingsTest, DamageFoundAfterOpeningKeepsTheFileAsideAndEveryValue) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        bool asideAtOpening;
    };
    const Case cases[] = {
        {"eight bits flipped in an index cell",
         [](std::string& bytes) {
             // The serial type of "key3" in the key index (the last page): the table reads,
             // and the quick check passes, but replacing the row finds the index malformed.
             const std::size_t at = bytes.find(std::string("\x03\x15\x01key3", 7), bytes.size() - 4096);
             ASSERT_NE(at, std::string::npos);
             bytes[at + 1] = static_cast<char>(bytes[at + 1] ^ 0xFF);
         },
         false},
        {"cut short by one byte", [](std::string& bytes) { bytes.pop_back(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platformtest::ScratchDir scratch;
        const auto path = scratch / "settings.db";
        const std::string damaged = DamagedStore(c.damage);
        engine::FileSystem::WriteAllText(path, damaged);

        engine::LogCapture log;
        SettingsStore store(path);
        EXPECT_EQ(store.MovedAsideTo().empty(), !c.asideAtOpening);
        EXPECT_EQ(store.GetString("key3"), "value3");
        store.SetString("key3", "changed");
        store.SetString("new", "n");
        ASSERT_TRUE(store.Save()) << "the save goes to a fresh store";
        ASSERT_FALSE(store.MovedAsideTo().empty());
        EXPECT_EQ(engine::FileSystem::ReadAllText(store.MovedAsideTo()), damaged) << "kept as it was";
        EXPECT_TRUE(log.Contains(engine::LogType::Error, store.MovedAsideTo().string()));

        SettingsStore reopened(path);
        EXPECT_TRUE(reopened.MovedAsideTo().empty());
        EXPECT_EQ(reopened.GetString("key3"), "changed");
        EXPECT_EQ(reopened.GetString("key9"), "value9");
        EXPECT_EQ(reopened.GetString("new"), "n");
        EXPECT_EQ(reopened.GetInt("coins"), 7);
        reopened.SetString("key3", "again");
        EXPECT_TRUE(reopened.Save());
    }
}

// A value whose storage does not match its kind is read as text rather than dropped.
TEST_F(StoredSettingsTest, ValueStoredAsAnotherKindIsReadAsText) {
    {
        SettingsStore store(file);
        for (const char* key : {"blob", "integer", "real", "typed"})
            store.SetString(key, "x");
        ASSERT_TRUE(store.Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE settings SET value = X'7B2263223A317D' WHERE key = 'blob';"
                           "UPDATE settings SET value = 42 WHERE key = 'integer';"
                           "UPDATE settings SET value = 2.5 WHERE key = 'real';"
                           "UPDATE settings SET type = 1, value = 12 WHERE key = 'typed';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    engine::LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(store.GetString("blob"), R"({"c":1})");
    EXPECT_EQ(store.GetString("integer"), "42");
    EXPECT_EQ(store.GetString("real"), "2.5");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3);
    // A value of another kind is given as text on request.
    EXPECT_EQ(store.GetString("typed"), "");
    EXPECT_EQ(store.ValueAsText("typed"), "12");
    EXPECT_EQ(store.ValueAsText("absent"), std::nullopt);
}

// A fresh file gets its table with its first Save (one transaction, one trip to the disk):
// opening it writes nothing, a reopen before that Save reads it empty, and the Save keeps
// both the table and the values.
TEST_F(StoredSettingsTest, FreshFileGetsItsTableWithTheFirstSave) {
    auto tableCount = [&] {
        sqlite3* db = nullptr;
        int count = -1;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE name = 'settings'", -1, &stmt,
                                   nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW)
                count = sqlite3_column_int(stmt, 0);
            sqlite3_finalize(stmt);
        }
        sqlite3_close_v2(db);
        return count;
    };
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(store.HasKey("a"));
    }
    EXPECT_EQ(tableCount(), 0);
    {
        SettingsStore store(file);  // the same fresh file again: empty, and it takes writes
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("a", 1);
        store.SetString("b", "two");
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(tableCount(), 1);
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("b"), "two");
    store.SetInt("a", 3);  // a later Save on a file that has its table
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetInt("a"), 3);
}

namespace {

// The default VFS, recording the files it opens; with `withoutLog` its files offer no
// shared memory, so a write-ahead log cannot be had (as on a file system without it).
struct RecordingVfs {
    static inline sqlite3_vfs* base = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods noShm{};
    static inline bool withoutLog = false;
    static inline std::vector<std::string> opened;

    explicit RecordingVfs(bool noLog) {
        base = sqlite3_vfs_find(nullptr);
        vfs = *base;
        vfs.zName = "korvo-recording";
        vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out) {
            if (name) opened.emplace_back(name);
            const int rc = base->xOpen(base, name, file, flags, out);
            if (rc == SQLITE_OK && withoutLog && file->pMethods) {
                noShm = *file->pMethods;
                noShm.iVersion = 1;  // no xShm* methods: no log
                file->pMethods = &noShm;
            }
            return rc;
        };
        withoutLog = noLog;
        opened.clear();
        sqlite3_vfs_register(&vfs, 1);
    }
    ~RecordingVfs() { sqlite3_vfs_unregister(&vfs); }
    RecordingVfs(const RecordingVfs&) = delete;
    RecordingVfs& operator=(const RecordingVfs&) = delete;

    static int Opened(const std::string& suffix) {
        int n = 0;
        for (const std::string& name : opened)
            n += name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
        return n;
    }
};

}  // namespace

// A fresh file's change to the log needs no journal file (there is nothing to roll back
// to); a file that cannot have the log goes back to a journal for its commits, so a save cut
// short never leaves it half written.
TEST_F(StoredSettingsTest, OnlyAFreshFilesModeChangeGoesWithoutAJournal) {
    for (const bool withoutLog : {false, true}) {
        SCOPED_TRACE(withoutLog ? "no log" : "with the log");
        std::filesystem::remove(file);
        engine::LogCapture log;
        RecordingVfs recording(withoutLog);
        {
            SettingsStore store(file);
            store.SetInt("a", 1);
            ASSERT_TRUE(store.Save());
            // Without the log, the mode change went without one, the values' commit with one.
            EXPECT_EQ(RecordingVfs::Opened("-journal"), withoutLog ? 1 : 0);
            EXPECT_EQ(RecordingVfs::Opened("-wal"), withoutLog ? 0 : 1);
            store.SetInt("a", 2);
            ASSERT_TRUE(store.Save());
            EXPECT_EQ(RecordingVfs::Opened("-journal"), withoutLog ? 2 : 0);
        }
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "cannot use a write-ahead log"), withoutLog);
        EXPECT_EQ(SettingsStore(file).GetInt("a"), 2);
    }
}

// Opened ahead, a fresh file is made on a worker: the store answers from memory at once,
// keeps what is set before the worker is done, and its first Save is as durable as an
// ordinary store's (a process killed right after it keeps every value). An existing file
// opens at once with its values; a file system without the log leaves the opening to the
// ordinary path, which says so once and saves through a journal.
TEST_F(StoredSettingsTest, AStoreOpenedAheadKeepsWhatAnOrdinaryOneKeeps) {
    constexpr auto ahead = SettingsStore::Opening::AheadWhenFresh;
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SettingsStore store(file, ahead);
        store.SetInt("group", 3);
        store.SetString("text", "saved before the kill");
        const bool kept = store.GetInt("group") == 3 && store.Save();
        store.SetString("text", "never saved");
        if (kept) kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    {
        engine::LogCapture log;
        SettingsStore store(file, ahead);  // there now: opened at once
        EXPECT_EQ(store.GetInt("group"), 3);
        EXPECT_EQ(store.GetString("text"), "saved before the kill");
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_FALSE(log.Contains(engine::LogType::Error, "settings"));
    }

    // Without the log: the worker leaves it, the ordinary opening warns once and the values
    // set meanwhile are saved.
    const auto withoutLog = dir / "without-log.db";
    engine::LogCapture log;
    {
        RecordingVfs recording(true);
        SettingsStore store(withoutLog, ahead);
        store.SetInt("a", 1);
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("a"), 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(RecordingVfs::Opened("-wal"), 0);
        EXPECT_GE(RecordingVfs::Opened("-journal"), 1);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "cannot use a write-ahead log"));
        EXPECT_EQ(SettingsStore(withoutLog).GetInt("a"), 1);
    }

    // After the first Save (in the transaction the opening began) the next is an ordinary one.
    const auto twice = dir / "twice.db";
    {
        SettingsStore store(twice, ahead);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        store.SetInt("b", 3);
        ASSERT_TRUE(store.Save());
    }
    {
        SettingsStore reread(twice);
        EXPECT_FALSE(reread.HasKey("a"));
        EXPECT_EQ(reread.GetInt("b"), 3);
    }

    // In a directory not made yet the worker makes it with the file; where it cannot be made
    // (under a plain file) the store says what an ordinary one says and keeps its values in memory.
    const auto nested = dir / "not" / "made" / "yet.db";
    {
        SettingsStore store(nested, ahead);
        store.SetInt("a", 4);
        ASSERT_TRUE(store.Save());
        EXPECT_TRUE(store.IsPersistent());
    }
    EXPECT_EQ(SettingsStore(nested).GetInt("a"), 4);
    engine::FileSystem::WriteAllText(dir / "plain", "a file, not a directory");
    auto unmakeable = [&](SettingsStore::Opening opening) {
        engine::LogCapture capture;
        SettingsStore store(dir / "plain" / "under" / "it.db", opening);
        store.SetInt("a", 5);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("a"), 5);
        return capture.Count(engine::LogType::Error);
    };
    EXPECT_EQ(unmakeable(ahead), unmakeable(SettingsStore::Opening::Now));

    // A store opened ahead and closed without a Save leaves a file that opens empty.
    const auto unsaved = dir / "unsaved.db";
    { SettingsStore store(unsaved, ahead); }
    engine::LogCapture quiet;
    EXPECT_FALSE(SettingsStore(unsaved).HasKey("a"));
    EXPECT_EQ(quiet.Count(engine::LogType::Error), 0);
}
