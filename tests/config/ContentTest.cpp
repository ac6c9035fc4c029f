// The shipped table sets load in full and every reference between them resolves;
// a broken row fails here with its table, row and field named.

#include <gtest/gtest.h>

#include <algorithm>

#include "config/gen/Tables.h"
#include "content/GearBoardContent.h"
#include "content/RuntimeContent.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "game/battle/PropertyCmpt.h"
#include "game/battle/PropertyUtil.h"
#include "tests/config/TableTestUtil.h"

using namespace cfgtest;

namespace {

using Content = ConfigTest;

// Keys that the game looks up itself (plain key lists), checked like references.
std::vector<std::string> UnresolvedKeyLists(cfg::Tables& t) {
    // Problems are collected rather than reported here, so a run goes on past the first broken
    // row. An empty result means the checked keys resolved; EveryTableSetLoadsAndResolves turns
    // each string into a test failure.
    std::vector<std::string> problems;
    // The caller does the lookup and passes its outcome, so this helper works for tables with
    // different key types. A miss reads like: table "tblunit", row 4, field "buffs": no row "X",
    // where X is the key that was looked up.
    auto need = [&](bool found, const std::string& where, const std::string& key) {
        if (!found) problems.push_back(where + ": no row \"" + key + "\"");
    };
    // The row number in these messages is the zero-based position in DataList, not the row's own
    // Id or Key.
    for (std::size_t i = 0; i < t.TblUnit().DataList().size(); ++i) {
        const auto& u = *t.TblUnit().DataList()[i];
        const std::string at = "table \"tblunit\", row " + std::to_string(i);
        for (const auto& k : u.Buffs)
            need(t.TblBuff().GetByKey(k) != nullptr, at + ", field \"buffs\"", k);
        for (const auto& k : u.Skills)
            need(t.TblSkill().GetOrDefault(k) != nullptr, at + ", field \"skills\"", k);
        // Both effect keys are looked up as they stand, with no exception for a blank field: a
        // unit without its own effect still has to name a row that exists in TblVFX.
        need(t.TblVFX().GetOrDefault(u.BirthFx) != nullptr, at + ", field \"birthFx\"", u.BirthFx);
        need(t.TblVFX().GetOrDefault(u.DeadFx) != nullptr, at + ", field \"deadFx\"", u.DeadFx);
    }
    for (std::size_t i = 0; i < t.TblBullet().DataList().size(); ++i) {
        for (const auto& k : t.TblBullet().DataList()[i]->HitBuff)
            need(t.TblBuff().GetByKey(k) != nullptr,
                 "table \"tblbullet\", row " + std::to_string(i) + ", field \"HitBuff\"", k);
    }
    // Levels name rows of three tables: board rows and gear rows through DefaultGear and AdsGear,
    // and wave groups through the batches of EnemyList.
    for (std::size_t i = 0; i < t.TblGameLevel1().DataList().size(); ++i) {
        const auto& level = *t.TblGameLevel1().DataList()[i];
        const std::string at = "table \"tblgamelevel1\", row " + std::to_string(i);
        // The level battle is the board game: the start and advert boards are board rows. The
        // gear mode reads the same entries as gears: each key names a gear row too.
        for (const auto& g : level.DefaultGear) {
            // The same key has to exist in both tables. The field text of the second check ends in
            // "(gear)", which tells a missing gear row from a missing board row.
            need(t.TblBonusBoard().GetByKey(g.Key) != nullptr, at + ", field \"defaultGear\"", g.Key);
            need(t.TblGear().GetByKey(g.Key) != nullptr, at + ", field \"defaultGear\" (gear)", g.Key);
        }
        for (const auto& g : level.AdsGear) {
            need(t.TblBonusBoard().GetByKey(g.Key) != nullptr, at + ", field \"adsGear\"", g.Key);
            need(t.TblGear().GetByKey(g.Key) != nullptr, at + ", field \"adsGear\" (gear)", g.Key);
        }
        // The keys sit two levels down, in the batches of a wave. The message gives the level row
        // and the field but no wave or batch number, so search the level for the key itself.
        for (const auto& wave : level.EnemyList)
            for (const auto& batch : wave.BatchEnemies)
                need(t.TblGameLevelWave2().GetOrDefault(batch.Key) != nullptr, at + ", field \"enemyList\"",
                     batch.Key);
    }
    // This continues the chain from level to wave group to unit: the groups named by the batches
    // above have their own unit keys checked here, including groups that no level names.
    for (std::size_t i = 0; i < t.TblGameLevelWave2().DataList().size(); ++i) {
        const auto& group = *t.TblGameLevelWave2().DataList()[i];
        const std::string at = "table \"tblgamelevelwave2\", row " + std::to_string(i);
        for (const auto& u : group.UnitList)
            need(t.TblUnit().GetByKey(u.Key) != nullptr, at + ", field \"unitList\"", u.Key);
        // A snake row's Head is the address of the snake's template, not a row: the
        // battle content test resolves it (tests/game/battle/BattleViewContentTest).
    }
    // TblGlobal is read through accessors rather than a row list, so this location has no row
    // number.
    for (const auto& k : t.TblGlobal().ReviewModeHideUnits())
        need(t.TblUnit().GetByKey(k) != nullptr, "table \"tblglobal\", field \"reviewModeHideUnits\"", k);

    // The side modes, shops and meta tables name rows by plain keys and numbers too.
    auto at = [](const char* table, std::size_t row, const char* field) {
        // Builds the same location text that the loops above put together by hand: at("tblunit",
        // 3, "RewardID") gives table "tblunit", row 3, field "RewardID".
        return std::string("table \"") + table + "\", row " + std::to_string(row) + ", field \"" + field +
               "\"";
    };
    // The lists hold pointers to rows. This passes the position and the dereferenced row, so the
    // callbacks below can take a typed reference and still report where the row stands.
    auto each = [](const auto& list, auto&& f) {
        for (std::size_t i = 0; i < list.size(); ++i)
            f(i, *list[i]);
    };
    // A RewardID of 0 stands for no reward and is skipped; any other value has to be a key of
    // TblAward.
    each(t.TblUnit().DataList(), [&](std::size_t i, const cfg::UnitConfig& u) {
        if (u.RewardID != 0)
            need(t.TblAward().GetOrDefault(u.RewardID) != nullptr, at("tblunit", i, "RewardID"),
                 std::to_string(u.RewardID));
    });
    each(t.TblBonusBoardCardLv().DataList(), [&](std::size_t i, const cfg::BonusBoardCardLvConfig& c) {
        need(t.TblBonusBoard().GetByKey(c.Key) != nullptr, at("tblbonusboardcardlv", i, "key"), c.Key);
    });
    // Board is checked only when Property is None. A choice with another Property is left alone,
    // so its Board may hold a key without a row.
    each(t.TblBonusChoose().DataList(), [&](std::size_t i, const cfg::BonusChooseConfig& c) {
        if (c.Property == cfg::E_BonusChooseProperty::None)
            need(t.TblBonusBoard().GetByKey(c.Board) != nullptr, at("tblbonuschoose", i, "board"), c.Board);
    });
    // The hole digging table refers to rows in two ways: ThreeChoose holds string keys of choices,
    // while UseCardArray holds numeric board ids and so goes through GetById.
    for (const auto& k : t.TblHoleDigGameConfig().ThreeChoose())
        need(t.TblBonusChoose().GetOrDefault(k) != nullptr,
             "table \"tblholediggameconfig\", field \"ThreeChoose\"", k);
    for (const int32_t id : t.TblHoleDigGameConfig().UseCardArray())
        need(t.TblBonusBoard().GetById(id) != nullptr,
             "table \"tblholediggameconfig\", field \"useCardArray\"", std::to_string(id));
    // The unit is found by a computed id, not by a stored key: Index 2 needs the unit with id
    // 39002. The message prints the sum, so look for that number in the unit table. A change to
    // the 39000 base has to be made in both expressions here.
    each(t.TblFightDragonConfig().DataList(), [&](std::size_t i, const cfg::FightDragonConfig& d) {
        need(t.TblUnit().GetById(39000 + d.Index) != nullptr, at("tblfightdragonconfig", i, "index"),
             std::to_string(39000 + d.Index));
    });
    each(t.TblTeachBounceConfig().DataList(), [&](std::size_t i, const cfg::TeachBounceConfig& b) {
        need(t.TblGameLevel1().GetOrDefault(b.Level) != nullptr, at("tblteachbounceconfig", i, "level"),
             std::to_string(b.Level));
        // The list holds pointers, so the three strings are not copied. All three fields are
        // reported as "shopItemId"; the key in the message tells which one is meant.
        for (const auto* k : {&b.ShopItemId0, &b.ShopItemId1, &b.ShopItemId2})
            need(t.TblBonusBoardShop().GetOrDefault(*k) != nullptr,
                 at("tblteachbounceconfig", i, "shopItemId"), *k);
    });
    each(t.TblItem().DataList(), [&](std::size_t i, const cfg::ItemConfig& item) {
        for (const auto& k : item.BuffId)
            need(t.TblBuff().GetByKey(k) != nullptr, at("tblitem", i, "buffId"), k);
    });
    each(t.TblAward().DataList(), [&](std::size_t i, const cfg::TblAwardConfig& a) {
        need(t.TblItem().GetOrDefault(a.ItemID) != nullptr, at("tblaward", i, "ItemID"), a.ItemID);
    });
    // Currencies are reached in two ways that must not be mixed: currency() takes the id of a row,
    // kind() takes an E_Currency value and searches by type.
    auto currency = [&](int32_t id) { return t.TblCurrency().GetById(id) != nullptr; };
    auto kind = [&](cfg::E_Currency type) { return t.TblCurrency().GetByType(type) != nullptr; };
    auto kindText = [](cfg::E_Currency type) { return cfg::ToString(type); };
    each(t.TblShopBox().DataList(), [&](std::size_t i, const cfg::tbl::ShopBoxConfig& b) {
        need(currency(b.CurrencyId), at("tbl_tblshopbox", i, "currencyId"), std::to_string(b.CurrencyId));
    });
    // CurrencyId counts only when the offer's ResType is Currency; for other kinds it is ignored.
    // DependCurrencyType and NextShop are checked on every row.
    each(t.TblShopDailyConfig().DataList(), [&](std::size_t i, const cfg::tbl::ShopDailyConfig& d) {
        if (d.ResType == cfg::E_ResType::Currency)
            need(currency(d.CurrencyId), at("tbl_tblshopdailyconfig", i, "currencyId"),
                 std::to_string(d.CurrencyId));
        need(kind(d.DependCurrencyType), at("tbl_tblshopdailyconfig", i, "DependCurrencyType"),
             kindText(d.DependCurrencyType));
        // There is no blank value for the end of a chain: the last offer also needs a NextShop
        // that names a row of this same table.
        need(t.TblShopDailyConfig().GetOrDefault(d.NextShop) != nullptr,
             at("tbl_tblshopdailyconfig", i, "NextShop"), d.NextShop);
    });
    each(t.TblShopGoldConfig().DataList(), [&](std::size_t i, const cfg::tbl::ShopGoldConfig& g) {
        need(kind(g.DependCurrencyType), at("tbl_tblshopgoldconfig", i, "DependCurrencyType"),
             kindText(g.DependCurrencyType));
        need(t.TblShopGoldConfig().GetOrDefault(g.NextShop) != nullptr,
             at("tbl_tblshopgoldconfig", i, "NextShop"), g.NextShop);
    });
    // ItemId holds the number of a currency kind here, not a currency row id, hence the cast to
    // E_Currency and the lookup by type. The carnival tasks below follow the same rule.
    each(t.TblActivityTaskConfig().DataList(), [&](std::size_t i, const cfg::ActivityTaskConfig& a) {
        need(kind(static_cast<cfg::E_Currency>(a.ItemId)), at("tblactivitytaskconfig", i, "ItemId"),
             std::to_string(a.ItemId));
    });
    each(t.TblCarnivalActivityTaskConfig().DataList(),
         [&](std::size_t i, const cfg::tbl::CarnivalActivityTaskConfig& a) {
             need(kind(static_cast<cfg::E_Currency>(a.ItemId)),
                  at("tbl_tblcarnivalactivitytaskconfig", i, "ItemId"), std::to_string(a.ItemId));
         });
    return problems;
}

// Every reward entry names a row of the table of its kind (GUID entries name no row).
std::vector<std::string> UnresolvedRewards(cfg::Tables& t) {
    std::vector<std::string> problems;
    // where: the table and row; field: the reward list's path in the row.
    auto check = [&](const std::vector<ResSave>& rewards, const std::string& where,
                     const std::string& field) {
        // The position in the list goes into the message, so a bad third entry of "rewards" is
        // reported as field "rewards[2]".
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const ResSave& r = rewards[i];
            // Starts as true so that a reward kind without a case below counts as resolved. A new
            // kind whose id names a row needs its own case, or its broken ids go unnoticed.
            bool found = true;
            // The type decides which table the id belongs to, so the same number can be valid for
            // one kind and missing for another: id 7 as Card is looked up in TblGearCard, as
            // BoardCard in TblBonusBoard.
            switch (r.type) {
                case cfg::E_ResType::Currency:
                    found = t.TblCurrency().GetById(r.id) != nullptr;
                    break;
                case cfg::E_ResType::Card:
                    found = t.TblGearCard().GetById(r.id) != nullptr;
                    break;
                case cfg::E_ResType::BoardCard:
                    found = t.TblBonusBoard().GetById(r.id) != nullptr;
                    break;
                case cfg::E_ResType::Convert:
                    found = t.TblConvert().GetOrDefault(r.id) != nullptr;
                    break;
                default:
                    break;
            }
            if (!found)
                problems.push_back(where + ", field \"" + field + "[" + std::to_string(i) + "]\": no " +
                                   cfg::ToString(r.type) + " " + std::to_string(r.id));
        }
    };
    // The reward list is picked by a pointer to member, so one helper serves row types that share
    // no base. The member has to be a vector of ResSave, because check takes exactly that.
    auto rows = [&](const char* table, const auto& list, auto member, const char* field) {
        for (std::size_t i = 0; i < list.size(); ++i)
            check((*list[i]).*member, std::string("table \"") + table + "\", row " + std::to_string(i),
                  field);
    };
    const auto& g = t.TblGlobal();
    // The first entry spells out std::pair because the element type of the braced list is deduced
    // from it; the bare braces after it take that type. The pairs hold addresses, so the accessors
    // have to return references, not temporaries.
    for (const auto& [field, list] : {std::pair{"startRes", &g.StartRes()},
                                      {"OnlineRewards", &g.OnlineRewards()},
                                      {"PlotRewards", &g.PlotRewards()},
                                      {"OnByteRewards", &g.OnByteRewards()},
                                      {"ScoreRewards", &g.ScoreRewards()}})
        check(*list, "table \"tblglobal\"", field);
    // These rewards lie inside the waves, out of reach of a single pointer to member, so the path
    // is built by hand: the first reward of the second wave is reported as field
    // "enemyList[1].awardList[0]".
    for (std::size_t i = 0; i < t.TblGameLevel1().DataList().size(); ++i) {
        const auto& waves = t.TblGameLevel1().DataList()[i]->EnemyList;
        for (std::size_t w = 0; w < waves.size(); ++w)
            check(waves[w].AwardList, "table \"tblgamelevel1\", row " + std::to_string(i),
                  "enemyList[" + std::to_string(w) + "].awardList");
    }
    // Each pool item is itself a list of rewards. check adds its own index to the path, so the
    // first reward of the third item is reported as "pool.items[2][0]".
    for (std::size_t i = 0; i < t.TblConvert().DataList().size(); ++i) {
        const auto& items = t.TblConvert().DataList()[i]->Pool.items;
        for (std::size_t k = 0; k < items.size(); ++k)
            check(items[k], "table \"tblconvert\", row " + std::to_string(i),
                  "pool.items[" + std::to_string(k) + "]");
    }
    // The table and field names passed here are message text only; the member pointer decides what
    // is read. When a column is renamed, the text has to be changed by hand.
    rows("tbl_tblroleboxlevelconfig", t.TblRoleBoxLevelConfig().DataList(),
         &cfg::tbl::RoleBoxLevelConfig::Rewards, "rewards");
    rows("tbl_tblshopgoldconfig", t.TblShopGoldConfig().DataList(), &cfg::tbl::ShopGoldConfig::Rewards,
         "rewards");
    rows("tbl_tblshopchapterboxconfig", t.TblShopChapterBoxConfig().DataList(),
         &cfg::tbl::ShopChapterBoxConfig::Rewards, "rewards");
    rows("tbl_tblchapterbox", t.TblChapterBox().DataList(), &cfg::tbl::ChapterBoxConfig::Rewards, "rewards");
    rows("tbldailytaskconfig", t.TblDailyTaskConfig().DataList(), &cfg::DailyTaskConfig::RewardsList,
         "rewardsList");
    rows("tblactivitytaskconfig", t.TblActivityTaskConfig().DataList(), &cfg::ActivityTaskConfig::RewardsList,
         "rewardsList");
    rows("tbl_tblcarnivaldailytaskconfig", t.TblCarnivalDailyTaskConfig().DataList(),
         &cfg::tbl::CarnivalDailyTaskConfig::RewardsList, "rewardsList");
    rows("tbl_tblcarnivalactivitytaskconfig", t.TblCarnivalActivityTaskConfig().DataList(),
         &cfg::tbl::CarnivalActivityTaskConfig::RewardsList, "RewardsList");
    // Player levels get a second check below, on the kind of the first reward. There an empty list
    // is tested before front(), which must not be called on an empty vector, level 1 is exempt,
    // and the row number in the message is the level's Id, not its position.
    rows("tblplayerlevel", t.TblPlayerLevel().DataList(), &cfg::PlayerLevelConfig::Reward, "reward");
    // The new-gear tip shows the board card of a level's first reward (every level but the first
    // brings a gear).
    for (const auto& level : t.TblPlayerLevel().DataList())
        if (level->Id > 1 && (level->Reward.empty() || level->Reward.front().type != cfg::E_ResType::BoardCard))
            problems.push_back("table \"tblplayerlevel\", row " + std::to_string(level->Id) +
                               ", field \"reward[0]\": not a board card (the new-gear tip shows it)");
    rows("tblplotconfig", t.TblPlotConfig().DataList(), &cfg::PlotConfig::PlotRewards, "PlotRewards");
    rows("tbl_tblsigninconfig", t.TblSignInConfig().DataList(), &cfg::tbl::SignInConfig::Items, "Items");
    rows("tbl_tblrewardwallconfig", t.TblRewardWallConfig().DataList(),
         &cfg::tbl::RewardWallConfig::RewardList, "RewardList");
    rows("tbl_tblcdkeyconfig", t.TblCdkeyConfig().DataList(), &cfg::tbl::CdkeyConfig::Rewards, "rewards");
    return problems;
}

