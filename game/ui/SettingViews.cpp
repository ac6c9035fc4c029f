/*
 * Keeps the settings widgets and the stored settings record in step. A view reads the record when
 * it starts or is enabled, writes a changed field back, and then calls KorvoUI::SaveSettings,
 * which stores the record and updates the sound module. The drop-down holds its options and chosen
 * index for good, but its item buttons live only from Show to the next Hide. The language view
 * links the two by position: option i of the drop-down stands for languages[i], so both lists must
 * keep the same order.
 */
#include "game/ui/SettingViews.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/sound/SoundSettings.h"
#include "game/core/SaveDataModule.h"
#include "game/core/SettingSaveData.h"

void KorvoUI::SaveSettings() {
    SaveDataModule* saves = SaveDataModule::Instance();
    if (!saves) return;
    saves->settingStrategy.SaveData();
    if (const SettingSaveData* settings = SaveDataModule::SettingSave()) {
        // The module is called only for a switch that differs, so saving a vibration or language
        // change leaves music and sound alone.
        if (SoundSettings::MusicEnabled() != settings->enableMusic)
            SoundSettings::SetMusicEnabled(settings->enableMusic);
        if (SoundSettings::SoundEnabled() != settings->enableSound)
            SoundSettings::SetSoundEnabled(settings->enableSound);
    }
}

// ---- the drop-down ----

void UIDropdown::Start() {
    // The template stays inactive and serves only as the source of the copies that Show makes and
    // activates.
    if (itemTemplate) itemTemplate->gameObject()->SetActive(false);
    Hide();
    RefreshShownValue();
}

void UIDropdown::Click() {
    if (IsExpanded()) {
        Hide();
        return;
    }
    Show();
}

void UIDropdown::SetValueWithoutNotify(int32_t index) {
    // The empty case is handled apart because std::clamp needs its low bound not to exceed its
    // high one, and with no options the high bound would be -1. With two options, 5 becomes 1 and
    // -3 becomes 0.
    value_ = options.empty() ? 0 : std::clamp<int32_t>(index, 0, static_cast<int32_t>(options.size()) - 1);
    RefreshShownValue();
}

void UIDropdown::SetValue(int32_t index) {
    // The comparison uses the clamped result: with two options and option 1 shown, SetValue(7)
    // ends at 1 again and raises no event.
    const int32_t before = value_;
    SetValueWithoutNotify(index);
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void UIDropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

// Appends without touching value_. After ClearOptions the value is 0, so the refresh puts the
// first new text in the caption.
void UIDropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void UIDropdown::RefreshShownValue() {
    if (!captionText) return;
    // With no options value_ is still 0, which indexes nothing; the caption is then emptied.
    const bool any = value_ >= 0 && static_cast<std::size_t>(value_) < options.size();
    captionText->SetText(any ? options[static_cast<std::size_t>(value_)] : std::string());
}

void UIDropdown::Show() {
    if (!list || !itemTemplate) return;
    // Removes copies left from an earlier showing, so the options are never listed twice.
    Hide();
    list->SetActive(true);
    const auto* templateRect = static_cast<const engine::RectTransform*>(itemTemplate->transform());
    const float height = templateRect->sizeDelta().y;
    for (std::size_t i = 0; i < options.size(); ++i) {
        UITweenButton* item = engine::Object::Instantiate(itemTemplate.Get(), list->transform(), false);
        item->gameObject()->SetActive(true);
        auto* rect = static_cast<engine::RectTransform*>(item->transform());
        // Rows are stacked downwards from the template's own position: with a height of 60,
        // options 0, 1 and 2 lie 0, 60 and 120 below it.
        rect->SetAnchoredPosition(templateRect->anchoredPosition() -
                                  engine::Vector2(0.F, height * static_cast<float>(i)));
        if (auto* text = item->GetComponentInChildren<engine::Text>(true)) text->SetText(options[i]);
        const auto index = static_cast<int32_t>(i);
        // The index is captured by value because each button must keep its own. The list closes
        // first, so listeners of the new value already find it closed.
        item->onClick().Add(lang::Action<>(this, [this, index] {
            Hide();
            SetValue(index);
        }));
        items_.emplace_back(item);
    }
}

void UIDropdown::Hide() {
    for (const auto& item : items_)
        if (item) engine::Object::Destroy(item->gameObject());
    items_.clear();
    if (list) list->SetActive(false);
}

// ---- one switch ----

void SettingView::Start() {
    if (u_toggle) u_toggle->onValueChanged().Add(lang::Action<bool>(this, &SettingView::OnClickToggle));
}

void SettingView::OnEnable() {
    // Read at each enabling, so a reopened view shows the current record. Setting the toggle
    // without notifying keeps this from counting as a change and saving again.
    const SettingSaveData* settings = SaveDataModule::SettingSave();
    if (!u_toggle || !settings) return;
    switch (u_type) {
        case Type::Music:
            u_toggle->SetIsOnWithoutNotify(settings->enableMusic);
            break;
        case Type::Sound:
            u_toggle->SetIsOnWithoutNotify(settings->enableSound);
            break;
        case Type::Vibrate:
            u_toggle->SetIsOnWithoutNotify(settings->enableVibrate);
            break;
    }
}

void SettingView::OnClickToggle(bool on) {
    SettingSaveData* settings = SaveDataModule::SettingSave();
    if (!settings) return;
    switch (u_type) {
        case Type::Music:
            settings->enableMusic = on;
            break;
        case Type::Sound:
            settings->enableSound = on;
            break;
        case Type::Vibrate:
            settings->enableVibrate = on;
            break;
    }
    // Must follow the assignment, since SaveSettings reads the switches back from the same record.
    KorvoUI::SaveSettings();
}

// ---- the language ----

std::string LangSettingView::LanguageName(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Chinese:
            return "Chinese";
        case engine::SystemLanguage::English:
            return "English";
        case engine::SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case engine::SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        default:
            // A language without a name here gives its enum number as text, which then ends the
            // "Lang_" key.
            return std::to_string(static_cast<int32_t>(language));
    }
}

void LangSettingView::Start() {
    if (!dropdownLang) return;
    dropdownLang->ClearOptions();
    std::vector<std::string> texts;
    for (engine::SystemLanguage language : languages)
        texts.push_back(LanguageUtil::GetText("Lang_" + LanguageName(language)));
    dropdownLang->AddOptions(texts);
    const auto current = std::find(languages.begin(), languages.end(), LanguageUtil::CurLanguage());
    // When the current language is not in the list, the selection stays at 0, where ClearOptions
    // put it.
    if (current != languages.end())
        dropdownLang->SetValueWithoutNotify(static_cast<int32_t>(current - languages.begin()));
    dropdownLang->onValueChanged().Clear();
    dropdownLang->onValueChanged().Add(lang::Action<int32_t>(this, &LangSettingView::OnSelectLang));
}

void LangSettingView::OnSelectLang(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) return;
    const engine::SystemLanguage language = languages[static_cast<std::size_t>(index)];
    if (SettingSaveData* settings = SaveDataModule::SettingSave()) {
        settings->selectedLanguage = static_cast<int32_t>(language);
        KorvoUI::SaveSettings();
    }
    // Runs even without a settings record: the language then changes but the choice is not stored.
    LanguageUtil::SetCurLanguage(language);
}
