/*
 * Works on paths as text, without touching the disk: it unifies separators, combines and shortens
 * paths, and converts between full and project-relative ones. Combining and merging share one
 * route: split into segments, resolve the dots, join again, with leading slashes carried
 * separately because splitting drops single ones. The asset and project roots are computed on
 * first use and cached in one static object, whose mutex must be held while it is filled or reset.
 */
#include "framework/foundation/io/PathUtility.h"

#include <mutex>

#include "engine/platform/Application.h"
#include "lang/Exceptions.h"
#include "lang/Text16.h"

namespace KorvoCommon {

namespace {

// Where a path starts with `root` as whole segments (equal, or followed by '/').
bool StartsWithRoot(std::string_view path, std::string_view root) {
    // With root "/data/app", "/data/app/x" matches but "/data/app2" does not. An empty root
    // matches nothing.
    if (root.empty() || path.substr(0, root.size()) != root) return false;
    return path.size() == root.size() || path[root.size()] == '/' || root.back() == '/';
}

// The result is a view into `path`, so the string behind it must outlive it.
std::string_view LeadingSlashes(std::string_view path) {
    std::size_t n = 0;
    while (n < path.size() && path[n] == '/')
        ++n;
    return path.substr(0, n);
}

std::string_view WithoutLeadingSlashes(std::string_view path) {
    return path.substr(LeadingSlashes(path).size());
}

// Joins segments: '/' after each but the last, and after none that ends with "//".
std::string JoinSegments(const std::vector<std::string>& segments) {
    std::string out;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        out += segments[i];
        const bool last = i + 1 == segments.size();
        const bool endsWithDouble = segments[i].size() >= 2 && segments[i].ends_with("//");
        if (!last && !endsWithDouble) out += '/';
    }
    return out;
}

// CombinePaths uses Fail; MergeRelativePath uses Keep for relative paths and StayAtRoot for paths
// with a leading slash.
enum class Climb { Fail, Keep, StayAtRoot };

// Resolves "." and ".." segments. A ".." removes the nearest name before it, dropping
// the "." segments between; one with no name before it fails, is kept, or is dropped
// (at the root), as `climb` says. A ".." that is the very first segment always fails in
// the Fail mode. False when it failed.
bool Resolve(std::vector<std::string>& segments, Climb climb) {
    // Segments are moved out as they are read, so after a false result the caller's list is no
    // longer usable.
    std::vector<std::string> out;
    for (auto& segment : segments) {
        if (segment != "..") {
            out.push_back(std::move(segment));
            continue;
        }
        // For a, ".", ".." the "." is dropped first and then a, leaving nothing. The count
        // remembers that dots stood there, which the Fail case needs.
        std::size_t dots = 0;
        while (!out.empty() && out.back() == ".") {
            out.pop_back();
            ++dots;
        }
        // A kept ".." is no name and cannot be cancelled by another, so "../.." stays two
        // segments.
        if (!out.empty() && out.back() != "..") {
            out.pop_back();
            continue;
        }
        switch (climb) {
            case Climb::Fail:
                // "a/../.." fails, as nothing is left before the second "..", whereas "./.."
                // becomes "..".
                if (out.empty() && dots == 0) return false;
                out.emplace_back("..");
                break;
            case Climb::Keep:
                out.emplace_back("..");
                break;
            case Climb::StayAtRoot:
                break;
        }
    }
    segments = std::move(out);
    return true;
}

struct Roots {
    std::mutex lock;
    bool filled = false;
    std::string asset;
    std::string project;
};

Roots& CachedRoots() {
    static Roots roots;
    return roots;
}

// The caller must hold r.lock; this function does not take it.
void FillRoots(Roots& r) {
    if (r.filled) return;
    r.asset = PathUtility::StandardisePath(engine::Application::dataPath().generic_string());
    const std::u16string units = lang::ToUtf16(r.asset);
    // The project root is the asset root without its last 7 UTF-16 units, counted after conversion
    // so that the cut does not depend on UTF-8 byte lengths. An asset root shorter than that gives
    // an empty project root.
    r.project = units.size() >= 7 ? lang::ToUtf8(std::u16string_view(units).substr(0, units.size() - 7)) : "";
    r.filled = true;
}

}  // namespace

