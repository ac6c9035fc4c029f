#pragma once
// Fixture of the level pages' tests: the game started as the executable starts it (the level
// fixture), with taps on a page's controls through synthetic pointer input, the adverts
// answered by the test, the sounds played recorded, and the tutorial state set at will.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "framework/runtime/AudioUtil.h"
#include "game/ui/LevelPageUtil.h"
#include "game/teach/TeachModule.h"
#include "tests/game/modes/LevelTestSupport.h"
#include "tests/support/WidgetTaps.h"

namespace levelpages {

class LevelPagesTest : public pointer::WidgetTaps<leveltest::LevelTest> {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        AudioUtil::SetOneShotPlayer(lang::Action<const std::string&>::Lambda(
            [this](const std::string& clip) { sounds.push_back(clip); }));
        LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
            [this](const std::string& name, const std::string&, const lang::Action<bool>& onClosed) {
                adverts.push_back(name);
                if (advertAnswer) onClosed.Invoke(*advertAnswer);
            }));
    }
    void TearDown() override {
        LevelPageUtil::SetRequester({});
        AudioUtil::Reset();
        LevelTest::TearDown();
    }

    static void SetFirstTutorial(int32_t state) { Korvo::Script::TeachModule::SetState(1, state); }

    // Plays into the first frames of the level's first battle.
    void IntoBattle(int32_t level) {
        StartLevel(level);
        ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
        StartBattle();
        ASSERT_TRUE(StepUntil(E_Phase::Battle));
        Step();
    }

    // What the test's advert answers (none: it never answers).
    std::optional<bool> advertAnswer = true;
    std::vector<std::string> adverts;
    std::vector<std::string> sounds;
};

}  // namespace levelpages
