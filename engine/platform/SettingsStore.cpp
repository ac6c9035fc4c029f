#include "engine/platform/SettingsStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>

#include "engine/LogConsole.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Value kinds as stored in the "type" column.
constexpr int kText = 0, kInt = 1, kFloat = 2;

const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL, "
    "value)";

// One prepared statement, finalised on every path out.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return rc_ == SQLITE_OK && stmt_; }
    int PrepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

int BindText(sqlite3_stmt* stmt, int i, const std::string& s) {
    return sqlite3_bind_text(stmt, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

bool IsUnreadableCode(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a foreign schema: the table is there with other columns
            return true;
        default:
            return false;
    }
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

const char* StorageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "null";
    }
}

bool IsCorruptCode(int rc) {
    return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB;
}

std::string Text(sqlite3_stmt* stmt, int col) {
    if (sqlite3_column_type(stmt, col) == SQLITE_BLOB) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
        int n = sqlite3_column_bytes(stmt, col);
        return p ? std::string(p, static_cast<size_t>(n)) : std::string();
    }
    const auto* p = sqlite3_column_text(stmt, col);
    int n = sqlite3_column_bytes(stmt, col);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

// In WAL mode a commit is in the log when Save returns (a killed process keeps it) and the
// log is synced at each checkpoint; without it, every commit is synced.
int UseSyncs(sqlite3* db, bool walMode) {
    return sqlite3_exec(db, walMode ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", nullptr, nullptr,
                        nullptr);
}

int64_t PragmaInt(sqlite3* db, const char* sql) {
    Statement pragma(db, sql);
    if (!pragma.Ok() || sqlite3_step(pragma.get()) != SQLITE_ROW) return 0;
    return sqlite3_column_int64(pragma.get(), 0);
}


}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {
    Open();
}

SettingsStore::SettingsStore(fs::path file, Opening opening) : file_(std::move(file)) {
    if (opening == Opening::AheadWhenFresh) {
        // A directory that is not there holds no file yet: the worker makes both.
        std::error_code ec;
        const fs::file_type folder =
            file_.has_parent_path() ? fs::status(file_.parent_path(), ec).type() : fs::file_type::directory;
        if (folder == fs::file_type::not_found ||
            (folder == fs::file_type::directory && fs::status(file_, ec).type() == fs::file_type::not_found)) {
            try {
                opener_ = std::thread([this] {
                    if (!openingClaimed_.exchange(true)) openedAhead_ = OpenFreshAhead();
                });
                return;
            } catch (const std::system_error&) {
                // No thread to be had: opened here.
            }
        }
    }
    Open();
}

void SettingsStore::Open() {
    std::string error;
    OpenResult result = OpenAndLoad(error);
    if (result == OpenResult::Unreadable) {
        std::string moveError;
        if (MoveAside(moveError)) {
            Debug::LogError("Stored settings: cannot read " + file_.string() + " (" + error +
                            "); moved it aside to " + movedAside_.string() + " and started a fresh store.");
            result = OpenAndLoad(error);
        } else {
            Debug::LogError("Stored settings: cannot read " + file_.string() + " (" + error +
                            ") and cannot move it aside (" + moveError +
                            "); the file is left untouched and settings are kept in memory only.");
            return;
        }
    }
    if (result == OpenResult::Damaged) {
        if (Rebuild(error) && WritePending(error) != SQLITE_OK)
            Debug::LogError("Stored settings: cannot write the fresh store " + file_.string() + " (" + error +
                            "); the values stay pending.");
        return;
    }
    if (result != OpenResult::Ok)
        Debug::LogError("Stored settings: cannot open " + file_.string() + ": " + error +
                        "; settings are kept in memory only for this session.");
}

