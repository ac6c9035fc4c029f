#pragma once
// GameSaveData ("GameData"): the player's main record: currencies, cards and board cards,
// level progress, player level, login history and the small progress flags of other
// systems; and the resource rules of the game:
//   - granting a reward line (per-currency caps, card level raises, random conversion boxes)
//     into a report of ResInfo lines, one line per kind, currency, level and box;
//   - testing and spending currencies and card experience;
//   - turning player experience (currency 0) into player levels;
//   - the events of each change: AddCurrency, ReduceCurrency, ItemUpdate, CardLevelChange,
//     PlayerLevelUp.
// Every change sets SaveDataModule::dirty (so all records are saved at the module's next
// update), or saves this record at once when the caller asks (AddRes with `save`).
//
// A count below 0 is refused by the spending operations. A currency without a row in the
// currency table is granted without a cap, with a warning. A negative id grants nothing.

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/ResSave.h"
#include "config/gen/Shared.h"
#include "framework/runtime/ISaveData.h"
#include "game/core/ResSaveText.h"
#include "lang/DateTime.h"

// One line of a grant report: a resource and the conversion box it came from (-1: none).
struct ResInfo {
    cfg::E_ResType type{};
    int32_t id = 0;
    int32_t lv = 0;
    int32_t count = 0;
    int32_t guid = 0;
    int32_t convert = -1;

    ResInfo() = default;
    ResInfo(cfg::E_ResType type, int32_t id, int32_t lv, int32_t count, int32_t guid, int32_t convert)
        : type(type), id(id), lv(lv), count(count), guid(guid), convert(convert) {}
    explicit ResInfo(const ResSave& res, int32_t convert = -1)
        : type(res.type), id(res.id), lv(res.lv), count(res.count), guid(res.guid), convert(convert) {}
    ResSave ToResSave() const { return ResSave(type, id, lv, count, guid); }

    // Same kind, id and box, then the level for currencies, nothing more for cards and
    // board cards, the guid for the kinds after them. The count is not compared.
    bool operator==(const ResInfo& other) const;
    // By kind, id, level (currencies and the kinds after board cards only), box, guid.
    int32_t CompareTo(const ResInfo& other) const;
    bool operator<(const ResInfo& other) const { return CompareTo(other) < 0; }
    // Combines all six fields.
    int32_t GetHashCode() const;
};

class ResExtensions {
public:
    ResExtensions() = delete;
    // The index of a card kind's map in GameSaveData::_instance (type - 1).
    static int32_t GetInstanceIndex(cfg::E_ResType type) { return static_cast<int32_t>(type) - 1; }
    // Adds `info` to the report: merged into the last equal line (its count grows), or
    // appended.
    static void AddResInfo(std::vector<ResInfo>& list, const ResInfo& info);
};

class GameSaveData : public ISaveData {
public:
    // A currency and level, the key of a held currency.
    struct CurrencyParam {
        int32_t id = 0;
        int32_t lv = 0;
        CurrencyParam() = default;
        CurrencyParam(int32_t id, int32_t lv) : id(id), lv(lv) {}
        explicit CurrencyParam(const ResSave& res) : id(res.id), lv(res.lv) {}
        ResSave ToResSave() const { return ResSave(cfg::E_ResType::Currency, id, lv, 0, -1); }
        // The difference of the ids, or when equal the difference of the levels.
        int32_t CompareTo(const ResSave& res) const { return id != res.id ? id - res.id : lv - res.lv; }
    };

    // The currency granted at the first start, besides the table's start resources.
    static constexpr int32_t kStartCurrencyId = 8;
    static constexpr int32_t kStartCurrencyCount = 30;
    // Currency 0 is player experience.
    static constexpr int32_t kExpCurrencyId = 0;

