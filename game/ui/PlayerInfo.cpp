/*
 * Keeps the top bar in step with the game record: experience and power are read from GameSave when
 * they are needed, and events tell the widgets when to look again. Power runs as a loop.
 * ShowPowerInfo credits the time away and sets the countdown, OnUpdateNextTime counts it down and
 * adds a batch at zero, and the ItemUpdate of a power change returns through OnItemUpdate, which
 * turns the countdown on or off. Those three steps also rewrite the power clock, so the next
 * catch-up starts from the right second.
 */
#include "game/ui/PlayerInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/shop/TimeUtil.h"
#include "library/DataTimeUtil.h"

namespace {

// False while the currency table is not loaded or has no row for the id, so the callers ignore
// such an update.
bool IsCurrencyOfType(const ResSave& res, cfg::E_Currency type) {
    if (res.type != cfg::E_ResType::Currency) return false;
    const auto& currencies = cfg::Tables::Instance().TblCurrency();
    if (!currencies.Inited()) return false;
    const auto row = currencies.GetById(res.id);
    return row && row->Type == type;
}

void SaveGameRecord() {
    if (SaveDataModule* saves = SaveDataModule::Instance()) saves->gameStrategy.SaveData();
}

}  // namespace

// ---- PlayerInfoPage ----

void PlayerInfoPage::OnAwake() {
    // A second top bar destroys itself and leaves the first one registered.
    if (_instance && _instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void PlayerInfoPage::OnDestroy() {
    // The check matters for a duplicate: its destruction must not clear the pointer to the live
    // bar.
    if (_instance == this) _instance = nullptr;
}

void PlayerInfoPage::ShowGold() {
    if (goldUIResBar) goldUIResBar->SetActive(true);
    if (silverUIResBar) silverUIResBar->SetActive(false);
}

void PlayerInfoPage::ShowSilver() {
    if (goldUIResBar) goldUIResBar->SetActive(false);
    if (silverUIResBar) silverUIResBar->SetActive(true);
}

// ---- UIPlayerInfo ----

void UIPlayerInfo::Awake() {
    KorvoEventSystem::On(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &UIPlayerInfo::OnItemUpdate));
    KorvoEventSystem::On(E_CustomEvent::PlayerLevelUp, lang::Action<>(this, &UIPlayerInfo::OnPlayerLevelUp));
    _listening = true;
    RefreshPlayerInfo();
}

void UIPlayerInfo::OnDestroy() {
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &UIPlayerInfo::OnItemUpdate));
    KorvoEventSystem::Off(E_CustomEvent::PlayerLevelUp, lang::Action<>(this, &UIPlayerInfo::OnPlayerLevelUp));
    _listening = false;
}

void UIPlayerInfo::RefreshPlayerInfo() {
    const GameSaveData* save = SaveDataModule::GameSave();
    const auto& levels = cfg::Tables::Instance().TblPlayerLevel();
    // An empty row list must stop here, because back() below reads its last element. The texts
    // then keep what they showed.
    if (!save || !levels.Inited() || levels.DataList().empty()) return;
    const int32_t exp = save->GetCurrency(GameSaveData::kExpCurrencyId, 0).count;
    const int32_t last = levels.DataList().back()->Id;
    // Experience is measured against the next level. With rows up to 10, level 4 reads row 5,
    // while level 10 stays on row 10.
    const auto row = levels.GetOrDefault(std::min(last, save->playerLevel + 1));
    const int32_t need = row ? row->Exp : 0;
    if (LevelTxt) LevelTxt->SetText("Lv." + std::to_string(save->playerLevel));
    if (ProgressTxt) ProgressTxt->SetText(std::to_string(exp) + "/" + std::to_string(need));
    // A row asking for no experience (the first level's) shows a full bar.
    if (ProgressFillAmount)
        ProgressFillAmount->SetFillAmount(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0F);
}

void UIPlayerInfo::OnItemUpdate(ResSave res) {
    if (IsCurrencyOfType(res, cfg::E_Currency::Exp)) RefreshPlayerInfo();
}

// ---- UIPower ----

void UIPower::Awake() {
    KorvoEventSystem::On(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &UIPower::OnItemUpdate));
    KorvoEventSystem::On(E_CustomEvent::UpdateRewardNextTime, lang::Action<>(this, &UIPower::OnUpdateNextTime));
    _listening = true;
    if (AdBtn) {
        AdBtn->onClick().Clear();
        AdBtn->onClick().Add(lang::Action<>(this, &UIPower::OnClickADBtn));
    }
    // The settings must be in place before ShowPowerInfo, which compares with the maximum and
    // divides by the interval; the floor of 1 rules out a division by zero. Without the table the
    // maximum stays 0 and AddPower adds nothing to a power of zero or more.
    const auto& global = cfg::Tables::Instance().TblGlobal();
    if (global.Inited()) {
        m_PowerMaxCount = global.PowerMax();
        m_PowerRecorverTime = std::max(1, global.PowerRecorverTime());
        m_PowerRecorverCount = global.PowerRecorverCount();
        m_AdsPowerRecorverCount = global.PowerAdsRecorverCount();
    }
    ShowPowerInfo();
}

void UIPower::OnDestroy() {
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &UIPower::OnItemUpdate));
    KorvoEventSystem::Off(E_CustomEvent::UpdateRewardNextTime, lang::Action<>(this, &UIPower::OnUpdateNextTime));
    _listening = false;
}

