// Skins in the started game: the main menu button's gate of two watched adverts before the
// skin page opens, the items' advert counts and locks, choosing an unlocked skin, and what is
// stored. Adverts are answered by the test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/StoredSettings.h"
#include "engine/ui/Text.h"
#include "game/modes/BonusAdvert.h"
#include "game/modes/BonusBall.h"
#include "game/modes/BonusMap.h"
#include "game/modes/Skins.h"
#include "tests/game/modes/LevelTestSupport.h"

namespace {

using leveltest::LevelTest;

class SkinsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        BonusAdvert::SetRequester(BonusAdvert::Requester::Lambda(
            [this](const std::string& event, const std::string& id, const lang::Action<bool>& onClosed) {
                requests.push_back(event + "@" + id);
                pending = onClosed;
            }));
    }
    void TearDown() override {
        BonusAdvert::SetRequester({});
        pending = {};
        LevelTest::TearDown();
    }
    // The advert asked for last ends, watched to the end or not.
    void Answer(bool watched) {
        ASSERT_TRUE(static_cast<bool>(pending));
        lang::Action<bool> onClosed = std::move(pending);
        pending = {};
        onClosed.Invoke(watched);
        Step(3);  // a page opened by the answer comes in
    }
    SkinPage* OpenSkinPage() {
        UIModule::Instance()->OpenPage(E_UIPageType::UI_SkinPage).Forget();
        Step(3);
        return Page<SkinPage>();
    }
    static std::string Stored() { return engine::StoredSettings::GetString("GameData"); }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object.Get() && object->activeSelf();
    }

    std::vector<std::string> requests;
    lang::Action<bool> pending;
};

// A new save asks for an advert at the first press, not the page; an advert closed early
// counts nothing; the second watched advert opens the page by itself, and from then on the
// button opens it at once.
TEST_F(SkinsTest, TheSkinPageOpensAfterTwoWatchedAdvertsFromTheButton) {
    Step(10);  // the main menu's scene has settled: objects made now stay
    auto* object = engine::GameObject::Create("SkinButton");
    engine::Ref<engine::GameObject> alive(object);
    auto* tip = engine::GameObject::Create("ADtip");
    auto* countObject = engine::GameObject::Create("Count");
    tip->transform()->SetParent(object->transform(), false);
    countObject->transform()->SetParent(object->transform(), false);
    auto* button = object->AddComponent<SkinBtn>();
    button->ADtip = engine::Ref(tip);
    button->adCount = engine::Ref(countObject->AddComponent<engine::Text>());
    Step();
    EXPECT_EQ(button->adCount->text(), "0/2");
    EXPECT_TRUE(tip->activeSelf());

    button->Click();
    EXPECT_EQ(requests, (std::vector<std::string>{"idle_double@OnlineRewards"}));
    Answer(false);
    ASSERT_TRUE(alive.Get());
    EXPECT_EQ(Save().mainSkinADTimes, 0);
    EXPECT_EQ(button->adCount->text(), "0/2");
    button->Click();
    Answer(true);
    EXPECT_EQ(Save().mainSkinADTimes, 1);
    EXPECT_EQ(button->adCount->text(), "1/2");
    EXPECT_FALSE(IsOpen(E_UIPageType::UI_SkinPage));
    button->Click();
    Answer(true);
    EXPECT_EQ(Save().mainSkinADTimes, 2);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_FALSE(countObject->activeSelf());
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_SkinPage));

    UIModule::Instance()->ClosePage(E_UIPageType::UI_SkinPage);
    Step(2);
    ASSERT_FALSE(IsOpen(E_UIPageType::UI_SkinPage));
    button->Click();
    Step(3);
    EXPECT_TRUE(IsOpen(E_UIPageType::UI_SkinPage));
    EXPECT_EQ(requests.size(), 3U);
    engine::Object::Destroy(object);
}

