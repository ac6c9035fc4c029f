/*
 * Checks lookup of fields, properties and methods by name on types whose members are registered by
 * hand. The fixture registers Base and Hero and keeps the descriptor of Hero, which the tests pass
 * along with an object to read a value or call a method. Type descriptions, declared constants and
 * enum annotations add to what is registered, and since all of this is global it is cleared again
 * after each test. A missing member gives an empty result and a log line, while a null object or a
 * wrong argument list throws.
 */
#include "framework/foundation/utils/ReflectionUtility.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/LogConsole.h"
#include "extensions/RuntimeType.h"
#include "framework/foundation/logging/KorvoLogging.h"

using namespace KorvoCommon;
using EngineExtensions::MemberAccess;
using EngineExtensions::TypeRegistry;

namespace {

class Base {
public:
    virtual ~Base() = default;
    // Public to the compiler but registered as NonPublic below: the lookups go by the registered
    // access, not by the C++ one. The same holds for Twice and Sum in Hero.
    int hidden = 5;
};

class Hero : public Base {
public:
    int level = 3;
    std::shared_ptr<int> pet;
    int Level() const { return level; }
    int Twice(int x) { return 2 * x; }
    static int Sum(int a, int b) { return a + b; }
    static inline int Version = 7;
};

enum class Slot { Head = 0, Hand = 1 };
struct Tooltip {
    std::string text;
};

class ReflectionUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Clear();
        ReflectionUtility::ClearDescriptions();
        auto& log = KorvoLogging::Instance();
        log.StopLogThread();
        log.DiscardQueued();
        KorvoLoggerSetting::DisableGlobalStackTrace();
        TypeRegistry::Register<Base>("Game.Base", "Game")
            .Field("hidden", &Base::hidden, MemberAccess::NonPublic);
        // Version must remain the last field registered, because the test for constants picks it
        // with DeclaredFields().back().
        hero = TypeRegistry::Register<Hero>("Game.Hero", "Game")
                   .Base<Base>()
                   .Field("level", &Hero::level)
                   .Field("pet", &Hero::pet)
                   .Property("Level", [](const Hero& h) { return h.Level(); })
                   .Method("Twice", &Hero::Twice, MemberAccess::NonPublic)
                   .StaticMethod("Sum", &Hero::Sum, MemberAccess::NonPublic)
                   .StaticField("Version", &Hero::Version)
                   .type();
    }
    void TearDown() override {
        TypeRegistry::Clear();
        ReflectionUtility::ClearDescriptions();
        EnumRegistry::Clear();
        auto& log = KorvoLogging::Instance();
        log.DiscardQueued();
        KorvoLoggerSetting::EnableGlobalStackTrace();
        log.StartLogThread();
    }
    bool Logged(const std::string& text) {
        // The log thread is stopped, so queued lines reach the capture only through this flush.
        KorvoLogging::Instance().Flush();
        return capture.Contains(text);
    }
    const EngineExtensions::Type* hero = nullptr;
    engine::LogCapture capture;
};

}  // namespace

TEST_F(ReflectionUtilityTest, MembersByNameAndTheirMessages) {
    Hero h;
    // Level was registered without NonPublic, and this lookup finds it all the same.
    EXPECT_EQ(std::any_cast<int>(ReflectionUtility::FindPrivateProperties("Level", &h, hero)), 3);
    EXPECT_EQ(std::any_cast<int>(ReflectionUtility::FindPublicFiled("level", &h, hero)), 3);
    EXPECT_EQ(std::any_cast<int>(ReflectionUtility::FindPrivateFiled("hidden", &h, hero)), 5);  // in the base
    EXPECT_EQ(std::any_cast<int>(ReflectionUtility::CallStaticMethod(hero, "Sum", {1, 2})), 3);
    EXPECT_EQ(std::any_cast<int>(ReflectionUtility::CallPrivateMemberMethod(&h, "Twice", {21})), 42);
    EXPECT_NE(ReflectionUtility::FindStaticMethod(hero, "Sum"), nullptr);
    EXPECT_EQ(ReflectionUtility::FindPrivateMemberMethod(hero, "Sum"), nullptr);  // static, not instance

    EXPECT_FALSE(ReflectionUtility::FindPrivateProperties("Missing", &h, hero).has_value());
    // Read without a flush, so this message reaches the capture directly; the field and method
    // messages are looked up after one.
    EXPECT_TRUE(capture.Contains("Null PropertyInfo  Hero : Missing"));
    EXPECT_FALSE(ReflectionUtility::FindPublicFiled("hidden", &h, hero).has_value());  // not public
    EXPECT_TRUE(Logged("Null FiledInfo  Hero :: hidden"));
    EXPECT_FALSE(ReflectionUtility::CallStaticMethod(hero, "Nope", {}).has_value());
    EXPECT_TRUE(Logged("Null Method"));
    // The field exists, but an instance field cannot be read without an object. That is an error
    // of the caller and throws, unlike an unknown name.
    EXPECT_THROW(ReflectionUtility::FindPublicFiled("level", nullptr, hero), lang::ArgumentNullException);
    // Sum takes two arguments; a list of one is rejected before any call.
    EXPECT_THROW(ReflectionUtility::CallStaticMethod(hero, "Sum", {1}), lang::ArgumentException);
}

