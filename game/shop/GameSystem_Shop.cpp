/*
 * Builds the shop's offers from the config tables into the shop record and opens gear boxes
 * against that same record. The getters fill the daily and gold lists when they are empty, while
 * the new-day reset and the advert event roll the daily list again. Each builder turns one table
 * row into one ShopItemData, and a default-built item stands for a blank offer. The record is
 * fetched through Save() on each use and may be missing, which each caller handles for itself.
 */
#include "game/shop/GameSystem_Shop.h"

#include <cmath>

#include "engine/LogConsole.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GameSaveData.h"
#include "game/core/SaveDataModule.h"
#include "game/core/ShopSaveData.h"
#include "game/teach/TeachModule.h"
#include "game/ui/UI_GetResPage.h"
#include "library/RandomSource.h"

namespace {

using Random = Korvo::detail::RandomSource;

// Gives an empty name when the lookup finds no row, so the offer is still built.
std::string CurrencyName(int32_t id) {
    const auto row = cfg::Tables::Instance().TblCurrency().GetById(id);
    return row ? row->Name : std::string();
}

void LogRow(const std::string& table, const std::string& id, const std::string& problem) {
    engine::Debug::LogError("GameSystem_Shop: " + table + " row \"" + id + "\": " + problem);
}

}  // namespace

ShopSaveData* GameSystem_Shop::Save() {
    return SaveDataModule::ShopSave();
}

void GameSystem_Shop::InitSystem() {
    BaseSubSystem<GameSystem_Shop>::InitSystem();
    // The flag pairs On with Off: a repeated InitSystem does not subscribe again, and a
    // ReleaseSystem without a subscription does nothing.
    if (!listening_) {
        listening_ = true;
        KorvoEventSystem::On(E_CustomEvent::AdsRequestUpdateNextShopRequest,
                             lang::Action<>(this, &GameSystem_Shop::OnAdsRequestUpdateNextShop));
    }
}

void GameSystem_Shop::ReleaseSystem() {
    if (!listening_) return;
    listening_ = false;
    // The action is built again from the same object and method as in InitSystem, because the
    // first one is not kept.
    KorvoEventSystem::Off(E_CustomEvent::AdsRequestUpdateNextShopRequest,
                          lang::Action<>(this, &GameSystem_Shop::OnAdsRequestUpdateNextShop));
}

// An advert refresh replaces the whole daily list, so offers already sold come back unsold.
void GameSystem_Shop::OnAdsRequestUpdateNextShop() {
    Internal_GetDailyShopItems();
}

void GameSystem_Shop::OnNewDayReset() {
    Internal_GetDailyShopItems();
    ShopSaveData* save = Save();
    if (!save) return;
    // Must follow the null test. It empties the lists too, so the roll above stays only in
    // m_ShopDailyItems and the next GetDailyShopItems rolls anew.
    save->InitData();
    // Stored now: the game record's day number is stored right after the sub-systems' resets,
    // and a shop record left for a later save would miss this day's reset if the game stopped.
    save->SaveData();
}

// ---- offers ----

std::vector<ShopItemData>& GameSystem_Shop::GetDailyShopItems() {
    ShopSaveData* save = Save();
    if (!save) {
        // Without a record there is no saved list to test, so each call rolls again and two calls
        // may give different offers.
        Internal_GetDailyShopItems();
        return m_ShopDailyItems;
    }
    if (save->ShopDailyItemList.empty()) Internal_GetDailyShopItems();
    return save->ShopDailyItemList;
}

// Rebuilds m_ShopDailyItems and copies it over the record's list, without calling SaveData. An
// offer's index is its row's place in the table, not in the list: if only rows 0 and 2 have
// FirstShow set, the offers at list places 0 and 1 carry index 0 and 2.
void GameSystem_Shop::Internal_GetDailyShopItems() {
    m_ShopDailyItems.clear();
    const auto& rows = cfg::Tables::Instance().TblShopDailyConfig().DataList();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->FirstShow != 0)
            m_ShopDailyItems.push_back(Internal_GetDailyShopItem(*rows[i], static_cast<int32_t>(i)));
    if (ShopSaveData* save = Save()) save->ShopDailyItemList = m_ShopDailyItems;
}

