#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/logging/AS.h"
#include "framework/foundation/logging/DL.h"
#include "framework/foundation/logging/EL.h"
#include "framework/foundation/logging/LogUtil.h"
#include "lang/Trackable.h"
#include "tests/framework/foundation/logging/LogPipelineFixture.h"

using engine::LogType;
using KorvoLogColor = engine::Color;

namespace {

class FrontEndsTest : public LogPipelineFixture {};

const engine::Color kRed = engine::Color::red;

struct FormCase {
    const char* name;
    std::function<void()> call;
    LogType type;
    std::string text;
};

TEST_F(FrontEndsTest, EveryDlFormHasItsColourAndLevel) {
    const FormCase cases[] = {
        {"Info(s)", [] { DL::Info("m"); }, LogType::Info, "m"},
        {"Info(s,a)", [] { DL::Info("m{0}", 1); }, LogType::Info, "m1"},
        {"Info(s,a,a,a)", [] { DL::Info("{0}{1}{2}", 1, "b", 'c'); }, LogType::Info, "1bc"},
        {"Info(s,c)", [] { DL::Info("m", kRed); }, LogType::Info, "<color=#FF0000>m</color>"},
        {"Info(s,c,a)", [] { DL::Info("m{0}", kRed, 2); }, LogType::Info, "<color=#FF0000>m2</color>"},
        {"Warn(s)", [] { DL::Warn("m"); }, LogType::Warning, "<color=#000000>m</color>"},
        {"Warn(s,a)", [] { DL::Warn("m{0}", 3); }, LogType::Warning, "m3"},
        {"Warn(s,c)",
         [] {
             DL::Warn("m", KorvoLogColor{0, 1, 0, 1});
         },
         LogType::Warning, "<color=#00FF00>m</color>"},
        {"Warn(s,c,a,a)", [] { DL::Warn("{0}{1}", kRed, 4, 5); }, LogType::Warning,
         "<color=#FF0000>45</color>"},
        {"Error(s)", [] { DL::Error("m"); }, LogType::Error, "<color=#000000>m</color>"},
        {"Error(s,a)", [] { DL::Error("m{0}", 6); }, LogType::Error, "m6"},
        {"Error(s,c)", [] { DL::Error("m", kRed); }, LogType::Error, "<color=#FF0000>m</color>"},
        {"Error(s,c,a,a,a)", [] { DL::Error("{0}{1}{2}", kRed, 7, 8, 9); }, LogType::Error,
         "<color=#FF0000>789</color>"},
        {"InfoT(t,s)", [] { DL::InfoT("T", "m"); }, LogType::Info, "[T]m"},
        {"InfoT(t,s,c,a)", [] { DL::InfoT("T", "m{0}", kRed, 1); }, LogType::Info,
         "[T]<color=#FF0000>m1</color>"},
        {"WarnT(t,s)", [] { DL::WarnT("T", "m"); }, LogType::Warning, "[T]<color=#000000>m</color>"},
        {"WarnT(t,s,a)", [] { DL::WarnT("T", "m{0}", 2); }, LogType::Warning, "[T]m2"},
        {"ErrorT(t,s)", [] { DL::ErrorT("T", "m"); }, LogType::Error, "[T]<color=#000000>m</color>"},
        {"ErrorT(t,s,a,a)", [] { DL::ErrorT("T", "{0}{1}", 3, 4); }, LogType::Error, "[T]34"},
        {"ErrorT(t,s,c)", [] { DL::ErrorT("T", "m", kRed); }, LogType::Error, "[T]<color=#FF0000>m</color>"},
        {"EL is DL", [] { KORVO_EL_WARNT("E", "x{0}", 1); }, LogType::Warning, "[E]x1"},
    };
    for (const auto& c : cases) {
        c.call();
        auto e = Only();
        EXPECT_EQ(e.type, c.type) << c.name;
        EXPECT_EQ(e.message, c.text) << c.name;
    }
}

TEST_F(FrontEndsTest, FailedAssertionsLogAndCarryOn) {
    const FormCase cases[] = {
        {"IsTrue(false)", [] { AS::IsTrue(false); }, LogType::Error,
         "[断言]<color=#000000>断言失败,期望值为真</color>"},
        {"IsTrue(false, msg {0})", [] { AS::IsTrue(false, "msg {0}"); }, LogType::Error,
         "[断言]<color=#000000>msg {0}</color>"},
        {"IsTrue(func)", [] { AS::IsTrue([] { return false; }); }, LogType::Error,
         "[断言]<color=#000000>断言失败,期望值为真</color>"},
        {"IsFalse(true)", [] { AS::IsFalse(true); }, LogType::Error,
         "[断言]<color=#000000>断言失败,期望值为假</color>"},
        {"IsFlase(func, msg)", [] { AS::IsFlase([] { return true; }, "f"); }, LogType::Error,
         "[断言]<color=#000000>f</color>"},
        {"IsNull(non-null)", [] { AS::IsNull(std::make_shared<int>(1)); }, LogType::Error,
         "[断言]<color=#000000>断言失败,对象需要为空</color>"},
        {"IsNotNull(null)", [] { AS::IsNotNull(std::shared_ptr<int>()); }, LogType::Error,
         "[断言]<color=#000000>断言失败,对象需要不为空</color>"},
        {"IsNotNull(empty optional, msg)", [] { AS::IsNotNull(std::optional<int>(), "opt"); }, LogType::Error,
         "[断言]<color=#000000>opt</color>"},
    };
    for (const auto& c : cases) {
        c.call();
        auto e = Only();
        EXPECT_EQ(e.type, c.type) << c.name;
        EXPECT_EQ(e.message, c.text) << c.name;
    }

    int calls = 0;
    AS::IsTrue(true);
    AS::IsFalse(false);
    AS::IsTrue([&] { return ++calls > 0; });
    int* nothing = nullptr;
    AS::IsNull(nothing);
    AS::IsNotNull(5);  // a value without a null state is never null
    AS::IsNull(std::weak_ptr<int>());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Pass().empty());
}

