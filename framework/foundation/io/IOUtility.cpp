/*
 * Resolves caller-given paths to real paths inside the data roots, then tests, lists, copies,
 * deletes, hashes or writes there. The public methods that take a path go through
 * ResolveInDataRoots first and work on the path it returns, not on the text they were given. Tree
 * walks take a sorted listing of one level, handle its files, then descend into real directories,
 * so links are never walked through. A tree copy can keep a journal of what it changed, which is
 * either committed or rolled back once the walk has ended.
 */
#include "framework/foundation/io/IOUtility.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/IOException.h"
#include "engine/platform/Md5.h"
#include "framework/foundation/io/PathUtility.h"
#include "framework/foundation/logging/DL.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

namespace fs = std::filesystem;

namespace {

// A leading dot is the whole test, on every platform; file attributes are not read.
bool IsHidden(const fs::path& p) {
    const std::string name = p.filename().string();
    return !name.empty() && name[0] == '.';
}

// The extension with its dot as the managed path API gives it: from the last '.' of the
// file name, empty when there is none or it is the last character (".meta" is ".meta").
std::string ExtensionOf(const fs::path& p) {
    // "a.tar.gz" gives ".gz" and "name." gives nothing. fs::path::extension() differs in two
    // cases: it gives "." for "name." and nothing for ".meta".
    const std::string name = p.filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return {};
    return name.substr(dot);
}

// The entries of a directory sorted by name; links are reported as they are.
std::vector<fs::directory_entry> SortedEntries(const fs::path& dir) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        throw engine::IOException("Cannot list directory '" + dir.generic_string() + "': " + ec.message());
    for (const auto& e : it)
        entries.push_back(e);
    // Directory iteration has no defined order, so sorting makes walks repeatable. Working on a
    // finished list also lets callers delete or create entries without disturbing a running
    // iterator.
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    return entries;
}

// symlink_status looks at the entry itself, so a link to a directory answers false and the walks
// do not descend into it. An entry whose status cannot be read answers false too.
bool IsRealDirectory(const fs::directory_entry& e) {
    std::error_code ec;
    return fs::is_directory(e.symlink_status(ec));
}

// False for a link even when its target is a regular file, again because the link is not followed.
bool IsPlainFile(const fs::directory_entry& e) {
    std::error_code ec;
    return fs::is_regular_file(e.symlink_status(ec));
}

// What a tree copy did, so that a failure can undo it.
struct CopyJournal {
    std::vector<fs::path> copied;                          // files written by the copy
    std::vector<std::pair<fs::path, fs::path>> displaced;  // (backup, original place) of overwritten files
    std::vector<fs::path> createdDirs;                     // in creation order

    // The order matters: copied files go first to free the original names, then the backups move
    // back, and the created directories come last, when they can be empty. Walking the directories
    // backwards takes children before their parents. Errors go into `ec`, so one failed step does
    // not stop the remaining ones.
    void Rollback() {
        std::error_code ec;
        for (auto it = copied.rbegin(); it != copied.rend(); ++it)
            fs::remove(*it, ec);
        for (auto it = displaced.rbegin(); it != displaced.rend(); ++it) {
            fs::rename(it->first, it->second, ec);
            if (ec)
                DL::Error("CopyDirectory: could not put back '{0}': {1}", it->second.generic_string(),
                          ec.message());
        }
        for (auto it = createdDirs.rbegin(); it != createdDirs.rend(); ++it)
            fs::remove(*it, ec);  // only if empty
    }
    // Call it only after the whole tree was copied: it deletes the backups, and with them the
    // means to roll back. A backup that cannot be deleted is left on disk without a message.
    void Commit() {
        std::error_code ec;
        for (const auto& d : displaced)
            fs::remove(d.first, ec);
    }
};

