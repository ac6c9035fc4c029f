#pragma once
// ShopSaveData ("shopData"): the shop's counters and its offer lists. The setters save the
// record at once, so a change survives the process being killed before the next save of all
// records.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "framework/runtime/DataStrategyText.h"
#include "framework/runtime/ISaveData.h"
#include "game/core/ShopItemData.h"

struct ShopRecordData {
    std::string Id;
    int32_t IntValue = 0;
    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(ShopRecordData, Id), KORVO_SAVE_FIELD(ShopRecordData, IntValue)};
    }
};

struct IntInit {
    int32_t Id = 0;
    int32_t Amount = 0;
    static constexpr auto SaveMembers() {
        return std::tuple{KORVO_SAVE_FIELD(IntInit, Id), KORVO_SAVE_FIELD(IntInit, Amount)};
    }
};

class ShopSaveData : public ISaveData {
public:
    static constexpr int32_t kSeeAdsUpdateShopCount = 20;

    std::vector<ShopRecordData> BoxOpenCount;
    std::vector<ShopRecordData> FreeOpenCount;
    std::vector<ShopRecordData> AdsOpenCount;
    int32_t totalLotteryEquipTimes = 0;
    int32_t totalShopBoxExp = 0;
    int32_t curShopBoxExp = 0;
    int32_t shopBoxLevel = 0;
    int32_t SeeAdsUpdateShopRemainCount = 0;
    std::vector<int32_t> SeeAdsDungeonRemainCount;
    std::vector<ShopItemData> ShopDailyItemList;
    std::vector<ShopItemData> ShopGoldenItemList;
    std::vector<IntInit> ResGetDirectBuyRecord;
    std::vector<int32_t> ChapterBoxRecords;

    void InitData() override;
    void AfterLoadData() override {}
    void BeforeSave() override {}

    // Box opens: 0 for an id without a record. Free and advert opens left: 1 without one.
    int32_t GetShopOpenCount(const std::string& id) const;
    int32_t GetFreeOpenCount(const std::string& id) const;
    int32_t GetAdsOpenCount(const std::string& id) const;
    // Sets the id's record, or adds one for a new id; saves.
    void SetShopOpenCount(const std::string& id, int32_t count);
    void SetFreeOpenCount(const std::string& id, int32_t count);
    void SetAdsOpenCount(const std::string& id, int32_t count);
    // One more direct buy of the id; saves.
    void SetResGetDirectBuyOnce(int32_t id);
    int32_t GetResGetDirectBuyCount(int32_t id) const;
    // shopBoxLevel when above 0; otherwise it becomes 1 (saved) and 1 is answered.
    int32_t GetShopBoxLevel();

    // Saves the record now.
    void SaveData() const;

    static constexpr auto SaveMembers() {
        using S = ShopSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, BoxOpenCount),
                          KORVO_SAVE_FIELD(S, FreeOpenCount),
                          KORVO_SAVE_FIELD(S, AdsOpenCount),
                          KORVO_SAVE_FIELD(S, totalLotteryEquipTimes),
                          KORVO_SAVE_FIELD(S, totalShopBoxExp),
                          KORVO_SAVE_FIELD(S, curShopBoxExp),
                          KORVO_SAVE_FIELD(S, shopBoxLevel),
                          KORVO_SAVE_FIELD(S, SeeAdsUpdateShopRemainCount),
                          KORVO_SAVE_FIELD(S, SeeAdsDungeonRemainCount),
                          KORVO_SAVE_FIELD(S, ShopDailyItemList),
                          KORVO_SAVE_FIELD(S, ShopGoldenItemList),
                          KORVO_SAVE_FIELD(S, ResGetDirectBuyRecord),
                          KORVO_SAVE_FIELD(S, ChapterBoxRecords)};
    }

private:
    static int32_t CountOf(const std::vector<ShopRecordData>& list, const std::string& id, int32_t absent);
    void SetCount(std::vector<ShopRecordData>& list, const std::string& id, int32_t count);
};