struct Tracked : lang::Trackable {
    void Die() { ExpireLifeToken(); }
};

TEST_F(FrontEndsTest, AHandleWhoseObjectIsGoneCountsAsNull) {
    Tracked t;
    lang::TrackedRef<Tracked> ref(&t);
    AS::IsNotNull(ref, "alive");
    EXPECT_TRUE(Pass().empty());
    t.Die();
    AS::IsNull(ref, "gone");
    EXPECT_TRUE(Pass().empty());
    AS::IsNotNull(ref, "gone");
    EXPECT_EQ(Only().message, "[断言]<color=#000000>gone</color>");
}

TEST_F(FrontEndsTest, FirstLogUtilUseRoutesTheLibraryFacadeIntoThePipeline) {
    Korvo::LogSystem::ResetSystem();
    LogUtil::ResetForTests();
    Korvo::LogSystem::Info("before");
    EXPECT_TRUE(Pass().empty());

    KORVO_LOGUTIL_DEBUG("Net", "up");
    KORVO_LOGUTIL_WARN(42);
    Korvo::LogSystem::Error("after");
    auto entries = Pass();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, "[Net] up");
    EXPECT_EQ(entries[1].message, "<color=#FFEB04>42</color>");
    EXPECT_EQ(entries[2].message, "<color=#FF0000>after</color>");

    KORVO_LOGUTIL_DEBUG_ERROR("de");  // written at information level
    KORVO_LOGUTIL_ASSERT(1 + 1 == 3, "math");
    KORVO_LOGUTIL_ASSERT(true, "never");
    entries = Pass();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Info);
    EXPECT_EQ(entries[1].message, "<color=#FF0000>math</color>");
    Korvo::LogSystem::ResetSystem();
}

}  // namespace
