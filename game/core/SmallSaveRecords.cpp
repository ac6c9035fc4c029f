// The rules of the setting, shop, task, temp and channel records.
#include "engine/LogConsole.h"
#include "engine/platform/Application.h"
#include "engine/platform/StoredSettings.h"
#include "game/core/ChannelSaveData.h"
#include "game/core/GuidText.h"
#include "game/core/SaveRecordNow.h"
#include "game/core/SettingSaveData.h"
#include "game/core/ShopSaveData.h"
#include "game/core/TaskSaveData.h"
#include "game/core/TempSaveData.h"
#include "lang/DateTime.h"

#include <charconv>

// ---- SettingSaveData ----

void SettingSaveData::InitData() {
    const auto device = static_cast<int32_t>(engine::Application::systemLanguage());
    // The stored setting is consulted only while no language has been chosen, so a language
    // already in the record wins over it.
    if (selectedLanguage == kUnknownLanguage && engine::StoredSettings::HasKey(kLanguageKey))
        selectedLanguage = engine::StoredSettings::GetInt(kLanguageKey, kUnknownLanguage);
    // The "not chosen" code is tested on its own, so the device's language is taken whether or not
    // that code counts as a defined one.
    if (selectedLanguage == kUnknownLanguage || !engine::IsDefinedSystemLanguage(selectedLanguage))
        selectedLanguage = device;
}

void SettingSaveData::AfterLoadData() {
    if (engine::IsDefinedSystemLanguage(selectedLanguage)) return;
    const auto device = static_cast<int32_t>(engine::Application::systemLanguage());
    // The message is built before the field is overwritten, so it shows the rejected code.
    engine::Debug::LogWarning("SettingData: selectedLanguage " + std::to_string(selectedLanguage) +
                              " is no language; read as the device's (" + std::to_string(device) + ")");
    selectedLanguage = device;
}

void SettingSaveData::SaveData() const {
    // SaveRecordNow compares addresses with the record its strategy holds, so calling this on a
    // copy stores nothing.
    SaveRecordNow(this);
}

// ---- ShopSaveData ----

void ShopSaveData::InitData() {
    // The box totals and shopBoxLevel are not touched here; a new record has them at 0, and
    // GetShopBoxLevel turns that level into 1 on first use.
    BoxOpenCount.clear();
    FreeOpenCount.clear();
    AdsOpenCount.clear();
    ResGetDirectBuyRecord.clear();
    ShopDailyItemList.clear();
    ShopGoldenItemList.clear();
    SeeAdsUpdateShopRemainCount = kSeeAdsUpdateShopCount;
}

int32_t ShopSaveData::CountOf(const std::vector<ShopRecordData>& list, const std::string& id,
                              int32_t absent) {
    // The caller chooses the answer for a missing id, so "no record" and "0 left" stay distinct: a
    // new id has 1 free open, but after SetFreeOpenCount(id, 0) it has 0.
    for (const auto& entry : list)
        if (entry.Id == id) return entry.IntValue;
    return absent;
}

// The list must be one of this record's own, because the save at the end writes this record and
// nothing else.
void ShopSaveData::SetCount(std::vector<ShopRecordData>& list, const std::string& id, int32_t count) {
    bool found = false;
    for (auto& entry : list)
        if (entry.Id == id) {
            entry.IntValue = count;
            found = true;
            // Only the first match is changed, which is also the one CountOf reads, so setter and
            // getter agree even if an id is listed twice.
            break;
        }
    if (!found) list.push_back(ShopRecordData{id, count});
    SaveData();
}

int32_t ShopSaveData::GetShopOpenCount(const std::string& id) const {
    return CountOf(BoxOpenCount, id, 0);
}
int32_t ShopSaveData::GetFreeOpenCount(const std::string& id) const {
    return CountOf(FreeOpenCount, id, 1);
}
int32_t ShopSaveData::GetAdsOpenCount(const std::string& id) const {
    return CountOf(AdsOpenCount, id, 1);
}
void ShopSaveData::SetShopOpenCount(const std::string& id, int32_t count) {
    SetCount(BoxOpenCount, id, count);
}
void ShopSaveData::SetFreeOpenCount(const std::string& id, int32_t count) {
    SetCount(FreeOpenCount, id, count);
}
void ShopSaveData::SetAdsOpenCount(const std::string& id, int32_t count) {
    SetCount(AdsOpenCount, id, count);
}

void ShopSaveData::SetResGetDirectBuyOnce(int32_t id) {
    bool found = false;
    for (auto& entry : ResGetDirectBuyRecord)
        if (entry.Id == id) {
            entry.Amount += 1;
            found = true;
            break;
        }
    // The entry starts at 1 because the buy being recorded already counts: the first call for an
    // id gives 1, the second 2.
    if (!found) ResGetDirectBuyRecord.push_back(IntInit{id, 1});
    SaveData();
}

