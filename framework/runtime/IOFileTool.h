#pragma once
// IOFileTool: whole-file text reads and writes for game code, confined to the
// application's data directory (engine::Application::persistentDataPath()).
// Paths are relative to that directory with "/" separators; an absolute path,
// a ".." piece or an empty path throws lang::ArgumentException (parameter
// "path") naming the path, and so does a path whose symbolic links (every
// existing piece is resolved to its real path) lead outside the directory, so no
// caller can read or write outside it. Writes are the file layer's atomic write:
// a failed one leaves the old file whole. Other failures are the file layer's
// engine::IOException.

#include <filesystem>
#include <string>
#include <string_view>

namespace Korvo::Game {

class IOFileTool {
public:
    IOFileTool() = delete;

    // The whole file as text, or empty text when no file exists there.
    static std::string ReadFile(std::string_view path);
    // When no file exists at `path`, creates each directory prefix of it in turn
    // ("a/b/c.txt" makes "a/" then "a/b/"); the file itself is not created.
    static void CreateFile(std::string_view path);
    // As CreateFile, then writes `content` (UTF-8, no BOM) as the whole file,
    // creating or replacing it.
    static void CreateFileAndWriteRefresh(std::string_view path, std::string_view content);

    // Where `path` lies on disk (links resolved), after the checks above.
    static std::filesystem::path Resolve(std::string_view path);
};

}  // namespace Korvo::Game
