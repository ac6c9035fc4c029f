// The export's advert cover as a player meets it: a finger taps the cover on the screen; an
// advert not watched leaves the export covered, a watched one lifts the cover.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerInputModule.h"
#include "engine/render/Camera.h"
#include "game/belts/BeltExport.h"
#include "game/ui/LevelPageUtil.h"
#include "tests/game/belts/BeltTestSupport.h"
#include "tests/support/PointerDriver.h"

namespace {

// Sends real touches through the engine's input path instead of calling the cover directly. SetUp
// makes sure there is a main camera, gives it a raycaster, adds an event system and replaces the
// advert requester with a lambda that counts the request and closes at once with `answer`. A test
// therefore sets `answer`, taps the cover's screen point and can read `requests` and Covered()
// straight afterwards.
class ExportCoverTapTest : public belttest::BeltTest {
protected:
    void SetUp() override {
        BeltTest::SetUp();
        camera = engine::Camera::main();
        if (!camera) {
            auto* eye = engine::GameObject::Create("Main Camera");
            eye->SetTag("MainCamera");
            eye->transform()->SetPosition(engine::Vector3(0, 0, -10));
            camera = eye->AddComponent<engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(9.0F);
        }
        camera->gameObject()->AddComponent<engine::Physics2DRaycaster>();
        auto* events = engine::GameObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
            [this](const std::string&, const std::string&, const lang::Action<bool>& onClosed) {
                ++requests;
                onClosed.Invoke(answer);
            }));
        Step();
    }
    void TearDown() override {
        // The lambda set in SetUp holds `this`; left in place, a later request would call into a
        // destroyed fixture.
        LevelPageUtil::SetRequester({});
        BeltTest::TearDown();
    }

    engine::Camera* camera = nullptr;
    bool answer = false;
    int requests = 0;
};

TEST_F(ExportCoverTapTest, ATapOnTheCoverAsksForAnAdvertAndOnlyAWatchedOneLiftsIt) {
    TransmissionBelt::BeltExport* port = TheBelt()->Exports()[0].Get();
    ASSERT_TRUE(port->Covered());
    // Taken once, while the cover is still up, so that the last tap lands on the very point where
    // the cover was.
    const engine::Vector2 at = pointer::ScreenOf(*port->adsExport.Get(), camera);
    pointer::Tap(at);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(port->Covered());
    answer = true;
    pointer::Tap(at);
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(port->Covered());
    // Nothing is left to tap.
    pointer::Tap(at);
    EXPECT_EQ(requests, 2);
}

}  // namespace
