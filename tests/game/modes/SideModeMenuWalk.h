#pragma once
// The main-menu walk of the side modes' play tests, on top of a side mode's fixture (`Base`, a
// LevelTest): a finger's drag between screen points, a map cell's screen point, the bottom
// bar's more-games button, the more-games page opened by a tap on it, and the check that a
// locked entry leaves the main menu running.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/modes/BonusMap.h"
#include "game/ui/MoreGamePage.h"

namespace sidemodetest {

template <class Base>
class MenuWalk : public Base {
protected:
    // Down at `from`, half way, at `to`, up: one frame each.
    static void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::Input::SimulateTouchDown(0, from);
        Base::Step();
        engine::Input::SimulateTouchMove(0, (from + to) * 0.5F);
        Base::Step();
        engine::Input::SimulateTouchMove(0, to);
        Base::Step();
        engine::Input::SimulateTouchUp(0);
        Base::Step();
    }
    static engine::Vector2 CellOnScreen(engine::Vector2Int cell) {
        const BonusMap* map = BonusMap::Instance();
        return BonusMap::WorldToScreen(map->LocToWorldPos(cell));
    }
    engine::Component* MoreGameButton() {
        Base::Step(2);
        for (const auto& page : UIModule::Instance()->PagesOpened())
            if (page)
                if (auto* button = page->gameObject()->GetComponentInChildren<MoreGameBtn>()) return button;
        return nullptr;
    }
    // With the levels up to `unlockedLv` unlocked, a tap on the more-games button; the page it
    // opened, or null (with the failure said).
    MoreGamePage* OpenMoreGames(int32_t unlockedLv) {
        Base::Save().playerUnlockedLv = unlockedLv;
        engine::Component* more = MoreGameButton();
        if (!more) {
            ADD_FAILURE() << "no more-games button";
            return nullptr;
        }
        Base::Tap(more);
        Base::Step();
        auto* page = UIModule::Instance()->GetPage<MoreGamePage>();
        if (!page) ADD_FAILURE() << "the more-games page did not open";
        return page;
    }
    // Below level 4 the entry is locked: its mask shows, a tap on it leaves the main menu
    // running; the page is closed again.
    void ExpectLockedEntry(engine::Ref<engine::GameObject> MoreGamePage::*mask,
                           engine::Ref<engine::Button> MoreGamePage::*entry) {
        MoreGamePage* page = OpenMoreGames(3);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE((page->*mask)->activeSelf());
        Base::Tap((page->*entry).Get());
        Base::Step(3);
        EXPECT_TRUE(Base::InMainMenu());
        Base::Tap(page->closeBtn.Get());
        Base::Step();
    }
};

}  // namespace sidemodetest
