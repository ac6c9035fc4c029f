/*
 * Grants, spends and looks up the player's resources, and turns experience into levels. A granted
 * line goes through GrantOne, which picks the rule for its kind; a conversion box feeds its drawn
 * lines back into the same path, and granted experience leads on to CheckPlayerLevelUp. The
 * changing methods work on a copy of the held entry and write it back, currencies through
 * StoreCurrency into a sorted list, cards into the map of their kind. AfterLoadData repairs the
 * stored values and sizes the card maps before the daily login runs.
 */
#include "game/core/GameSaveData.h"

#include <algorithm>
#include <limits>

#include "config/gen/Tables.h"
#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/DataStrategy.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/GuidText.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/BtnOnlineRewards.h"
#include "library/DataTimeUtil.h"
#include "library/RandomSource.h"

namespace {

// The changing card methods test this before they dereference CardMap, since other kinds have no
// map of their own.
bool IsCardKind(cfg::E_ResType type) {
    return type == cfg::E_ResType::Card || type == cfg::E_ResType::BoardCard;
}

// Levels count for currencies and for the kinds after board cards.
bool LevelCounts(cfg::E_ResType type) {
    return type == cfg::E_ResType::Currency ||
           static_cast<int32_t>(type) > static_cast<int32_t>(cfg::E_ResType::BoardCard);
}

int32_t Sign(int64_t difference) {
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

// Held counts never wrap: a sum beyond the int range stops at its end.
int32_t AddClamped(int32_t a, int32_t b) {
    // Added in 64 bits so the sum itself cannot overflow: 2147483647 + 5 is computed in full and
    // then cut back to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Serves both as the search key and as the answer for a currency not held, hence count 0.
ResSave CurrencyKey(int32_t id, int32_t lv) {
    return ResSave(cfg::E_ResType::Currency, id, lv, 0, -1);
}

}  // namespace

// ---- ResInfo and ResExtensions ----

bool ResInfo::operator==(const ResInfo& other) const {
    // Decides which report lines merge. Two lines for the same card and box are equal even at
    // different levels, while currency lines must also agree in level.
    if (type != other.type || id != other.id || convert != other.convert) return false;
    if (type == cfg::E_ResType::Currency) return lv == other.lv;
    if (IsCardKind(type)) return true;
    return guid == other.guid;
}

int32_t ResInfo::CompareTo(const ResInfo& other) const {
    // Differences are taken in 64 bits, so ids at opposite ends of the int range still give the
    // right sign.
    if (type != other.type) return Sign(static_cast<int64_t>(type) - static_cast<int64_t>(other.type));
    if (id != other.id) return Sign(static_cast<int64_t>(id) - other.id);
    if (LevelCounts(type) && lv != other.lv) return Sign(static_cast<int64_t>(lv) - other.lv);
    if (convert != other.convert) return Sign(static_cast<int64_t>(convert) - other.convert);
    return Sign(static_cast<int64_t>(guid) - other.guid);
}

int32_t ResInfo::GetHashCode() const {
    // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined.
    uint32_t hash = 17;
    for (int32_t field : {static_cast<int32_t>(type), id, lv, count, guid, convert})
        hash = hash * 31 + static_cast<uint32_t>(field);
    return static_cast<int32_t>(hash);
}

void ResExtensions::AddResInfo(std::vector<ResInfo>& list, const ResInfo& info) {
    // Runs from the last line to the first. The test comes before the decrement, so an empty list
    // ends at once and the unsigned index is not used after wrapping.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] == info) {
            // Only the count grows; the line keeps the level and guid it was first added with.
            list[i].count = AddClamped(list[i].count, info.count);
            return;
        }
    }
    list.push_back(info);
}

// ---- the record contract ----

void GameSaveData::InitData() {
    EnsureCardMaps();
    auto& tables = cfg::Tables::Instance();
    if (tables.TblGlobal().Inited()) {
        AddRes(tables.TblGlobal().StartRes(), false, true);
    } else {
        engine::Debug::LogWarning("GameSaveData: the global table is not loaded; no start resources granted");
    }
    // Outside the table check, so this currency is granted even when the global table is not
    // loaded. A cap in the currency table still applies.
    AddRes(ResSave(cfg::E_ResType::Currency, kStartCurrencyId, 0, kStartCurrencyCount, -1), false, true);
    if (tables.TblGlobal().Inited()) RecoverPowerTime = tables.TblGlobal().PowerRecorverTime();
}