// Keys the pages and tips look up themselves.
const char* const kShownKeys[] = {
    "Teach_Tip",
    "ads_play_fail",
    "WallMiss",
    "Tips_GameNotEnoughGold",
    "Tips_NotEnoughGold",
    "Tips_NotEnoughCard",
    "Tips_EquipCards",
    "Tips_FightDragon",
    "Other_4",
    "Card_Use",
    "Card_Down",
    "ZJM1017",
    "ZJM1018",
    "ZJM1021",
    "UI_1016",
    "JLQ_Unclaimable",
    "QD_Claimed",
    "Power_1001",
    "Power_1002",
    "Tower_Lock_Tip",
    "UI_Choose_RemainTimes",
    "UI_GamePlay_DPS",
    "GG_Revive_Title_1",
    "JNH_10001",
    "Lang_Chinese",
    "Lang_ChineseSimplified",
    "Lang_ChineseTraditional",
    "Lang_English",
    "CTKJM1003",
    "CTKJM1004",
    "CTKJM1005",
    "CTKJM1006",
    "CTKJM1007",
    "CTKJM1008",
    "CTKJM1009",
};

// Every shown text of the content is a key of the language table with all three texts.
std::vector<std::string> MissingTexts(cfg::Tables& t) {
    std::vector<std::string> problems;
    // Unlike the helpers above, this one does its own lookup, since it also needs the row to test
    // its ZHCN, ZHHK and EN texts. A missing row and a row with a gap give different messages.
    auto need = [&](const std::string& key, const std::string& where) {
        const auto row = t.TblLanguage().GetOrDefault(key);
        if (!row)
            problems.push_back(where + ": no text \"" + key + "\"");
        else if (row->ZHCN.empty() || row->ZHHK.empty() || row->EN.empty())
            problems.push_back(where + ": text \"" + key + "\" lacks a language");
    };
    // Takes any number of pointers to string members and calls need once for each of them on every
    // row, through a fold over the comma operator. The message names the table and row but not the
    // member, so the key has to lead to the field.
    auto rows = [&](const char* table, const auto& list, auto... members) {
        for (std::size_t i = 0; i < list.size(); ++i)
            (need((*list[i]).*members, std::string("table \"") + table + "\", row " + std::to_string(i)),
             ...);
    };
    // The members listed from here on hold keys of the language table, not the shown text itself.
    // A new text column has to be added to its table's call, or its keys are not checked.
    rows("tblunit", t.TblUnit().DataList(), &cfg::UnitConfig::Name);
    // Three members give three lookups per buff: Name, PopText and Description each need a
    // complete language row, also for a buff whose text is blank in the design.
    rows("tblbuff", t.TblBuff().DataList(), &cfg::BuffConfig::Name, &cfg::BuffConfig::PopText,
         &cfg::BuffConfig::Description);
    rows("tblskill", t.TblSkill().DataList(), &cfg::SkillConfig::Name, &cfg::SkillConfig::Description);
    rows("tblgearcard", t.TblGearCard().DataList(), &cfg::GearCardConfig::Name, &cfg::GearCardConfig::Des);
    rows("tblconvert", t.TblConvert().DataList(), &cfg::ConvertConfig::Name,
         &cfg::ConvertConfig::Description);
    rows("tblgamelevel1", t.TblGameLevel1().DataList(), &cfg::GameLevelConfig1::LevelName,
         &cfg::GameLevelConfig1::LevelDes);
    rows("tblbonusboard", t.TblBonusBoard().DataList(), &cfg::BonusBoardConfig::Name,
         &cfg::BonusBoardConfig::Des);
    rows("tblbonuschoose", t.TblBonusChoose().DataList(), &cfg::BonusChooseConfig::Desc);
    rows("tblcurrency", t.TblCurrency().DataList(), &cfg::CurrencyConfig::Name,
         &cfg::CurrencyConfig::Description);
    rows("tblitem", t.TblItem().DataList(), &cfg::ItemConfig::Name, &cfg::ItemConfig::Description);
    rows("tblskinconfig", t.TblSkinConfig().DataList(), &cfg::SkinConfig::Name);
    rows("tbl_tblshopbox", t.TblShopBox().DataList(), &cfg::tbl::ShopBoxConfig::Name,
         &cfg::tbl::ShopBoxConfig::Des);
    rows("tbl_tblshopchapterboxconfig", t.TblShopChapterBoxConfig().DataList(),
         &cfg::tbl::ShopChapterBoxConfig::Name, &cfg::tbl::ShopChapterBoxConfig::TipText);
    rows("tbldailytaskconfig", t.TblDailyTaskConfig().DataList(), &cfg::DailyTaskConfig::Description);
    rows("tbl_tblcarnivaldailytaskconfig", t.TblCarnivalDailyTaskConfig().DataList(),
         &cfg::tbl::CarnivalDailyTaskConfig::Description);
    rows("tblplotconfig", t.TblPlotConfig().DataList(), &cfg::PlotConfig::Description);
    // These keys appear in no column checked above, so they are kept by hand in kShownKeys; the
    // location text says so instead of naming a table.
    for (const char* key : kShownKeys)
        need(key, "shown by the game");
    // Each row is looked up by its own Id, so what this pass adds is the test for the three texts,
    // also for rows that nothing above refers to. An incomplete text that a table uses is
    // therefore reported more than once.
    for (const auto& row : t.TblLanguage().DataList())
        need(row->Id, "table \"tbllanguage\"");
    return problems;
}