int32_t UIPower::Power() const {
    const GameSaveData* save = SaveDataModule::GameSave();
    return save ? save->GetCurrency(m_CurrencyId, 0).count : 0;
}

void UIPower::AddPower(int32_t count) {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    // With a maximum of 30 and 28 held, a batch of 5 adds 2. Power already above the maximum gives
    // a negative number and is left alone, not cut down.
    const int32_t add = std::min(count, m_PowerMaxCount - Power());
    if (add <= 0) return;
    save->ModifyCurrency(m_CurrencyId, add, 0);
}

// Changes the record in memory only; writing it to storage is left to SaveGameRecord.
void UIPower::StorePowerClock(int32_t secondsLeft) {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    save->LastUpdatePowerTime = Korvo::DataTimeUtil::GetTimeStamp();
    save->RecoverPowerTime = secondsLeft;
}

void UIPower::ShowTimerText(bool shown) {
    if (TimerTxt) TimerTxt->gameObject()->SetActive(shown);
}

void UIPower::ShowPowerInfo() {
    GameSaveData* save = SaveDataModule::GameSave();
    if (!save) return;
    const auto& currencies = cfg::Tables::Instance().TblCurrency();
    if (currencies.Inited())
        if (const auto row = currencies.GetByType(cfg::E_Currency::Power)) m_CurrencyId = row->Id;
    const int32_t count = Power();
    if (count < m_PowerMaxCount) {
        const int32_t missing = m_PowerMaxCount - count;
        // The seconds since the running interval began. A clock set back counts as no time
        // away, and a stored rest beyond the interval (a broken record) as none gone by.
        const double away = std::max(
            0.0, static_cast<double>(Korvo::DataTimeUtil::GetTimeStamp() - save->LastUpdatePowerTime) / 1000.0);
        // With an interval of 300, 100 seconds left at the last write and 500 seconds away, 700
        // seconds have gone by since the interval began.
        const double elapsed =
            std::max(0.0, away + static_cast<double>(m_PowerRecorverTime - save->RecoverPowerTime));
        int32_t add = 0;
        int32_t left = m_PowerRecorverTime;
        // One interval for each missing point is enough to fill up when a batch gives at least one
        // point, so a long absence skips the division and the countdown.
        if (elapsed > static_cast<double>(m_PowerRecorverTime) * missing) {
            add = missing;
        } else {
            // Must come before m_NeedTime is set, because switching the countdown on resets it to
            // a full interval.
            SetShowTimer(true);
            const auto s = static_cast<int64_t>(elapsed);
            const int64_t k = s / m_PowerRecorverTime;
            // Continuing the example, 700 seconds hold two whole intervals, so two batches are due
            // and 300 * 3 - 700 = 200 seconds remain.
            m_NeedTime = static_cast<int32_t>(m_PowerRecorverTime * (k + 1) - s);
            left = m_NeedTime;
            if (TimerTxt) TimerTxt->SetText(TimeUtil::SecondToStringV2(m_NeedTime));
            add = static_cast<int32_t>(std::min<int64_t>(k * m_PowerRecorverCount, missing));
        }
        AddPower(add);
        // Stored after AddPower, since the ItemUpdate of a gain leads to OnItemUpdate, which
        // writes the clock as well.
        StorePowerClock(left);
        SaveGameRecord();
    }
    // Sets the text directly, because SetShowTimer returns early when its flag does not change and
    // the text may not match the flag yet.
    ShowTimerText(Power() < m_PowerMaxCount);
}

void UIPower::SetShowTimer(bool value) {
    // Further spending below the maximum must not restart a running countdown; only the change
    // from off to on begins a full interval.
    if (value == m_ShowTimer) return;
    m_ShowTimer = value;
    ShowTimerText(value);
    if (value) m_NeedTime = m_PowerRecorverTime;
}

void UIPower::OnUpdateNextTime() {
    if (!m_ShowTimer) return;
    m_NeedTime -= 1;
    if (m_NeedTime <= 0) {
        AddPower(m_PowerRecorverCount);
        m_NeedTime = m_PowerRecorverTime;
    }
    if (TimerTxt) TimerTxt->SetText(TimeUtil::SecondToStringV2(m_NeedTime));
    StorePowerClock(m_NeedTime);
    _times += 1;
    if (_times % kSaveEveryTicks == 0) SaveGameRecord();
}

void UIPower::OnItemUpdate(ResSave res) {
    if (!IsCurrencyOfType(res, cfg::E_Currency::Power)) return;
    SetShowTimer(Power() < m_PowerMaxCount);
    // At full power a whole interval is stored. The first spending then stamps the clock anew, so
    // time spent at the maximum earns nothing.
    StorePowerClock(m_ShowTimer ? m_NeedTime : m_PowerRecorverTime);
}

void UIPower::OnClickADBtn() {
    UIModule* ui = UIModule::Instance();
    if (!ui) return;
    // Only passes the offer to the page; no power is added here.
    ui->OpenPage(E_UIPageType::UI_CommonResPage, LanguageUtil::GetText(kAdTitleKey), LanguageUtil::GetText(kAdDescKey),
                 ResSave(cfg::E_ResType::Currency, m_CurrencyId, 0, m_AdsPowerRecorverCount, 0))
        .Forget();
}