// Builds one offer in two stages: the branch for the resource type sets the reward, its count and
// its price, then the shared tail copies the rest from the row. Blank offers return before the
// tail, so they carry no configId and are never marked available here.
ShopItemData GameSystem_Shop::Internal_GetDailyShopItem(const cfg::tbl::ShopDailyConfig& row, int32_t shopIndex) {
    ShopItemData item;
    auto& tables = cfg::Tables::Instance();
    if (row.ResType == cfg::E_ResType::BoardCard) {
        const cfg::E_Rare quality = CalculateGearQuality(&row.GearRares);
        const auto& prices = tables.TblGlobal().GearShopItem();
        const cfg::GearShopParam* param = nullptr;
        for (const auto& [rare, entry] : prices)
            if (rare == quality) param = &entry;
        if (!param) {
            LogRow("ShopDailyConfig", row.Id,
                   "no GearShopItem entry for rarity " + std::string(lang::EnumText(quality)) + " (blank offer)");
            return {};
        }
        std::vector<const cfg::BonusBoardConfig*> boards;
        for (const auto& board : tables.TblBonusBoard().DataList())
            if (board->IsShow && board->Rare == quality) boards.push_back(board.get());
        if (boards.empty()) {
            LogRow("ShopDailyConfig", row.Id,
                   "no shown board of rarity " + std::string(lang::EnumText(quality)) + " (blank offer)");
            return {};
        }
        // The count is drawn before the price because the price covers the whole lot. With Price
        // 20 and count 3 the offer costs 60 diamonds, or 5 * 20 * 3 = 300 coins; any other
        // currency leaves the price at 0.
        const int32_t count = Random::Range(param->CountRange.X, param->CountRange.Y);
        int32_t price = 0;
        if (row.DependCurrencyType == cfg::E_Currency::Diamond)
            price = param->Price * count;
        else if (row.DependCurrencyType == cfg::E_Currency::Coin)
            price = 5 * param->Price * count;
        // Passing the size as upper bound relies on the integer Range leaving that bound out. The
        // empty test above ensures there is a board to pick.
        const cfg::BonusBoardConfig* board = boards[static_cast<std::size_t>(
            Random::Range(0, static_cast<int32_t>(boards.size())))];
        item.resType = cfg::E_ResType::BoardCard;
        item.rewardId = board->Id;
        item.ShopName = board->Name;
        item.resCount = count;
        item.dependCount = price;
    } else if (row.ResType == cfg::E_ResType::Currency) {
        item.resType = cfg::E_ResType::Currency;
        item.rewardId = row.CurrencyId;
        item.resCount = row.Count;
        item.dependCount = row.DependCount;
        item.ShopName = CurrencyName(row.CurrencyId);
    } else {
        // Other resource types give a blank offer too, but without a log entry.
        return {};
    }
    item.configId = row.Id;
    item.index = shopIndex;
    item.isSelled = false;
    item.isAds = row.DependCurrencyType == cfg::E_Currency::Ads;
    item.dependCurrencyType = row.DependCurrencyType;
    // Factor counts tenths of the price, so 10 means full price. dependCount stays undiscounted;
    // TrulyPrice applies the factor.
    item.hasDiscount = row.Factor != 10;
    item.discountFactor = static_cast<float>(row.Factor);
    item.nextShopId = row.NextShop;
    item.ShopBgPath = row.ShopBg;
    item.ShopIcon = row.ShopIcon;
    item.isGolden = false;
    item.isAvailable = true;
    return item;
}

std::vector<ShopItemData>& GameSystem_Shop::GetGoldenShopItems() {
    // Stands in for the record's list when there is no record. It is static because a reference to
    // it is returned, and it keeps its offers between calls.
    static std::vector<ShopItemData> withoutRecord;
    ShopSaveData* save = Save();
    std::vector<ShopItemData>& list = save ? save->ShopGoldenItemList : withoutRecord;
    // A filled list is returned as it is, so sold marks in it are kept and table changes do not
    // show until the list is emptied.
    if (!list.empty()) return list;
    const auto& rows = cfg::Tables::Instance().TblShopGoldConfig().DataList();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->FirstShow != 0) list.push_back(Internal_GetGoldenItem(*rows[i], static_cast<int32_t>(i)));
    return list;
}

