/*
 * Checks the per-frame subscriber lists, the rectangle and vector helpers, and the logging calls
 * of EngineUtils. The lists are static state shared by the whole program, so the fixture empties
 * them around its test. Subscribers append a tag to one shared string, which makes the order of
 * calls visible. Logging is read back through a LogCapture opened before the first message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/LogConsole.h"
#include "extensions/EngineUtils.h"

using namespace EngineExtensions;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {
class FrameLists : public ::testing::Test {
protected:
    // Clearing on both sides keeps out subscribers left by earlier code and leaves none pointing
    // at this test's locals.
    void SetUp() override { EngineUtils::ClearUpdates(); }
    void TearDown() override { EngineUtils::ClearUpdates(); }
};

struct Counter : lang::Trackable {
    std::string* log = nullptr;
    std::string tag;
    void Tick() { *log += tag; }
};
}  // namespace

TEST_F(FrameLists, ModesSelectListsAndRemovalTakesTheLatest) {
    std::string log;
    Counter a, b;
    a.log = b.log = &log;
    a.tag = "a";
    b.tag = "b";
    EngineUtils::AddUpdate(UpdateMode::Update, lang::Action<>(&a, &Counter::Tick));
    EngineUtils::AddUpdate(UpdateMode::Update, lang::Action<>(&b, &Counter::Tick));
    EngineUtils::AddUpdate(UpdateMode::Update, lang::Action<>(&a, &Counter::Tick));
    EngineUtils::AddUpdate(UpdateMode::LateUpdate, lang::Action<>(&b, &Counter::Tick));
    EngineUtils::AddUpdate(static_cast<UpdateMode>(7), lang::Action<>(&a, &Counter::Tick));  // ignored
    EXPECT_EQ(EngineUtils::update().Count(), 3);
    EXPECT_EQ(EngineUtils::lateUpdate().Count(), 1);
    // The list holds a, b, a. Taking out the latest match leaves a, b and the log "ab"; taking the
    // first would give "ba".
    EngineUtils::RemoveUpdate(UpdateMode::Update, lang::Action<>(&a, &Counter::Tick));
    EngineUtils::RemoveUpdate(static_cast<UpdateMode>(-1), lang::Action<>(&b, &Counter::Tick));
    EngineUtils::update().Invoke();
    EXPECT_EQ(log, "ab");
    {
        Counter gone;
        gone.log = &log;
        gone.tag = "x";
        EngineUtils::update() += lang::Action<>(&gone, &Counter::Tick);
    }
    log.clear();
    EngineUtils::update().Invoke();  // a subscriber whose object is gone is skipped
    EXPECT_EQ(log, "ab");
}

TEST(EngineUtils, RectanglesAndVectors) {
    // The corners are the larger minimum, 2, and the smaller maximum, 1, so rectangles that are
    // apart give a size of 1 - 2 = -1 and not an empty rectangle.
    const Rect i = EngineUtils::GetIntersection(Rect(0, 0, 1, 1), Rect(2, 2, 1, 1));
    EXPECT_EQ(i, Rect(2, 2, -1, -1));
    EXPECT_EQ(EngineUtils::GetIntersection(Rect(0, 0, 2, 2), Rect(1, 1, 2, 2)), Rect(1, 1, 1, 1));
    // x now spans -1 to 1 and y spans 0 to 3, hence the size 2 by 3.
    EXPECT_EQ(EngineUtils::Encapsulate(Rect(0, 0, 1, 1), Vector2(-1, 3)), Rect(-1, 0, 2, 3));
    EXPECT_EQ(EngineUtils::Encapsulate(Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f)), Rect(0, 0, 1, 1));
    EXPECT_EQ(EngineUtils::Extend(Rect(0, 0, 1, 1), 1), Rect(-1, -1, 3, 3));
    Vector3 v(1, 2, 3);
    EXPECT_EQ(EngineUtils::GetYZ(v), Vector2(2, 3));
    EngineUtils::SetXZ(v, Vector2(7, 9));
    EXPECT_EQ(v, Vector3(7, 2, 9));
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    curve.SetPostWrapMode(engine::WrapMode::Loop);
    EXPECT_EQ(EngineUtils::Clone(curve), curve);
}

TEST(EngineUtils, LogWritesNullForNothing) {
    engine::LogCapture log;
    EngineUtils::Log(42);
    EngineUtils::LogWarning(static_cast<const int*>(nullptr));
    EngineUtils::LogError(std::optional<std::string>());
    EngineUtils::LogError(std::string("bad"));
    EXPECT_EQ(log.Messages(engine::LogType::Info), std::vector<std::string>{"42"});
    EXPECT_EQ(log.Messages(engine::LogType::Warning), std::vector<std::string>{"Null"});
    // The extra parentheses stop the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(log.Messages(engine::LogType::Error), (std::vector<std::string>{"Null", "bad"}));
}