// Checks the three sets one after another in the same table object. The steps build on each other:
// the set must be complete, then load, and only then can references, plain keys, rewards and texts
// be looked up.
TEST_F(Content, EveryTableSetLoadsAndResolves) {
    for (const char* group : {"01", "02", "03"}) {
        // The three rounds share T(), so it is reset before each load; rows of the previous set
        // must not answer the lookups of the next.
        T().Reset();
        const auto pairs = ContentSet(group);
        // The set has to bring as many tables as the registry holds. A mismatch ends the whole
        // test, as the later checks would run on an incomplete set.
        ASSERT_EQ(pairs.size(), T().Registry().size()) << group;
        try {
            // A load error carries the table, row and field in its text. FAIL returns from the
            // test, so the remaining sets are not tried after it.
            T().InitTables(pairs);
        } catch (const cfg::TableLoadException& e) {
            FAIL() << "table set " << group << ": " << e.what();
        }
        // A load without an exception is not enough: each registered table also has to report that
        // it was initialised. EXPECT keeps going, so several tables can be named in one run.
        for (const auto& [name, table] : T().Registry())
            EXPECT_TRUE(table->Inited()) << group << " " << name;
        // This covers the references that the tables declare themselves; the three helpers after
        // it cover what is stored as plain keys, reward ids and text keys. ADD_FAILURE does not
        // stop the test, so all the problems of a set are listed together.
        for (const auto& problem : T().CheckReferences())
            ADD_FAILURE() << problem;
        for (const auto& problem : UnresolvedKeyLists(T()))
            ADD_FAILURE() << problem;
        for (const auto& problem : UnresolvedRewards(T()))
            ADD_FAILURE() << problem;
        for (const auto& problem : MissingTexts(T()))
            ADD_FAILURE() << problem;
    }
}