namespace {

// A stored value the record cannot hold is raised to its least; the rest of the record stays.
void RaiseToLeast(int32_t& value, int32_t least, const std::string& member) {
    if (value >= least) return;
    engine::Debug::LogWarning("GameData: " + member + " " + std::to_string(value) + " is below " +
                              std::to_string(least) + "; read as " + std::to_string(least));
    value = least;
}

}  // namespace

void GameSaveData::AfterLoadData() {
    // Levels start at 1. With playerLevel 0, CheckPlayerLevelUp would look for row 1 next instead
    // of row 2.
    RaiseToLeast(playerUnlockedLv, 1, "playerUnlockedLv");
    RaiseToLeast(playerSelectedLv, 1, "playerSelectedLv");
    RaiseToLeast(playerLevel, 1, "playerLevel");
    for (std::size_t i = 0; i < _currencies.size(); ++i)
        RaiseToLeast(_currencies[i].count, 0, "_currencies[" + std::to_string(i) + "].count");
    EnsureCardMaps();
    Login();
    BtnOnlineRewards::Init(*this);
}

void GameSaveData::BeforeSave() {
    if (engine::Time::unscaledTime() - Last_GameTimeSeconds > 60.0F) {
        Last_GameTimeSeconds = engine::Time::time() + 60.0F;
        totalGameMinutes += 1.0F;
    }
    BtnOnlineRewards::BeforeSave(*this);
}

// ---- reading ----

ResSave GameSaveData::GetRes(cfg::E_ResType type, int32_t id, int32_t lv) const {
    if (type == cfg::E_ResType::Currency) return GetCurrency(id, lv);
    if (IsCardKind(type)) return HeldCard(type, id);
    // Other kinds are not held in this record, so the answer has count 0 and level 0 whatever
    // level was asked for.
    return ResSave(type, id, 0, 0, -1);
}

ResSave GameSaveData::GetCurrency(int32_t id, int32_t lv) const {
    const ResSave key = CurrencyKey(id, lv);
    // The binary search relies on _currencies being sorted by CompareTo, the same order
    // StoreCurrency inserts by. The result is a copy: a change to it counts only once it is passed
    // to StoreCurrency.
    const auto found =
        std::lower_bound(_currencies.begin(), _currencies.end(), key,
                         [](const ResSave& a, const ResSave& b) { return a.CompareTo(b) < 0; });
    if (found != _currencies.end() && found->CompareTo(key) == 0) return *found;
    return key;
}

bool GameSaveData::CheckCurrency(int32_t id, int32_t count, int32_t lv) const {
    // A currency not held reads as 0, so asking for 0 succeeds.
    return GetCurrency(id, lv).count >= count;
}

bool GameSaveData::CheckCardExp(cfg::E_ResType type, int32_t id, int32_t count) const {
    return HeldCard(type, id).count >= count;
}

bool GameSaveData::CheckRes(const ResSave& res) const {
    if (res.type == cfg::E_ResType::Currency) return CheckCurrency(res.id, res.count, res.lv);
    if (IsCardKind(res.type)) return CheckCardExp(res.type, res.id, res.count);
    return false;
}

bool GameSaveData::IsUnlock(cfg::E_ResType type, int32_t id) const {
    // Experience alone does not unlock a card: one held at level 0 with a count of 50 is still
    // locked.
    return IsCardKind(type) && HeldCard(type, id).lv > 0;
}

int32_t GameSaveData::GetLoginDayPhysical() const {
    // The day of registration is day 1 and the next day is day 2. If the clock is set back five
    // days before registration, -5 + 1 gives -4, which is raised to 0.
    const int32_t days = (lang::DateTime::Today() - registerTime).Days() + GM_CarnivalDay + 1;
    return std::max(days, 0);
}

// ---- granting ----

std::vector<ResInfo>& GameSaveData::AddRes(const ResSave& res, std::vector<ResInfo>& ret, bool overLimit,
                                           bool save) {
    // The report is appended to and not cleared, so a caller can collect several grants in one
    // list.
    GrantOne(res, ret, overLimit, -1);
    if (save) SaveNow();
    return ret;
}

std::vector<ResInfo> GameSaveData::AddRes(const ResSave& res, bool overLimit, bool save) {
    std::vector<ResInfo> ret;
    AddRes(res, ret, overLimit, save);
    return ret;
}

std::vector<ResInfo>& GameSaveData::AddRes(const std::vector<ResSave>& list, std::vector<ResInfo>& ret,
                                           bool overLimit, bool save) {
    _AddRes(list, ret, overLimit, -1);
    // Saved once after the whole list, not once per line.
    if (save) SaveNow();
    return ret;
}

