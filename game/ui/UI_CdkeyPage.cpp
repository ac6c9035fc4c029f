/*
 * Handles the gift-code page, from the typed text to the grant. A click on the confirm button
 * hands the text to Redeem, which asks Find for the matching table row, checks the used-code
 * record and then grants and saves. The click handler turns the result into a tip or the rewards
 * page. Redeem works on the game save and touches no widget, so it can run without an open page.
 */
#include "game/ui/UI_CdkeyPage.h"

#include <algorithm>

#include "engine/LogConsole.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SaveRecordNow.h"
#include "game/ui/PageLayout.h"
#include "game/ui/UI_GetResPage.h"
#include "lang/Sha256.h"

std::string UI_CdkeyPage::Trim(const std::string& text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && space(text[begin])) ++begin;
    while (end > begin && space(text[end - 1])) --end;
    // Blank input moves begin up to end and gives an empty string. For " AB1 " begin is 1 and end
    // is 4, so three characters are kept.
    return text.substr(begin, end - begin);
}

std::string UI_CdkeyPage::HashOf(const std::string& salt, const std::string& code) {
    // The salt goes first: salt "ab" with code "12" hashes "ab12". Swapping the two would stop the
    // stored hashes from matching.
    return lang::Sha256Hex(salt + code);
}

std::shared_ptr<const cfg::tbl::CdkeyConfig> UI_CdkeyPage::Find(const std::string& input) {
    const std::string code = Trim(input);
    if (code.empty()) return nullptr;
    // Salts belong to the rows, so the code is hashed again for each row until one matches. The
    // first match in table order wins.
    for (const auto& row : cfg::Tables::Instance().TblCdkeyConfig().DataList())
        if (HashOf(row->Salt, code) == row->Hash) return row;
    return nullptr;
}

UI_CdkeyPage::Result UI_CdkeyPage::Redeem(const std::string& input, std::vector<ResInfo>& granted) {
    GameSaveData* game = SaveDataModule::GameSave();
    const auto row = Find(input);
    if (!game || !row) return Result::Unknown;
    std::vector<std::string>* record = nullptr;
    if (row->TakeType == cfg::E_TakeType::Once)
        record = &game->ByteOnceCdkeyRecord;
    else if (row->TakeType == cfg::E_TakeType::DailyOnce)
        record = &game->ByteDailyOnceCdkeyRecord;
    // Checked before anything is recorded or granted, so a row with another take type leaves the
    // save unchanged.
    if (!record) {
        engine::Debug::LogError("UI_CdkeyPage: tbl_tblcdkeyconfig row \"" + row->Id + "\" has take type " +
                                std::to_string(static_cast<int>(row->TakeType)) +
                                ", neither Once nor DailyOnce (treated as unknown)");
        return Result::Unknown;
    }
    const std::string code = Trim(input);
    if (std::find(record->begin(), record->end(), code) != record->end()) return Result::AlreadyUsed;
    // The code is recorded and the rewards are added before the save, so one write stores both.
    record->push_back(code);
    game->AddRes(row->Rewards, granted, false, true);
    SaveRecordNow(game);
    return Result::Granted;
}

void UI_CdkeyPage::OnOpen(const std::string& text) {
    if (ConfirmBtn) {
        // Cleared first, so that opening the page again doesn't leave two handlers and redeem
        // twice on one click.
        ConfirmBtn->onClick().Clear();
        ConfirmBtn->onClick().Add(lang::Action<>(this, &UI_CdkeyPage::OnConfirmBtnClick));
    }
    if (!text.empty() && CdkInputField) CdkInputField->SetText(text);
}

void UI_CdkeyPage::OnClose() {
    if (ConfirmBtn) ConfirmBtn->onClick().Clear();
}

void UI_CdkeyPage::OnConfirmBtnClick() {
    const std::string input = CdkInputField ? CdkInputField->text() : std::string();
    std::vector<ResInfo> granted;
    const Result result = Redeem(input, granted);
    if (result == Result::Unknown) {
        UITipsModule::ShowTips(LanguageUtil::GetText("UI_1016"), 1.F);
        return;
    }
    if (result == Result::AlreadyUsed) {
        // Redeem returns no row, so it is looked up again to choose between the daily and the
        // one-time message.
        const auto row = Find(input);
        const bool daily = row && row->TakeType == cfg::E_TakeType::DailyOnce;
        UITipsModule::ShowTips(LanguageUtil::GetText(daily ? "UI_1017" : "UI_1018"), 1.F);
    } else if (UIModule* ui = UIModule::Instance()) {
        GetResInitParam param;
        param.resList = granted;
        ui->OpenPage(E_UIPageType::UI_GetRes, param).Forget();
    }
    // Reached after a grant and after an already used code; an unknown code has returned above.
    CloseSelf();
}
