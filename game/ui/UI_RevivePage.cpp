/*
 * Drives the revive offer from three sides: the two buttons, the clock read in Update, and the
 * mode-change event. OnOpen sets all of them up and records the opening time; OnClose takes back
 * the event handler and the pause, so the two must stay paired. _open tells late callbacks whether
 * the offer still stands, and textBack's active state doubles as the flag that giving up is
 * allowed.
 */
#include "game/ui/UI_RevivePage.h"

#include "engine/core/Time.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/AudioUtil.h"
#include "framework/runtime/FrameEvent.h"
#include "framework/runtime/World.h"
#include "framework/runtime/language/LanguageUtil.h"
#include "framework/runtime/ui/UIModule.h"
#include "game/gears/GameSys_GearMainLoop.h"
#include "game/ui/AnalyticsManager.h"
#include "game/ui/LevelPageUtil.h"
#include "game/teach/TeachModule.h"

void UI_RevivePage::OnOpen(const int32_t& revivesLeft) {
    if (World* world = World::Current()) world->Pause(PageType());
    _open = true;
    _revivesLeft = revivesLeft;
    if (textContent) textContent->SetText(LanguageUtil::GetFormatText("GG_Revive_Title_1", revivesLeft));
    if (AdsReviveBtn) {
        // Clearing first keeps one handler per button when the page opens again; otherwise a click
        // would run it once per opening.
        AdsReviveBtn->onClick().Clear();
        AdsReviveBtn->onClick().Add(lang::Action<>(this, &UI_RevivePage::OnAdsReviveBtnClick));
    }
    if (CloseBtn) {
        CloseBtn->onClick().Clear();
        CloseBtn->onClick().Add(lang::Action<>(this, &UI_RevivePage::OnCloseBtnClick));
    }
    AudioUtil::PlayOneShotAtVolume(kDefeatSound, 0.0F, kSoundVolume);
    if (textBack) textBack->SetActive(false);
    _openedAt = engine::Time::unscaledTimeAsDouble();
    Listen(true);
}

void UI_RevivePage::OnClose() {
    Listen(false);
    _open = false;
    if (World* world = World::Current()) world->Resume(PageType());
}

void UI_RevivePage::OnDestroy() {
    // Destroyed while open, the page still has a pause and an event handler to give back; after a
    // normal close _open is false and nothing is done twice.
    if (_open) OnClose();
}

void UI_RevivePage::Listen(bool add) {
    const lang::Action<EGameModeType, EGameModeType> handler(this, &UI_RevivePage::OnChangeGameMode);
    if (add)
        KorvoEventSystem::On(FrameEvent::ChangeGameMode, handler);
    else
        KorvoEventSystem::Off(FrameEvent::ChangeGameMode, handler);
}

void UI_RevivePage::OnChangeGameMode(EGameModeType, EGameModeType) {
    CloseSelf();
}

void UI_RevivePage::Update() {
    if (!_open || !textBack || textBack->activeSelf()) return;
    // The 1e-6 absorbs rounding: opened at 10.0, the hint appears on the first frame at 12.0 or
    // later.
    if (engine::Time::unscaledTimeAsDouble() - _openedAt + 1e-6 >= kGiveUpDelay) ShowTextBack();
}

void UI_RevivePage::ShowTextBack() {
    if (textBack) textBack->SetActive(true);
}

void UI_RevivePage::OnAdsReviveBtnClick() {
    LevelPageUtil::OpenRewardAd("ReviveAd", "ReviveAd", lang::Action<bool>(this, &UI_RevivePage::Revive));
}

void UI_RevivePage::Revive(bool success) {
    // The advert's answer may come after a mode change has closed the page; it then revives
    // nothing.
    if (!success || !_open) return;
    Korvo::Analytics::Manager::SendLunvikVideoEvent("revive");
    AudioUtil::PlayOneShotAtVolume(kReviveSound, 0.0F, kSoundVolume);
    CloseSelf();
    if (GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance()) loop->Revive();
}

void UI_RevivePage::OnCloseBtnClick() {
    if (!_open || !textBack || !textBack->activeSelf()) return;
    CloseSelf();
    const auto* teach = Korvo::Script::TeachModule::Instance();
    if (teach && teach->Enabled() && LevelPageUtil::FirstTutorialRunning()) {
        if (GameSys_GearMainLoop* loop = GameSys_GearMainLoop::Instance()) loop->Revive();
        return;
    }
    if (World* world = World::Current()) world->ChangeGameMode(EGameModeType::MainMenu, false);
}
