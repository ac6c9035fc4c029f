/*
 * Drives the wall's health bar from three sides: events set the numbers and the main fill, Update
 * places the bar on the screen, and coroutines wait for the anchor and move the shadow. Both
 * coroutines belong to this component, so restarting the shadow also affects the wait.
 */
#include "game/gears/UI_PlayerWallHp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/battle/BattleSys_PlayerWall.h"
#include "game/core/E_CustomEvent.h"
#include "game/gears/BeltBattleScene.h"

void UI_PlayerWallHp::Awake() {
    StartCoroutine(WaitForAnchor());
}

// Checks again on each frame until both the camera and the anchor exist, then copies the position
// once; a later move of the anchor is not followed.
engine::Routine UI_PlayerWallHp::WaitForAnchor() {
    while (!engine::Camera::main() || !UnitWallView::BloodCenter())
        co_await engine::NextFrame{};
    const engine::Vector3 at = UnitWallView::BloodCenter()->position();
    centerPos = engine::Vector2(at.x, at.y);
    hasAnchor_ = true;
}

void UI_PlayerWallHp::OnEnable() {
    // Both values start at the wall's maximum, so the bar opens full and later events correct it.
    maxHp = currentHp = static_cast<float>(BattleSys_PlayerWall::MaxHp());
    SetBlood(maxHp);
    KorvoEventSystem::On(E_CustomEvent::PlayerWallHpChange,
                         lang::Action<float, float>(this, &UI_PlayerWallHp::BloodChange));
}

void UI_PlayerWallHp::OnDisable() {
    KorvoEventSystem::Off(E_CustomEvent::PlayerWallHpChange,
                          lang::Action<float, float>(this, &UI_PlayerWallHp::BloodChange));
}

void UI_PlayerWallHp::Update() {
    const engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* bar = bloodTrans.Get();
    if (!camera || !bar || !hasAnchor_) return;
    // The anchor is a world point, so it is projected anew on every update to keep the bar over
    // the wall when the camera moves.
    bar->SetPosition(camera->WorldToScreenPoint(engine::Vector3(centerPos.x, centerPos.y, 0.0F)));
}

void UI_PlayerWallHp::SetBlood(float value) {
    currentHp = value;
    if (engine::Image* icon = bloodIcon.Get()) {
        icon->SetFillAmount(maxHp > 0.0F ? value / maxHp : 0.0F);
        // The fill is read back from the image, so the shadow heads for what the bar really shows.
        currentAmount = icon->fillAmount();
    } else {
        currentAmount = std::clamp(maxHp > 0.0F ? value / maxHp : 0.0F, 0.0F, 1.0F);
    }
    SetFade(currentAmount);
    if (engine::Text* text = bloodText.Get())
        text->SetText(std::to_string(static_cast<int64_t>(std::trunc(currentHp))) + "/" +
                      std::to_string(static_cast<int64_t>(std::trunc(maxHp))));
}

void UI_PlayerWallHp::BloodChange(float value, float maxValue) {
    // maxHp has to be stored before SetBlood, which divides by it. A value of 37.8 is shown as 37.
    currentHp = value;
    maxHp = maxValue;
    SetBlood(value <= 0.0F ? 0.0F : std::trunc(value));
}

void UI_PlayerWallHp::SetFade(float target) {
    StopAllCoroutines();
    // StopAllCoroutines also ends a wait for the anchor that is still running. Without this
    // restart the bar would never be placed when health is set before the anchor is found.
    if (!hasAnchor_) StartCoroutine(WaitForAnchor());
    StartCoroutine(AnimateFillAndFade(target, fadeDuration));
}

engine::Routine UI_PlayerWallHp::AnimateFillAndFade(float target, float duration) {
    engine::Image* shadow = progressShadow.Get();
    // The move starts from the shadow's present fill, so a second hit during a move goes on
    // without a jump. From 1.0 to 0.6 over 0.5 seconds, the fill is 0.8 after 0.25 seconds.
    const float start = shadow ? shadow->fillAmount() : 0.0F;
    float elapsed = 0.0F;
    stop = false;
    while (elapsed < duration) {
        if (stop) co_return;
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.0F, 1.0F);
        if (engine::Image* s = progressShadow.Get()) s->SetFillAmount(start + (target - start) * t);
        co_await engine::NextFrame{};
    }
    // With a duration of 0 the loop never runs, and this line alone puts the shadow on its target.
    if (engine::Image* s = progressShadow.Get()) s->SetFillAmount(target);
    stop = true;
}
