/*
 * Pauses the world while the settings are open and lets the player flip music, sound and vibration
 * or leave for the main menu. The three switches follow one path: change the flag in the settings
 * record, redraw the buttons from that record, save, then report the new state. The pause is held
 * under this page's pointer, and paused_ records whether there is one to give back.
 */
#include "game/ui/UISettingPage.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/World.h"
#include "game/battle/GameMode_GamePlay.h"
#include "game/core/ChannelSaveData.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/SaveDataModule.h"
#include "game/core/UIUtil.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/PageLayout.h"
#include "game/ui/SettingViews.h"

using KorvoUI::SaveSettings;

std::string UISettingPage::UserId(const std::string& guid, int32_t userGroup) {
    // Groups 0 to 25 map to one letter, so group 2 appends 'C' and group 25 appends 'Z'; outside
    // that range the guid is returned alone.
    if (userGroup < 0 || userGroup > 25) return guid;
    return guid + static_cast<char>('A' + userGroup);
}

void UISettingPage::OnOpen() {
    KorvoUI::BindClick(blankBtn.Get(), lang::Action<>(this, &UISettingPage::OnClickBlank));
    KorvoUI::BindClick(closeBtn.Get(), lang::Action<>(this, &UISettingPage::OnClickBlank));
    KorvoUI::BindClick(menuBtn.Get(), lang::Action<>(this, &UISettingPage::OnMenuBtnClick));
    KorvoUI::BindClick(MusicBtn.Get(), lang::Action<>(this, &UISettingPage::OnMusicBtnClick));
    KorvoUI::BindClick(VoiceBtn.Get(), lang::Action<>(this, &UISettingPage::OnVoiceBtnClick));
    KorvoUI::BindClick(ShakeBtn.Get(), lang::Action<>(this, &UISettingPage::OnShakeBtnClick));
    if (World* world = World::Current()) {
        world->Pause(this);
        // Set only when a world was really paused, so OnHide never resumes one this page did not
        // pause.
        paused_ = true;
    }
    const World* world = World::Current();
    const bool inGameplay = world && world->GetGameMode<GameMode_GamePlay>() != nullptr;
    // The two object lists are complementary: in a gameplay mode the first is shown and the second
    // hidden; in another mode, or without a world, the reverse.
    for (const auto& go : gameplayState)
        if (go) go->SetActive(inGameplay);
    for (const auto& go : menuState)
        if (go) go->SetActive(!inGameplay);
    ShowBtnState();
    if (uid)
        if (const ChannelSaveData* channel = SaveDataModule::ChannelSave())
            uid->SetText(UserId(channel->guid, channel->userGroup));
}

// Closed any way at all, the page gives the world back.
void UISettingPage::OnHide() {
    if (!paused_) return;
    // Cleared before resuming, so OnClose running OnHide a second time does not resume the world
    // twice.
    paused_ = false;
    if (World* world = World::Current()) world->Resume(this);
}

void UISettingPage::OnClose() {
    OnHide();
}

void UISettingPage::ShowBtnState() {
    const SettingSaveData* settings = SaveDataModule::SettingSave();
    if (!settings) return;
    // Gray means off, hence the negation: enableMusic false grays the music picture.
    UIUtil::SetGrayColor(!settings->enableMusic, MusicImage.Get());
    UIUtil::SetGrayColor(!settings->enableSound, VoiceImage.Get());
    UIUtil::SetGrayColor(!settings->enableVibrate, ShakeImage.Get());
}

void UISettingPage::OnMusicBtnClick() {
    SettingSaveData* settings = SaveDataModule::SettingSave();
    if (!settings) return;
    settings->enableMusic = !settings->enableMusic;
    // Must follow the flip, because the buttons are drawn from the record; the event below
    // likewise carries the new value, so switching music off sends false.
    ShowBtnState();
    SaveSettings();
    Korvo::Analytics::Manager::SendSwitchEvent("Music_Switch", settings->enableMusic);
}

void UISettingPage::OnVoiceBtnClick() {
    SettingSaveData* settings = SaveDataModule::SettingSave();
    if (!settings) return;
    settings->enableSound = !settings->enableSound;
    ShowBtnState();
    SaveSettings();
    Korvo::Analytics::Manager::SendSwitchEvent("Sound_Switch", settings->enableSound);
}

void UISettingPage::OnShakeBtnClick() {
    SettingSaveData* settings = SaveDataModule::SettingSave();
    if (!settings) return;
    settings->enableVibrate = !settings->enableVibrate;
    ShowBtnState();
    SaveSettings();
    Korvo::Analytics::Manager::SendSwitchEvent("Vibrate_Switch", settings->enableVibrate);
}

void UISettingPage::OnMenuBtnClick() {
    // The quit event goes out before the page closes and the mode changes, while the loop can
    // still give its current level. Without a loop no quit is reported, but the page still closes
    // and the change to the main menu is still requested.
    if (GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance())
        KorvoEventSystem::Emit(E_CustomEvent::OnLevelQuit, loop->CurLevel());
    CloseSelf();
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::MainMenu, false);
}

void UISettingPage::OnClickBlank() {
    CloseSelf();
}
