#pragma once
// A key -> text, integer or float store in one SQLite file: the core of StoredSettings,
// usable on its own (tests open their own files).
//
// Reads and writes work on memory: the file is read once when the store opens, and changes
// wait there until Save writes them, all in one transaction. The file keeps a write-ahead log
// (WAL) with synchronous=NORMAL: when Save returns true the transaction is in the log, so a
// crash or kill of the process right after loses nothing it acknowledged, and one before it
// leaves the store as the previous Save left it. The log is synced to the disk at each
// checkpoint (SQLite's automatic one every 1,000 pages, and when the store closes): a power
// loss or a crash of the system can lose the saves since the last one, never damage the file.
// Where the log cannot be had (a file system without shared memory), every Save is synced
// (synchronous=FULL with the rollback journal). Keys and values reach SQL only as bound
// parameters.
//
// Types are strict, as the engine's stored settings have them: each key holds one kind of
// value, the last Set decides which, and a getter for another kind returns its default
// (GetInt on a float key, GetFloat on an int key, GetString on either). A float keeps its
// exact 32-bit value, NaN and infinities included.
//
// A file that is not a readable settings store (not a database, a damaged header or page,
// a foreign schema) is never overwritten: it is renamed to "<name>.corrupt-<UTC time>" beside
// itself (its journal goes with it), an error naming both paths goes to the log console, and
// a fresh store is created. A file whose damage shows only later (shorter than its pages at
// opening; a write failing on a damaged page, which the full integrity check then confirms)
// is moved aside the same way, and the fresh store gets every value the session holds, so
// nothing read or set is lost. A value whose storage does not match its kind is read as
// text (a BLOB's bytes, a number's decimal form). A file that cannot be opened for other reasons (permissions, a
// missing or unwritable directory) is left alone: the store then works in memory for the
// session and every Save reports the failure.
//
// Thread-safe: every operation takes the store's lock.
//
// Opening ahead (Opening::AheadWhenFresh): a file that is not there yet is made on a worker
// thread while the caller goes on (its directory made when that is missing too, the file
// opened, put in WAL mode, its log's files made, the first Save's transaction begun with its
// table and the statements that write the rows and commit prepared: the work the first Save
// would otherwise do before its first row; nothing is committed before that Save). Those
// statements are kept with the connection for every later Save. The store has no values
// until its first Save in that case, so the getters and setters answer at once; Save, the
// persistence and move-aside queries and the destructor wait for the worker first. A worker
// that could not make the file leaves it to the ordinary opening, run when it is waited for,
// with the same outcome and messages; a worker that has not started when it is waited for
// leaves the opening to the waiting caller. An existing file is opened at once, as with
// Opening::Now.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SettingsStore {
public:
    // Opens (or creates) the store at `file`, creating its directory when missing. Never
    // throws for a bad file: see the header comment for what happens instead.
    explicit SettingsStore(std::filesystem::path file);
    enum class Opening { Now, AheadWhenFresh };
    SettingsStore(std::filesystem::path file, Opening opening);
    // Closes the file. Changes not saved are dropped, as when the process dies.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    // Removes the key (does nothing when it is absent).
    void DeleteKey(const std::string& key);
    // Removes every key.
    void DeleteAll();

    // Writes the changes since the last Save in one transaction. True when they are stored
    // (see the header comment for what survives what), or there was nothing to write; false,
    // with an error on the log console, when writing failed: the changes then stay pending
    // for the next Save.
    bool Save();

    // The value of `key` as text whatever its kind (an integer or a float in decimal), or
    // nothing when the key is absent.
    std::optional<std::string> ValueAsText(const std::string& key) const;

    // The store's file.
    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be opened and the store only lives in memory.
    bool IsPersistent() const;
    // Where an unreadable file was moved at opening (empty when it was not).
    const std::filesystem::path& MovedAsideTo() const;
    // Changes waiting for Save.
    bool HasUnsavedChanges() const;

private:
    using Value = std::variant<std::string, int32_t, float>;
    // Damaged: the values were read, but the file must not be written to.
    enum class OpenResult { Ok, Unreadable, Damaged, Failed };

    // The opening of a store: the file read, moved aside or rebuilt as the header says.
    void Open();
    OpenResult OpenAndLoad(std::string& error);
    // The worker's part of opening a fresh file ahead; false when it did not come through
    // (the file is then left to Open, when the worker is waited for).
    bool OpenFreshAhead();
    // Waits for the worker of an opening ahead, once, and opens the file the ordinary way
    // when the worker did not come through (callers hold mutex_).
    void AwaitOpening();
    // Puts the file in WAL mode with synchronous=NORMAL (FULL where WAL cannot be had):
    // SQLITE_OK, or the failing code. `quiet`: without the warning a file without the log
    // gets (the worker's try, which leaves it to the ordinary opening).
    int EnterWalMode(bool quiet = false);
    // Moves the pages a WAL still holds into the file; false when some stay in the log.
    bool CheckpointWal();
    // Writes the pending changes in one transaction: SQLITE_OK, or the failing code.
    int WritePending(std::string& error);
    // Whether a write that failed with `rc` met a damaged file.
    bool IsDamaged(int rc);
    // Moves the damaged file aside and opens a fresh one with every value pending.
    bool Rebuild(const std::string& reason);
    // Prepares the kept statements that are not there yet: SQLITE_OK, or the failing
    // code (none kept then).
    int PrepareWrites();
    void FinalizeWrites();
    void CloseDb();
    bool MoveAside(std::string& error);
    const Value* Find(const std::string& key) const;

    std::filesystem::path file_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    // The statements of WritePending (its rows and its commit), kept with the connection
    // (null until needed).
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;                  // what the getters see
    std::map<std::string, std::optional<Value>> pending_;  // unsaved: new value, or nullopt for deleted
    bool pendingDeleteAll_ = false;
    bool walMode_ = false;
    // A fresh file's first commit goes unsynced (there is nothing a lost sync could damage);
    // the syncs are turned on after it.
    bool firstCommitUnsynced_ = false;
    // The opening ahead began the first Save's transaction (and created the table in it).
    bool transactionAhead_ = false;
    // The worker of an opening ahead, until it is waited for, and what it came to. The
    // opening is claimed once, by the worker when it starts or by AwaitOpening when the
    // worker has not started yet (a busy machine may hold it back): then it is done there.
    std::thread opener_;
    std::atomic<bool> openingClaimed_{false};
    bool openedAhead_ = false;
};

}  // namespace engine
