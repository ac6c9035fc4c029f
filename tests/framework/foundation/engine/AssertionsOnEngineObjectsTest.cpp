/*
 * Checks that the null assertions treat a destroyed engine object as null, through a raw pointer
 * as well as through a handle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/foundation/logging/AS.h"
#include "framework/foundation/logging/KorvoLogging.h"
#include "tests/support/EngineTest.h"

namespace {

class AssertionsOnEngineObjectsTest : public EngineTest {};

TEST_F(AssertionsOnEngineObjectsTest, ADestroyedObjectCountsAsNull) {
    // Messages still queued from earlier work are written out before the capture starts, so they
    // cannot be counted below.
    KorvoCommon::KorvoLogging::Instance().Flush();
    engine::LogCapture capture;
    engine::GameObject* go = engine::GameObject::Create("target");
    engine::Ref<engine::GameObject> ref(go);
    AS::IsNotNull(go, "alive");
    AS::IsNotNull(ref, "alive");
    engine::Object::DestroyImmediate(go);  // storage stays until the end of the frame
    AS::IsNull(go, "gone");
    AS::IsNull(ref, "gone");
    // These two are the assertions meant to fail. The ones before them must stay silent, so
    // exactly two errors are expected, in call order.
    AS::IsNotNull(go, "pointer");
    AS::IsNotNull(ref, "handle");
    KorvoCommon::KorvoLogging::Instance().Flush();
    auto errors = capture.Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Only the first line is compared; the text after the first line break is not part of this
    // check.
    EXPECT_EQ(errors[0].substr(0, errors[0].find('\n')), "[断言]<color=#000000>pointer</color>");
    EXPECT_EQ(errors[1].substr(0, errors[1].find('\n')), "[断言]<color=#000000>handle</color>");
}

}  // namespace
