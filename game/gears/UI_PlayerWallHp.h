#pragma once
// UI_PlayerWallHp: the player wall's hit-point bar during a gear battle. It sits on the
// screen over the wall's blood anchor (UnitWallView::BloodCenter, taken once when both it and
// a main camera exist), shows "current/maximum" (whole numbers) and the filled bar, and a
// shadow bar that follows each change over fadeDuration seconds, so that damage leaves a
// trailing strip. It follows PlayerWallHpChange while enabled. Authored fields are copied by
// Instantiate.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_PlayerWallHp : public engine::MonoBehaviour {
public:
    UI_PlayerWallHp() = default;
    UI_PlayerWallHp(const UI_PlayerWallHp& other)
        : engine::MonoBehaviour(other),
          bloodTrans(other.bloodTrans),
          BloodBG(other.BloodBG),
          bloodIcon(other.bloodIcon),
          bloodText(other.bloodText),
          progressShadow(other.progressShadow),
          fadeDuration(other.fadeDuration) {}

    // Authored.
    engine::Ref<engine::RectTransform> bloodTrans;
    engine::Ref<engine::Image> BloodBG;
    engine::Ref<engine::Image> bloodIcon;
    engine::Ref<engine::Text> bloodText;
    engine::Ref<engine::Image> progressShadow;
    float fadeDuration = 0.5F;

    float Blood() const { return currentHp; }
    // Shows `value` of maxHp: the bar at once, the shadow over fadeDuration, the text.
    void SetBlood(float value);
    // PlayerWallHpChange: the new current and maximum values (at or below 0 shows 0).
    void BloodChange(float value, float maxValue);
    // Starts the shadow's move to `target`, ending any move still running.
    void SetFade(float target);
    bool HasAnchor() const { return hasAnchor_; }
    bool ShadowStopped() const { return stop; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine WaitForAnchor();
    engine::Routine AnimateFillAndFade(float target, float duration);

    engine::Vector2 centerPos;
    bool hasAnchor_ = false;
    float currentHp = 0.0F;
    float maxHp = 0.0F;
    float currentAmount = 0.0F;
    bool stop = false;
};
