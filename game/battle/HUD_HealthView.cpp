/*
 * Turns a unit's health into bar fills and a short scale punch. UpdateInfo decides whether the bar
 * shows and calls SetPercent only when the health fraction differs from m_LastHP, the last target.
 * SetPercent then starts up to three motions, one for each fill and one for the scale, whose
 * handles are kept so that a newer change, a reset or the destruction can cancel them.
 */
#include "game/battle/HUD_HealthView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Motion.h"
#include "engine/tween/MotionBindings.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleSys_GameView.h"
#include "game/battle/UnitActor.h"

// Copies the references and the tuning but not the motion handles or m_LastHP, so a copy starts
// with no running tween and a remembered fraction of 1.
HUD_HealthView::HUD_HealthView(const HUD_HealthView& other)
    : engine::MonoBehaviour(other),
      _healthImage(other._healthImage),
      _historyHealthImage(other._historyHealthImage),
      Ease_MainBar(other.Ease_MainBar),
      MainBarEase_Time(other.MainBarEase_Time),
      Ease_BufferBar(other.Ease_BufferBar),
      BufferBarEase_Time(other.BufferBarEase_Time),
      Ease_SelfScale(other.Ease_SelfScale),
      SelfScaleEase_Time(other.SelfScaleEase_Time),
      SelfScaleEase_XStrength(other.SelfScaleEase_XStrength),
      SelfScaleEase_YStrength(other.SelfScaleEase_YStrength),
      ScaleTransRoot(other.ScaleTransRoot) {}

void HUD_HealthView::Init(float HealthSize) {
    // A size of 80 is the neutral one: 80 gives scale 1 and 120 gives 1.5.
    transform()->SetLocalScale(engine::Vector3::one * (HealthSize / 80.0F));
}

void HUD_HealthView::SetPosition(const engine::Vector3& position, float y) {
    transform()->SetPosition(position + engine::Vector3(0.0F, y, 0.0F));
}

void HUD_HealthView::UpdateInfo(const UnitActor* owner) {
    const BattleSys_GameView* view = BattleSys_GameView::Instance();
    // With no game view or no configuration the setting counts as false, and the bar then shows
    // only while health differs from the maximum.
    UpdateInfo(owner, view && view->config && view->config->fullHPShowBar);
}

void HUD_HealthView::UpdateInfo(const UnitActor* owner, bool fullBars) {
    if (!owner) return;
    const float health = owner->Health();
    const float max = owner->MaxHealth();
    const bool show = fullBars || health != max;
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
    // A maximum of 0 yields an empty bar instead of a division by zero; 30 health of 120 yields
    // 0.25.
    const float fraction = max != 0.0F ? health / max : 0.0F;
    // Compares with the last target, not with the image's fill, which is still moving during a
    // tween. Calling this every frame with steady health therefore restarts nothing.
    if (fraction != m_LastHP) {
        SetPercent(fraction);
        m_LastHP = fraction;
    }
}

// The motions are cancelled before the fills are written, or a running one would overwrite the 1
// on its next step. With m_LastHP back at 1, a following update at full health starts no tween.
void HUD_HealthView::ResetShown() {
    m_EaseMainBarHandle.Cancel();
    m_EaseBufferBarHandle.Cancel();
    punch_.Cancel();
    if (engine::Image* main = _healthImage.Get()) main->SetFillAmount(1.0F);
    if (engine::Image* trail = _historyHealthImage.Get()) trail->SetFillAmount(1.0F);
    m_LastHP = 1.0F;
}

void HUD_HealthView::SetPercent(float v) {
    m_EaseMainBarHandle.Cancel();
    m_EaseBufferBarHandle.Cancel();
    if (engine::Image* main = _healthImage.Get())
        m_EaseMainBarHandle = engine::BindToFillAmount(
            std::move(engine::Motion::Create(main->fillAmount(), v, MainBarEase_Time).WithEase(Ease_MainBar)),
            main);
    if (engine::Image* trail = _historyHealthImage.Get())
        m_EaseBufferBarHandle = engine::BindToFillAmount(
            std::move(
                engine::Motion::Create(trail->fillAmount(), v, BufferBarEase_Time).WithEase(Ease_BufferBar)),
            trail);
    engine::Transform* root = ScaleTransRoot.Get();
    // The scale root is optional: without it the fills still tween and only the punch is left out.
    if (!root) return;
    // A punch: the scale swings out to the strengths and settles back to 1 over the time.
    punch_.Cancel();
    // Local copies let the motion capture plain values instead of this view, so the strengths stay
    // fixed for the whole punch.
    const float sx = SelfScaleEase_XStrength;
    const float sy = SelfScaleEase_YStrength;
    punch_ = engine::Motion::Create(0.0F, 1.0F, SelfScaleEase_Time)
                 .Bind(root, [sx, sy](engine::Transform& t, float p) {
                     // Two full sine waves that fade out linearly. At p = 0.125 the swing is
                     // 0.875, so an x strength of 1.2 gives scale 1.175; at p = 0.375 it is
                     // -0.625, giving 0.875. At p = 1 the fade factor is 0, which ends the punch
                     // at scale 1.
                     const float swing = std::sin(p * engine::Mathf::PI * 4.0F) * (1.0F - p);
                     t.SetLocalScale(
                         engine::Vector3(1.0F + (sx - 1.0F) * swing, 1.0F + (sy - 1.0F) * swing, 1.0F));
                 });
}

void HUD_HealthView::OnDestroy() {
    m_EaseMainBarHandle.Cancel();
    m_EaseBufferBarHandle.Cancel();
    punch_.Cancel();
}