TEST_F(Content, LoadOrderDoesNotMatter) {
    auto pairs = ContentSet("01");
    // Turning the list round puts tables that refer to others on the other side of their targets,
    // so a link that could be resolved only in the usual order would show up here.
    std::reverse(pairs.begin(), pairs.end());
    T().InitTables(pairs);
    EXPECT_TRUE(T().CheckReferences().empty());
    // Follows two links to see that they lead to real rows and not just that no error was
    // reported: from the first emitter of EG_Cannon to its bullet, and from there to the bullet
    // created on its death, which has to be BL_Blast.
    EXPECT_EQ(
        T().TblEmitterGroup().GetByKey("EG_Cannon")->Emitters[0].Bullet_Ref()->DeathCreateBullet_Ref()->Key,
        "BL_Blast");
}

TEST_F(Content, SetHoldsAPlayableBattle) {
    T().InitTables(ContentSet("01"));
    EXPECT_GE(T().TblGameLevel1().DataList().size(), 3u);
    EXPECT_NE(T().TblUnit().GetByKey("W_PlayerWall"), nullptr);
    // Each flag turns true once some unit carries the tag and stays true. Tag is tested as a set
    // of flags, so a single unit may satisfy more than one of them.
    bool boss = false, wall = false, enemy = false;
    for (const auto& u : T().TblUnit().DataList()) {
        boss = boss || cfg::HasAny(u->Tag, cfg::E_TagType::Boss);
        wall = wall || cfg::HasAny(u->Tag, cfg::E_TagType::Wall);
        enemy = enemy || cfg::HasAny(u->Tag, cfg::E_TagType::Little);
    }
    EXPECT_TRUE(boss && wall && enemy);
    // The card's current gear by card level, and the upgrade chain.
    const auto card = T().TblGearCard().GetById(1);
    // This has to be an ASSERT: the next line reads entries 0 and 1, which must exist.
    ASSERT_EQ(card->Gear_Ref().size(), 2u);
    // Compares the links, not the contents: the upgrade of the first gear has to be the very row
    // that the card lists for its next level.
    EXPECT_EQ(card->Gear_Ref()[0]->Upgrade_Ref(), card->Gear_Ref()[1]);
    EXPECT_EQ(T().TblGlobal().PlayerWallHp(), 1000);
}

}  // namespace

