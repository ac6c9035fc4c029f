/*
 * Keeps a currency counter current from two sides, events and enabling, which both end in
 * OnItemUpdate. The subscription lasts from Awake to OnDestroy, so a disabled counter still
 * follows updates. The amount shown is read from the save record, not from the event.
 */
#include "game/ui/UIResBar.h"

#include <string>

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"

void UIResBar::Awake() {
    KorvoEventSystem::On(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &UIResBar::OnItemUpdate));
    _listening = true;
}

void UIResBar::OnDestroy() {
    if (!_listening) return;
    KorvoEventSystem::Off(E_CustomEvent::ItemUpdate, lang::Action<ResSave>(this, &UIResBar::OnItemUpdate));
    _listening = false;
}

void UIResBar::OnEnable() {
    const auto row = cfg::Tables::Instance().TblCurrency().GetByType(CurrencyType);
    if (!row) return;
    m_CurrencyId = row->Id;
    const GameSaveData* save = SaveDataModule::GameSave();
    // Built only to pass the id check in OnItemUpdate, which reads the amount again itself.
    ResSave res(cfg::E_ResType::Currency, m_CurrencyId, 0, save ? save->GetCurrency(m_CurrencyId, 0).count : 0, -1);
    OnItemUpdate(res);
}

void UIResBar::OnItemUpdate(ResSave res) {
    // The id stays -1 until OnEnable finds the currency's row, and until then updates are ignored.
    if (res.id != m_CurrencyId || m_CurrencyId < 0) return;
    const GameSaveData* save = SaveDataModule::GameSave();
    const int32_t amount = save ? save->GetCurrency(m_CurrencyId, 0).count : 0;
    std::string text = LanguageUtil::GetFormatNum(amount);
    if (CurrencyType == cfg::E_Currency::Power)
        text += "/" + std::to_string(cfg::Tables::Instance().TblGlobal().PowerMax());
    if (coinTxt) coinTxt->SetText(text);
}