ShopItemData GameSystem_Shop::Internal_GetGoldenItem(const cfg::tbl::ShopGoldConfig& row, int32_t index) {
    // The first reward is read below, and front() on an empty list is undefined.
    if (row.Rewards.empty()) {
        LogRow("ShopGoldConfig", row.Id, "no reward (blank offer)");
        return {};
    }
    // Just the first reward of the row is offered, and its id is taken as a currency id.
    const ResSave& reward = row.Rewards.front();
    ShopItemData item;
    item.configId = row.Id;
    item.index = index;
    item.isSelled = false;
    item.resType = cfg::E_ResType::Currency;
    item.rewardId = reward.id;
    item.resCount = reward.count;
    item.dependCurrencyType = row.DependCurrencyType;
    item.dependCount = row.DependCount;
    item.isAds = row.DependCurrencyType == cfg::E_Currency::Ads;
    item.hasDiscount = false;
    item.discountFactor = 10;
    item.nextShopId = row.NextShop;
    item.ShopBgPath = row.ShopBg;
    item.ShopIcon = row.ShopIcon;
    item.ShopName = CurrencyName(reward.id);
    item.isGolden = true;
    item.isAvailable = true;
    return item;
}

// For a board-card row this draws rarity, board and count afresh, so the same id can give a
// different offer each time. The result is only returned; putting it into the saved list is up to
// the caller.
ShopItemData GameSystem_Shop::GetShopDailyItemById(const std::string& id, int32_t shopIndex) {
    const auto row = cfg::Tables::Instance().TblShopDailyConfig().GetOrDefault(id);
    if (!row) {
        LogRow("ShopDailyConfig", id, "no such row (blank offer)");
        return {};
    }
    return Internal_GetDailyShopItem(*row, shopIndex);
}

ShopItemData GameSystem_Shop::GetShopGoldenItemById(const std::string& id, int32_t index) {
    const auto row = cfg::Tables::Instance().TblShopGoldConfig().GetOrDefault(id);
    if (!row) {
        LogRow("ShopGoldConfig", id, "no such row (blank offer)");
        return {};
    }
    return Internal_GetGoldenItem(*row, index);
}

// Draws a point between 0 and the sum of the positive weights and returns the entry whose stretch
// contains it. With weights 1 and 3 the sum is 4; a draw of 2.5 passes the first stretch (running
// 1) and falls in the second (running 4).
cfg::E_Rare GameSystem_Shop::CalculateGearQuality(const std::vector<cfg::GearRare>* rares) {
    if (!rares || rares->empty()) return cfg::E_Rare::Normal;
    if (rares->size() == 1) return rares->front().Quality;
    float sum = 0;
    for (const auto& rare : *rares)
        if (rare.Weight > 0) sum += rare.Weight;
    if (sum <= 0) return cfg::E_Rare::Normal;
    const float r = Random::Range(0.0f, sum);
    float running = 0;
    const cfg::GearRare* last = nullptr;
    for (const auto& rare : *rares) {
        // Besides matching the sum above, the skip matters for a draw of exactly 0, which would
        // otherwise pick a leading entry of weight 0.
        if (rare.Weight <= 0) continue;
        running += rare.Weight;
        last = &rare;
        if (r <= running) return rare.Quality;
    }
    // A draw at the very top that float sums missed goes to the last drawable entry.
    return last ? last->Quality : cfg::E_Rare::Normal;
}

int32_t GameSystem_Shop::TrulyPrice(const ShopItemData& item) {
    // factor tenths of the price, halves to even, without the float error of a 0.1 product.
    const double tenths = static_cast<double>(item.discountFactor) * item.dependCount;
    // Factor 7 of 9 gives 63 tenths: whole 6, rest 3, price 6. Factor 7 of 5 gives 35: whole 3,
    // rest 5, and the odd 3 goes up to 4.
    const double whole = std::floor(tenths / 10);
    const double rest = tenths - whole * 10;
    double price = whole;
    // A rest within 1e-6 of 5 counts as an exact half, so a tiny float error does not decide the
    // rounding.
    if (rest > 5 + 1e-6)
        price = whole + 1;
    else if (rest > 5 - 1e-6)
        price = std::fmod(whole, 2) == 0 ? whole : whole + 1;
    return static_cast<int32_t>(price);
}

// ---- boxes ----