std::vector<ResInfo> GameSaveData::AddRes(const std::vector<ResSave>& list, bool overLimit, bool save) {
    std::vector<ResInfo> ret;
    AddRes(list, ret, overLimit, save);
    return ret;
}

std::vector<ResInfo>& GameSaveData::_AddRes(const std::vector<ResSave>& list, std::vector<ResInfo>& ret,
                                            bool overLimit, int32_t convertId) {
    for (const ResSave& line : list)
        GrantOne(line, ret, overLimit, convertId);
    return ret;
}

std::vector<ResInfo> GameSaveData::AddCurrency(int32_t id, int32_t count) {
    // Uses the defaults of AddRes: the cap applies and the record is marked dirty instead of being
    // saved at once.
    return AddRes(ResSave(cfg::E_ResType::Currency, id, 0, count, -1));
}

std::vector<ResInfo> GameSaveData::AddCardExp(cfg::E_ResType type, int32_t id, int32_t count) {
    // Level 0 in the line is not above a held level of 0 or more, so such a grant adds experience
    // without raising the card.
    return AddRes(ResSave(type, id, 0, count, -1));
}

void GameSaveData::GrantOne(const ResSave& line, std::vector<ResInfo>& ret, bool overLimit,
                            int32_t convertId) {
    if (line.id < 0) return;
    switch (line.type) {
        case cfg::E_ResType::Currency:
            GrantCurrency(line, ret, overLimit, convertId);
            break;
        case cfg::E_ResType::Card:
        case cfg::E_ResType::BoardCard:
            GrantCard(line, ret, convertId);
            break;
        case cfg::E_ResType::Convert:
            // The outer box id is not handed on: lines drawn from a box inside another box are
            // reported under the inner one.
            GrantConvert(line, ret, overLimit);
            break;
        default:
            break;
    }
}

void GameSaveData::GrantCurrency(ResSave res, std::vector<ResInfo>& ret, bool overLimit, int32_t convertId) {
    // Grants go to the level 0 entry whatever level the line names. The line is taken by value
    // because its level, count and guid are rewritten for the report.
    res.lv = 0;
    ResSave held = GetCurrency(res.id, 0);
    int32_t amount = res.count;
    if (!overLimit) {
        const auto& currencies = cfg::Tables::Instance().TblCurrency();
        const auto row = currencies.Inited() ? currencies.GetById(res.id) : nullptr;
        if (!row) {
            engine::Debug::LogWarning("GameSaveData: currency " + std::to_string(res.id) +
                                      " has no row in the currency table; granted without a cap");
        } else if (row->Max >= 0) {
            // Grants only the room left under the cap. With Max 100 and 90 held, a grant of 30
            // becomes 10; with 120 held, after an earlier grant over the limit, it becomes -20 and
            // the check below ends the grant.
            amount = static_cast<int32_t>(std::min<int64_t>(
                res.count, static_cast<int64_t>(row->Max) - static_cast<int64_t>(held.count)));
            // The report must show what was really granted, not what was asked for.
            res.count = amount;
        }
    }
    if (amount <= 0) return;
    res.guid = -1;
    held.count = AddClamped(held.count, amount);
    // Stored before AddCurrency is emitted, so a handler that reads the record during the event
    // finds the new count.
    StoreCurrency(held);
    KorvoEventSystem::Emit(E_CustomEvent::AddCurrency, held, amount);
    ResExtensions::AddResInfo(ret, ResInfo(res, convertId));
    // Runs after the experience is stored, because the level-up spends it from the record.
    if (res.id == kExpCurrencyId) CheckPlayerLevelUp();
    SaveDataModule::dirty = true;
}

void GameSaveData::GrantCard(const ResSave& res, std::vector<ResInfo>& ret, int32_t convertId) {
    // Must come before the write below, which dereferences CardMap without a null test.
    EnsureCardMaps();
    ResSave held = HeldCard(res.type, res.id);
    // A card line's level is a target, not an increase: level 3 on a card at level 1 makes it 3,
    // and level 1 on a card at level 3 adds only the experience.
    const bool raised = res.lv > held.lv;
    if (raised) {
        held.lv = res.lv;
    } else if (res.count <= 0) {
        return;
    }
    held.count = AddClamped(held.count, res.count);
    (*CardMap(res.type))[res.id] = held;
    // The event carries the granted line, so its count is the gain and not the total held.
    if (raised) KorvoEventSystem::Emit(E_CustomEvent::CardLevelChange, res);
    ResExtensions::AddResInfo(ret, ResInfo(res.type, res.id, res.lv, res.count, res.guid, convertId));
    SaveDataModule::dirty = true;
}