// On the worker: touches the connection and the mode only, never the values, and logs nothing.
bool SettingsStore::OpenFreshAhead() {
    if (file_.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file_.parent_path(), ec);  // a failure shows at the open below
    }
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        CloseDb();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    walMode_ = false;
    // As a fresh file's first Save would: the mode change writes the header unsynced and
    // without a journal file (EnterWalMode), and the first commit goes unsynced too.
    if (sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        PragmaInt(db_, "PRAGMA page_count") != 0 || EnterWalMode(true) != SQLITE_OK || !walMode_) {
        // Not a fresh file after all, or one without the log: the ordinary opening sees to it
        // (and says so).
        CloseDb();
        walMode_ = false;
        return false;
    }
    // A read makes the log's files (the log and its shared-memory index) and maps the index,
    // so the first Save finds them there; it writes nothing.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        CloseDb();
        walMode_ = false;
        return false;
    }
    // The first Save's transaction is begun here too, with the table it creates: Save then
    // writes only the rows and commits. Nothing is committed before it, so a process killed
    // meanwhile leaves the file as empty as it was.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        if (sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK) {
            transactionAhead_ = true;
            // And the statements that write the rows and commit (a failure leaves them to Save).
            PrepareWrites();
        } else {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    firstCommitUnsynced_ = true;
    return true;
}

void SettingsStore::AwaitOpening() {
    if (!opener_.joinable()) return;
    // A worker not started yet leaves the opening here, on the caller's thread.
    if (!openingClaimed_.exchange(true)) openedAhead_ = OpenFreshAhead();
    opener_.join();
    if (openedAhead_) return;
    // What was set meanwhile stays (the ordinary opening starts from the file's values).
    auto kept = std::move(values_);
    Open();
    for (auto& [key, value] : kept)
        values_[key] = std::move(value);
}

const fs::path& SettingsStore::MovedAsideTo() const {
    std::lock_guard lock(mutex_);
    const_cast<SettingsStore*>(this)->AwaitOpening();
    return movedAside_;
}

SettingsStore::~SettingsStore() {
    // The file is made whether or not anything was saved, as an opening at once makes it.
    if (opener_.joinable()) opener_.join();
    CloseDb();
}

int SettingsStore::PrepareWrites() {
    int rc = SQLITE_OK;
    if (!upsert_)
        rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1,
                                &upsert_, nullptr);
    if (rc == SQLITE_OK && !remove_)
        rc = sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &remove_, nullptr);
    if (rc == SQLITE_OK && !commit_) rc = sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
    if (rc == SQLITE_OK && (!upsert_ || !remove_ || !commit_)) rc = SQLITE_ERROR;
    if (rc != SQLITE_OK) FinalizeWrites();
    return rc;
}

void SettingsStore::FinalizeWrites() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(commit_);
    upsert_ = nullptr;
    remove_ = nullptr;
    commit_ = nullptr;
}

void SettingsStore::CloseDb() {
    FinalizeWrites();
    // close_v2: a statement still open on a failure path is finalised after this, and the
    // connection goes with it.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    transactionAhead_ = false;
}

