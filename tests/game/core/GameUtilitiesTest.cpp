// Game utilities on the shipped tables and a game record: gear and board lookups by saved
// card level, tag masks, language keys, the log text of pairs, vibration, and interface
// centres; and the gameplay database's pass and coin rules.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "channel/VibrationSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GamePlayDatabase.h"
#include "game/core/LanguageHelper.h"
#include "game/core/StringTool.h"
#include "game/core/TableUtil.h"
#include "game/core/TagUtil.h"
#include "game/core/UIUtil.h"
#include "game/core/VibrationUtil.h"
#include "lang/Dictionary.h"
#include "tests/game/core/SaveTestSupport.h"

namespace {

// Checks the game's small helpers against the shipped tables and a freshly loaded game record. The
// fixture loads the save module first, since card levels and the vibration setting are read from
// its records, and the tests change those records directly to steer the helpers. Vibration and the
// grey material also depend on time or loading, so their tests step the engine between calls.
// Helpers with state of their own are reset at the start of their test.
class GameUtilitiesTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        saves = engine::GameObject::Create("Save")->AddComponent<SaveDataModule>();
        saves->InitGameModule();
        saves->LoadAllData();
    }
    GameSaveData& Game() { return *SaveDataModule::GameSave(); }
    SaveDataModule* saves = nullptr;
};