void GameSaveData::GrantConvert(const ResSave& res, std::vector<ResInfo>& ret, bool overLimit) {
    const auto& converts = cfg::Tables::Instance().TblConvert();
    const auto row = converts.Inited() ? converts.GetOrDefault(res.id) : nullptr;
    if (!row) {
        engine::Debug::LogError("GameSaveData: conversion box " + std::to_string(res.id) +
                                " has no row in the conversion table; nothing granted for it");
        return;
    }
    // Each box makes its own draw, so a count of 3 draws three times. Every drawn line is tagged
    // with this box's id, and a count of 0 draws nothing.
    for (int32_t i = 0; i < res.count; ++i)
        _AddRes(row->Pool.Random(), ret, overLimit, res.id);
    SaveDataModule::dirty = true;
}

// ---- spending and setting ----

bool GameSaveData::TryReduceCurrency(int32_t id, int32_t count, int32_t lv) {
    // A negative count would pass the check below and add to the holding when subtracted.
    if (count < 0) return false;
    ResSave held = GetCurrency(id, lv);
    if (held.count < count) return false;
    held.count -= count;
    // Emitted before the store, unlike AddCurrency: a handler that reads the record during this
    // event still finds the old count, while the entry it receives has the new one.
    KorvoEventSystem::Emit(E_CustomEvent::ReduceCurrency, held, count);
    StoreCurrency(held);
    return true;
}

bool GameSaveData::TryReduceCardExp(cfg::E_ResType type, int32_t id, int32_t count) {
    if (count < 0 || !IsCardKind(type)) return false;
    ResSave held = HeldCard(type, id);
    if (held.count < count) return false;
    // HeldCard copes with missing maps, but the write below needs them to exist.
    EnsureCardMaps();
    held.count -= count;
    (*CardMap(type))[id] = held;
    SaveDataModule::dirty = true;
    return true;
}

bool GameSaveData::TryReduceRes(const ResSave& res) {
    if (res.type == cfg::E_ResType::Currency) return TryReduceCurrency(res.id, res.count, res.lv);
    if (IsCardKind(res.type)) return TryReduceCardExp(res.type, res.id, res.count);
    return false;
}

void GameSaveData::ModifyCurrency(int32_t id, int32_t count, int32_t lv) {
    ResSave held = GetCurrency(id, lv);
    // Experience added this way does not start a level-up, which GrantCurrency does.
    held.count = AddClamped(held.count, count);
    StoreCurrency(held);
}

void GameSaveData::ClearCurrency(int32_t id, int32_t lv) {
    ResSave held = GetCurrency(id, lv);
    // The entry stays in the list with count 0 instead of being removed.
    held.count = 0;
    StoreCurrency(held);
}

void GameSaveData::UpgradeCardLv(cfg::E_ResType type, int32_t id, int32_t lv) {
    if (!IsCardKind(type)) return;
    EnsureCardMaps();
    ResSave held = HeldCard(type, id);
    // Experience is left as it is, so a caller that charges for the upgrade has to spend it
    // separately.
    held.lv = AddClamped(held.lv, lv);
    KorvoEventSystem::Emit(E_CustomEvent::CardLevelChange, held);
    KorvoEventSystem::Emit(E_CustomEvent::ItemUpdate, held);
    (*CardMap(type))[id] = held;
    SaveDataModule::dirty = true;
}

void GameSaveData::SetInstanceLv(cfg::E_ResType type, int32_t id, int32_t lv) {
    if (!IsCardKind(type)) return;
    ResSave held = HeldCard(type, id);
    // Setting the level already held emits nothing, and a card not held that is set to level 0
    // gets no entry. Other values are taken as given, so a level can also go down.
    if (held.lv == lv) return;
    EnsureCardMaps();
    held.lv = lv;
    KorvoEventSystem::Emit(E_CustomEvent::CardLevelChange, held);
    (*CardMap(type))[id] = held;
    SaveDataModule::dirty = true;
}