namespace {

// The shapes the side modes, shops and meta systems count on.
TEST_F(Content, SetHoldsWhatTheSideModesAndMetaSystemsRead) {
    T().InitTables(ContentSet("01"));
    const auto& global = T().TblGlobal();

    // Every board has a card row for each level a card can show (1 to 9), and every
    // rarity its nine level-up costs.
    for (const auto& board : T().TblBonusBoard().DataList())
        for (int lv = 1; lv <= 9; ++lv)
            EXPECT_NE(T().TblBonusBoardCardLv().Get(board->Key, lv), nullptr) << board->Key << " " << lv;
    // The loop counts through the E_Rare values 0 to 3 by cast, so a further rarity needs a higher
    // bound here. The row is asserted before its two cost lists are read.
    for (int rare = 0; rare <= 3; ++rare) {
        const auto row = T().TblCardLevelUp().GetOrDefault(static_cast<cfg::E_Rare>(rare));
        ASSERT_NE(row, nullptr) << rare;
        EXPECT_EQ(row->CardCostNum.size(), 9u);
        EXPECT_EQ(row->GoldCostNum.size(), 9u);
    }
    // Draw weights index the weights of every wave.
    for (const auto& level : T().TblGameLevel1().DataList()) {
        // Every wave is paired with every offer, because any offer may be drawn in any wave.
        // WeightIndex counts from 0, so an index of 3 needs at least four weights. The size is
        // cast to int32_t to compare two signed numbers.
        for (const auto& wave : level->EnemyList) {
            for (const auto& offer : T().TblInnerShop().DataList())
                EXPECT_LT(offer->WeightIndex, static_cast<int32_t>(wave.ShopWeights.size())) << offer->Key;
            // Board offers share ShopWeights with the inner shop, while the choices below use the
            // separate ChooseWeights list of the same wave.
            for (const auto& offer : T().TblBonusBoardShop().DataList())
                EXPECT_LT(offer->WeightIndex, static_cast<int32_t>(wave.ShopWeights.size())) << offer->Key;
            for (const auto& choice : T().TblBonusChoose().DataList())
                EXPECT_LT(choice->WeightIndex, static_cast<int32_t>(wave.ChooseWeights.size()))
                    << choice->Key;
        }
    }
    // The power gears read T[0 .. 4], R[1 .. 4] and A[0 .. 3].
    EXPECT_GE(global.PowerGearTime().size(), 5u);
    // Five entries are needed although entry 0 is not read: the highest index used is 4, so the
    // size has to be at least 5.
    EXPECT_GE(global.PowerRate().size(), 5u);
    EXPECT_GE(global.PowerGearAngleArray().size(), 4u);
    // Choose levels follow each other from 1.
    for (int lv = 1; lv <= static_cast<int>(T().TblBonusChooseLv().DataList().size()); ++lv)
        EXPECT_NE(T().TblBonusChooseLv().GetOrDefault(lv), nullptr) << lv;

    // The dragon starts with DragonStartBodyCount + 1 balls: one segment row each, numbered from 0.
    const auto& segments = T().TblFightDragonConfig().DataList();
    // The comparison is strict because of the extra ball: with a DragonStartBodyCount of 10 the
    // dragon has 11 balls, so 11 rows are needed, and 10 would fail.
    EXPECT_GT(segments.size(), static_cast<std::size_t>(global.DragonStartBodyCount()));
    // Id equals position, so the list must be in order, without gaps or duplicates; a segment can
    // then be found either by its number or by its place.
    for (std::size_t i = 0; i < segments.size(); ++i)
        EXPECT_EQ(segments[i]->Id, static_cast<int32_t>(i));

    // Hole digging: one price per ball that can be bought, the boss last.
    const auto& dig = T().TblHoleDigGameConfig();
    // BallCount balls are there from the start and the rest up to MaxBallCount are bought. With 5
    // and 8, for example, the list needs exactly three prices; a longer list fails as well.
    EXPECT_EQ(static_cast<int32_t>(dig.BuyballCoin().size()), dig.MaxBallCount() - dig.BallCount());
    // Stops the test when there are no enemies, because back() on an empty list in the next check
    // is undefined.
    ASSERT_FALSE(T().TblHoleDigEnemyConfig().DataList().empty());
    EXPECT_EQ(T().TblHoleDigEnemyConfig().DataList().back()->BlockType, cfg::E_BlockType::Boss);

    // Number formats for each language, thresholds ascending with one suffix each.
    for (const char* code : {"ZH_CN", "ZH_HK", "EN"}) {
        const auto row = T().TblLangNum().GetOrDefault(code);
        ASSERT_NE(row, nullptr) << code;
        // Threshold and suffix belong together by position, so the two lists have to be of equal
        // length.
        EXPECT_EQ(row->NumList.size(), row->TextList.size()) << code;
        // is_sorted also accepts equal neighbours, so two thresholds of the same value pass this
        // check.
        EXPECT_TRUE(std::is_sorted(row->NumList.begin(), row->NumList.end())) << code;
    }
    // The reward wall shows six entries; the story has its step 0; the first tutorial exists.
    EXPECT_GE(T().TblRewardWallConfig().DataList().size(), 6u);
    // Number 0 is a real row in the plot and skin tables, unlike a unit's RewardID, where 0 means
    // none.
    EXPECT_NE(T().TblPlotConfig().GetOrDefault(0), nullptr);
    EXPECT_NE(T().TblTeach().GetById(1), nullptr);
    EXPECT_NE(T().TblSkinConfig().GetOrDefault(0), nullptr);
    // Currencies: one per kind, some capped; the power cap is above the stamina refill.
    EXPECT_EQ(T().TblCurrency().DataList().size(), 10u);
    // A Max of -1 means the currency has no cap. Code that compares an amount with Max has to
    // treat this value apart.
    EXPECT_EQ(T().TblCurrency().GetByType(cfg::E_Currency::Coin)->Max, -1);
    // A cap equal to PowerMax passes too; only a lower one, which would cut off the refill, fails.
    EXPECT_GE(T().TblCurrency().GetByType(cfg::E_Currency::Power)->Max, global.PowerMax());
    EXPECT_GT(T().TblCurrency().GetByType(cfg::E_Currency::Activity)->Max, 0);
    // Level L has the chapter boxes 3L-2 to 3L.
    for (const auto& level : T().TblGameLevel1().DataList())
        for (int i = 0; i < 3; ++i)
            EXPECT_NE(T().TblChapterBox().GetOrDefault(3 * level->Id - 2 + i), nullptr) << level->Id;
}

}  // namespace

