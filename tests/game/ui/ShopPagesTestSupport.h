#pragma once
// Fixture of the level's shop, choose, settlement and score page tests: the game started as
// the executable starts it (LevelTest), the first tutorial marked done, helpers that tap and
// drag with synthetic touches at a widget's or a map cell's place on the screen, and the
// outcome of the next adverts decided by the test. MenuPagesTest adds what the main menu's
// page tests share: the menu's adverts (LevelPageUtil) answered from `outcomes` and recorded
// in `requests`, opening a page, closing the get-resources page, the game record, a restart on
// the same data directory. MenuClockTest starts the game on the test clock (2024-03-05 18:00 at
// UTC+8) with the menu's pages open.

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "framework/runtime/language/UILanguageLabel.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/SaveDataModule.h"
#include "game/core/TeachSaveData.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/BonusGrid.h"
#include "game/modes/BonusMap.h"
#include "game/ui/LevelPageUtil.h"
#include "tests/game/modes/LevelTestSupport.h"
#include "tests/support/WidgetTaps.h"

namespace shoppagestest {

class PagesTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        SaveDataModule::TeachSave()->SetState(1, TeachSaveData::CompleteState);
    }
    void TearDown() override {
        BonusAdvert::SetRequester(BonusAdvert::Requester());
        LevelTest::TearDown();
    }

    // The next adverts end as listed (true: watched); each request is recorded.
    void ScriptAdverts(std::deque<bool> outcomes) {
        adverts_ = std::move(outcomes);
        BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
            [this](const std::string& eventName, const std::string&, const lang::Action<bool>& done) {
                adRequests.push_back(eventName);
                bool watched = false;
                if (!adverts_.empty()) {
                    watched = adverts_.front();
                    adverts_.pop_front();
                }
                done(watched);
            }));
    }

    static engine::Vector2 ScreenCenter(const engine::Component* c) { return pointer::CentreOf(c); }
    static engine::Vector2 CellOnScreen(engine::Vector2Int cell) {
        const BonusMap* map = BonusMap::Instance();
        return BonusMap::WorldToScreen(map->LocToWorldPos(cell));
    }

    // A finger goes down and up at `at`, each in its own frame.
    void Tap(engine::Vector2 at) { pointer::Tap(at, 0, pointer::kTestFrame); }
    void Tap(const engine::Component* c) { Tap(ScreenCenter(c)); }
    // A finger presses at `from`, moves to `to` in a few steps and lifts there.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::SimulateTouchDown(0, from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4.0F;
            engine::Input::SimulateTouchMove(0, from + (to - from) * t);
            Step();
        }
        engine::Input::SimulateTouchUp(0);
        Step();
    }

    // Every key of `listed` has a row of the language table, and each page of `types`, opened
    // by `open` (plainly where it returns false), shows in its language labels only keys of
    // `listed`.
    void ExpectTemplateKeysResolve(const std::vector<std::string>& listed, const std::vector<E_UIPageType>& types,
                                   const std::function<bool(E_UIPageType)>& open = {}) {
        const auto& language = cfg::Tables::Instance().TblLanguage();
        const std::set<std::string> keys(listed.begin(), listed.end());
        for (const std::string& key : listed)
            EXPECT_NE(language.GetOrDefault(key), nullptr) << key;
        for (const E_UIPageType type : types) {
            if (!open || !open(type)) UIModule::Instance()->OpenPage(type).Forget();
            Step(2);
            UIPageBase<>* page = nullptr;
            for (const auto& opened : UIModule::Instance()->PagesOpened())
                if (opened && opened->PageType() == type) page = opened.Get();
            ASSERT_NE(page, nullptr) << ToString(type);
            for (const UILanguageLabel* label : page->GetComponentsInChildren<UILanguageLabel>(true))
                EXPECT_TRUE(keys.count(label->key)) << ToString(type) << ": " << label->key;
            UIModule::Instance()->ClosePage(type);
            Step();
        }
    }

    // A free board cell of the map (the first from the bottom left), or (-1, -1).
    static engine::Vector2Int FreeCell() {
        const BonusMap* map = BonusMap::Instance();
        if (!map) return {-1, -1};
        for (int32_t x = 0; x < map->Width(); ++x)
            for (int32_t y = 0; y < map->Height(); ++y) {
                const BonusGrid* grid = map->GetGrid({x, y});
                if (grid && grid->CheckCanSet(BonusBoardParam()) && !map->GetBoard({x, y})) return {x, y};
            }
        return {-1, -1};
    }

    std::vector<std::string> adRequests;

private:
    std::deque<bool> adverts_;
};

class MenuPagesTest : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        LevelPageUtil::SetRequester(LevelPageUtil::Requester::Lambda(
            [this](const std::string& name, const std::string&, const lang::Action<bool>& done) {
                requests.push_back(name);
                const bool watched = !outcomes.empty() && outcomes.front();
                if (!outcomes.empty()) outcomes.pop_front();
                done(watched);
            }));
    }
    void TearDown() override {
        LevelPageUtil::SetRequester({});
        PagesTest::TearDown();
    }
    // Opens a page (with its open parameter, if any) and lets it load.
    template <class T, class... A>
    T* Open(E_UIPageType type, A... args) {
        UIModule::Instance()->OpenPage(type, args...).Forget();
        Step(2);
        return Page<T>();
    }
    void CloseGetRes() {
        UIModule::Instance()->ClosePage(E_UIPageType::UI_GetRes);
        Step(2);
    }
    static GameSaveData& Game() { return *SaveDataModule::GameSave(); }

    // The game goes to the background and quits; `away` later (on the test clock) it starts
    // again on the same data directory and loads into the main menu.
    void Restart(lang::TimeSpan away = lang::TimeSpan()) {
        engine::Engine::SendApplicationPause(true);
        engine::Engine::SendApplicationQuit();
        engine::Engine::Reset();
        runtimetest::ResetRuntime();
        leveltest::ResetLevelState();
        engine::StoredSettings::ResetForTests();
        if (away != lang::TimeSpan()) lang::Clock::Advance(away);
        KorvoContent::RegisterRuntimeContent();
        KorvoContent::RegisterGameCoreContent();
        engine::Application::SetPersistentDataPath(dir_);
        KorvoContent::StartGame();
        ASSERT_TRUE(StepUntilMainMenu(300));
        Step(3);
    }

    static constexpr int32_t kCoin = 1;
    static constexpr int32_t kDiamond = 3;
    static int32_t Held(int32_t currency) { return Game().GetCurrency(currency).count; }

    std::deque<bool> outcomes;
    std::vector<std::string> requests;
};

class MenuClockTest : public MenuPagesTest {
protected:
    void SetUp() override {
        // 2024-03-05 10:00 UTC, 18:00 at UTC+8, before the game starts.
        lang::Clock::SetForTests(lang::DateTime(2024, 3, 5, 10, 0, 0), lang::TimeSpan(8, 0, 0));
        MenuPagesTest::SetUp();
        Step(3);  // the menu's pages open
    }
    void TearDown() override {
        MenuPagesTest::TearDown();
        lang::Clock::Reset();
    }
};

}  // namespace shoppagestest
