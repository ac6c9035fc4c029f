#pragma once
// HUD_HealthView: a health bar with a fast main bar, a slow trailing bar and a
// punch of its scale on every change. Fills tween from where they are, so a
// change in the middle of another never makes a bar jump.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/MotionHandle.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class UnitActor;

class HUD_HealthView : public engine::MonoBehaviour {
public:
    HUD_HealthView() = default;
    HUD_HealthView(const HUD_HealthView& other);

    engine::Ref<engine::Image> _healthImage;
    engine::Ref<engine::Image> _historyHealthImage;
    engine::Ease Ease_MainBar = engine::Ease::InOutQuad;
    float MainBarEase_Time = 0.3F;
    engine::Ease Ease_BufferBar = engine::Ease::Linear;
    float BufferBarEase_Time = 1.0F;
    engine::Ease Ease_SelfScale = engine::Ease::InOutQuad;
    float SelfScaleEase_Time = 1.0F;
    float SelfScaleEase_XStrength = 1.2F;
    float SelfScaleEase_YStrength = 1.1F;
    engine::Ref<engine::Transform> ScaleTransRoot;
    engine::MotionHandle m_EaseMainBarHandle;
    engine::MotionHandle m_EaseBufferBarHandle;
    float m_LastHP = 1.0F;

    // Local scale (1, 1, 1) × HealthSize / 80.
    void Init(float HealthSize);
    void SetPosition(const engine::Vector3& position, float y);
    // Shows the bar when full bars are configured or the owner is hurt, and tweens
    // to the owner's health fraction when it changed.
    void UpdateInfo(const UnitActor* owner);
    // The same with the full-bar setting given (the game view reads it once a frame).
    void UpdateInfo(const UnitActor* owner, bool fullBars);
    // Full and at rest, as a new bar: the tweens stop, both fills are 1 and so is m_LastHP.
    void ResetShown();
    // Tweens both bars from their current fills to `v` and punches the scale root.
    void SetPercent(float v);

protected:
    void OnDestroy() override;

private:
    engine::MotionHandle punch_;
};
