/*
 * File operations over std::filesystem and POSIX calls with one error style: simple queries answer
 * false, while failed reads, writes, copies and deletions throw IOException naming the path. Reads
 * of bytes and text share one loop that copes with regular files, pipes and files that grow.
 * Writes go to a temporary file that is synced and then renamed over the target, so readers of the
 * path find the old content or the new, not a mixture. RealPath consults the disk to follow links,
 * whereas IsWithin merely compares path components as given.
 */
#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/ReadOnlyFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string Quote(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Splits UTF-8 text into code points; a byte that starts no valid sequence counts as one.
std::vector<uint32_t> CodePoints(std::string_view s) {
    std::vector<uint32_t> out;
    // One code point per byte is the upper limit, so the vector does not grow again.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC3 means 2, 0xE2 means 3, 0xF0 means 4. A
        // continuation byte such as 0xA9 in lead position gives 0 and is invalid.
        size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        bool valid = len > 0 && i + len <= s.size();
        for (size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            out.push_back(0x80000000u | b);  // outside Unicode: matches only itself or '?'
            ++i;
            continue;
        }
        // The shifted mask strips the length bits. For the bytes C3 A9 it is 0x1F, leaving 3; then
        // 3 * 64 + 0x29 = 233, the code point of é.
        uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Falls back to errno when ec carries no error, which can happen in Delete when remove returns
// false without one.
std::string ErrorText(const std::error_code& ec) {
    return ec ? ec.message() : std::strerror(errno);
}

}  // namespace

// Follows links, so a link to a file counts; a directory, a dangling link or a failed lookup gives
// false.
bool FileSystem::Exists(const Path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const Path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileSystem::CreateDirectories(const Path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    // Judged by the final state and not by the return value of create_directories, which is false
    // when nothing new was made. A directory created meanwhile by another process is therefore a
    // success.
    return fs::is_directory(path, ec);
}

bool FileSystem::Delete(const Path& path) {
    std::error_code ec;
    // Looks at the entry itself, not at what a link points to: a link to a directory is removed as
    // a link and its target stays, and a dangling link still counts as present.
    auto status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return false;
    if (fs::is_directory(status)) throw IOException("Cannot delete " + Quote(path) + ": it is a directory.");
    // A false return means the entry vanished after the check above; that is reported as a failure
    // too.
    if (!fs::remove(path, ec) || ec) throw IOException("Cannot delete " + Quote(path) + ": " + ErrorText(ec));
    return true;
}

bool FileSystem::DeleteDirectory(const Path& path) {
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) return false;
    // A link to a directory is not a directory by this status, so it is refused instead of
    // emptying its target.
    if (!fs::is_directory(status))
        throw IOException("Cannot delete directory " + Quote(path) + ": it is not a directory.");
    // Not all or nothing: on an error, part of the tree may already be gone.
    fs::remove_all(path, ec);
    if (ec) throw IOException("Cannot delete directory " + Quote(path) + ": " + ec.message());
    return true;
}

bool FileSystem::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Matches names without a dot as well, such as "README".
    if (pattern == "*.*") return true;
    std::vector<uint32_t> n = CodePoints(name), p = CodePoints(pattern);
    // Greedy match with one backtrack point: the last '*' seen.
    size_t ni = 0, pi = 0, starP = std::string::npos, starN = 0;
    while (ni < n.size()) {
        // The '*' test comes first in effect: a literal '*' in the name must not use up the
        // pattern's wildcard as an ordinary character.
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && p[pi] == n[ni]))) {
            ++ni;
            ++pi;
        } else if (pi < p.size() && p[pi] == '*') {
            // The star first matches nothing; starN remembers where the name stood, so the match
            // can be widened later.
            starP = pi++;
            starN = ni;
        } else if (starP != std::string::npos) {
            // Lets the last star take one more character and tries again after it. With "abab" and
            // "*ab" the first "ab" uses up the pattern too early, so the star grows to "a", then
            // "ab", and the rest matches.
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars may match nothing, but any other leftover fails: "a" matches "a**" and not
    // "a?".
    while (pi < p.size() && p[pi] == '*')
        ++pi;
    return pi == p.size();
}

