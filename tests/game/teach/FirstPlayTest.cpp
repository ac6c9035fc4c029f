// The first play on the shipped content: a fresh install loads into the gameplay mode (the
// board game), where the first tutorial shows its tips and its mask, passes a touch on the
// masked target through and is saved complete.

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/TeachSaveData.h"
#include "game/modes/GameMode_BonusGame.h"
#include "game/teach/TeachModule.h"
#include "game/teach/UITeachMaskPage.h"
#include "game/teach/UITeachTipsPage.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/core/LoadingTestSupport.h"

namespace {

using Korvo::Script::TeachModule;

class FirstPlay : public loadingtest::LoadingTest {
protected:
    // Steps frames until `done` holds (at most `frames`).
    static bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }
    static void Tap(engine::Vector2 at) {
        engine::Input::SimulateTouchDown(0, at);
        Step();
        engine::Input::SimulateTouchUp(0);
        Step();
    }
    template <class T>
    static T* Page() {
        return UIModule::Instance() ? UIModule::Instance()->GetPage<T>() : nullptr;
    }
};

TEST_F(FirstPlay, AFreshInstallPlaysTheFirstTutorialInTheBoardGameAndSavesItComplete) {
    PendingModuleHooks::Current() = PendingModuleHooks::Game();
    KorvoContent::StartGame();
    ASSERT_TRUE(StepUntilMode(EGameModeType::BonusGame, 300));
    EXPECT_EQ(Count("mode MainMenu"), 0);
    ASSERT_NE(GameMode_BonusGame::Instance(), nullptr);
    TeachModule* teach = TeachModule::Instance();
    ASSERT_NE(teach, nullptr);
    ASSERT_TRUE(StepUntil([&] { return teach->CurTeach() != nullptr; }, 100));
    EXPECT_EQ(teach->CurTeach()->Id, 1);

    // The welcome: blocking, the world paused, closed by a tap after its cool-down.
    ASSERT_TRUE(StepUntil([] { return Page<UITeachTipsPage>() != nullptr; }, 100));
    World* world = World::Current();
    EXPECT_TRUE(world->IsPause());
    Step(60);
    Tap({540, 300});
    EXPECT_EQ(Page<UITeachTipsPage>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return TeachModule::GetState(1) == 30; }, 10));

    // The mask over the battle field: the touch in its hole reaches what lies under it.
    ASSERT_TRUE(StepUntil([] { return Page<UITeachMaskPage>() != nullptr; }, 10));
    engine::GameObject* target = engine::GameObject::Find("MenuCanvas(Clone)/Content/BaseLayer");
    ASSERT_NE(target, nullptr);
    target->AddComponent<uitest::Recorder>();
    uitest::Log().clear();
    Step(30);  // its cool-down
    Tap({600, 1000});
    EXPECT_EQ(uitest::Log(), (std::vector<std::string>{"BaseLayer down", "BaseLayer up", "BaseLayer click"}));
    EXPECT_EQ(Page<UITeachMaskPage>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return TeachModule::GetState(1) == 60; }, 10));
    EXPECT_FALSE(world->IsPause());

    // The last hint, at the top over the running battle, then the end.
    ASSERT_NE(Page<UITeachTipsPage>(), nullptr);
    ASSERT_TRUE(StepUntil([] { return TeachModule::GetState(1) == TeachSaveData::CompleteState; }, 300));
    EXPECT_EQ(Page<UITeachTipsPage>(), nullptr);
    Step(2);                                  // the save-data module stores the change
    engine::StoredSettings::ResetForTests();  // what a new start reads
    EXPECT_EQ(StoredRecord<TeachSaveData>("TeachData").states[1], TeachSaveData::CompleteState);
}

}  // namespace