// Skin 0 is free and chosen at first; skin 1 needs three adverts: 0/3, 1/3, 2/3, unlocked at
// the third (stored at once), chosen only by a further press, which moves the selected mark.
TEST_F(SkinsTest, AdvertsUnlockASkinAndAPressChoosesIt) {
    SkinPage* page = OpenSkinPage();
    ASSERT_NE(page, nullptr);
    const auto& items = page->Entries();
    ASSERT_GE(items.size(), 2U);
    SkinItem* free = items[0].Get();
    SkinItem* dragon = items[1].Get();
    EXPECT_TRUE(free->Unlocked());
    EXPECT_TRUE(Active(free->check));
    EXPECT_FALSE(dragon->Unlocked());
    ASSERT_EQ(dragon->NeededAdverts(), 3);
    EXPECT_EQ(dragon->Count->text(), "0/3");
    EXPECT_TRUE(Active(dragon->AD));

    dragon->Click();
    EXPECT_EQ(requests, (std::vector<std::string>{"SkinAd@SkinAd"}));
    Answer(false);  // closed early
    EXPECT_EQ(dragon->Count->text(), "0/3");
    EXPECT_EQ(Save().skinADTimes[1], 0);
    for (const char* shown : {"1/3", "2/3", "3/3"}) {
        dragon->Click();
        Answer(true);
        EXPECT_EQ(dragon->Count->text(), shown);
    }
    EXPECT_TRUE(dragon->Unlocked());
    EXPECT_FALSE(Active(dragon->AD));
    EXPECT_FALSE(dragon->Count->gameObject()->activeSelf());
    EXPECT_EQ(Save().skinChoose, 0);  // watching does not choose
    EXPECT_NE(Stored().find(R"("skinADTimes":[0,3,0,0,0,0])"), std::string::npos);

    dragon->Click();
    EXPECT_EQ(requests.size(), 4U);  // no advert for an unlocked skin
    EXPECT_EQ(Save().skinChoose, 1);
    EXPECT_TRUE(Active(dragon->check));
    EXPECT_FALSE(Active(free->check));
    EXPECT_NE(Stored().find(R"("skinChoose":1)"), std::string::npos);
    dragon->Click();  // already chosen: nothing
    EXPECT_EQ(requests.size(), 4U);
    free->Click();
    EXPECT_EQ(Save().skinChoose, 0);
}

// A watched count above the skin's ADCount (after a table change) keeps it locked; the page
// opened again shows the stored choice.
TEST_F(SkinsTest, ACountAboveTheNeedStaysLockedAndTheChoiceIsShown) {
    Save().skinADTimes[2] = 6;  // skin 2 needs 5
    Save().skinADTimes[1] = 3;
    Save().skinChoose = 1;
    SkinPage* page = OpenSkinPage();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->Entries().size(), 3U);
    SkinItem* candy = page->Entries()[2].Get();
    EXPECT_FALSE(candy->Unlocked());
    EXPECT_EQ(candy->Count->text(), "6/5");
    EXPECT_TRUE(page->Entries()[1]->Unlocked());
    EXPECT_TRUE(Active(page->Entries()[1]->check));
    EXPECT_FALSE(Active(page->Entries()[0]->check));
    candy->Click();
    EXPECT_EQ(requests.size(), 1U);
    EXPECT_EQ(Save().skinChoose, 1);
}

// The level's chain wears the chosen skin: its head is the skin's head object.
TEST_F(SkinsTest, TheLevelsChainWearsTheChosenSkin) {
    Save().skinADTimes[1] = 3;
    Save().skinChoose = 1;
    StartLevel(2);
    ASSERT_TRUE(StepUntil(E_Phase::Main, 5));
    BonusMap* map = BonusMap::Instance();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->Balls().empty());
    const std::string head = map->Balls().front()->gameObject()->name();
    EXPECT_NE(head.find("Skins/Dragon/Head"), std::string::npos) << head;
}

}  // namespace