// Repeated slashes inside the path are kept. With `removeTrailingSlash`, "a\b//" becomes "a/b" and
// a path of slashes only becomes empty.
std::string PathUtility::StandardisePath(std::string_view path, bool removeTrailingSlash) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    if (removeTrailingSlash) {
        while (!out.empty() && out.back() == '/')
            out.pop_back();
    }
    return out;
}

// Appends to `result` without clearing it, which lets CombinePaths gather several paths in one
// list. "a//b/c" gives "a//b" and "c"; in "a////b" the first three slashes stay and the fourth
// separates, giving "a///" and "b".
void PathUtility::SplitPathSegments(std::string_view path, std::vector<std::string>& result) {
    if (path.empty()) return;
    const std::string p = StandardisePath(path);
    // Mark the slashes that stay inside a segment: every run of three, left to right,
    // then every remaining pair. The rest separate segments.
    std::vector<bool> kept(p.size(), false);
    for (std::size_t i = 0; i + 2 < p.size(); ++i) {
        if (p[i] == '/' && p[i + 1] == '/' && p[i + 2] == '/' && !kept[i]) {
            kept[i] = kept[i + 1] = kept[i + 2] = true;
            i += 2;
        }
    }
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        if (p[i] == '/' && p[i + 1] == '/' && !kept[i] && !kept[i + 1]) {
            kept[i] = kept[i + 1] = true;
            ++i;
        }
    }
    std::string segment;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '/' && !kept[i]) {
            // Empty segments are dropped, so a single leading or trailing slash leaves no trace.
            // The clear below gives the moved-from string a defined state again.
            if (!segment.empty()) result.push_back(std::move(segment));
            segment.clear();
        } else {
            segment += p[i];
        }
    }
    if (!segment.empty()) result.push_back(std::move(segment));
}

// All paths go into one list before resolving, so a ".." can cancel a name from an earlier entry:
// "/a/b" with "../c" gives "/a/c". Only the first entry's leading slashes survive; "a" with "/b"
// gives "a/b".
std::optional<std::string> PathUtility::CombinePaths(const std::vector<std::string>& paths) {
    std::string prefix;
    if (!paths.empty()) prefix = std::string(LeadingSlashes(StandardisePath(paths.front())));
    std::vector<std::string> segments;
    for (const auto& p : paths) {
        if (!p.empty()) SplitPathSegments(p, segments);
    }
    if (!Resolve(segments, Climb::Fail)) return std::nullopt;
    return prefix + JoinSegments(segments);
}

std::optional<std::string> PathUtility::CombinePaths(std::initializer_list<std::string_view> paths) {
    std::vector<std::string> list;
    for (auto p : paths)
        list.emplace_back(p);
    return CombinePaths(list);
}

std::string PathUtility::MergeRelativePath(std::string_view path) {
    // Without either marker the text is returned as it came, backslashes included.
    if (path.find("../") == std::string_view::npos && path.find("./") == std::string_view::npos) {
        return std::string(path);
    }
    const std::string standard = StandardisePath(path);
    const std::string_view prefix = LeadingSlashes(standard);
    std::vector<std::string> segments;
    // A relative result thus starts with "./" unless it climbs: "a/../b" becomes "./b", while in
    // "../x" the ".." swallows the dot and leaves "../x".
    if (prefix.empty()) segments.emplace_back(".");
    SplitPathSegments(WithoutLeadingSlashes(standard), segments);
    // The result can be ignored, since only Climb::Fail ever returns false.
    Resolve(segments, prefix.empty() ? Climb::Keep : Climb::StayAtRoot);
    return std::string(prefix) + JoinSegments(segments);
}

// "a/b.txt" gives "a" and "/x" gives "/". A path without a slash, or one ending in a slash, is
// taken as a directory already and comes back whole.
std::string PathUtility::GetDirectoryPath(std::string_view path) {
    const std::string p =
        path.find('\\') != std::string_view::npos ? StandardisePath(path) : std::string(path);
    const std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) return p;
    if (slash == 0) return "/";
    if (slash + 1 == p.size()) return p;
    return p.substr(0, slash);
}