// Creates `dir` with its missing parents, recording the ones it made.
void MakeDirectories(const fs::path& dir, CopyJournal* journal) {
    std::vector<fs::path> missing;
    // Must run before the creation, since afterwards nothing is missing. For a/b/c where only a
    // exists it collects a/b/c, then a/b.
    for (fs::path p = dir; !p.empty() && !fs::exists(p); p = p.parent_path()) {
        missing.push_back(p);
        // A file-system root is its own parent, so without this stop a missing root would loop for
        // ever.
        if (p == p.parent_path()) break;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The state on disk decides, not `ec`; the text after the colon covers the case where no error
    // code was set.
    if (!fs::is_directory(dir)) {
        throw engine::IOException("Cannot create directory '" + dir.generic_string() +
                                  "': " + (ec ? ec.message() : std::string("something else is in the way")));
    }
    // The list was gathered deepest first, so it is appended reversed: parents before children,
    // the order Rollback relies on.
    if (journal) journal->createdDirs.insert(journal->createdDirs.end(), missing.rbegin(), missing.rend());
}

fs::path FreeBackupName(const fs::path& file) {
    // Tries x.txt.copy-backup, then x.txt.copy-backup-1, -2 and so on. Links are not followed
    // here, so a dangling link also counts as a taken name and is not replaced by the rename.
    for (int n = 0;; ++n) {
        fs::path candidate = file;
        candidate += n == 0 ? ".copy-backup" : ".copy-backup-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate))) return candidate;
    }
}

// Copies one level and calls itself for the subdirectories. A false result or an exception ends
// the whole walk at once and leaves what was done so far in place; undoing it is up to the caller,
// through the journal. A null journal means nothing is recorded.
bool CopyLevel(const fs::path& src, const fs::path& dst, bool overwrite, std::string_view pattern,
               CopyJournal* journal) {
    // Tested before the destination is made, so a missing source leaves no empty directory behind.
    if (!fs::is_directory(src)) return false;
    MakeDirectories(dst, journal);
    const auto entries = SortedEntries(src);
    for (const auto& e : entries) {
        if (IsRealDirectory(e)) continue;
        if (!IsPlainFile(e)) {
            // A link could bring in content from outside the data roots; a device or a pipe
            // cannot be copied as a file.
            DL::Warn("CopyDirectory: skipped '{0}': not a regular file or directory",
                     e.path().generic_string());
            continue;
        }
        const std::string name = e.path().filename().string();
        // Matches anywhere in the name, so "x.manifest.bak" is left out as well. Both name filters
        // apply to files only; directories are always entered.
        if (name.find(".manifest") != std::string::npos) continue;
        if (!pattern.empty() && engine::FileSystem::MatchesPattern(name, pattern)) continue;
        const fs::path target = dst / name;
        if (fs::exists(target)) {
            if (!overwrite) return false;
            if (journal) {
                // The backup stays in the same directory, so the rename never has to cross file
                // systems.
                const fs::path backup = FreeBackupName(target);
                fs::rename(target, backup);
                // Recorded before the copy below, so that if the copy throws, the original is
                // already known to Rollback.
                journal->displaced.emplace_back(backup, target);
            }
        }
        // May overwrite without asking, because conflicts were settled above: the old file has
        // been moved aside, or there is no journal and it is replaced directly.
        engine::FileSystem::Copy(e.path(), target, true);
        if (journal) journal->copied.push_back(target);
    }
    for (const auto& e : entries) {
        if (!IsRealDirectory(e)) continue;
        const fs::path name = e.path().filename();
        if (!CopyLevel(src / name, dst / name, overwrite, pattern, journal)) return false;
    }
    return true;
}

// `deleted` is shared by the whole recursion and grows after each successful deletion, so it is
// right for the finished part even when a later deletion throws.
void DeleteFilesIn(const fs::path& dir, const std::vector<std::string>& masks, bool recurse,
                   bool ignoreHidden, std::int32_t& deleted) {
    const auto entries = SortedEntries(dir);
    for (const auto& e : entries) {
        if (IsRealDirectory(e)) continue;
        if (ignoreHidden && IsHidden(e.path())) continue;
        const std::string ext = ExtensionOf(e.path());
        // The mask is compared with the last extension only: "a.tar.gz" matches ".gz" but not
        // ".tar.gz". A file without an extension matches only an empty mask.
        if (std::find(masks.begin(), masks.end(), ext) == masks.end()) continue;
        engine::FileSystem::Delete(e.path());
        ++deleted;
    }
    if (!recurse) return;
    for (const auto& e : entries) {
        if (!IsRealDirectory(e)) continue;
        // Skipping a hidden folder skips everything below it, visible files included. The starting
        // directory itself is not tested.
        if (ignoreHidden && IsHidden(e.path())) continue;
        DeleteFilesIn(e.path(), masks, recurse, ignoreHidden, deleted);
    }
}

}  // namespace

