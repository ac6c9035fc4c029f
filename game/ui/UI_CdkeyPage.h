#pragma once
// UI_CdkeyPage (30300): the gift-code page. The player types a code and confirms; a known code
// grants its rewards once per save record (its take type's record: "ByteOnceCdkeyRecord" for
// Once, "ByteDailyOnceCdkeyRecord" for DailyOnce, which nothing clears, so a DailyOnce code is
// also redeemed once per save record), the get-resources page shows them and the page closes.
//
// Codes ship as salted hashes only (tbl_tblcdkeyconfig: Salt, Hash = SHA-256 hex of Salt and
// the code): the trimmed input is hashed with each row's salt and compared. The records keep
// the trimmed text typed. An unknown code, and a known row whose take type is neither Once nor
// DailyOnce (logged with its row), shows "UI_1016" and the page stays open with the text.

#include <string>
#include <vector>

#include "config/gen/Tables.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/core/GameSaveData.h"

// A one-line text entry: the text typed (the platform's keyboard writes it through SetText)
// and its display.
class UIInputField : public engine::MonoBehaviour {
public:
    UIInputField() = default;
    UIInputField(const UIInputField& other) : engine::MonoBehaviour(other), textComponent(other.textComponent) {}

    engine::Ref<engine::Text> textComponent;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value) {
        text_ = value;
        if (textComponent) textComponent->SetText(value);
    }

private:
    std::string text_;
};

class UI_CdkeyPage : public UIPageBase<std::string> {
public:
    enum class Result { Unknown, AlreadyUsed, Granted };

    UI_CdkeyPage() = default;
    UI_CdkeyPage(const UI_CdkeyPage& other)
        : UIPageBase<std::string>(other), ConfirmBtn(other.ConfirmBtn), CdkInputField(other.CdkInputField) {}

    engine::Ref<UITweenButton> ConfirmBtn;
    engine::Ref<UIInputField> CdkInputField;

    E_UIPageType PageType() const override { return E_UIPageType::UI_CdkeyPag; }
    using UIPageBase<std::string>::OnOpen;
    void OnOpen(const std::string& text) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void OnConfirmBtnClick();

    // The row whose salted hash matches the trimmed input, or none.
    static std::shared_ptr<const cfg::tbl::CdkeyConfig> Find(const std::string& input);
    // Redeems `input` on the game record: its rewards granted into `granted` and the code
    // recorded (stored at once), or why not.
    static Result Redeem(const std::string& input, std::vector<ResInfo>& granted);
    // The hash a row stores for `code` under `salt`.
    static std::string HashOf(const std::string& salt, const std::string& code);
    static std::string Trim(const std::string& text);
};
