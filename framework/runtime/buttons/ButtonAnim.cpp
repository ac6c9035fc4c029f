/*
 * Turns pointer events into tween playback, with the press flag pairing each reversal with an
 * earlier pointer down.
 */
#include "framework/runtime/buttons/ButtonAnim.h"

void ButtonAnim::Awake() {
    if (!tweenPlayer) tweenPlayer = GetComponent<EngineExtensions::Tween::TweenPlayer>();
}

void ButtonAnim::OnPointerDown(engine::PointerEventData&) {
    press = true;
    if (auto* player = tweenPlayer.Get()) player->ForwardRestart();
}

void ButtonAnim::OnPointerUp(engine::PointerEventData&) {
    Cancel();
}

void ButtonAnim::OnPointerExit(engine::PointerEventData&) {
    Cancel();
}

void ButtonAnim::Cancel() {
    // An exit followed by up reverses once; a hover exit without a press does nothing.
    if (!press) return;
    press = false;
    if (auto* player = tweenPlayer.Get()) player->SetBackDirectionAndEnable();
}
