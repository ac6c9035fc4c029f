/*
 * Keeps the process-wide application values in one static struct behind one mutex. Simple
 * accessors are generated by macros and hand out copies, so no caller holds a reference into the
 * struct after the lock is released. Paths and language have defaults worked out on demand: an
 * empty path means the default, and the language is looked up in the environment on first read and
 * then remembered. The mutex is not recursive, so code that holds it must not call a method that
 * locks it again.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/LogConsole.h"
#include "lang/Exceptions.h"

namespace engine {
namespace {

// The member initialisers are the defaults, and ResetForTests assigns a fresh object, so a new
// field with an initialiser is reset without further code.
struct AppState {
    std::string version = "0.1.0";
    std::string identifier = "com.korvo.game";
    std::string productName = "Korvo";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::filesystem::path persistentDataPath;  // empty: the default
    std::filesystem::path dataPath;            // empty: the default
    // Tells a language not yet looked up from one found to be Unknown; without it an Unknown
    // result would be looked up on each read.
    bool languageSet = false;
    SystemLanguage language = SystemLanguage::Unknown;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
};

// A function-local static is built on first use, with thread-safe initialisation, so it is ready
// even for calls made during static initialisation elsewhere.
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

// Hold Mutex() for as long as the returned reference is in use.
AppState& State() {
    static AppState s;
    return s;
}

// Unset and empty variables look the same to the caller. The null check is needed because building
// a std::string from null is undefined.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The first non-empty variable decides, even if its language is not recognised: LC_ALL=C with
// LANG=fr_FR gives Unknown, not French. Runs under the lock when called from systemLanguage, so it
// must not take it.
SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(name);
        if (!v.empty()) return Application::LanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}

}  // namespace

// The limits are the first and last enumerators. A language added past 43 needs this range and the
// message in SetSystemLanguage changed too.
bool IsDefinedSystemLanguage(int32_t code) {
    return code >= 0 && code <= 43;
}

// The return value is copied before the guard is destroyed, so the copy is made under the lock.
#define KORVO_APP_GETTER(type, name, field) \
    type Application::name() {              \
        std::lock_guard lock(Mutex());      \
        return State().field;               \
    }
#define KORVO_APP_SETTER(type, name, field) \
    void Application::name(type value) {    \
        std::lock_guard lock(Mutex());      \
        State().field = value;              \
    }

// OpenedURLs and IsQuitRequested get no setter, as OpenURL and Quit write those fields.
KORVO_APP_GETTER(std::string, version, version)
KORVO_APP_SETTER(const std::string&, SetVersion, version)
KORVO_APP_GETTER(std::string, identifier, identifier)
KORVO_APP_SETTER(const std::string&, SetIdentifier, identifier)
KORVO_APP_GETTER(std::string, productName, productName)
KORVO_APP_SETTER(const std::string&, SetProductName, productName)
KORVO_APP_GETTER(RuntimePlatform, platform, platform)
KORVO_APP_SETTER(RuntimePlatform, SetPlatform, platform)
KORVO_APP_GETTER(NetworkReachability, internetReachability, reachability)
KORVO_APP_SETTER(NetworkReachability, SetInternetReachability, reachability)
KORVO_APP_GETTER(std::vector<std::string>, OpenedURLs, openedUrls)
KORVO_APP_GETTER(bool, IsQuitRequested, quitRequested)

#undef KORVO_APP_GETTER
#undef KORVO_APP_SETTER

bool Application::isMobilePlatform() {
    // platform() locks for itself, so no lock may be held here.
    RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::filesystem::path Application::DefaultPersistentDataPath() {
    std::filesystem::path xdg = Env("XDG_DATA_HOME");
    // The base-directory rules ignore a relative XDG_DATA_HOME.
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "korvo";
    std::string home = Env("HOME");
    if (home.empty()) {
        // The record lives in storage owned by the C library that a later lookup may overwrite, so
        // the directory is copied out at once.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    // Last resort when neither the environment nor the password database names a home; the result
    // then lies under /tmp/.local/share.
    if (home.empty()) home = "/tmp";
    return std::filesystem::path(home) / ".local" / "share" / "korvo";
}

// The inner block ends the lock before the default is worked out, so the environment and password
// lookups do not hold up other threads.
std::filesystem::path Application::PersistentDataPathUnmade() {
    std::filesystem::path dir;
    {
        std::lock_guard lock(Mutex());
        dir = State().persistentDataPath;
    }
    if (dir.empty()) dir = DefaultPersistentDataPath();
    return dir;
}

std::filesystem::path Application::persistentDataPath() {
    std::filesystem::path dir = PersistentDataPathUnmade();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        // Success clears ec, so the error left by the check on a missing directory does not reach
        // the test below. The second directory check confirms that a directory is really there.
        std::filesystem::create_directories(dir, ec);
        if (ec || !std::filesystem::is_directory(dir))
            Debug::LogError("Application: cannot create the data directory " + dir.string() +
                            (ec ? ": " + ec.message() : std::string()));
    }
    return dir;
}

void Application::SetPersistentDataPath(const std::filesystem::path& dir) {
    std::lock_guard lock(Mutex());
    State().persistentDataPath = dir;
}

std::filesystem::path Application::dataPath() {
    std::lock_guard lock(Mutex());
    // Tested on each call, so an override set after the default was first built still takes
    // effect.
    if (!State().dataPath.empty()) return State().dataPath;
    // Made once: every asset read asks for it.
    static const std::filesystem::path shipped = std::filesystem::path(KORVO_SOURCE_DIR) / "assets";
    return shipped;
}

void Application::SetDataPath(const std::filesystem::path& dir) {
    std::lock_guard lock(Mutex());
    State().dataPath = dir;
}

// The environment is consulted once. Later changes to it go unnoticed until ResetForTests clears
// languageSet.
SystemLanguage Application::systemLanguage() {
    std::lock_guard lock(Mutex());
    auto& s = State();
    if (!s.languageSet) {
        s.language = LanguageFromEnvironment();
        s.languageSet = true;
    }
    return s.language;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    // Checked before locking or storing, so a rejected value leaves the state as it was. Unknown
    // (43) is accepted and then stays, with no new lookup.
    if (!IsDefinedSystemLanguage(static_cast<int32_t>(language)))
        throw lang::ArgumentOutOfRangeException("language", "A system language is a code from 0 to 43.");
    std::lock_guard lock(Mutex());
    State().language = language;
    State().languageSet = true;
}

// Takes the leading letters as language and the run after one separator as region; the rest is
// ignored. "pt-BR" gives "pt" and "BR", "zh_CN.UTF-8" stops at the dot, and "zh-Hant-TW" yields
// the region "HANT".
SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    // "ll_CC.codeset@modifier" or "ll-CC": language and region in lower and upper case.
    std::string lang, region;
    size_t i = 0;
    // The cast to unsigned char matters: the ctype functions are undefined for negative values,
    // which bytes above 127 can be.
    while (i < locale.size() && std::isalpha(static_cast<unsigned char>(locale[i])))
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i++])));
    if (i < locale.size() && (locale[i] == '_' || locale[i] == '-')) {
        ++i;
        // Digits are allowed because regions can be numeric, as in "es-419".
        while (i < locale.size() && std::isalnum(static_cast<unsigned char>(locale[i])))
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[i++])));
    }
    // Chinese is the one language whose region changes the result. A bare "zh" counts as
    // simplified, and the general Chinese value is not returned from here.
    if (lang == "zh") {
        // Scripts and regions that write traditional characters.
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT")
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    struct Code {
        const char* code;
        SystemLanguage language;
    };
    // Some languages have several codes: "iw" and "in" are the older forms of "he" and "id", and
    // the Norwegian and Serbo-Croatian variants share one value each.
    static const Code codes[] = {
        {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
        {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
        {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
        {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
        {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
        {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
        {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
        {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},
        {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
        {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
        {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
        {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
        {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
    };
    // Whole codes are compared, so "fil" does not pass for "fi".
    for (const Code& c : codes)
        if (lang == c.code) return c.language;
    return SystemLanguage::Unknown;
}

void Application::OpenURL(const std::string& url) {
    std::lock_guard lock(Mutex());
    // Kept in call order, repeats included.
    State().openedUrls.push_back(url);
}

// Sets a flag and returns; the caller goes on running.
void Application::Quit() {
    std::lock_guard lock(Mutex());
    State().quitRequested = true;
}

void Application::ResetForTests() {
    std::lock_guard lock(Mutex());
    // Also clears languageSet, so the next systemLanguage call reads the environment again.
    State() = AppState{};
}

}  // namespace engine
