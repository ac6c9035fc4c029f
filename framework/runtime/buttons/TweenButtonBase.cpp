/*
 * Drives the press flag from pointer events: down sets it, and up or exit ends it through Cancel,
 * so an up that follows an exit neither clicks nor replays the animation.
 */
#include "framework/runtime/buttons/TweenButtonBase.h"

#include "framework/runtime/AudioUtil.h"

void TweenButtonBase::Awake() {
    if (!target) target = GetComponent<engine::Graphic>();
    if (!tweenPlayer) tweenPlayer = GetComponent<EngineExtensions::Tween::TweenPlayer>();
}

void TweenButtonBase::OnPointerDown(engine::PointerEventData&) {
    if (!interactable) return;
    press = true;
    if (auto* player = tweenPlayer.Get()) player->ForwardRestart();
}

void TweenButtonBase::OnPointerUp(engine::PointerEventData&) {
    if (press && interactable) {
        Click();
        AudioUtil::PlayOneShot(clickSound.empty() ? std::string("SFX_Btn") : clickSound, 0.15F);
    }
    // Also runs when the button was disabled during the press, so the animation still plays back,
    // without a click.
    Cancel();
}

void TweenButtonBase::OnPointerExit(engine::PointerEventData&) {
    Cancel();
}

void TweenButtonBase::Cancel() {
    if (!press) return;
    press = false;
    if (auto* player = tweenPlayer.Get()) player->SetBackDirectionAndEnable();
}
