/*
 * Shows the settings over a level or the main menu and holds the world paused meanwhile. OnOpen
 * pauses, binds the handlers and loads the stored values into the widgets; OnClose undoes the
 * pause and the bindings, with _open keeping the two paired. Each switch or language change is
 * saved at once, so closing the page has nothing left to store.
 */
#include "game/ui/UI_GearGameInnerSettingsPage.h"

#include <string>

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/core/LanguageHelper.h"
#include "game/core/SaveDataModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/ui/AnalyticsManager.h"

namespace {

using engine::SystemLanguage;

// Simplified Chinese has two system values; both are the cycle's Chinese.
bool SameLanguage(SystemLanguage a, SystemLanguage b) {
    auto simplified = [](SystemLanguage l) {
        return l == SystemLanguage::Chinese || l == SystemLanguage::ChineseSimplified;
    };
    return a == b || (simplified(a) && simplified(b));
}

// Without a world or a mode the answer is None, so callers need no null checks of their own.
EGameModeType RunningModeType() {
    World* world = World::Current();
    auto* mode = world ? world->CurGameMode() : nullptr;
    return mode ? mode->GameModeType() : EGameModeType::None;
}

// Writes the settings out. The switch handlers change the data in memory first and then call this;
// without the save module it does nothing.
void SaveSettings() {
    if (SaveDataModule* saves = SaveDataModule::Instance()) saves->settingStrategy.SaveData();
}

}  // namespace

// The order is the order of the arrows: right goes forward through the list, left goes back.
UI_GearGameInnerSettingsPage::UI_GearGameInnerSettingsPage()
    : languages{SystemLanguage::ChineseSimplified, SystemLanguage::English} {}

// Takes over the widget references and the language list. _open is not copied, as the pause and
// the bindings belong to the page that was opened.
UI_GearGameInnerSettingsPage::UI_GearGameInnerSettingsPage(const UI_GearGameInnerSettingsPage& other)
    : UIPageBase<>(other),
      BtnGroup(other.BtnGroup),
      continueBtn(other.continueBtn),
      reContiuneBtn(other.reContiuneBtn),
      returnMainPageBtn(other.returnMainPageBtn),
      cdkeyBtn(other.cdkeyBtn),
      leftBtn(other.leftBtn),
      rightBtn(other.rightBtn),
      protocolBtn(other.protocolBtn),
      privacyBtn(other.privacyBtn),
      musicToggle(other.musicToggle),
      sfxToggle(other.sfxToggle),
      vibrateToggle(other.vibrateToggle),
      languageText(other.languageText),
      guid(other.guid),
      languages(other.languages) {}

void UI_GearGameInnerSettingsPage::OnOpen() {
    const EGameModeType mode = RunningModeType();
    // Compares the numeric values, so a mode counts as a level only if it is numbered above
    // MainMenu. ReturnClick uses the same test.
    const bool inLevel = static_cast<int32_t>(mode) > static_cast<int32_t>(EGameModeType::MainMenu);
    if (BtnGroup) BtnGroup->SetActive(inLevel);
    if (cdkeyBtn) cdkeyBtn->gameObject()->SetActive(!inLevel);
    // The page itself is the key of the pause; OnClose has to resume with the same key.
    if (World* world = World::Current()) world->Pause(this);
    _open = true;
    Bind(true);
    // The switches show the stored settings (without reporting a switch).
    if (const SettingSaveData* settings = SaveDataModule::SettingSave()) {
        // The handlers are already bound at this point. A setter that notified would save the
        // settings and send a switch event at every opening.
        if (musicToggle) musicToggle->SetIsOnWithoutNotify(settings->enableMusic);
        if (sfxToggle) sfxToggle->SetIsOnWithoutNotify(settings->enableSound);
        if (vibrateToggle) vibrateToggle->SetIsOnWithoutNotify(settings->enableVibrate);
    }
    if (guid) {
        const ChannelSaveData* channel = SaveDataModule::ChannelSave();
        // Empty without a channel save. For guid "abc" and group 2 the label reads "abcC"; groups
        // from 26 up have no letter and add nothing.
        std::string text = channel ? channel->guid : std::string();
        // The group's letter ("A" for group 0); a player in no group (-1) shows the guid alone.
        if (channel && channel->userGroup >= 0 && channel->userGroup < 26)
            text.push_back(static_cast<char>('A' + channel->userGroup));
        guid->SetText(std::move(text));
        guid->gameObject()->SetActive(true);
    }
    // These two modes hide the guid and the code button. The check has to come after the lines
    // above, which may just have switched both on.
    if (mode == EGameModeType::HoleDigging || mode == EGameModeType::FightDragon) {
        if (guid) guid->gameObject()->SetActive(false);
        if (cdkeyBtn) cdkeyBtn->gameObject()->SetActive(false);
    }
    // Only shows the current language: opening the page never changes it.
    ShowLanguage(LanguageUtil::CurLanguage());
}

void UI_GearGameInnerSettingsPage::OnClose() {
    // Makes a second call harmless: OnDestroy comes here too, and a page already closed must not
    // resume the world again.
    if (!_open) return;
    Bind(false);
    _open = false;
    if (World* world = World::Current()) world->Resume(this);
}

// Covers a page destroyed while still open, which would otherwise leave its pause and its handlers
// behind.
void UI_GearGameInnerSettingsPage::OnDestroy() {
    OnClose();
}