std::vector<std::string> FileSystem::List(const Path& dir, std::string_view pattern, bool recursive) {
    std::vector<std::string> out;
    std::error_code ec;
    // A missing directory gives an empty list, not an error.
    if (!fs::is_directory(dir, ec)) return out;
    auto consider = [&](const fs::directory_entry& entry) {
        std::error_code e;
        // The pattern is tested against the file name alone, not its folders. Links to regular
        // files are included.
        if (entry.is_regular_file(e) && MatchesPattern(entry.path().filename().string(), pattern))
            out.push_back(entry.path().generic_string());
    };
    const auto options = fs::directory_options::skip_permission_denied;
    if (recursive) {
        fs::recursive_directory_iterator it(dir, options, ec), end;
        // An error during the walk ends it quietly, and the files found so far are returned.
        for (; !ec && it != end; it.increment(ec))
            consider(*it);
    } else {
        fs::directory_iterator it(dir, options, ec), end;
        for (; !ec && it != end; it.increment(ec))
            consider(*it);
    }
    // Directory order is unspecified, so sorting makes results repeatable. The order is by byte:
    // "B" comes before "a".
    std::sort(out.begin(), out.end());
    return out;
}

bool FileSystem::Copy(const Path& from, const Path& to, bool overwrite) {
    if (!Exists(from)) throw IOException("Cannot copy " + Quote(from) + ": no such file.");
    std::error_code ec;
    if (fs::exists(to, ec) && !overwrite) return false;
    // An existing target with overwrite off has already returned, so replacing is the right mode
    // for both remaining cases.
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) throw IOException("Cannot copy " + Quote(from) + " to " + Quote(to) + ": " + ec.message());
    return true;
}

namespace {

// Reads the whole file at `path` into `out` with one open, one fstat of the open file and, for
// a regular file, one read of its size (and one more only when the file grew meanwhile).
// False when no file is there (nothing at the path, a missing directory on the way, or a
// directory at the path); other failures throw.
template <class Container>
bool ReadWholeIfFile(const fs::path& path, Container& out) {
    const ReadOnlyFile file(path);
    if (file.error() == ENOENT || file.error() == ENOTDIR) return false;
    if (file.error() != 0) throw IOException("Cannot read " + Quote(path) + ": " + std::strerror(file.error()));
    if (file.isDirectory()) return false;
    const int fd = file.fd();
    const struct stat& info = file.info();
    // A regular file's size is known: one read one byte past it sees the end in the same call.
    // Pipes and devices report no size and are read in chunks until their end.
    std::size_t want =
        S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) + 1 : 1 << 16;
    // Reading starts after whatever the container already holds.
    std::size_t used = out.size();
    for (;;) {
        out.resize(used + want);
        const ssize_t got = ::read(fd, reinterpret_cast<char*>(out.data()) + used, want);
        if (got < 0) {
            // A signal interrupted the read before any data arrived; the same request is made
            // again.
            if (errno == EINTR) continue;
            out.resize(used);
            throw IOException("Cannot read " + Quote(path) + ": read failed: " + std::strerror(errno));
        }
        used += static_cast<std::size_t>(got);
        // A short read ends a regular file, but a pipe may deliver little at a time, so there only
        // zero bytes mean the end.
        if (got == 0 || (S_ISREG(info.st_mode) && static_cast<std::size_t>(got) < want)) break;
        want = 1 << 16;
    }
    out.resize(used);
    return true;
}

// Turns the quiet false into an exception and looks at the path once more to tell a directory from
// a missing file in the message.
template <class Container>
void ReadWhole(const fs::path& path, Container& out) {
    if (ReadWholeIfFile(path, out)) return;
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw IOException("Cannot read " + Quote(path) + ": it is a directory.");
    throw IOException("Cannot read " + Quote(path) + ": " + std::strerror(ENOENT));
}

void DropByteOrderMark(std::string& text) {
    if (text.size() >= 3 && static_cast<uint8_t>(text[0]) == 0xEF && static_cast<uint8_t>(text[1]) == 0xBB &&
        static_cast<uint8_t>(text[2]) == 0xBF)
        text.erase(0, 3);
}

}  // namespace

// Keeps a leading byte order mark, unlike the text readers.
std::vector<uint8_t> FileSystem::ReadAllBytes(const Path& path) {
    std::vector<uint8_t> bytes;
    ReadWhole(path, bytes);
    return bytes;
}

std::string FileSystem::ReadAllText(const Path& path) {
    std::string text;
    ReadWhole(path, text);
    DropByteOrderMark(text);
    return text;
}

// An empty file gives an empty string, and nullopt means no file. Other failures, such as denied
// permission, still throw.
std::optional<std::string> FileSystem::ReadAllTextIfFile(const Path& path) {
    std::string text;
    if (!ReadWholeIfFile(path, text)) return std::nullopt;
    DropByteOrderMark(text);
    return text;
}