TEST_F(GameUtilitiesTest, GearsAndBoardsFollowTheSavedCardLevel) {
    auto& tables = cfg::Tables::Instance();
    const auto card = tables.TblGearCard().GetById(1);  // gears G_Archer_1, G_Archer_2
    ASSERT_NE(card, nullptr);
    // Levels count from 1 while the gear list counts from 0, so level 2 gives the second gear.
    // Level 0, a card not yet raised, shares the first gear with level 1.
    const std::vector<std::pair<int32_t, const char*>> levels = {
        {0, "G_Archer_1"}, {1, "G_Archer_1"}, {2, "G_Archer_2"}};
    for (const auto& [level, gear] : levels) {
        Game().SetInstanceLv(cfg::E_ResType::BoardCard, 1, level);
        // Stops the test here on a missing gear, as the next line reads through the pointer.
        ASSERT_NE(TableUtil::GetGear(*card), nullptr) << level;
        EXPECT_EQ(TableUtil::GetGear(*card)->Key, gear) << level;
    }
    Game().SetInstanceLv(cfg::E_ResType::BoardCard, 1, 3);  // beyond the list
    EXPECT_EQ(TableUtil::GetGear(*card), nullptr);

    // Board 4 (BB_Speed) is shown; board 1 (BB_Arrow) is not, so it reads level 0 whatever is saved.
    const auto speed = tables.TblBonusBoard().GetById(4);
    const auto arrow = tables.TblBonusBoard().GetById(1);
    Game().SetInstanceLv(cfg::E_ResType::BoardCard, 4, 3);
    Game().SetInstanceLv(cfg::E_ResType::BoardCard, 1, 3);
    EXPECT_EQ(TableUtil::GetCardLv(*speed), 3);
    EXPECT_EQ(TableUtil::GetCardLv(*arrow), 0);
    // The level 0 read above is raised to 1 for the row lookup, and the charge below comes from
    // that same row.
    EXPECT_EQ(TableUtil::GetBonusBoardLvConfig(*arrow)->Lv, 1);  // at least level 1
    EXPECT_FLOAT_EQ(TableUtil::GetCharge(*arrow), tables.TblBonusBoardCardLv().Get("BB_Arrow", 1)->Charge);
    EXPECT_TRUE(TableUtil::IsRect(*tables.TblBonusBoard().GetById(3)));
    EXPECT_FALSE(TableUtil::IsRect(*speed));
    EXPECT_TRUE(TableUtil::IsNumber(*speed));

    // Global lists: PowerGearTime [1, 0.5, ...], BonusBallSpeed [6, 7, 8, 9].
    EXPECT_FLOAT_EQ(TableUtil::PowerGearBaseSpeed(), 3.5F);
    // The number is an index from 0, so 2 gives the third speed, 8. Outside 0 to 3, on either
    // side, the first speed, 6, is used.
    EXPECT_FLOAT_EQ(TableUtil::GetBallSpeed(2), 8.0F);
    EXPECT_FLOAT_EQ(TableUtil::GetBallSpeed(-1), 6.0F);
    EXPECT_FLOAT_EQ(TableUtil::GetBallSpeed(4), 6.0F);

    using B = cfg::E_BonusBoardProperty;
    using P = cfg::E_PropertyType;
    EXPECT_EQ(TableUtil::GetLinkPropertyType(B::Rebound), P::REBOUND);
    EXPECT_EQ(TableUtil::GetLinkPropertyType(B::Attack_Interval), P::Bullet_Attack_Interval);
    // Board properties without a linked player property give None.
    EXPECT_EQ(TableUtil::GetLinkPropertyType(B::Double_Shot), P::None);
    EXPECT_EQ(TableUtil::GetLinkPropertyType(B::Max), P::None);

    // The middle has no pick at all, which differs from a pick with four false flags. A diagonal
    // sets two flags and a plain side sets one.
    EXPECT_FALSE(TableUtil::ToPick(cfg::E_Direction::Mid));
    EXPECT_EQ(TableUtil::ToPick(cfg::E_Direction::RightUp), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(TableUtil::ToPick(cfg::E_Direction::Left), (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(GameUtilitiesTest, TagsKeysAndTexts) {
    using T = cfg::E_TagType;
    // Any needs one shared tag, here Rare. All needs every tag of the second mask in the first:
    // Epic is missing in the second check, and the extra Boss does no harm in the third.
    EXPECT_TRUE(TagUtil::Any(T::Boss | T::Rare, T::Rare | T::Epic));
    EXPECT_FALSE(TagUtil::All(T::Boss | T::Rare, T::Rare | T::Epic));
    EXPECT_TRUE(TagUtil::All(T::Boss | T::Rare | T::Epic, T::Rare | T::Epic));
    // Tags that are not qualities are dropped from the result.
    EXPECT_EQ(TagUtil::GetQualityTag(T::Boss | T::Epic), T::Epic);
    // Ids 0 to 4 must survive the way to a tag and back. Outside them there is no quality: a tag
    // without one gives -1 and an id without one gives None.
    for (int32_t id = 0; id < 5; ++id)
        EXPECT_EQ(TagUtil::GetQualityId(TagUtil::GetQualityById(id)), id);
    EXPECT_EQ(TagUtil::GetQualityId(T::Boss), -1);
    EXPECT_EQ(TagUtil::GetQualityById(5), T::None);

    // Quality tags take another prefix than the remaining card tags, so the helper has to tell
    // them apart.
    EXPECT_EQ(LanguageHelper::GetTagKey(T::Legend), "Quality_Legend");
    EXPECT_EQ(LanguageHelper::GetTagKey(T::Boss), "CardTag_Boss");
    EXPECT_EQ(LanguageHelper::GetPropKey(cfg::E_PropertyType::CRIT_DMG), "Prop_CRIT_DMG");
    EXPECT_EQ(LanguageHelper::GetCurrencyKey(cfg::E_Currency::Diamond), "Currency_Diamond");
    EXPECT_EQ(LanguageHelper::GetLangKey(engine::SystemLanguage::ChineseSimplified),
              "Lang_ChineseSimplified");
    EXPECT_EQ(LanguageHelper::GetLangKey(engine::SystemLanguage::Afrikaans), "Lang_Afrikaans");
    EXPECT_EQ(LanguageHelper::GetLangKey(engine::SystemLanguage::Unknown), "Lang_Unknown");

    // An empty map stays on one line, while a filled one puts each pair on its own line with a
    // comma after it, the last included.
    EXPECT_EQ(Korvo::Analytics::StringTool::ToValueString(std::map<std::string, int>{}), "{}");
    lang::Dictionary<std::string, int> pairs;
    // Added as b, then a, to show that the text keeps the order of adding and does not sort by
    // key.
    pairs.Add("b", 2);
    pairs.Add("a", 1);
    EXPECT_EQ(Korvo::Analytics::StringTool::ToValueString(pairs), "{\n{b: 2},\n{a: 1},\n}");
}

// A platform that counts buzzes.
class CountingVibration : public Korvo::Channel::VibrationSystem {
public:
    // Keeps the kind of each buzz and not just a count, so a test can tell which call got through.
    void Vibrate(bool isLong) override { buzzes.push_back(isLong); }
    std::vector<bool> buzzes;
};
class VibratingPlatform : public testsupport::TestPlatform {
public:
    using TestPlatform::TestPlatform;
    // The platform owns the vibration system, so the pointer is good only as long as the platform
    // lives.
    Korvo::Channel::VibrationSystem* Vibration() override { return &vibration; }
    CountingVibration vibration;
};

TEST_F(GameUtilitiesTest, VibrationFollowsTheSettingAndItsInterval) {
    VibrationUtil::ResetForTests();
    VibratingPlatform device(nullptr);
    VibrationUtil::Vibrate(true);
    // The setting is read at each call: switched off, it silences the short buzz and leaves only
    // the long one from before.
    SaveDataModule::SettingSave()->enableVibrate = false;
    VibrationUtil::Vibrate(false);
    SaveDataModule::SettingSave()->enableVibrate = true;
    EXPECT_EQ(device.vibration.buzzes, (std::vector<bool>{true}));

    device.vibration.buzzes.clear();
    VibrationUtil::VibrateInterval(false, 0.5F);
    Step(1, 0.2F);
    VibrationUtil::VibrateInterval(false, 0.5F);  // 0.2 s later: too soon
    // The interval runs from the last buzz, not from the last try. The refused call at 0.2 s does
    // not restart it; otherwise only 0.4 s would have passed here and this call would be refused
    // too.
    Step(2, 0.2F);
    VibrationUtil::VibrateInterval(false, 0.5F);  // 0.6 s after the first
    VibrationUtil::VibrateInterval(true, 0.0F);   // no interval: always
    VibrationUtil::VibrateInterval(true, 0.0F);
    EXPECT_EQ(device.vibration.buzzes, (std::vector<bool>{false, false, true, true}));
}

TEST_F(GameUtilitiesTest, TheCentreOfARectangleIgnoresItsPivot) {
    engine::GameObject* parent = engine::GameObject::Create("Parent", true);
    parent->transform()->SetLocalPosition(engine::Vector3(100.F, 50.F, 0.F));
    engine::GameObject* child = engine::GameObject::Create("Child", true);
    auto* rect = static_cast<engine::RectTransform*>(child->transform());
    rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(engine::Vector2(40.F, 20.F));
    rect->SetPivot(engine::Vector2(0.F, 1.F));  // top-left corner at the position
    rect->SetLocalPosition(engine::Vector3(10.F, 10.F, 0.F));
    // With the pivot at the top left, the centre of the 40 by 20 rectangle lies 20 to the right of
    // its position and 10 below it. The parent's offset is added, giving (130, 50).
    const engine::Vector3 centre = UIUtil::Clear_Pivot_Offset(*rect);
    EXPECT_FLOAT_EQ(centre.x, 100.F + 10.F + 20.F);
    EXPECT_FLOAT_EQ(centre.y, 50.F + 10.F - 10.F);
    // Without a rectangle the result is zero.
    EXPECT_EQ(UIUtil::GetUIPositionBy3D(nullptr, engine::Vector3::zero), engine::Vector2::zero);
}

// Any graphic with SetMaterial takes the grey material.
class MaterialHolder : public engine::MonoBehaviour {
public:
    void SetMaterial(engine::Material* value) { material = value; }
    engine::Material* material = nullptr;
};

TEST_F(GameUtilitiesTest, GreyIsTheShippedMaterialOnceLoadedAndOffIsTheDefault) {
    auto* image = engine::GameObject::Create("Image")->AddComponent<MaterialHolder>();
    UIUtil::SetGrayColor(true, image);
    // The material is loaded asynchronously, so it reaches the image only after a step. Switching
    // grey off needs no load and takes effect at once, with null standing for the default
    // material.
    Step();
    ASSERT_NE(image->material, nullptr);
    EXPECT_EQ(image->material->name(), UIUtil::kGrayMaterial);
    UIUtil::SetGrayColor(false, image);
    EXPECT_EQ(image->material, nullptr);
    // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
    UIUtil::SetGrayColor<MaterialHolder>(true, nullptr);  // no image: nothing

    // An image destroyed before the material arrives is left alone.
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<MaterialHolder>();
    // The material is loaded by now; dropping it makes the next request wait for a load again,
    // which leaves time to destroy the image in between.
    AssetModule::ReleaseAsset(UIUtil::kGrayMaterial);
    engine::AssetDatabase::Unload(UIUtil::kGrayMaterial);
    UIUtil::SetGrayColor(true, gone);
    engine::Object::DestroyImmediate(gone->gameObject());
    // The load ends here with its image gone. Nothing is compared afterwards: the test passes if
    // the step does not touch the destroyed object.
    Step();
}

TEST_F(GameUtilitiesTest, ThePassSetsTheCoinsAndEveryCoinChangeIsAnnounced) {
    // The database is a single shared instance, so coins and pass from an earlier test would
    // change the differences recorded below.
    GamePlayDatabase::ResetInstanceForTests();
    std::vector<int32_t> changes;
    // The event carries the difference and not the new total.
    KorvoEventSystem::On(E_CustomEvent::RespondCrystalNumberChanged,
                         lang::Action<int32_t>::Lambda([&](int32_t d) { changes.push_back(d); }));
    GamePlayDatabase& db = GamePlayDatabase::Instance();
    const int32_t initCoin = cfg::Tables::Instance().TblGlobal().InitCoin();
    db.SetPassID(2);  // a level with a row: the global start coins
    EXPECT_EQ(db.CoinNumber(), initCoin);
    db.SetCoinNumber(initCoin + 30);
    db.SetCoinNumber(initCoin + 30);  // the same value: nothing
    db.SetPassID(2);                  // the same pass: nothing
    db.SetPassID(999);                // no row: no coins, a negative change
    EXPECT_EQ(db.CoinNumber(), 0);
    // From 0 coins, the pass adds the start coins, the next call adds 30, and the unknown pass
    // takes everything away. The two repeated calls leave no entry, and the three changes sum to
    // the final 0.
    EXPECT_EQ(changes, (std::vector<int32_t>{initCoin, 30, -(initCoin + 30)}));
    GamePlayDatabase::ResetInstanceForTests();
}

}  // namespace