    // ---- stored, in this order ----
    int32_t playerUnlockedLv = 1;
    int32_t playerSelectedLv = 1;
    int32_t gameTimes_Win = 0;
    int32_t gameTimes_Fail = 0;
    std::vector<int32_t> levelStars;
    std::vector<int32_t> levelWave;
    int32_t totalIPU = 0;
    float totalGameMinutes = 0;
    std::array<std::array<std::array<int32_t, 1>, 21>, 21> levelWaveUnStart{};
    bool canClaimAdOnlineReward = true;
    int32_t plotTaskState = 0;
    int32_t plotTaskRewardNum = 0;
    int64_t LastRefreshDay_TimeStap = 0;
    int32_t unLockGearNum = 0;
    int64_t LastUpdatePowerTime = 0;
    int32_t RecoverPowerTime = 0;
    std::vector<std::string> ByteOnceCdkeyRecord;
    std::vector<std::string> ByteDailyOnceCdkeyRecord;
    int32_t skinChoose = 0;
    std::array<int32_t, 6> skinADTimes{};
    int32_t mainSkinADTimes = 0;
    bool OverseaScoreRecord = false;
    std::optional<std::string> playerGuid;
    lang::DateTime registerTime;
    int64_t lastLoginTimeStamp = 0;
    int32_t totalLoginDay = 0;
    int32_t GuideRecord = 0;
    bool easyMode = false;
    int64_t onlineRewardLastLoginTime = 2147483647;
    // Not stored: when the online-reward timer was restored (a time stamp in milliseconds;
    // -1 before), and the time it restored (BtnOnlineRewards).
    int64_t onlineRewardLoginStamp = -1;
    int64_t onlineRewardRestoredTime = 0;
    int32_t GM_CarnivalDay = 0;
    int32_t playerLevel = 1;
    int32_t beforeExp = 0;
    // Held currencies, sorted by the ResSave order.
    std::vector<ResSave> _currencies;
    // Held cards by id: [0] cards, [1] board cards; lv is the card level (0: locked), count
    // its experience.
    std::vector<std::map<int32_t, ResSave>> _instance;

    // Not stored: the unscaled time (seconds since start) up to which play time was counted.
    static inline float Last_GameTimeSeconds = 0;

    // ---- the record contract ----
    // The start resources, 30 of currency 8, and the power recovery time of the table.
    void InitData() override;
    // Two card maps at least, then the daily login.
    void AfterLoadData() override;
    // The play-time step.
    void BeforeSave() override;

    // ---- reading ----
    ResSave GetRes(cfg::E_ResType type, int32_t id, int32_t lv = ResSave::DefaultLv) const;
    ResSave GetRes(const ResSave& res) const { return GetRes(res.type, res.id, res.lv); }
    // The held entry, or the key with count 0.
    ResSave GetCurrency(int32_t id, int32_t lv = ResSave::DefaultLv) const;
    ResSave GetCurrency(const CurrencyParam& param) const { return GetCurrency(param.id, param.lv); }
    bool CheckCurrency(int32_t id, int32_t count, int32_t lv = ResSave::DefaultLv) const;
    bool CheckCardExp(cfg::E_ResType type, int32_t id, int32_t count) const;
    bool CheckRes(const ResSave& res) const;
    // Cards and board cards only: held above level 0.
    bool IsUnlock(cfg::E_ResType type, int32_t id) const;
    // Whole days from registerTime to today, plus GM_CarnivalDay, plus 1; never below 0.
    int32_t GetLoginDayPhysical() const;

    // ---- granting: every line into `ret` ----
    std::vector<ResInfo>& AddRes(const ResSave& res, std::vector<ResInfo>& ret, bool overLimit = false,
                                 bool save = false);
    std::vector<ResInfo> AddRes(const ResSave& res, bool overLimit = false, bool save = false);
    std::vector<ResInfo>& AddRes(const std::vector<ResSave>& list, std::vector<ResInfo>& ret,
                                 bool overLimit = false, bool save = false);
    std::vector<ResInfo> AddRes(const std::vector<ResSave>& list, bool overLimit = false, bool save = false);
    // Grants with a conversion box id; never saves.
    std::vector<ResInfo>& _AddRes(const std::vector<ResSave>& list, std::vector<ResInfo>& ret, bool overLimit,
                                  int32_t convertId);
    std::vector<ResInfo> AddCurrency(int32_t id, int32_t count);
    std::vector<ResInfo> AddCardExp(cfg::E_ResType type, int32_t id, int32_t count);

