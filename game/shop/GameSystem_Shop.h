#pragma once
// GameSystem_Shop: the rules of the main menu's shop. It rolls the daily offers and builds the
// gold offers from their tables and keeps both in the shop record (so they survive restarts),
// rolls the daily offers again on a new day and on an advert refresh
// (AdsRequestUpdateNextShopRequest), opens gear boxes (reward of the box level, box experience,
// box level), and answers whether the shop has something free to collect (the shop red point).
// It shows nothing: the shop page and its cards call it.
//
// Tables that do not hold together do not crash the shop: a rarity is drawn only among entries
// of positive weight; a board-card offer whose rarity has no price entry (global GearShopItem)
// or no shown board is a blank offer (never shown) and an error naming the row is logged; a box
// level without its level row, or without the reward for the box's kind, opens nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "game/core/BaseSubSystem.h"
#include "game/core/ShopItemData.h"

class ShopSaveData;

class GameSystem_Shop : public BaseSubSystem<GameSystem_Shop> {
public:
    // Experience a box gives: a normal box, any other box.
    static constexpr int32_t kNormalBoxExp = 10;
    static constexpr int32_t kSuperBoxExp = 100;
    // The tutorial whose run makes the get-resources page show a box's reward at once.
    static constexpr int32_t kBoxTutorialId = 2;

    void InitSystem() override;
    void ReleaseSystem() override;
    void OnDataTableLoaded() override {}
    // Rolls the daily offers, then empties the record's counters and lists (InitData) and
    // stores the record at once, so a game stopped right after the reset keeps it.
    void OnNewDayReset() override;

    // The saved daily offers, rolled first when there are none.
    std::vector<ShopItemData>& GetDailyShopItems();
    // The saved gold offers, built first when there are none.
    std::vector<ShopItemData>& GetGoldenShopItems();
    std::vector<ShopItemData> GetDiamondShopItems() const { return {}; }
    // One offer of the daily / gold row `id` in slot `index`; a blank offer for an unknown id.
    ShopItemData GetShopDailyItemById(const std::string& id, int32_t shopIndex);
    ShopItemData GetShopGoldenItemById(const std::string& id, int32_t index);

    // The reward a box of `box`'s kind gives at the current box level, or none (logged) when
    // the level row or its reward is missing.
    const ResSave* BoxReward(const cfg::tbl::ShopBoxConfig& box);
    // Opens one box: grants the reward of the box level (get-resources page), adds the box
    // experience, raises the box level (ShopBoxLevelUp), counts the open and stores the
    // record. False, with nothing changed, when BoxReward has none. (The name is the shop's
    // own.)
    bool GetGearFrgment(const cfg::tbl::ShopBoxConfig& box);

    bool CanGetReward();
    // A normal box has its free open left.
    bool CanSummonReward();
    // The saved list is empty, or its first offer is neither sold nor paid by advert.
    bool CanGetDailyReward();
    bool CanGetGoldReward();

    // The rarity drawn from `rares` by weight (entries of weight 0 or less never drawn): Normal
    // for an empty list or one without a positive weight; the one entry of a single-entry list.
    static cfg::E_Rare CalculateGearQuality(const std::vector<cfg::GearRare>* rares);
    // The price an offer really costs: discountFactor tenths of dependCount, halves to even
    // (factor 7 of 5 costs 4, factor 5 of 5 costs 2).
    static int32_t TrulyPrice(const ShopItemData& item);

    const std::map<int32_t, std::vector<std::shared_ptr<const cfg::ItemConfig>>>& RoleChipConfigList() const {
        return m_RoleChipConfigList;
    }

    // The daily list as last rolled (the record's list until the record is reset).
    const std::vector<ShopItemData>& LastDailyItems() const { return m_ShopDailyItems; }

private:
    void Internal_GetDailyShopItems();
    ShopItemData Internal_GetDailyShopItem(const cfg::tbl::ShopDailyConfig& row, int32_t shopIndex);
    ShopItemData Internal_GetGoldenItem(const cfg::tbl::ShopGoldConfig& row, int32_t index);
    void OnAdsRequestUpdateNextShop();
    static ShopSaveData* Save();

    std::vector<ShopItemData> m_ShopDailyItems;
    std::map<int32_t, std::vector<std::shared_ptr<const cfg::ItemConfig>>> m_RoleChipConfigList;
    bool listening_ = false;
};