SettingsStore::OpenResult SettingsStore::OpenAndLoad(std::string& error) {
    CloseDb();
    values_.clear();
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    const fs::file_status status = fs::status(file_, ec);
    if (fs::is_directory(status)) {
        error = "it is a directory";
        return OpenResult::Failed;
    }
    // No file yet: the opening makes an empty one, and there is nothing in it to check or read.
    const bool absent = status.type() == fs::file_type::not_found;

    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = Describe(db_, rc);
        CloseDb();
        return IsUnreadableCode(rc) && rc != SQLITE_ERROR ? OpenResult::Unreadable : OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, 2000);
    auto fail = [&](int code) {
        error = Describe(db_, code);
        CloseDb();
        values_.clear();
        return IsUnreadableCode(code) ? OpenResult::Unreadable : OpenResult::Failed;
    };

    // Until the file is in WAL mode (a fresh file, or one where the mode cannot be had), every
    // commit is synced before Save returns.
    walMode_ = false;
    if (int c = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr); c != SQLITE_OK)
        return fail(c);
    if (absent) return OpenResult::Ok;

    // The reads of the opening share one read transaction: the file is locked and looked at
    // (its journal, its log) once, not once per statement.
    if (int c = sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr); c != SQLITE_OK) return fail(c);
    {
        // Reading the header and every page: a damaged file shows here rather than on a later Save.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Ok()) return fail(check.PrepareCode());
        int step = sqlite3_step(check.get());
        if (step != SQLITE_ROW) return fail(step);
        std::string verdict = Text(check.get(), 0);
        if (verdict != "ok") {
            error = "integrity check: " + verdict;
            CloseDb();
            return OpenResult::Unreadable;
        }
    }

    // A fresh file gets its table inside its first write's transaction (WritePending), so a
    // first start reaches the disk once, not once for the table and again for the values.
    bool hasTable = false;
    {
        Statement probe(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        if (!probe.Ok()) return fail(probe.PrepareCode());
        const int found = sqlite3_step(probe.get());
        if (found != SQLITE_ROW && found != SQLITE_DONE) return fail(found);
        hasTable = found == SQLITE_ROW;
    }

    {
        Statement select(db_, hasTable ? "SELECT key, type, value FROM settings" : "SELECT 1 WHERE 0");
        if (!select.Ok()) return fail(select.PrepareCode());
        int step;
        while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
            std::string key = Text(select.get(), 0);
            int type = sqlite3_column_int(select.get(), 1);
            int storage = sqlite3_column_type(select.get(), 2);
            if (type == kText && storage == SQLITE_TEXT) {
                values_[key] = Text(select.get(), 2);
            } else if (type == kInt && storage == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(select.get(), 2);
                if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                    Debug::LogWarning("Stored settings: ignoring key \"" + key + "\" in " + file_.string() +
                                      ": integer out of range");
                    continue;
                }
                values_[key] = static_cast<int32_t>(v);
            } else if (type == kFloat &&
                       (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER || storage == SQLITE_NULL)) {
                // SQLite keeps NaN as NULL.
                values_[key] = storage == SQLITE_NULL
                                   ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(sqlite3_column_double(select.get(), 2));
            } else {
                // A value whose storage does not match its kind (a BLOB or a number where a text
                // belongs, an unknown kind) is kept in its text form, so that whoever reads it
                // can keep the original aside rather than lose it to the next write.
                values_[key] = Text(select.get(), 2);
                Debug::LogWarning("Stored settings: key \"" + key + "\" in " + file_.string() +
                                  " holds a value of kind " + std::to_string(type) + " stored as " +
                                  StorageName(storage) + "; it is read as text");
            }
        }
        if (step != SQLITE_DONE) return fail(step);
    }
    const int64_t pagesAtOpening = PragmaInt(db_, "PRAGMA page_count");
    // The journal mode can change only outside a transaction.
    if (int c = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); c != SQLITE_OK) return fail(c);

    // A file that has pages goes to WAL mode now (a file already in it stays); a fresh file
    // goes with its first write (WritePending), so that opening writes nothing.
    if (pagesAtOpening > 0) {
        if (int c = EnterWalMode(); c != SQLITE_OK) return fail(c);
    }

    // A file shorter than its pages (cut off at its end) reads, and takes writes, until its
    // last page is needed: its values are kept, in a fresh file. Pages still in the WAL (a
    // process that died before it closed the store) count only once they are in the file.
    if (walMode_ && !CheckpointWal()) return OpenResult::Ok;
    std::error_code sizeError;
    const auto size = fs::file_size(file_, sizeError);
    const int64_t pages = PragmaInt(db_, "PRAGMA page_count");
    const int64_t pageSize = PragmaInt(db_, "PRAGMA page_size");
    if (!sizeError && pages > 0 && pageSize > 0 && size < static_cast<uintmax_t>(pages * pageSize)) {
        error = "the file holds " + std::to_string(size) + " bytes, its " + std::to_string(pages) +
                " pages need " + std::to_string(pages * pageSize);
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

int SettingsStore::EnterWalMode(bool quiet) {
    // A file with no page yet has nothing a lost sync could damage: the header that the mode
    // change writes, and the new log's header that its first commit writes, go unsynced
    // (WritePending turns the syncs on after that commit), so a first start waits on no disk.
    const bool fresh = PragmaInt(db_, "PRAGMA page_count") == 0;
    if (fresh) {
        // Nor does the change need a journal file: it writes the file's first page, and
        // before it the file holds nothing to roll back to.
        if (int c = sqlite3_exec(db_, "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY", nullptr, nullptr,
                                 nullptr);
            c != SQLITE_OK)
            return c;
    }
    int step;
    {
        // The change commits when the statement ends, so it ends before the sync setting moves.
        Statement mode(db_, "PRAGMA journal_mode=WAL");
        step = mode.Ok() ? sqlite3_step(mode.get()) : mode.PrepareCode();
        walMode_ = step == SQLITE_ROW && Text(mode.get(), 0) == "wal";
    }
    // Without the log, the file's commits go through a journal file again.
    if (fresh && !walMode_) sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (step != SQLITE_ROW) {
        sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        return step;
    }
    if (!walMode_ && !quiet)
        Debug::LogWarning("Stored settings: " + file_.string() +
                          " cannot use a write-ahead log; every save is synced to the disk.");
    if (fresh && walMode_) return SQLITE_OK;
    return UseSyncs(db_, walMode_);
}

bool SettingsStore::CheckpointWal() {
    std::error_code ec;
    const fs::path wal = file_.string() + "-wal";
    if (!fs::exists(wal, ec) || fs::file_size(wal, ec) == 0) return true;
    Statement checkpoint(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    if (!checkpoint.Ok() || sqlite3_step(checkpoint.get()) != SQLITE_ROW) return false;
    return sqlite3_column_int(checkpoint.get(), 0) == 0;  // not busy: every page is in the file
}

bool SettingsStore::Rebuild(const std::string& reason) {
    CloseDb();
    std::string error;
    if (!MoveAside(error)) {
        Debug::LogError("Stored settings: " + file_.string() + " is damaged (" + reason +
                        ") and cannot be moved aside (" + error + ").");
        // Reopened as it is, so later saves try again.
        auto kept = std::move(values_);
        OpenAndLoad(error);
        values_ = std::move(kept);
        return false;
    }
    auto kept = std::move(values_);
    const OpenResult opened = OpenAndLoad(error);
    values_ = std::move(kept);
    if (opened != OpenResult::Ok) {
        Debug::LogError("Stored settings: " + file_.string() + " is damaged (" + reason + "); moved it aside to " +
                        movedAside_.string() + ", but a fresh store cannot be made: " + error);
        return false;
    }
    // The fresh file gets every value the session holds.
    pending_.clear();
    for (const auto& [key, value] : values_)
        pending_[key] = value;
    pendingDeleteAll_ = false;
    Debug::LogError("Stored settings: " + file_.string() + " is damaged (" + reason + "); moved it aside to " +
                    movedAside_.string() + " and wrote a fresh store from the " + std::to_string(values_.size()) +
                    " values in memory.");
    return true;
}

bool SettingsStore::IsDamaged(int rc) {
    if (IsCorruptCode(rc)) return true;
    if (!db_) return false;
    // A damage that quick_check does not see (a flipped bit in a page's cells) shows only as
    // a write that fails; the full check tells it from a full disk or a read-only file.
    Statement check(db_, "PRAGMA integrity_check(1)");
    if (!check.Ok()) return IsCorruptCode(check.PrepareCode());
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return IsCorruptCode(step);
    return Text(check.get(), 0) != "ok";
}

bool SettingsStore::MoveAside(std::string& error) {
    std::error_code ec;
    std::string base = file_.string() + ".corrupt-" + UtcStamp();
    fs::path aside = base;
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(file_, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    movedAside_ = aside;
    // A journal left beside the file belongs to it; next to a fresh store it would be replayed into it.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path companion = file_.string() + suffix;
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, aside.string() + suffix, ec);
        if (ec)
            Debug::LogError("Stored settings: cannot move " + companion.string() + " aside: " + ec.message());
    }
    return true;
}

const SettingsStore::Value* SettingsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return Find(key) != nullptr;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* v = Find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : defaultValue;
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* v = Find(key);
    const auto* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    const Value* v = Find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    pending_[key] = Value(value);
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    pending_[key] = Value(value);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    values_[key] = value;
    pending_[key] = Value(value);
}

void SettingsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (values_.erase(key) == 0 && pending_.count(key) == 0) return;
    pending_[key] = std::nullopt;
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool SettingsStore::HasUnsavedChanges() const {
    std::lock_guard lock(mutex_);
    return pendingDeleteAll_ || !pending_.empty();
}

bool SettingsStore::IsPersistent() const {
    std::lock_guard lock(mutex_);
    const_cast<SettingsStore*>(this)->AwaitOpening();
    return db_ != nullptr;
}

bool SettingsStore::Save() {
    std::lock_guard lock(mutex_);
    if (!pendingDeleteAll_ && pending_.empty()) return true;
    AwaitOpening();
    if (!db_) {
        Debug::LogError("Stored settings: cannot save to " + file_.string() +
                        ": the store could not be opened.");
        return false;
    }
    std::string error;
    int code = WritePending(error);
    if (code != SQLITE_OK && IsDamaged(code) && Rebuild(error)) code = WritePending(error);
    if (code != SQLITE_OK) {
        Debug::LogError("Stored settings: cannot save to " + file_.string() + " (" + error +
                        "); the changes stay pending.");
        return false;
    }
    return true;
}

int SettingsStore::WritePending(std::string& error) {
    int code = SQLITE_OK;
    bool unsynced = firstCommitUnsynced_;  // a fresh file's first commit
    firstCommitUnsynced_ = false;
    auto failed = [&](const std::string& step, int rc) {
        error = step + ": " + Describe(db_, rc);
        code = rc;
        return false;
    };
    // The transaction of a fresh file's first Save, begun (with the table) by the opening ahead.
    const bool begun = transactionAhead_ && !sqlite3_get_autocommit(db_);
    transactionAhead_ = false;
    auto write = [&]() -> bool {
        if (!begun) {
            if (!walMode_ && PragmaInt(db_, "PRAGMA page_count") == 0) {
                unsynced = true;
                if (int rc = EnterWalMode(); rc != SQLITE_OK) return failed("enter WAL mode", rc);
            }
            if (int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); rc != SQLITE_OK)
                return failed("begin", rc);
            if (int rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK)
                return failed("create the table", rc);
        }
        if (pendingDeleteAll_) {
            if (int rc = sqlite3_exec(db_, "DELETE FROM settings", nullptr, nullptr, nullptr);
                rc != SQLITE_OK)
                return failed("delete all", rc);
        }
        // The statements of the rows and the commit are kept with the connection (prepared by the
        // opening ahead, or by the first Save that needs them).
        if (int rc = PrepareWrites(); rc != SQLITE_OK) return failed("prepare", rc);
        for (const auto& [key, value] : pending_) {
            sqlite3_stmt* stmt = value ? upsert_ : remove_;
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            int rc = BindText(stmt, 1, key);
            if (value) {
                if (const auto* s = std::get_if<std::string>(&*value)) {
                    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, kText);
                    if (rc == SQLITE_OK) rc = BindText(stmt, 3, *s);
                } else if (const auto* i = std::get_if<int32_t>(&*value)) {
                    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, kInt);
                    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 3, *i);
                } else {
                    float f = std::get<float>(*value);
                    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, kFloat);
                    // NaN is stored as NULL (SQLite's own form for it) and read back as NaN.
                    if (rc == SQLITE_OK)
                        rc = std::isnan(f) ? sqlite3_bind_null(stmt, 3)
                                           : sqlite3_bind_double(stmt, 3, static_cast<double>(f));
                }
            }
            if (rc != SQLITE_OK) return failed("bind \"" + key + "\"", rc);
            if (int step = sqlite3_step(stmt); step != SQLITE_DONE)
                return failed("write \"" + key + "\"", step);
        }
        const int committed = sqlite3_step(commit_);
        sqlite3_reset(commit_);
        if (committed != SQLITE_DONE) return failed("commit", committed);
        return true;
    };
    const bool written = write();
    if (unsynced) UseSyncs(db_, walMode_);
    if (!written) {
        // Prepared afresh by the next try.
        FinalizeWrites();
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return SQLITE_OK;
}

std::optional<std::string> SettingsStore::ValueAsText(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    if (const auto* i = std::get_if<int32_t>(v)) return std::to_string(*i);
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, std::get<float>(*v)).ptr;
    return std::string(digits, end);
}

}  // namespace engine
