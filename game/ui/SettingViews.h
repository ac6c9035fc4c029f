#pragma once
// Reusable pieces of the settings:
//   UIDropdown       a drop-down list: a press opens (or closes) the list of options under the
//                    button, one copy of the option template each; picking one shows it in
//                    the caption, closes the list and tells onValueChanged (a pick of the
//                    option already shown tells nothing).
//   SettingView      one switch (music, sound or vibration) as a toggle: enabled, the toggle
//                    shows the stored setting; a change stores it at once (no event).
//   LangSettingView  the language drop-down: Chinese and English, each named by the language
//                    text of "Lang_" and the language's name; it shows the current language
//                    when it is one of them; a pick stores the choice and switches every text.
// Storing the settings record also applies the music and sound switches to the sound module.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "game/ui/UIToggle.h"
#include "lang/Delegate.h"

namespace KorvoUI {
// Stores the settings record and applies its music and sound switches to the sound module.
void SaveSettings();
}  // namespace KorvoUI

class UIDropdown : public UITweenButton {
public:
    UIDropdown() = default;
    // A copy has no listeners and no options list built.
    UIDropdown(const UIDropdown& other)
        : UITweenButton(other),
          captionText(other.captionText),
          list(other.list),
          itemTemplate(other.itemTemplate),
          options(other.options),
          value_(other.value_) {}

    engine::Ref<engine::Text> captionText;
    // The options' container (hidden while closed) and the inactive option template under it.
    engine::Ref<engine::GameObject> list;
    engine::Ref<UITweenButton> itemTemplate;
    std::vector<std::string> options;

    int32_t value() const { return value_; }
    // Shows option `index` (clamped to the options) without telling the listeners.
    void SetValueWithoutNotify(int32_t index);
    void SetValue(int32_t index);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void RefreshShownValue();
    bool IsExpanded() const { return list && list->activeSelf(); }
    // The option buttons while the list is open.
    const std::vector<engine::Ref<UITweenButton>>& Items() const { return items_; }
    lang::Event<int32_t>& onValueChanged() { return onValueChanged_; }

protected:
    void Start() override;
    void Click() override;

private:
    void Show();
    void Hide();
    int32_t value_ = 0;
    std::vector<engine::Ref<UITweenButton>> items_;
    lang::Event<int32_t> onValueChanged_;
};

class SettingView : public engine::MonoBehaviour {
public:
    enum class Type : int32_t { Music = 0, Sound = 1, Vibrate = 2 };

    SettingView() = default;
    SettingView(const SettingView& other)
        : engine::MonoBehaviour(other), u_toggle(other.u_toggle), u_type(other.u_type) {}

    engine::Ref<UIToggle> u_toggle;
    Type u_type = Type::Music;

    void OnClickToggle(bool on);

protected:
    void Start() override;
    void OnEnable() override;
};

class LangSettingView : public engine::MonoBehaviour {
public:
    LangSettingView() = default;
    LangSettingView(const LangSettingView& other)
        : engine::MonoBehaviour(other), dropdownLang(other.dropdownLang), languages(other.languages) {}

    engine::Ref<UIDropdown> dropdownLang;
    std::vector<engine::SystemLanguage> languages{engine::SystemLanguage::Chinese,
                                                  engine::SystemLanguage::English};

    // The language's name after "Lang_" ("Chinese", "English").
    static std::string LanguageName(engine::SystemLanguage language);
    void OnSelectLang(int32_t index);

protected:
    void Start() override;
};