namespace {

// Every template path a row names (unit models, effects, levels' maps) is a
// registered template or asset; the property rows are what the battle counts on.
TEST_F(Content, EveryModelMapAndEffectPathResolves) {
    T().InitTables(ContentSet("01"));
    // The engine is cleared before the content is registered, so that an address left over from
    // another test cannot make a missing one look present.
    engine::Engine::Reset();
    KorvoContent::RegisterRuntimeContent();
    // Uses EXPECT inside the lambda, so a missing address is reported with its location and the
    // loops go on to the next one. Blank paths get no exception and are looked up like any other.
    auto need = [](const std::string& address, const std::string& where) {
        EXPECT_TRUE(engine::AssetDatabase::IsRegistered(address))
            << where << ": no template or asset \"" << address << "\"";
    };
    const auto& units = T().TblUnit().DataList();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::string at = "table \"tblunit\", row " + std::to_string(i);
        need(units[i]->ResPath, at + ", field \"resPath\"");
        need(units[i]->DeadVFXPath, at + ", field \"deadVFXPath\"");
    }
    for (const auto& vfx : T().TblVFX().DataList())
        need(vfx->ResPath, "table \"tblvfx\", row \"" + vfx->Key + "\", field \"resPath\"");
    for (const auto& level : T().TblGameLevel1().DataList()) {
        // The row given here is the level's Id, while the unit messages above use the position in
        // the list.
        const std::string at = "table \"tblgamelevel1\", row " + std::to_string(level->Id);
        need(level->MapPrefab, at + ", field \"mapPrefab\"");
        need(level->Map, at + ", field \"map\"");
        need(level->MapImage, at + ", field \"mapImage\"");
        need(level->LevelImage, at + ", field \"LevelImage\"");
        need(level->LevelGateImage, at + ", field \"LevelGateImage\"");
    }
    // The gear mode's pictures and templates.
    for (const auto& gear : T().TblGear().DataList()) {
        const std::string at = "table \"tblgear\", row \"" + gear->Key + "\"";
        need(gear->Image, at + ", field \"image\"");
        // Gear is the path of the gear's template, while Image and GoodsImg are pictures; all
        // three are looked up in the same database.
        need(gear->Gear, at + ", field \"gear\"");
        need(gear->GoodsImg, at + ", field \"goodsImg\"");
    }
    // These addresses come from constants in the content code rather than from table rows, so they
    // are listed by hand.
    for (const std::string& address :
         {KorvoContent::kGearGridAddress, KorvoContent::kGearDrivenAddress, KorvoContent::kGearPowerAddress,
          KorvoContent::kGearAdsAddress, KorvoContent::kBeltBattleSceneAddress, KorvoContent::kUnitWallViewAddress,
          KorvoContent::kPlayerWallHpAddress})
        need(address, "the gear board's content");
    // Clears the engine again, so the content registered here does not carry over into tests that
    // run later in the same process.
    engine::Engine::Reset();
}