// Connects or disconnects every widget through one list, so a control added here is released on
// close as well.
void UI_GearGameInnerSettingsPage::Bind(bool add) {
    using Self = UI_GearGameInnerSettingsPage;
    auto button = [this, add](const engine::Ref<UITweenButton>& b, void (Self::*handler)()) {
        if (!b) return;
        const lang::Action<> action(this, handler);
        // Removed even when adding, so binding twice still leaves a single handler. The action is
        // built anew on each call, so removal relies on actions being equal when object and method
        // are.
        b->onClick().Remove(action);
        if (add) b->onClick().Add(action);
    };
    auto toggle = [this, add](const engine::Ref<UIToggle>& t, void (Self::*handler)(bool)) {
        if (!t) return;
        const lang::Action<bool> action(this, handler);
        t->onValueChanged().Remove(action);
        if (add) t->onValueChanged().Add(action);
    };
    button(continueBtn, &Self::ContinueClick);
    button(reContiuneBtn, &Self::ContinueClick);
    button(returnMainPageBtn, &Self::ReturnClick);
    button(protocolBtn, &Self::ProtocolClick);
    button(privacyBtn, &Self::PrivacyClick);
    button(cdkeyBtn, &Self::OnCdkeyBtnClick);
    button(leftBtn, &Self::LeftSelectClick);
    button(rightBtn, &Self::RightSelectClick);
    toggle(musicToggle, &Self::MusicIsOn);
    toggle(sfxToggle, &Self::SfxIsOn);
    toggle(vibrateToggle, &Self::VibrateIsOn);
    const lang::Action<EGameModeType, EGameModeType> modeChange(this, &Self::OnChangeGameMode);
    // No removal comes before this subscription, so Bind(true) and Bind(false) must alternate, as
    // OnOpen and OnClose do.
    if (add)
        KorvoEventSystem::On(FrameEvent::ChangeGameMode, modeChange);
    else
        KorvoEventSystem::Off(FrameEvent::ChangeGameMode, modeChange);
}

// Which modes are involved does not matter: any change closes the page.
void UI_GearGameInnerSettingsPage::OnChangeGameMode(EGameModeType, EGameModeType) {
    CloseSelf();
}

void UI_GearGameInnerSettingsPage::ContinueClick() {
    CloseSelf();
}

void UI_GearGameInnerSettingsPage::ReturnClick() {
    // Read before the page closes, so the decision rests on the mode in which the button was
    // clicked.
    const bool inLevel =
        static_cast<int32_t>(RunningModeType()) > static_cast<int32_t>(EGameModeType::MainMenu);
    if (UIModule* ui = UIModule::Instance()) ui->ClosePage(this);
    if (GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance(); loop && inLevel) {
        // Sent before GameOver, so listeners hear of the quit, with the current level, before the
        // loop is told to end. From the main menu the click only closes the page.
        KorvoEventSystem::Emit(E_CustomEvent::OnLevelQuit, loop->CurLevel());
        loop->GameOver();
    }
}

// Changes the stored value, saves, then reports. Without a settings save the event is still sent,
// as in the two handlers below.
void UI_GearGameInnerSettingsPage::MusicIsOn(bool on) {
    if (SettingSaveData* settings = SaveDataModule::SettingSave()) settings->enableMusic = on;
    SaveSettings();
    Korvo::Analytics::Manager::SendSwitchEvent("Music_Switch", on);
}

void UI_GearGameInnerSettingsPage::SfxIsOn(bool on) {
    if (SettingSaveData* settings = SaveDataModule::SettingSave()) settings->enableSound = on;
    SaveSettings();
    Korvo::Analytics::Manager::SendSwitchEvent("Sound_Switch", on);
}

void UI_GearGameInnerSettingsPage::VibrateIsOn(bool on) {
    if (SettingSaveData* settings = SaveDataModule::SettingSave()) settings->enableVibrate = on;
    SaveSettings();
    Korvo::Analytics::Manager::SendSwitchEvent("Vibrate_Switch", on);
}

void UI_GearGameInnerSettingsPage::OnCdkeyBtnClick() {
    // The opening is started and not awaited, and this page does not close itself.
    if (UIModule* ui = UIModule::Instance()) ui->OpenPage(E_UIPageType::UI_CdkeyPag, std::string()).Forget();
}

// Going below the first entry is allowed here; SetLanguage wraps it round.
void UI_GearGameInnerSettingsPage::LeftSelectClick() {
    SetLanguage(CurrentLanguageIndex() - 1);
}

void UI_GearGameInnerSettingsPage::RightSelectClick() {
    SetLanguage(CurrentLanguageIndex() + 1);
}

// SameLanguage makes both Chinese values match: with the default list, Chinese gives 0 and English
// 1. A language outside the list gives -1, from which the right arrow moves to entry 0.
int32_t UI_GearGameInnerSettingsPage::CurrentLanguageIndex() const {
    const SystemLanguage current = LanguageUtil::CurLanguage();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (SameLanguage(languages[i], current)) return static_cast<int32_t>(i);
    return -1;
}

void UI_GearGameInnerSettingsPage::SetLanguage(int32_t index) {
    const auto n = static_cast<int32_t>(languages.size());
    if (n == 0) return;
    // The remainder keeps the sign of the index. With two languages, right from 1 gives 2 and
    // wraps to 0; left from 0 gives -1, stays -1 and becomes 1 on the next line.
    index %= n;
    if (index < 0) index = n - 1;
    LanguageUtil::SetCurLanguage(languages[static_cast<std::size_t>(index)]);
    SaveSettings();
    // Comes after the switch, because the label's text is itself looked up through LanguageUtil.
    ShowLanguage(languages[static_cast<std::size_t>(index)]);
}

// Changes only the label, which is why OnOpen can use it without touching the language setting.
void UI_GearGameInnerSettingsPage::ShowLanguage(SystemLanguage language) {
    if (languageText) languageText->SetText(LanguageUtil::GetText(LanguageHelper::GetLangKey(language)));
}