namespace {

// The error number is passed in because close and unlink may overwrite errno before the message is
// built.
[[noreturn]] void ThrowWrite(const fs::path& path, const std::string& why, int err) {
    throw IOException("Cannot write " + Quote(path) + ": " + why + std::strerror(err));
}

// The temporary file sits beside the target because rename cannot cross file systems.
void WriteFile(const fs::path& path, const char* data, size_t size) {
    fs::path tmp = path;
    tmp += ".tmp";
    std::error_code ec;
    if (fs::exists(fs::symlink_status(tmp, ec))) {
        fs::remove(tmp, ec);  // a leftover of an interrupted write
        if (ec)
            throw IOException("Cannot write " + Quote(path) + ": the temporary file " + Quote(tmp) +
                              " is in the way: " + ec.message());
    }
    // O_EXCL refuses a name that already exists, links included, so the data cannot land in some
    // other file. The mode is narrowed by the process umask.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) ThrowWrite(path, "cannot create the temporary file: ", errno);
    int err = 0;
    // write may take fewer bytes than offered: if 4 of 10 are accepted, the next round offers the
    // other 6. An interrupted call is repeated; other errors end the loop.
    while (size > 0 && err == 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno != EINTR) err = errno;
            continue;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    // Must precede the rename: otherwise a crash could leave the new name in place without its
    // content.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // Runs after a failure too, so the descriptor is not leaked, and the first error is the one
    // kept.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    // Any failure up to and including the rename removes the temporary file; the target keeps its
    // earlier content.
    if (err != 0) {
        ::unlink(tmp.c_str());
        ThrowWrite(path, "", err);
    }
    // Make the rename itself durable (best effort: some file systems refuse a directory sync).
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Results are ignored since the new file is already in place, and throwing now would report a
    // completed write as failed.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace

// Writes the bytes as given, adding no byte order mark and converting no line ends.
void FileSystem::WriteAllText(const Path& path, std::string_view text) {
    WriteFile(path, text.data(), text.size());
}

void FileSystem::WriteAllBytes(const Path& path, const std::vector<uint8_t>& bytes) {
    // An empty vector makes an empty file: with size 0 the data pointer is not read.
    WriteFile(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Resolves one step at a time, with result holding the link-free part so far. Steps that do not
// exist are kept as they are, so a path still to be created can be resolved.
FileSystem::Path FileSystem::RealPath(const Path& path) {
    std::error_code ec;
    const Path absolute = path.is_absolute() ? path : fs::absolute(path, ec);
    // The steps still to take, the next one last.
    std::vector<Path> pending;
    auto pushSteps = [&pending](const Path& p) {
        std::vector<Path> steps;
        for (const auto& step : p.relative_path())
            steps.push_back(step);
        // Added in reverse so the first step is at the back: "a/b" is stored as b, a.
        pending.insert(pending.end(), steps.rbegin(), steps.rend());
    };
    pushSteps(absolute);
    Path result = absolute.root_path();
    int followed = 0;
    while (!pending.empty()) {
        const Path step = std::move(pending.back());
        pending.pop_back();
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            // Applied after links are followed: if /a/link points to /x/y, then /a/link/.. is /x
            // and not /a. At the root it stays at the root.
            result = result.parent_path();
            continue;
        }
        Path next = result / step;
        if (!fs::is_symlink(fs::symlink_status(next, ec))) {
            result = std::move(next);
            continue;
        }
        // Counts links over the whole resolution; a pair of links pointing at each other ends here
        // with the 41st.
        if (++followed > 40)
            throw IOException("Cannot resolve " + Quote(path) + ": too many levels of links.");
        const Path target = fs::read_symlink(next, ec);
        if (ec) throw IOException("Cannot resolve " + Quote(path) + ": " + ec.message());
        // A relative target continues from the folder that holds the link, which is what result
        // still contains.
        if (target.is_absolute()) result = target.root_path();
        pushSteps(target);
    }
    return result;
}

// Compares whole components, so "/data2" is not within "/data", while a path equal to the root is.
// Links and ".." are not interpreted; paths returned by RealPath contain neither.
bool FileSystem::IsWithin(const Path& path, const Path& root) {
    auto p = path.begin();
    for (const auto& segment : root) {
        if (segment.empty()) continue;  // a trailing separator of the root
        if (p == path.end() || *p != segment) return false;
        ++p;
    }
    return true;
}

}  // namespace engine