const ResSave* GameSystem_Shop::BoxReward(const cfg::tbl::ShopBoxConfig& box) {
    ShopSaveData* save = Save();
    if (!save) return nullptr;
    const int32_t level = save->GetShopBoxLevel();
    const auto row = cfg::Tables::Instance().TblRoleBoxLevelConfig().GetOrDefault(level);
    // Slot 0 of a level row is the normal box's reward; any other box type reads slot 1.
    const std::size_t slot = box.BoxType == cfg::E_ShopType::NormalGearBox ? 0 : 1;
    if (!row || row->Rewards.size() <= slot) {
        engine::Debug::LogError("GameSystem_Shop: box \"" + box.Id + "\": RoleBoxLevelConfig row " +
                                std::to_string(level) + (row ? " has no reward for this box" : " is missing") +
                                " (nothing opened)");
        return nullptr;
    }
    // The pointer is borrowed from the table's row: the caller must neither free it nor keep it
    // past the table's data.
    return &row->Rewards[slot];
}

bool GameSystem_Shop::GetGearFrgment(const cfg::tbl::ShopBoxConfig& box) {
    ShopSaveData* save = Save();
    GameSaveData* game = SaveDataModule::GameSave();
    const ResSave* reward = BoxReward(box);
    // Tested before the first write, so a failed opening leaves both records untouched.
    if (!save || !game || !reward) return false;
    // The level from before this opening. The reward was also chosen by it, even when the
    // experience added below raises the level.
    int32_t level = save->GetShopBoxLevel();

    GetResInitParam param;
    param.resList = game->AddRes(*reward, false, true);
    param.showAtOnce = Korvo::Script::TeachModule::GetState(kBoxTutorialId) < 100;
    // The reward is already granted here, so a missing UIModule costs only the page.
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();

    save->totalShopBoxExp += box.BoxType == cfg::E_ShopType::NormalGearBox ? kNormalBoxExp : kSuperBoxExp;
    int32_t exp = save->totalShopBoxExp;
    // Finds the level by taking each row's Exp off the total until the remainder no longer fills a
    // row, which needs the rows in ascending level order. With Exp 50, 100 and 200 for levels 1 to
    // 3, a total of 120 leaves 70 after level 1, and 70 < 100 stops at level 2 with curShopBoxExp
    // 70.
    for (const auto& row : cfg::Tables::Instance().TblRoleBoxLevelConfig().DataList()) {
        if (exp < row->Exp) {
            if (row->Level > level) {
                // Sent once for the level reached, not for levels passed over. Listeners get the
                // new level as the argument, as the record's shopBoxLevel is written only after
                // the loop.
                KorvoEventSystem::Emit(E_CustomEvent::ShopBoxLevelUp, row->Level);
                level = row->Level;
            }
            save->curShopBoxExp = exp;
            break;
        }
        exp -= row->Exp;
    }
    save->shopBoxLevel = level;
    // Comes last so that the experience and level set above are part of what is stored.
    save->SetShopOpenCount(box.Id, save->GetShopOpenCount(box.Id) + 1);  // stores the record
    return true;
}

// ---- the red point ----

bool GameSystem_Shop::CanGetReward() {
    return CanSummonReward() || CanGetDailyReward() || CanGetGoldReward();
}

bool GameSystem_Shop::CanSummonReward() {
    ShopSaveData* save = Save();
    if (!save) return false;
    // Free opens of other box types do not light the red point.
    for (const auto& [id, box] : cfg::Tables::Instance().TblShopBox().DataMap())
        if (box->BoxType == cfg::E_ShopType::NormalGearBox && save->GetFreeOpenCount(id) > 0) return true;
    return false;
}

namespace {
// An empty list counts as free because its offers have yet to be built. The test does not build
// them, so asking for the red point rolls nothing.
bool FirstIsFree(const std::vector<ShopItemData>& list) {
    return list.empty() || (!list.front().isSelled && !list.front().isAds);
}
}  // namespace

bool GameSystem_Shop::CanGetDailyReward() {
    ShopSaveData* save = Save();
    return save && FirstIsFree(save->ShopDailyItemList);
}

bool GameSystem_Shop::CanGetGoldReward() {
    ShopSaveData* save = Save();
    return save && FirstIsFree(save->ShopGoldenItemList);
}