// A bare property component with itself as the template argument, so that the default values can
// be read without building a real unit.
struct PropertyProbe : PropertyCmpt<PropertyProbe> {};

// The steps depend on each other: load the tables, validate the property rows, build the default
// entries from them, then give those entries to the probe and read them back.
TEST_F(Content, PropertyRowsRunFromZeroAndGiveUnitDefaults) {
    T().InitTables(ContentSet("01"));
    // PropertyUtil is used through static calls and keeps its defaults between them, so it is
    // reset both before this test and at its end; otherwise entries from one table set could reach
    // another test.
    PropertyUtil::ResetForTests();
    EXPECT_NO_THROW(PropertyUtil::ValidateRows(T().TblProperty().DataList()));
    // Has to run after the tables are loaded and before DefaultUnitEntries is read below, as it
    // fills the entries that call hands out.
    PropertyUtil::RefreshAllDefaultEntries();
    PropertyProbe probe;
    probe.Init(&probe);
    probe.InitPropertyEntry(PropertyUtil::DefaultUnitEntries());
    EXPECT_GE(probe.Get(cfg::E_PropertyType::ATK_SPE), 1.0F);
    // Scale is compared exactly, which works because 1.0 has an exact float value; the other
    // defaults are only held to a lower bound.
    EXPECT_EQ(probe.Get(cfg::E_PropertyType::UNIT_SCALE), 1.0F);
    EXPECT_GT(probe.Get(cfg::E_PropertyType::HP_MAX), 0.0F);
    EXPECT_GT(probe.Get(cfg::E_PropertyType::MOV_SPE), 0.0F);
    // Every property row a unit, buff or gear names exists.
    const auto n = static_cast<int32_t>(T().TblProperty().DataList().size());
    // Property ids run from 0 without gaps, which ValidateRows has checked above, so being smaller
    // than the row count is enough to exist: with 40 rows the valid ids are 0 to 39.
    for (const auto& u : T().TblUnit().DataList()) {
        for (const auto& p : u->DefaultProperty)
            EXPECT_LT(p.Id, n) << u->Key;
        for (const auto& p : u->UpgradeProperty)
            EXPECT_LT(p.Id, n) << u->Key;
    }
    // A stack property names its row twice, by number in IntVal and by Key. Both have to mean the
    // same row, so a change to the order of the property rows shows up here when the buffs were
    // not updated with it.
    for (const auto& b : T().TblBuff().DataList())
        for (const auto& sp : b->StackProperty)
            EXPECT_EQ(T().TblProperty().GetById(sp.IntVal)->Key, sp.Key) << b->Key;
    PropertyUtil::ResetForTests();
}

}  // namespace
