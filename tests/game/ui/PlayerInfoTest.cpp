// The top bar's power and experience widgets on the shipped game: the catch-up of the power
// earned while away (a test clock), the one-second tick, the advert offer and the
// experience bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/platform/StoredSettings.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/ui/PlayerInfo.h"
#include "game/ui/UICommonResPage.h"
#include "lang/DateTime.h"
#include "library/DataTimeUtil.h"
#include "tests/config/TableTestUtil.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

constexpr int32_t kPowerId = 7;

class PlayerInfoTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        if (::testing::Test::HasFatalFailure()) return;
        Step(2);  // the menu's pages open
        lang::Clock::SetForTests(lang::DateTime(2026, 3, 1, 12, 0, 0), lang::TimeSpan(8, 0, 0));
        // The menu's own widget would answer the same events: the tests make their own.
        if (PlayerInfoPage* page = PlayerInfoPage::Instance())
            if (UIPower* menuPower = page->GetComponentInChildren<UIPower>())
                engine::Object::DestroyImmediate(menuPower);
        // The Part's figures: at most 30, one power every 300 s.
        cfg::Json global = cfgtest::ContentRows("tblglobal");
        global[0]["Power_RecorverTime"] = 300;
        global[0]["Power_RecorverCount"] = 1;
        cfg::Tables::Instance().InitTableJson("tblglobal", global);
    }
    void TearDown() override {
        if (widget_) engine::Object::DestroyImmediate(widget_);
        cfg::Tables::Instance().InitTableJson("tblglobal", cfgtest::ContentRows("tblglobal"));
        lang::Clock::Reset();
        LevelTest::TearDown();
    }

    static int32_t Power() { return Save().GetCurrency(kPowerId, 0).count; }
    static void SetPower(int32_t count) { Save().ModifyCurrency(kPowerId, count - Power(), 0); }
    static int64_t Now() { return Korvo::DataTimeUtil::GetTimeStamp(); }
    // The record as the widget last found it: power, seconds since the last write, the rest then.
    static void Stored(int32_t power, int64_t secondsAgo, int32_t restLeft) {
        SetPower(power);
        Save().LastUpdatePowerTime = Now() - secondsAgo * 1000;
        Save().RecoverPowerTime = restLeft;
    }
    // A widget created now (its creation runs the catch-up).
    UIPower* Create() {
        widget_ = engine::GameObject::Create("Power");
        auto* timer = engine::GameObject::Create("TimerTxt");
        timer->transform()->SetParent(widget_->transform(), false);
        auto* text = timer->AddComponent<engine::Text>();
        widget_->SetActive(false);
        auto* power = widget_->AddComponent<UIPower>();
        power->TimerTxt = text;
        widget_->SetActive(true);
        return power;
    }
    static void Tick() { KorvoEventSystem::Emit(E_CustomEvent::UpdateRewardNextTime); }

    engine::GameObject* widget_ = nullptr;
};

