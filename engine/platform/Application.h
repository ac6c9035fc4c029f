#pragma once
// Application values: version, identifiers, platform, the data directories, the system
// language, network reachability, URL opening and the quit request. All of them are
// settable so that tests and the command line can place the game where they want;
// ResetForTests() puts every value back to its default.
//
// Thread-safe (a mutex guards the values); the game reads them on the main thread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Where the game runs. Numbered as engines usually number them.
enum class RuntimePlatform : int32_t {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
};

// The device's language, 0 to 43; Unknown (43) when it cannot be determined.
enum class SystemLanguage : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 42,
    Unknown = 43,
};

// True for the codes 0 to 43.
bool IsDefinedSystemLanguage(int32_t code);

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Application {
public:
    static std::string version();  // default "0.1.0"
    static void SetVersion(const std::string& version);
    static std::string identifier();  // the package name, default "com.korvo.game"
    static void SetIdentifier(const std::string& identifier);
    static std::string productName();  // default "Korvo"
    static void SetProductName(const std::string& name);
    static RuntimePlatform platform();  // default LinuxPlayer
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor() { return false; }
    static bool isMobilePlatform();  // Android or IPhonePlayer

    // The user's data directory, where stored settings and other local files live:
    // the path set by SetPersistentDataPath (the app's --data-dir), else DefaultPersistentDataPath().
    // The directory is created when missing (a failure is logged; the path still comes back).
    static std::filesystem::path persistentDataPath();
    // The same path without looking for the directory or making it (for a caller that makes
    // it itself, such as the stored settings opened ahead on their worker).
    static std::filesystem::path PersistentDataPathUnmade();
    // An empty path returns to the default.
    static void SetPersistentDataPath(const std::filesystem::path& dir);
    // $XDG_DATA_HOME/korvo when XDG_DATA_HOME is an absolute path, else $HOME/.local/share/korvo
    // (the password database's home when HOME is unset). Reads the environment; creates nothing.
    static std::filesystem::path DefaultPersistentDataPath();

    // The assets root: the path set by SetDataPath, else the repository's assets/ folder.
    static std::filesystem::path dataPath();
    static void SetDataPath(const std::filesystem::path& dir);  // empty: back to the default

    // The device language. The default comes from LC_ALL, LC_MESSAGES or LANG (Unknown for
    // "C", "POSIX" or an unlisted language). Setting a value outside 0..43 throws
    // ArgumentOutOfRangeException (parameter "language").
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // The language a locale name such as "zh_CN.UTF-8" or "pt-BR" stands for.
    static SystemLanguage LanguageFromLocale(const std::string& locale);

    static NetworkReachability internetReachability();  // default ReachableViaLocalAreaNetwork
    static void SetInternetReachability(NetworkReachability reachability);

    // Records the URL; nothing is opened on this machine. Tests read OpenedURLs().
    static void OpenURL(const std::string& url);
    static std::vector<std::string> OpenedURLs();

    // Asks the application loop to end after the current frame; the loop reads IsQuitRequested().
    static void Quit();
    static bool IsQuitRequested();

    // Every value back to its default, the URL record and the quit request cleared.
    static void ResetForTests();
};

}  // namespace engine