TEST_F(ReflectionUtilityTest, TypeFeaturesFromTheDescription) {
    using F = TypeFeatureEnum;
    // Without a description the defaults apply. Each feature has an opposite, and one flag of each
    // pair is set.
    EXPECT_EQ(ReflectionUtility::GetTypeFeature(hero), F::Public | F::NonStatic | F::NonAbstract |
                                                           F::NonSealed | F::NonStruct | F::Class |
                                                           F::NonInterface | F::NonNested);
    TypeDescription hidden;
    hidden.isPublic = false;
    hidden.isAbstract = true;
    // Abstract and sealed together stand for a static class. The filter below therefore matches
    // Static, and also NonAbstract and NonSealed: such a type counts as neither of the two on its
    // own.
    hidden.isSealed = true;
    hidden.isNested = true;
    ReflectionUtility::Describe(hero, hidden);
    EXPECT_TRUE(
        ReflectionUtility::FilterTypeFeature(hero, F::Static | F::NonAbstract | F::NonSealed | F::Nested));
    // This filter needs all the given flags. Static fits but Public does not, so the answer is
    // false.
    EXPECT_FALSE(ReflectionUtility::FilterTypeFeature(hero, F::Static | F::Public));
    // The ignoring filter needs just one hit: Static alone is enough for true, and the next call
    // is false because neither flag fits.
    EXPECT_TRUE(ReflectionUtility::FilterIgnoreTypeFeature(hero, F::Static | F::Public));
    EXPECT_FALSE(ReflectionUtility::FilterIgnoreTypeFeature(hero, F::Interface | F::Struct));

    // A type not described as a value type has no default value, so the result is empty.
    EXPECT_FALSE(ReflectionUtility::GetDefaultValue(hero).has_value());
    TypeDescription value;
    value.isValueType = true;
    // The registry cannot construct a Hero by itself, so the description brings a function that
    // makes the default.
    value.defaultValue = [] { return std::any(Hero()); };
    ReflectionUtility::Describe(hero, value);
    EXPECT_TRUE(ReflectionUtility::FilterTypeFeature(hero, F::Struct | F::NonClass));
    EXPECT_EQ(std::any_cast<Hero>(ReflectionUtility::GetDefaultValue(hero)).level, 3);
}

TEST_F(ReflectionUtilityTest, ConstantsAndEnumerationAnnotations) {
    // The descriptor inside the type is used, not a copy, because DeclareConstant is given its
    // address.
    const auto* version = &hero->DeclaredFields().back();
    EXPECT_FALSE(ReflectionUtility::IsPublicConstMember(*version));
    EXPECT_TRUE(ReflectionUtility::IsConstMember(*version));
    ReflectionUtility::DeclareConstant(version);
    EXPECT_TRUE(ReflectionUtility::IsPublicConstMember(*version));
    EXPECT_FALSE(ReflectionUtility::IsConstMember(*version));

    EnumRegistry::Register<Slot>("Game.Slot",
                                 {{Slot::Head, "Head", {Tooltip{"helmet"}}}, {Slot::Hand, "Hand"}});
    const Tooltip* tip = ReflectionUtility::GetCustomAttribute<Tooltip>(Slot::Head);
    // Null would mean that the value has no annotation of this type, as for Hand below, so the
    // test stops here before reading the text.
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, "helmet");
    EXPECT_EQ(ReflectionUtility::GetCustomAttributeEx<Tooltip>(Slot::Hand, true), nullptr);
}
