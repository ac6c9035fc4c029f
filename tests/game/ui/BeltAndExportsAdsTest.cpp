// The belt speed-up button of the gear gameplay page: shown in the battle phase only, three
// escalating boosts for watched adverts with the label showing the next one, gone for good
// after the third; an advert not watched changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/belts/BattleSys_ConveyBelt.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/UI_BeltAndExportsAds.h"
#include "tests/game/ui/GearPagesTestSupport.h"

namespace {

using gearpagestest::GearPagesTest;

class BeltAndExportsAdsTest : public GearPagesTest {
protected:
    void SetUp() override {
        GearPagesTest::SetUp();
        if (HasFatalFailure()) return;
        Korvo::Analytics::Manager::SetLunvikWatcher(
            [this](const std::string& key, const std::string& value) { reported.push_back(key + " " + value); });
        Save().playerSelectedLv = 2;
        UI_GamePlay_Page* page = OpenPlayPage();
        ASSERT_NE(page, nullptr);
        ads = page->GetComponentInChildren<UI_BeltAndExportsAds>(true);
        ASSERT_NE(ads, nullptr);
        belt = BattleSys_ConveyBelt::Instance();
        base = belt->beltSpeed;
    }
    void TearDown() override {
        Korvo::Analytics::Manager::SetLunvikWatcher({});
        GearPagesTest::TearDown();
    }
    bool Shown() const { return ads->SpeedUpBtn->gameObject()->activeInHierarchy(); }
    std::string Label() const { return ads->text->text(); }
    float Boosted(float percent) const { return std::clamp(base + base * percent, 2.0F, 7.0F); }

    UI_BeltAndExportsAds* ads = nullptr;
    BattleSys_ConveyBelt* belt = nullptr;
    float base = 0.0F;
    std::vector<std::string> reported;
};

TEST_F(BeltAndExportsAdsTest, ThreeWatchedAdvertsBoostTheBeltMoreEachTimeThenTheButtonIsGone) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Label(), "100%");
    Enter(E_Phase::Main);
    EXPECT_FALSE(Shown());
    Enter(E_Phase::Battle);
    ASSERT_TRUE(Shown());

    // An advert not watched to the end: nothing changes.
    advertAnswer = false;
    Tap(ads->SpeedUpBtn.Get());
    EXPECT_EQ(adverts.size(), 1u);
    EXPECT_EQ(Label(), "100%");
    EXPECT_EQ(ads->currentCount, 0);
    EXPECT_FALSE(belt->IsSpeedUp());
    EXPECT_TRUE(reported.empty());

    advertAnswer = true;
    struct Boost {
        float percent;
        const char* label;
        bool shown;
    };
    for (const Boost& s : {Boost{1.0F, "150%", true}, Boost{1.5F, "200%", true}, Boost{2.0F, "200%", false}}) {
        Tap(ads->SpeedUpBtn.Get());
        EXPECT_EQ(Label(), s.label);
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_TRUE(belt->IsSpeedUp());
        // Every boost multiplies the base speed, never a boosted one.
        EXPECT_FLOAT_EQ(belt->beltSpeed, Boosted(s.percent)) << s.label;
    }
    EXPECT_EQ(ads->currentCount, 3);
    const std::string pay = "pay speedup_" + std::to_string(Save().playerSelectedLv);
    EXPECT_EQ(reported, (std::vector<std::string>{"video speedup", pay, "video speedup", pay, "video speedup", pay}));

    // The boost runs into the next phases until its time is up; the button never returns.
    Enter(E_Phase::Victory);
    EXPECT_TRUE(belt->IsSpeedUp());
    Enter(E_Phase::Battle);
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(StepUntil([&] { return !belt->IsSpeedUp(); }, static_cast<int>(belt->AdsSpeedUpTime / 0.02F) + 5));
    EXPECT_FLOAT_EQ(belt->beltSpeed, base);
}

}  // namespace
