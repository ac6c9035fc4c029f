/*
 * Checks the process-wide application settings: their defaults, setters and reset, the data
 * directories, and the system language taken from the locale. The settings are static, so tests
 * share them and the fixture resets them after each test. Some values are derived from environment
 * variables, which the tests change through a scoped helper before asking for the value.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "lang/Exceptions.h"
#include "tests/engine/platform/PlatformTestSupport.h"
#include "tests/support/SourceDir.h"

using engine::Application;
using engine::SystemLanguage;

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvOverride {
public:
    ~EnvOverride() {
        for (auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // A null value unsets the variable, which is not the same as setting it to an empty string.
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied before the change, since setenv or unsetenv may invalidate the
        // pointer that getenv returned. An empty optional marks a name that was not set.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class ApplicationTest : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so no setting reaches the next test.
    void TearDown() override { Application::ResetForTests(); }
};

}  // namespace

TEST_F(ApplicationTest, ValuesAreSettableAndResetRestoresDefaults) {
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::identifier(), "com.korvo.game");
    EXPECT_EQ(Application::productName(), "Korvo");
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Application::IsQuitRequested());

    Application::SetVersion("2.3.4");
    Application::SetIdentifier("com.example.other");
    Application::SetPlatform(engine::RuntimePlatform::Android);
    Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Application::OpenURL("https://example.com/store?id=1");
    Application::OpenURL("mailto:help@example.com");
    // Quit only records the request here: the process goes on, and the flag is read below.
    Application::Quit();
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::identifier(), "com.example.other");
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::OpenedURLs(),
              (std::vector<std::string>{"https://example.com/store?id=1", "mailto:help@example.com"}));
    EXPECT_TRUE(Application::IsQuitRequested());

    // The reset also empties the list of opened URLs and takes back the quit request, not just the
    // plain values.
    Application::ResetForTests();
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::LinuxPlayer);
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(ApplicationTest, DataDirectoriesFollowSettingsAndTheEnvironment) {
    platformtest::ScratchDir dir;
    auto data = dir / "nested" / "data";
    Application::SetPersistentDataPath(data);
    // This check must come before the getter, because it is the getter that creates the directory,
    // missing parents included. The setter creates nothing.
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(Application::persistentDataPath(), data);
    EXPECT_TRUE(std::filesystem::is_directory(data)) << "created on demand";

    EnvOverride env;
    env.Set("HOME", "/home/player");
    env.Set("XDG_DATA_HOME", "/srv/xdg");
    EXPECT_EQ(Application::DefaultPersistentDataPath(), std::filesystem::path("/srv/xdg/korvo"));
    // A relative XDG_DATA_HOME counts as unset, so the path falls back to .local/share under HOME,
    // the same result as with the variable removed below.
    env.Set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Application::DefaultPersistentDataPath(),
              std::filesystem::path("/home/player/.local/share/korvo"));
    env.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Application::DefaultPersistentDataPath(),
              std::filesystem::path("/home/player/.local/share/korvo"));

    EXPECT_EQ(Application::dataPath(), std::filesystem::path(KORVO_SOURCE_DIR) / "assets");
    Application::SetDataPath(dir.path());
    EXPECT_EQ(Application::dataPath(), dir.path());
}

TEST_F(ApplicationTest, SystemLanguageComesFromTheLocaleAndIsSettable) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Language and region may be joined by "_" or "-", and an encoding or "@" suffix does not
    // matter. Chinese is split by region or script: "zh_TW" and "zh-Hant" are traditional, and a
    // bare "zh" is simplified. Names without a known language, the empty one too, give Unknown.
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseSimplified},
        {"en_US.UTF-8", SystemLanguage::English},
        {"pt-BR", SystemLanguage::Portuguese},
        {"de_DE@euro", SystemLanguage::German},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;

    EnvOverride env;
    // LC_ALL outranks the other two in POSIX, so one set on the machine running the test would
    // hide them.
    env.Set("LC_ALL", nullptr);
    env.Set("LC_MESSAGES", "ja_JP.UTF-8");
    env.Set("LANG", "fr_FR.UTF-8");
    // The reset follows the changes to the environment, so the language read next is not one kept
    // from before them.
    Application::ResetForTests();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese) << "LC_MESSAGES before LANG";

    Application::SetSystemLanguage(SystemLanguage::Korean);
    // The number itself is pinned, not just the name, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(Application::systemLanguage()), 23);
    EXPECT_THROW(Application::SetSystemLanguage(static_cast<SystemLanguage>(44)),
                 lang::ArgumentOutOfRangeException);
    // 43 is defined and 44 was refused above, which fixes the upper end of the range; -1 lies
    // below it.
    EXPECT_TRUE(engine::IsDefinedSystemLanguage(43));
    EXPECT_FALSE(engine::IsDefinedSystemLanguage(-1));
}