void GameSaveData::CheckPlayerLevelUp() {
    // A level's reward may hold experience again: its grant comes back here, and the loop
    // below goes on with the next level, so one PlayerLevelUp covers every level gained.
    if (levelingUp_) return;
    levelingUp_ = true;
    bool gained = false;
    try {
        const auto& levels = cfg::Tables::Instance().TblPlayerLevel();
        while (levels.Inited()) {
            // The row of the next level holds the price of reaching it. At level 1 with 250
            // experience, prices of 100 for level 2 and 120 for level 3 lead to level 3 with 30
            // left. The loop ends at the first missing row or unaffordable price.
            const auto row = levels.GetOrDefault(playerLevel + 1);
            if (!row) break;
            if (!TryReduceCurrency(kExpCurrencyId, row->Exp, 0)) break;
            // Raised before the rewards are granted, so code that runs during those grants reads
            // the new level.
            playerLevel += 1;
            gained = true;
            for (const ResSave& line : row->Reward) {
                // This report is dropped: level rewards do not appear in the report of the grant
                // that brought the experience.
                std::vector<ResInfo> report;
                GrantOne(line, report, false, -1);
            }
        }
    } catch (...) {
        // Left set, the flag would turn every later call into an early return.
        levelingUp_ = false;
        throw;
    }
    levelingUp_ = false;
    // Emitted after the flag is cleared, so a handler that grants experience can start a new
    // round.
    if (gained) KorvoEventSystem::Emit(E_CustomEvent::PlayerLevelUp);
}

void GameSaveData::Login() {
    // The mode is drawn together with the identity, so later loads keep it as long as the identity
    // is stored.
    if (!playerGuid || playerGuid->empty()) {
        playerGuid = Korvo::NewGuidText();
        easyMode = Korvo::detail::RandomSource::Range(0, 2) == 0;
    }
    const lang::DateTime today = lang::DateTime::Today();
    // A default DateTime marks a record that has not been registered yet.
    if (registerTime == lang::DateTime()) registerTime = today;
    // Today is a date without a time of day. A last load yesterday at 23:00 lies before it and
    // counts a new day; one today at 09:00 lies after it and does not.
    if (today > Korvo::DataTimeUtil::ToDateTime(lastLoginTimeStamp)) {
        totalLoginDay += 1;
        engine::Debug::Log("GameSaveData: login day " + std::to_string(totalLoginDay));
        Korvo::Analytics::Manager::SendLunvikEvent(Korvo::Analytics::LunvikEvent::Dau, "dau");
    }
    // Must follow the comparison above, which needs the time of the previous load.
    lastLoginTimeStamp = Korvo::DataTimeUtil::GetTimeStamp();
    // The shift that GetLoginDayPhysical adds lasts only until the next load.
    GM_CarnivalDay = 0;
}

// ---- helpers ----

void GameSaveData::StoreCurrency(const ResSave& entry) {
    // Finds the matching entry or the place where a new one belongs, so the list stays sorted for
    // the search in GetCurrency.
    const auto at = std::lower_bound(_currencies.begin(), _currencies.end(), entry,
                                     [](const ResSave& a, const ResSave& b) { return a.CompareTo(b) < 0; });
    if (at != _currencies.end() && at->CompareTo(entry) == 0)
        *at = entry;
    else
        _currencies.insert(at, entry);
    KorvoEventSystem::Emit(E_CustomEvent::ItemUpdate, entry);
    SaveDataModule::dirty = true;
}

std::map<int32_t, ResSave>* GameSaveData::CardMap(cfg::E_ResType type) {
    const int32_t index = ResExtensions::GetInstanceIndex(type);
    // The sign is tested before the cast, which would turn a negative index into a huge one. The
    // pointer leads into _instance, so fetch it after EnsureCardMaps, whose resize may move the
    // maps.
    if (index < 0 || static_cast<std::size_t>(index) >= _instance.size()) return nullptr;
    return &_instance[static_cast<std::size_t>(index)];
}

const std::map<int32_t, ResSave>* GameSaveData::CardMap(cfg::E_ResType type) const {
    const int32_t index = ResExtensions::GetInstanceIndex(type);
    if (index < 0 || static_cast<std::size_t>(index) >= _instance.size()) return nullptr;
    return &_instance[static_cast<std::size_t>(index)];
}

ResSave GameSaveData::HeldCard(cfg::E_ResType type, int32_t id) const {
    if (const auto* map = CardMap(type)) {
        const auto found = map->find(id);
        if (found != map->end()) return found->second;
    }
    // A card not held reads as level 0 without experience, so callers need no separate case for
    // it.
    return ResSave(type, id, 0, 0, -1);
}

void GameSaveData::EnsureCardMaps() {
    // Only grows the list; maps already there keep their cards.
    if (_instance.size() < 2) _instance.resize(2);
}

void GameSaveData::SaveNow() {
    SaveRecordNow(this);
}
