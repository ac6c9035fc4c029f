#pragma once
// File helpers over std::filesystem.
//
// Error rule: questions and clean-ups answer with a bool (Exists, DirectoryExists,
// CreateDirectories, Delete, DeleteDirectory, Copy when the destination is taken); reading and
// writing failures throw engine::IOException naming the path and the reason. Paths are UTF-8
// texts or std::filesystem paths; listed paths use '/' separators.
//
// Safe from any thread (no state of its own); concurrent writes to one file are the caller's
// business.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IOException.h"

namespace engine {

class FileSystem {
public:
    using Path = std::filesystem::path;

    // A regular file (or a link to one) exists at `path`. Directories are not files.
    static bool Exists(const Path& path);
    // A directory (or a link to one) exists at `path`.
    static bool DirectoryExists(const Path& path);
    // Creates the directory with every missing parent. True when the directory exists
    // afterwards; false when something else is in the way or creation failed.
    static bool CreateDirectories(const Path& path);

    // Deletes the file at `path`. True when a file was deleted, false when there was none.
    // Throws IOException when `path` is a directory or the file cannot be removed.
    static bool Delete(const Path& path);
    // Deletes the directory and everything in it. True when it was deleted, false when there
    // was none. Throws IOException when `path` is a file or removal fails.
    static bool DeleteDirectory(const Path& path);

    // The files of `dir` whose names match `pattern`, in all subdirectories too when
    // `recursive`; sorted by path. '*' matches any run of characters (none included), '?'
    // exactly one character (one code point); everything else matches itself, case-sensitive.
    // As in the usual managed file API, the pattern "*.*" matches every file, dotted or not.
    // A missing directory gives an empty list. Unreadable subdirectories are skipped.
    static std::vector<std::string> List(const Path& dir, std::string_view pattern = "*",
                                         bool recursive = false);
    // Whether a file name matches a pattern by the rules of List.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    // Copies the file `from` to `to`. When `to` exists and `overwrite` is false nothing is
    // changed and the result is false. Throws IOException when `from` is not a file or the
    // copy fails (the destination's directory must exist).
    static bool Copy(const Path& from, const Path& to, bool overwrite);

    // The whole file. Throws IOException when it is missing or unreadable.
    static std::vector<uint8_t> ReadAllBytes(const Path& path);
    // The whole file as text; a leading UTF-8 byte-order mark is dropped.
    static std::string ReadAllText(const Path& path);
    // The same, or nothing when no file is at `path` (nothing there, or a directory), with
    // no separate look at the path first: one open serves both. Other failures throw.
    static std::optional<std::string> ReadAllTextIfFile(const Path& path);
    // Replaces the file's contents (creating it; its directory must exist) with the UTF-8
    // text as given, no byte-order mark. Throws IOException when it cannot be written.
    //
    // The write is atomic: the bytes go to "<path>.tmp" in the same directory (created
    // exclusively; a leftover of an interrupted write is removed first), are flushed and
    // synced, and the temporary file is renamed over `path`; the directory is synced after.
    // A failure at any step (a full disk, a file-size limit) removes the temporary file and
    // leaves the old file whole. A link at `path` is replaced by the file, not followed.
    static void WriteAllText(const Path& path, std::string_view text);
    static void WriteAllBytes(const Path& path, const std::vector<uint8_t>& bytes);

    // The absolute path with every symbolic link in it resolved, dangling ones included
    // (their target counts), and "." and ".." steps taken where the kernel would take them:
    // ".." after a link climbs from the link's target. The part that does not exist is kept
    // as written. Throws IOException on a cycle of links (more than 40 followed).
    static Path RealPath(const Path& path);
    // `path` is `root` or lies below it, compared whole segment by segment (resolve both
    // with RealPath first; "/data-x" does not lie inside "/data").
    static bool IsWithin(const Path& path, const Path& root);
};

}  // namespace engine