// For "/p/a/b.txt" relative to "/p/c", with the file name kept, the shared part is p; the
// remaining c costs one "../" and the result is "../a/b.txt". Equal paths give an empty string.
std::string PathUtility::GetRelativePath(std::string_view path, std::string_view basePath,
                                         bool keepFileName) {
    std::string target = StandardisePath(path);
    // The added slash lets MergeRelativePath notice a base that ends in "..", as it looks for
    // "../".
    const std::string base = StandardisePath(basePath, true) + "/";
    if (!keepFileName) target = GetDirectoryPath(target);
    target = MergeRelativePath(target);
    const std::string mergedBase = MergeRelativePath(base);

    // A rooted and an unrooted path have no common start to measure from, so the merged target is
    // returned.
    if (LeadingSlashes(target).empty() != LeadingSlashes(mergedBase).empty()) return target;
    std::vector<std::string> t, b;
    SplitPathSegments(target, t);
    SplitPathSegments(mergedBase, b);
    // Merging may or may not have put a "." in front, so it is removed from both sides; "./a" and
    // "a" must compare equal.
    auto dropDots = [](std::vector<std::string>& v) { std::erase(v, std::string(".")); };
    dropDots(t);
    dropDots(b);

    std::size_t common = 0;
    while (common < t.size() && common < b.size() && t[common] == b[common])
        ++common;
    std::string out;
    for (std::size_t i = common; i < b.size(); ++i) {
        // Going back down from a ".." would need the name of the directory it left, which the text
        // does not contain: base "../x" with target "a" throws.
        if (b[i] == "..") {
            throw lang::ArgumentException(
                "The base path climbs above the path it is related to: '" + std::string(basePath) + "'",
                "basePath");
        }
        out += "../";
    }
    std::vector<std::string> rest(t.begin() + static_cast<std::ptrdiff_t>(common), t.end());
    out += JoinSegments(rest);
    return out;
}

// Only a climbing start counts; "./a" and "a" answer false.
bool PathUtility::IsRelativePath(std::string_view path) {
    return StandardisePath(path).starts_with("../");
}

bool PathUtility::IsStartWithNumber(std::string_view folder) {
    // The length test also ensures that index 0 exists. A lone digit answers false.
    return lang::Length16(folder) >= 2 && lang::IsDigit(lang::CharAt16(folder, 0));
}

// The reference points into the static cache and outlives the lock; its text can change only when
// the roots are filled again after ResetCacheForTests.
const std::string& PathUtility::AssetRootPath() {
    Roots& r = CachedRoots();
    std::lock_guard<std::mutex> guard(r.lock);
    FillRoots(r);
    return r.asset;
}

const std::string& PathUtility::ProjectRootPath() {
    Roots& r = CachedRoots();
    std::lock_guard<std::mutex> guard(r.lock);
    FillRoots(r);
    return r.project;
}

void PathUtility::InternalInitializeOnLoad() {
    Roots& r = CachedRoots();
    std::lock_guard<std::mutex> guard(r.lock);
    FillRoots(r);
}

void PathUtility::ResetCacheForTests() {
    Roots& r = CachedRoots();
    std::lock_guard<std::mutex> guard(r.lock);
    // Only the flag is dropped; the old strings stay until the next FillRoots replaces them.
    r.filled = false;
}

// Leading slashes are stripped so that exactly one slash follows the root, whether or not the
// asset path began with one.
std::string PathUtility::AssetPathToFullPath(std::string_view assetPath) {
    const std::string standard = StandardisePath(assetPath);
    return ProjectRootPath() + "/" + std::string(WithoutLeadingSlashes(standard));
}

std::string PathUtility::FullPathToAssetPath(std::string_view fullPath) {
    const std::string standard = StandardisePath(fullPath);
    const std::string& root = ProjectRootPath();
    // An empty project root matches nothing, so every path is then refused. The root itself is
    // accepted and gives an empty string.
    if (!StartsWithRoot(standard, root)) {
        throw lang::ArgumentException("Not a valid full path: " + standard, "fullPath");
    }
    return std::string(WithoutLeadingSlashes(std::string_view(standard).substr(root.size())));
}

bool PathUtility::IsAssetPath(std::string_view path) {
    return StartsWithRoot(StandardisePath(path), AssetRootPath());
}

}  // namespace KorvoCommon