// The roots are resolved like the paths checked against them; a root reached through a link would
// otherwise not match its own contents.
std::vector<fs::path> IOUtility::DataRoots() {
    return {engine::FileSystem::RealPath(engine::Application::persistentDataPath()),
            engine::FileSystem::RealPath(engine::Application::dataPath())};
}

fs::path IOUtility::ResolveInDataRoots(std::string_view path, const char* paramName) {
    // Backslashes become '/' first, so that "a\..\b" is seen as three segments also where the
    // platform treats a backslash as an ordinary character.
    const std::string standard = PathUtility::StandardisePath(path);
    if (standard.empty()) throw lang::ArgumentException("The path is empty.", paramName);
    // System calls end a name at the first NUL, so the path opened would differ from the one
    // checked.
    if (standard.find('\0') != std::string::npos)
        throw lang::ArgumentException("The path contains a NUL character.", paramName);
    fs::path p(standard);
    if (p.is_relative()) p = engine::Application::persistentDataPath() / p;
    // Resolution must come before the comparison, as the text of a path with ".." or links does
    // not tell where it ends up.
    const fs::path resolved = engine::FileSystem::RealPath(p);
    for (const auto& root : DataRoots()) {
        if (engine::FileSystem::IsWithin(resolved, root)) return resolved;
    }
    throw lang::ArgumentException(
        "The path lies outside the application's data directories: '" + standard + "'", paramName);
}

bool IOUtility::DirectoryExists(std::string_view dirPath) {
    return engine::FileSystem::DirectoryExists(ResolveInDataRoots(dirPath, "dirPath"));
}

bool IOUtility::FileExists(std::string_view filePath) {
    return engine::FileSystem::Exists(ResolveInDataRoots(filePath, "filePath"));
}

bool IOUtility::PathExists(std::string_view path) {
    const fs::path p = ResolveInDataRoots(path, "path");
    return engine::FileSystem::Exists(p) || engine::FileSystem::DirectoryExists(p);
}

bool IOUtility::EnsureDirectoryExists(std::string_view dir) {
    const std::string standard = PathUtility::StandardisePath(dir);
    fs::path p;
    // Only lang::Exception is turned into false, which includes the refusal of an empty path;
    // other exception types pass through.
    try {
        p = ResolveInDataRoots(standard, "dir");
    } catch (const lang::Exception& e) {  // outside the roots, or a cycle of links
        DL::Error(std::string("Error creating dir: ") + e.what());
        return false;
    }
    if (fs::is_directory(p)) return true;
    if (fs::exists(p)) {
        DL::Error("Could not create dir at path: " + standard);
        return false;
    }
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) DL::Error("Error creating dir: " + ec.message());
    // Answers from the disk rather than from `ec`, so the result is true exactly when the
    // directory is there now.
    return fs::is_directory(p);
}