    // ---- spending and setting ----
    // False (nothing changes) when less is held, or when `count` is below 0.
    bool TryReduceCurrency(int32_t id, int32_t count, int32_t lv = ResSave::DefaultLv);
    bool TryReduceCardExp(cfg::E_ResType type, int32_t id, int32_t count);
    bool TryReduceRes(const ResSave& res);
    // Adds `count` (any sign) without a cap, a floor or an add or reduce event.
    void ModifyCurrency(int32_t id, int32_t count, int32_t lv = ResSave::DefaultLv);
    void ClearCurrency(int32_t id, int32_t lv = ResSave::DefaultLv);
    // A held card's level rises by `lv` (a card not held starts from level 0).
    void UpgradeCardLv(cfg::E_ResType type, int32_t id, int32_t lv);
    void SetInstanceLv(cfg::E_ResType type, int32_t id, int32_t lv);

    // Spends experience level by level while the player-level table has a next row and
    // enough is held, granting each level's rewards; one PlayerLevelUp when any was gained.
    void CheckPlayerLevelUp();
    // The daily login of every load: identity and mode at the first, the register date, a
    // new login day when today (local calendar) is later than the last load, the time of
    // this load.
    void Login();

    static constexpr auto SaveMembers() {
        using S = GameSaveData;
        return std::tuple{KORVO_SAVE_FIELD(S, playerUnlockedLv),
                          KORVO_SAVE_FIELD(S, playerSelectedLv),
                          KORVO_SAVE_FIELD(S, gameTimes_Win),
                          KORVO_SAVE_FIELD(S, gameTimes_Fail),
                          KORVO_SAVE_FIELD(S, levelStars),
                          KORVO_SAVE_FIELD(S, levelWave),
                          KORVO_SAVE_FIELD(S, totalIPU),
                          KORVO_SAVE_FIELD(S, totalGameMinutes),
                          KORVO_SAVE_FIELD(S, levelWaveUnStart),
                          KORVO_SAVE_FIELD(S, canClaimAdOnlineReward),
                          KORVO_SAVE_FIELD(S, plotTaskState),
                          KORVO_SAVE_FIELD(S, plotTaskRewardNum),
                          KORVO_SAVE_FIELD(S, LastRefreshDay_TimeStap),
                          KORVO_SAVE_FIELD(S, unLockGearNum),
                          KORVO_SAVE_FIELD(S, LastUpdatePowerTime),
                          KORVO_SAVE_FIELD(S, RecoverPowerTime),
                          KORVO_SAVE_FIELD(S, ByteOnceCdkeyRecord),
                          KORVO_SAVE_FIELD(S, ByteDailyOnceCdkeyRecord),
                          KORVO_SAVE_FIELD(S, skinChoose),
                          KORVO_SAVE_FIELD(S, skinADTimes),
                          KORVO_SAVE_FIELD(S, mainSkinADTimes),
                          KORVO_SAVE_FIELD(S, OverseaScoreRecord),
                          KORVO_SAVE_FIELD(S, playerGuid),
                          KORVO_SAVE_FIELD(S, registerTime),
                          KORVO_SAVE_FIELD(S, lastLoginTimeStamp),
                          KORVO_SAVE_FIELD(S, totalLoginDay),
                          KORVO_SAVE_FIELD(S, GuideRecord),
                          KORVO_SAVE_FIELD(S, easyMode),
                          KORVO_SAVE_FIELD(S, onlineRewardLastLoginTime),
                          KORVO_SAVE_FIELD(S, GM_CarnivalDay),
                          KORVO_SAVE_FIELD(S, playerLevel),
                          KORVO_SAVE_FIELD(S, beforeExp),
                          KORVO_SAVE_FIELD(S, _currencies),
                          KORVO_SAVE_FIELD(S, _instance)};
    }

private:
    void GrantOne(const ResSave& line, std::vector<ResInfo>& ret, bool overLimit, int32_t convertId);
    void GrantCurrency(ResSave res, std::vector<ResInfo>& ret, bool overLimit, int32_t convertId);
    void GrantCard(const ResSave& res, std::vector<ResInfo>& ret, int32_t convertId);
    void GrantConvert(const ResSave& res, std::vector<ResInfo>& ret, bool overLimit);
    // Replaces or inserts a held currency keeping the list sorted; ItemUpdate; dirty.
    void StoreCurrency(const ResSave& entry);
    std::map<int32_t, ResSave>* CardMap(cfg::E_ResType type);
    const std::map<int32_t, ResSave>* CardMap(cfg::E_ResType type) const;
    ResSave HeldCard(cfg::E_ResType type, int32_t id) const;
    void EnsureCardMaps();
    void SaveNow();

    bool levelingUp_ = false;
};
