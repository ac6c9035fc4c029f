#pragma once
// Path texts with forward slashes: normalising, splitting, joining, relating, and the
// conversion between full paths and paths relative to the project. '\' is accepted on
// input and becomes '/'. Pure text work: nothing here touches the file system, apart from
// reading the application's data path for the two root paths.
//
// "No path" results are std::nullopt. Texts cannot be null here, so the null-argument
// failures of the managed form have no counterpart.
//
// Segments: runs of two or three slashes (as after a scheme, "file://") stay inside a
// segment; single slashes separate segments; empty segments are dropped.
//
// ".." resolution (CombinePaths, MergeRelativePath): a ".." removes the nearest name
// before it ("." segments are no-ops for this and are dropped with it). A ".." that would
// climb above the start of CombinePaths gives no path; in MergeRelativePath (a relative
// path read from ".") it is kept, so "../x" stays "../x"; above the root of an absolute
// path it stays at the root.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KorvoCommon {

class PathUtility {
public:
    PathUtility() = delete;

    static constexpr char DirectorySeparators[] = {'/', '\\'};
    static constexpr char StandardDirectorySeparators[] = {'/'};

    // Every '\' replaced by '/'; with `removeTrailingSlash`, trailing separators removed
    // (a path of slashes only becomes empty).
    static std::string StandardisePath(std::string_view path, bool removeTrailingSlash = false);
    // Appends the segments of `path` to `result`, in order.
    static void SplitPathSegments(std::string_view path, std::vector<std::string>& result);
    // The paths joined into one with ".." resolved; the prefix is the leading slashes of
    // the first path. No path when a ".." climbs above the start.
    static std::optional<std::string> CombinePaths(std::initializer_list<std::string_view> paths);
    static std::optional<std::string> CombinePaths(const std::vector<std::string>& paths);
    // `path` unchanged when it contains neither "../" nor "./"; otherwise its "." and ".."
    // segments resolved, keeping the ".." steps that climb above its start.
    static std::string MergeRelativePath(std::string_view path);
    // The path without its last segment; `path` itself when it has no '/', "/" when its
    // only '/' is the first character, and unchanged when it ends with '/'.
    static std::string GetDirectoryPath(std::string_view path);
    // The relative path from the directory `basePath` to `path` (or to its directory,
    // unless `keepFileName`), segment by segment: "a/b/c.txt" against "a/d" is
    // "../b/c.txt"; a path above the base gets the ".." steps it needs. When the two
    // cannot be related as texts (one absolute and the other not) `path` is returned
    // standardised. A base that climbs ("..") past the common part throws
    // lang::ArgumentException ("basePath"): the names it leaves are unknown.
    static std::string GetRelativePath(std::string_view path, std::string_view basePath, bool keepFileName);
    // The standardised path starts with "../".
    static bool IsRelativePath(std::string_view path);
    // At least 2 UTF-16 units and a decimal digit first.
    static bool IsStartWithNumber(std::string_view folder);

    // The application's data path (fetched on first use and cached) and the project root
    // (the data path without its last 7 characters, the length of "/Assets").
    static const std::string& AssetRootPath();
    static const std::string& ProjectRootPath();
    static void InternalInitializeOnLoad();
    // Forgets the cached roots (tests that change the data path).
    static void ResetCacheForTests();

    // ProjectRootPath + "/" + the standardised `assetPath` without its leading slashes.
    static std::string AssetPathToFullPath(std::string_view assetPath);
    // The part of the standardised `fullPath` after ProjectRootPath, without leading
    // slashes. A path outside the project throws lang::ArgumentException "Not a valid full
    // path: " + the standardised path (parameter "fullPath").
    static std::string FullPathToAssetPath(std::string_view fullPath);
    // The standardised path lies at or below AssetRootPath.
    static bool IsAssetPath(std::string_view path);
};

}  // namespace KorvoCommon