TEST_F(PlayerInfoTest, TheCatchUpTurnsTheTimeAwayIntoPowerUpToTheCap) {
    struct Case {
        const char* name;
        int32_t power;
        int64_t secondsAgo;
        int32_t restLeft;
        int32_t powerAfter;
        bool counting;
        int32_t needTime;
    };
    const std::vector<Case> cases = {
        // 1000 s away + 180 s of the interval = 1180 s: 3 batches, 20 s to the next.
        {"three intervals", 20, 1000, 120, 23, true, 20},
        // 3180 s > 10 missing x 300 s: full, no countdown.
        {"long absence", 20, 3000, 120, 30, false, 0},
        // The clock went back an hour: nothing is taken, the stored rest stays.
        {"clock set back", 20, -3600, 120, 20, true, 120},
        // Two batches missing, exactly two intervals gone by.
        {"exactly the missing intervals", 28, 600, 300, 30, false, 0},
        {"already full", 30, 5000, 10, 30, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stored(c.power, c.secondsAgo, c.restLeft);
        UIPower* power = Create();
        EXPECT_EQ(Power(), c.powerAfter);
        EXPECT_EQ(power->ShowTimer(), c.counting);
        EXPECT_EQ(power->TimerTxt->gameObject()->activeSelf(), c.powerAfter < 30);
        if (c.counting) {
            EXPECT_EQ(power->NeedTime(), c.needTime);
            EXPECT_EQ(Save().RecoverPowerTime, c.needTime);
            EXPECT_EQ(Save().LastUpdatePowerTime, Now());
        }
        engine::Object::DestroyImmediate(widget_);
        widget_ = nullptr;
    }
}

TEST_F(PlayerInfoTest, TicksAfterTheLastChangeAreNotCountedAgainByTheNextCatchUp) {
    Stored(20, 1000, 120);
    UIPower* power = Create();
    ASSERT_EQ(power->NeedTime(), 20);
    // 10 ticks of 1 s: the countdown reaches 10 s, power unchanged.
    for (int i = 0; i < 10; ++i) {
        lang::Clock::Advance(lang::TimeSpan(0, 0, 1));
        Tick();
    }
    EXPECT_EQ(power->NeedTime(), 10);
    engine::Object::DestroyImmediate(widget_);
    widget_ = nullptr;
    // Back 5 s later: 5 s of the 10 left are gone, no batch yet.
    lang::Clock::Advance(lang::TimeSpan(0, 0, 5));
    power = Create();
    EXPECT_EQ(Power(), 23);
    EXPECT_EQ(power->NeedTime(), 5);
}

TEST_F(PlayerInfoTest, TheTickAddsABatchRestartsTheIntervalAndSavesOnEveryFifthTick) {
    Stored(29, 0, 300);
    UIPower* power = Create();
    ASSERT_TRUE(power->ShowTimer());
    ASSERT_EQ(power->NeedTime(), 300);
    const auto storedRest = [] {
        const std::string text = engine::StoredSettings::GetString("GameData");
        const auto at = text.find("\"RecoverPowerTime\":");
        return at == std::string::npos ? std::string() : text.substr(at, 24);
    };
    const std::string before = storedRest();
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_EQ(power->NeedTime(), 296);
    EXPECT_EQ(Save().RecoverPowerTime, 296);
    EXPECT_EQ(storedRest(), before);
    Tick();
    EXPECT_NE(storedRest().find(":295"), std::string::npos) << storedRest();

    // A batch larger than what is missing fills to the cap only, and the countdown stops.
    cfg::Json global = cfgtest::ContentRows("tblglobal");
    global[0]["Power_RecorverTime"] = 3;
    global[0]["Power_RecorverCount"] = 5;
    cfg::Tables::Instance().InitTableJson("tblglobal", global);
    engine::Object::DestroyImmediate(widget_);
    Stored(27, 0, 3);
    power = Create();
    Tick();
    Tick();
    EXPECT_EQ(power->NeedTime(), 1);
    Tick();
    EXPECT_EQ(Power(), 30);
    EXPECT_FALSE(power->ShowTimer());
    EXPECT_FALSE(power->TimerTxt->gameObject()->activeSelf());
}

TEST_F(PlayerInfoTest, SpendingFromFullStartsAFullInterval) {
    Stored(30, 0, 300);
    UIPower* power = Create();
    EXPECT_FALSE(power->ShowTimer());
    ASSERT_TRUE(Save().TryReduceCurrency(kPowerId, 5, 0));
    EXPECT_TRUE(power->ShowTimer());
    EXPECT_EQ(power->NeedTime(), 300);
    EXPECT_TRUE(power->TimerTxt->gameObject()->activeSelf());
    EXPECT_EQ(Save().RecoverPowerTime, 300);
    EXPECT_EQ(Save().LastUpdatePowerTime, Now());
}

TEST_F(PlayerInfoTest, TheExperienceBarFollowsExperienceAndTheLevel) {
    PlayerInfoPage* page = PlayerInfoPage::Instance();
    ASSERT_NE(page, nullptr);
    UIPlayerInfo* info = page->GetComponentInChildren<UIPlayerInfo>();
    ASSERT_NE(info, nullptr);
    Save().playerLevel = 2;
    // Level 3 asks for 250: 150 of them.
    Save().ModifyCurrency(0, 150 - Save().GetCurrency(0, 0).count, 0);
    EXPECT_EQ(info->LevelTxt->text(), "Lv.2");
    EXPECT_EQ(info->ProgressTxt->text(), "150/250");
    EXPECT_FLOAT_EQ(info->ProgressFillAmount->fillAmount(), 0.6F);
    // At the last level the last row stands.
    Save().playerLevel = 6;
    KorvoEventSystem::Emit(E_CustomEvent::PlayerLevelUp);
    EXPECT_EQ(info->LevelTxt->text(), "Lv.6");
    EXPECT_EQ(info->ProgressTxt->text(), "150/1500");
}

// The advert button offers the table's power for an advert; the top bar shows gold.
TEST_F(PlayerInfoTest, TheAdvertButtonOffersPowerAndTheTopBarShowsGold) {
    PlayerInfoPage* page = PlayerInfoPage::Instance();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->goldUIResBar->activeSelf());
    EXPECT_FALSE(page->silverUIResBar->activeSelf());
    UIPower* power = Create();
    power->OnClickADBtn();
    Step(2);
    auto* offer = Page<UICommonResPage>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Offered().id, kPowerId);
    EXPECT_EQ(offer->Offered().count, cfg::Tables::Instance().TblGlobal().PowerAdsRecorverCount());
}

}  // namespace
