#pragma once
// UISettingPage (103): the main menu's settings: music, sound and vibration switches (each
// stored at once and reported), the player's id, and in a level a way back to the menu. The
// world is paused under the page while it is open. The id reads the channel record's guid
// followed by the letter of the user group (group 0 is "A"); a player without a group (a
// negative one, -1 by default) shows no letter.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/buttons/UITweenButton.h"
#include "framework/runtime/ui/UIPageBase.h"

class UISettingPage : public UIPageBase<> {
public:
    UISettingPage() = default;
    UISettingPage(const UISettingPage& other)
        : UIPageBase<>(other),
          blankBtn(other.blankBtn),
          menuBtn(other.menuBtn),
          closeBtn(other.closeBtn),
          MusicBtn(other.MusicBtn),
          VoiceBtn(other.VoiceBtn),
          ShakeBtn(other.ShakeBtn),
          gameplayState(other.gameplayState),
          menuState(other.menuState),
          MusicImage(other.MusicImage),
          VoiceImage(other.VoiceImage),
          ShakeImage(other.ShakeImage),
          uid(other.uid) {}

    engine::Ref<UITweenButton> blankBtn;
    engine::Ref<UITweenButton> menuBtn;
    engine::Ref<UITweenButton> closeBtn;
    engine::Ref<UITweenButton> MusicBtn;
    engine::Ref<UITweenButton> VoiceBtn;
    engine::Ref<UITweenButton> ShakeBtn;
    std::vector<engine::Ref<engine::GameObject>> gameplayState;
    std::vector<engine::Ref<engine::GameObject>> menuState;
    engine::Ref<engine::Image> MusicImage;
    engine::Ref<engine::Image> VoiceImage;
    engine::Ref<engine::Image> ShakeImage;
    engine::Ref<engine::Text> uid;

    E_UIPageType PageType() const override { return E_UIPageType::UI_SettingPage; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override;

    void ShowBtnState();
    void OnMusicBtnClick();
    void OnVoiceBtnClick();
    void OnShakeBtnClick();
    void OnMenuBtnClick();
    void OnClickBlank();

    // The id shown: guid, then the group's letter (none for a negative group).
    static std::string UserId(const std::string& guid, int32_t userGroup);

private:
    bool paused_ = false;
};
