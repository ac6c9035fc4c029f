/*
 * Maps relative paths to real files under the data directory and reads or writes them whole. Each
 * public call goes through Resolve, which judges first the text of the path and then its real
 * location, before any content is read or written. A write first has CreateFile make the parent
 * directories, then replaces the file.
 */
#include "framework/runtime/IOFileTool.h"

#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/IOException.h"
#include "lang/Exceptions.h"

namespace Korvo::Game {

namespace {

[[noreturn]] void Reject(std::string_view path, const char* why) {
    throw lang::ArgumentException("IOFileTool: path \"" + std::string(path) + "\" " + why +
                                      " (paths are relative to the data directory)",
                                  "path");
}

// The pieces of a relative path between "/" separators (empty pieces kept).
std::vector<std::string_view> Pieces(std::string_view path) {
    // Empty pieces matter only in that they are harmless to the ".." test: "a//b" gives "a", ""
    // and "b".
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) {
            pieces.push_back(path.substr(start));
            return pieces;
        }
        pieces.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

}  // namespace

std::filesystem::path IOFileTool::Resolve(std::string_view path) {
    if (path.empty()) Reject(path, "is empty");
    if (path.find('\0') != std::string_view::npos) Reject(path, "contains a NUL character");
    const std::filesystem::path relative{std::string(path)};
    if (path.front() == '/' || relative.is_absolute() || relative.has_root_name() ||
        relative.has_root_directory())
        Reject(path, "is absolute");
    // Whole pieces are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // end inside the directory.
    for (std::string_view piece : Pieces(path))
        if (piece == "..") Reject(path, "leaves the data directory through \"..\"");
    // Links inside the data directory are followed to where they lead, and that must still lie
    // inside it.
    const auto base = engine::FileSystem::RealPath(engine::Application::persistentDataPath());
    // Both sides are real paths, so a data directory that is itself reached through a link still
    // compares correctly.
    auto real = engine::FileSystem::RealPath(base / relative);
    if (!engine::FileSystem::IsWithin(real, base)) Reject(path, "leaves the data directory through a link");
    return real;
}

std::string IOFileTool::ReadFile(std::string_view path) {
    const auto file = Resolve(path);
    if (!engine::FileSystem::Exists(file)) return {};
    return engine::FileSystem::ReadAllText(file);
}

void IOFileTool::CreateFile(std::string_view path) {
    const auto file = Resolve(path);
    // An existing file implies its directories exist, so there is nothing to make.
    if (engine::FileSystem::Exists(file)) return;
    if (!engine::FileSystem::CreateDirectories(file.parent_path()))
        throw engine::IOException("IOFileTool: cannot create the directory " + file.parent_path().string());
}

void IOFileTool::CreateFileAndWriteRefresh(std::string_view path, std::string_view content) {
    CreateFile(path);
    // CreateFile hands back no path, so it is resolved again, now with the directories in place.
    engine::FileSystem::WriteAllText(Resolve(path), content);
}

}  // namespace Korvo::Game
