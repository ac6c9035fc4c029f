#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/CameraController.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/CurrentWaveInfo.h"
#include "tests/game/battle/FightTestSupport.h"

namespace {

class WaveLabel : public battletest::BattleTest {
protected:
    static void WaveChanged() {
        KorvoEventSystem::Emit(E_CustomEvent::OnGameWaveInfoChange, CurrentWaveInfo{});
    }
};

// "wave/waves" from the main loop: on its first frame, on every wave change until
// it is destroyed (also while disabled), and whenever it is enabled.
TEST_F(WaveLabel, ShowsTheWaveOfTheLevelFromItsFirstFrameUntilItIsDestroyed) {
    auto* labelObject = engine::GameObject::Create("WaveText");
    auto* text = labelObject->AddComponent<engine::Text>();
    auto* info = engine::GameObject::Create("WaveInfo")->AddComponent<Cmpt_WaveInfo>();
    info->textWave = engine::Ref<engine::Text>(text);

    // Without a main loop there is nothing to show (the plain mode's own loop set aside).
    IBattleMainLoop::SetCurrent(nullptr);
    Step();
    EXPECT_EQ(text->text(), "");

    battletest::TestMainLoop loop(1, 0);
    const auto level = loop.LevelConfig();
    ASSERT_NE(level, nullptr);
    const std::string waves = "/" + std::to_string(level->EnemyList.size());
    ASSERT_GE(level->EnemyList.size(), 3u);
    WaveChanged();
    EXPECT_EQ(text->text(), "1" + waves);

    loop.SetWaveIdx(1);
    info->SetEnabled(false);
    WaveChanged();
    EXPECT_EQ(text->text(), "2" + waves);
    loop.SetWaveIdx(2);
    info->SetEnabled(true);
    EXPECT_EQ(text->text(), "3" + waves);

    engine::Object::Destroy(info->gameObject());
    Step();
    loop.SetWaveIdx(0);
    WaveChanged();
    EXPECT_EQ(text->text(), "3" + waves);
}

}  // namespace
