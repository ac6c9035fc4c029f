#pragma once
// File-system work on caller-given paths: tests, directory creation and clearing,
// masked deletion, tree copies with rollback, listing, MD5 of a file and whole-file writes.
//
// Confinement: every path is first resolved and must lie inside one of the application's
// data roots (DataRoots(): the persistent data directory and the assets directory). A
// relative path is taken relative to the persistent data directory. ".." segments are
// resolved before the check and symbolic links of the existing part are followed, so a
// path that climbs or links out of the roots is refused with lang::ArgumentException
// naming the parameter (EnsureDirectoryExists logs and answers false instead, as it does
// for its other failures). A path with a NUL character is refused the same way. Links met
// while walking a tree are not followed: CopyDirectory skips them (and anything else that is
// neither a regular file nor a directory) with a warning.
//
// Other file-system errors reach the caller as engine::IOException, except where an
// operation states otherwise.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KorvoCommon {

class IOUtility {
public:
    IOUtility() = delete;

    // The directories every path must lie in, resolved (links followed).
    static std::vector<std::filesystem::path> DataRoots();
    // The path resolved inside the data roots; lang::ArgumentException (parameter
    // `paramName`) when it lies outside them.
    static std::filesystem::path ResolveInDataRoots(std::string_view path, const char* paramName = "path");

    static bool DirectoryExists(std::string_view dirPath);
    static bool FileExists(std::string_view filePath);
    // A file or a directory exists at `path`.
    static bool PathExists(std::string_view path);
    // True when the directory exists afterwards (created with its parents when missing).
    // A file in the way logs "Could not create dir at path: " + the path; a failed
    // creation logs "Error creating dir: " + the reason; a path outside the roots logs
    // why. All three answer false.
    static bool EnsureDirectoryExists(std::string_view dir);
    // When `dir` exists: deletes every file in it, then every subdirectory with its
    // contents; `dir` itself stays.
    static void ClearDirectory(std::string_view dir);
    // Deletes the files of `directory` whose extension (with its dot, ".meta") equals one
    // of `masks` exactly (case-sensitive), in subdirectories too when
    // `searchSubdirectories`; hidden files and folders (names starting with '.') are
    // skipped when `ignoreHidden`. Adds one to `deletedFileCount` per deleted file.
    static void DeleteFiles(std::string_view directory, const std::vector<std::string>& masks,
                            bool searchSubdirectories, bool ignoreHidden, std::int32_t& deletedFileCount);
    // Copies the tree `srcDir` to `dstDir` (files whose names contain ".manifest" or match
    // the wildcard `ignoreFileNamePattern`, when one is given, are left out). False when
    // `srcDir` does not exist or, without `overwriteExisting`, a destination file exists.
    // With `removeCopiedFilesWhenFail` a failure (false or an error, which is then passed
    // on) undoes the whole copy: copied files are deleted, overwritten files are put back
    // and directories the copy created are removed.
    static bool CopyDirectory(std::string_view srcDir, std::string_view dstDir,
                              bool removeCopiedFilesWhenFail, bool overwriteExisting,
                              std::string_view ignoreFileNamePattern = {});
    // The files of `dir` matching the wildcard `pattern` ('*', '?'; "*.*" is every file),
    // in all subdirectories too when `includeSubDir`, sorted, with '/' separators; no list
    // when `dir` does not exist.
    static std::optional<std::vector<std::string>> GetAllFilePathsInDirectory(std::string_view dir,
                                                                              std::string_view pattern,
                                                                              bool includeSubDir);
    // The MD5 of the file's bytes as 32 lower-case hex digits. Only regular files are hashed:
    // a directory, a pipe or a device, or a file that cannot be read, throws lang::Exception
    // "Could not compute md5 hash for file '<name>, Detail: <why>".
    static std::string GetMD5HashFromFile(std::string_view fileName);
    static bool IsIdenticalFiles(std::string_view filePathA, std::string_view filePathB);
    // Writes `content` (UTF-8, no byte-order mark) as the whole file. False, and nothing
    // written, when the file exists and `overwrite` is false. The write is the engine's
    // atomic one (engine::FileSystem::WriteAllText), so a failed write leaves the old file
    // whole (and throws engine::IOException).
    static bool WriteToFile(std::string_view content, std::string_view filePath, bool overwrite);
};

}  // namespace KorvoCommon
