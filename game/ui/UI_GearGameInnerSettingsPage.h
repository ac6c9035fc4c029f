#pragma once
// UI_GearGameInnerSettingsPage (20910): the settings dialog of the main menu and of every
// level. It pauses the world under its own reason while open, switches music, sound effects
// and vibration (stored in the setting record at once), cycles the language between simplified
// Chinese and English, shows the player's identifier, and in a level offers continue and give
// up (back through the loop's game over); in the main menu it offers the gift-code page.
// A language outside the cycle (traditional Chinese, say) is shown and kept until the player
// picks another. A mode change that leaves the page open closes it.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "framework/runtime/EGameModeType.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/ui/UIToggle.h"

class UI_GearGameInnerSettingsPage : public UIPageBase<> {
public:
    UI_GearGameInnerSettingsPage();
    UI_GearGameInnerSettingsPage(const UI_GearGameInnerSettingsPage& other);

    engine::Ref<engine::GameObject> BtnGroup;
    engine::Ref<UITweenButton> continueBtn;
    engine::Ref<UITweenButton> reContiuneBtn;
    engine::Ref<UITweenButton> returnMainPageBtn;
    engine::Ref<UITweenButton> cdkeyBtn;
    engine::Ref<UITweenButton> leftBtn;
    engine::Ref<UITweenButton> rightBtn;
    engine::Ref<UITweenButton> protocolBtn;
    engine::Ref<UITweenButton> privacyBtn;
    engine::Ref<UIToggle> musicToggle;
    engine::Ref<UIToggle> sfxToggle;
    engine::Ref<UIToggle> vibrateToggle;
    engine::Ref<engine::Text> languageText;
    engine::Ref<engine::Text> guid;

    // The languages the arrows cycle through, in order.
    std::vector<engine::SystemLanguage> languages;

    E_UIPageType PageType() const override { return E_UIPageType::UI_InnerSettingsPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override;

    void ContinueClick();
    void ReturnClick();
    void MusicIsOn(bool on);
    void SfxIsOn(bool on);
    void VibrateIsOn(bool on);
    void OnCdkeyBtnClick();
    void ProtocolClick() {}
    void PrivacyClick() {}
    void LeftSelectClick();
    void RightSelectClick();
    // Makes the language at `index` (wrapped into the list) current and stores it.
    void SetLanguage(int32_t index);
    // The position of the current language in `languages` (-1 when outside the cycle).
    int32_t CurrentLanguageIndex() const;

protected:
    void OnDestroy() override;

private:
    void Bind(bool add);
    void ShowLanguage(engine::SystemLanguage language);
    void OnChangeGameMode(EGameModeType previous, EGameModeType next);

    bool _open = false;
};