void IOUtility::ClearDirectory(std::string_view dir) {
    const fs::path p = ResolveInDataRoots(dir, "dir");
    if (!fs::is_directory(p)) return;
    const auto entries = SortedEntries(p);
    for (const auto& e : entries) {
        // Everything that is not a real directory goes here, links included; the second loop uses
        // the same listing, so entries added meanwhile are not touched.
        if (!IsRealDirectory(e)) engine::FileSystem::Delete(e.path());
    }
    for (const auto& e : entries) {
        if (IsRealDirectory(e)) engine::FileSystem::DeleteDirectory(e.path());
    }
}

// The count is added to, not reset, so the caller must initialise it and can sum several calls.
void IOUtility::DeleteFiles(std::string_view directory, const std::vector<std::string>& masks,
                            bool searchSubdirectories, bool ignoreHidden, std::int32_t& deletedFileCount) {
    DeleteFilesIn(ResolveInDataRoots(directory, "directory"), masks, searchSubdirectories, ignoreHidden,
                  deletedFileCount);
}

bool IOUtility::CopyDirectory(std::string_view srcDir, std::string_view dstDir,
                              bool removeCopiedFilesWhenFail, bool overwriteExisting,
                              std::string_view ignoreFileNamePattern) {
    const fs::path src = ResolveInDataRoots(PathUtility::StandardisePath(srcDir, true), "srcDir");
    const fs::path dst = ResolveInDataRoots(PathUtility::StandardisePath(dstDir, true), "dstDir");
    // Copying a to a/b would never end: creating a/b makes b an entry of a, which is copied to
    // a/b/b, which then is an entry of a/b, and so on.
    if (engine::FileSystem::IsWithin(dst, src)) {
        throw lang::ArgumentException(
            "The destination lies inside the source: '" + dst.generic_string() + "'", "dstDir");
    }
    CopyJournal journal;
    // Without the journal, existing files are overwritten with no backup and a failed copy leaves
    // its partial result.
    CopyJournal* record = removeCopiedFilesWhenFail ? &journal : nullptr;
    bool ok = false;
    try {
        ok = CopyLevel(src, dst, overwriteExisting, ignoreFileNamePattern, record);
    } catch (...) {
        // Undo first, then pass on the same exception unchanged.
        if (record) record->Rollback();
        throw;
    }
    if (record) {
        if (ok) {
            record->Commit();
        } else {
            record->Rollback();
        }
    }
    return ok;
}

// An empty optional means there is no such directory; an existing directory without matches is
// left to the engine's listing.
std::optional<std::vector<std::string>> IOUtility::GetAllFilePathsInDirectory(std::string_view dir,
                                                                              std::string_view pattern,
                                                                              bool includeSubDir) {
    const fs::path p = ResolveInDataRoots(dir, "dir");
    if (!engine::FileSystem::DirectoryExists(p)) return std::nullopt;
    return engine::FileSystem::List(p, pattern, includeSubDir);
}

std::string IOUtility::GetMD5HashFromFile(std::string_view fileName) {
    // Outside the try block, so a refused path keeps its ArgumentException and is not reported as
    // a hashing failure.
    const fs::path p = ResolveInDataRoots(fileName, "fileName");
    try {
        return engine::Md5::OfFile(p);
    } catch (const std::exception& e) {
        throw lang::Exception("Could not compute md5 hash for file '" + std::string(fileName) +
                              ", Detail: " + e.what());
    }
}

// Compares digests, not bytes; both files are hashed even when their sizes differ, and a file that
// cannot be hashed throws instead of answering false.
bool IOUtility::IsIdenticalFiles(std::string_view filePathA, std::string_view filePathB) {
    return GetMD5HashFromFile(filePathA) == GetMD5HashFromFile(filePathB);
}

bool IOUtility::WriteToFile(std::string_view content, std::string_view filePath, bool overwrite) {
    const fs::path p = ResolveInDataRoots(filePath, "filePath");
    if (engine::FileSystem::Exists(p) && !overwrite) return false;

    engine::FileSystem::WriteAllText(p, content);
    return true;
}

}  // namespace KorvoCommon