int32_t ShopSaveData::GetResGetDirectBuyCount(int32_t id) const {
    for (const auto& entry : ResGetDirectBuyRecord)
        if (entry.Id == id) return entry.Amount;
    return 0;
}

int32_t ShopSaveData::GetShopBoxLevel() {
    // A getter that may write: the first call on an unset level stores 1, and later calls return
    // here without saving.
    if (shopBoxLevel > 0) return shopBoxLevel;
    shopBoxLevel = 1;
    SaveData();
    return 1;
}

void ShopSaveData::SaveData() const {
    SaveRecordNow(this);
}

// ---- TaskSaveData ----

void TaskSaveData::AfterLoadData() {
    // The maps are stored too, so they arrive filled; they are emptied so that the lists alone
    // decide their content. If "a" is listed with progress 3 and then 5, TryAdd refuses the second
    // and 3 stays.
    taskRecordDataDic.Clear();
    for (const auto& record : taskRecordDatas)
        if (!taskRecordDataDic.TryAdd(record.TaskId, record))
            engine::Debug::LogWarning("TaskSaveData: task \"" + record.TaskId +
                                      "\" is listed twice in the stored record; the first entry is kept");
    carnivalTaskRecordDataDic.Clear();
    for (const auto& record : carnivalTaskRecordDatas)
        if (!carnivalTaskRecordDataDic.TryAdd(record.TaskType, record))
            engine::Debug::LogWarning("TaskSaveData: carnival task type " + std::to_string(record.TaskType) +
                                      " is listed twice in the stored record; the first entry is kept");
}

void TaskSaveData::BeforeSave() {
    // Must run before the lists are rebuilt: counts folded in later would miss the lists, and
    // AfterLoadData reads only those back into the maps.
    FoldPendingCounts();
    taskRecordDatas.clear();
    for (const auto& entry : taskRecordDataDic)
        taskRecordDatas.push_back(entry.second);
    carnivalTaskRecordDatas.clear();
    for (const auto& entry : carnivalTaskRecordDataDic)
        carnivalTaskRecordDatas.push_back(entry.second);
}

void TaskSaveData::SaveData() const {
    SaveRecordNow(this);
}

// ---- TempSaveData ----

bool TempSaveData::CheckValid() {
    // Taken before Reset changes the fields, so the caller learns the state that was found. The
    // reset is in memory only; Clear is the variant that also saves.
    const bool valid = IsValid();
    if (!valid) Reset();
    return valid;
}

void TempSaveData::Reset() {
    level = -1;
    race = cfg::E_TagType::None;
    wave = -1;
    playerHp = 0;
    playerHpMax = 0;
    field.clear();
    hand.clear();
    buff.Clear();
    relic.clear();
    var.Clear();
}

void TempSaveData::Clear() {
    Reset();
    SaveData();
}

void TempSaveData::StartLevel(int32_t startLevel, cfg::E_TagType startRace) {
    // Clears everything left from the previous level first, then saves once at the end, so the
    // stored record never mixes two levels. Player health stays 0 here.
    Reset();
    level = startLevel;
    race = startRace;
    wave = 1;
    SaveData();
}

void TempSaveData::SaveData() const {
    SaveRecordNow(this);
}

// ---- ChannelSaveData ----

void ChannelSaveData::InitData() {
    guid = Korvo::NewGuidText();
    userGroup = -1;
    SideTime = std::string();
    HasFirstSide = false;
    HasFirstCdkey = false;
}

void ChannelSaveData::SaveCurrentTime() {
    // Kept as decimal text, which IsOverOneDay parses back. This changes only the field and does
    // not save the record.
    SideTime = std::to_string(lang::DateTime::Now().ToBinary());
}

bool ChannelSaveData::IsOverOneDay() const {
    if (!SideTime || SideTime->empty()) return true;
    int64_t binary = 0;
    const auto* end = SideTime->data() + SideTime->size();
    const auto parsed = std::from_chars(SideTime->data(), end, binary);
    // The whole text must be one number that fits 64 bits: "123x" stops before the end and an
    // oversized number sets an error. Either counts as over a day, like a missing time.
    if (parsed.ec != std::errc() || parsed.ptr != end) return true;
    try {
        // Compares elapsed time, not calendar days: 23.5 hours gives false, exactly 24 gives true.
        // A stored time later than now gives negative hours and so false.
        return (lang::DateTime::Now() - lang::DateTime::FromBinary(binary)).TotalHours() >= 24.0;
    } catch (const lang::ArgumentException&) {
        // The text was a number but not a valid date value, so it is treated like an unreadable
        // one.
        return true;
    }
}
