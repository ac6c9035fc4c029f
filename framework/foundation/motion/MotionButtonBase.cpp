#include "framework/foundation/motion/MotionButtonBase.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Motion.h"
#include "framework/runtime/AudioUtil.h"

namespace KorvoCommon {

using engine::PointerEventData;
using engine::Vector3;

MotionButtonBase::MotionButtonBase(const MotionButtonBase& other)
    : engine::MonoBehaviour(other),
      target(other.target),
      clickSound(other.clickSound),
      scale(other.scale),
      duration(other.duration),
      interactable(other.interactable),
      _startScale(other._startScale) {}

void MotionButtonBase::Awake() {
    if (!target && transform()->childCount() > 0) target = transform()->GetChild(0);
    if (engine::Transform* t = target.Get()) _startScale = t->localScale();
}

void MotionButtonBase::OnDestroy() {
    _motionHandle.Cancel();
}

void MotionButtonBase::MotionTo(float targetScale) {
    engine::Transform* t = target.Get();
    if (t == nullptr) return;
    const Vector3 current = t->localScale();
    float time = std::fabs(duration * (targetScale - current.x / _startScale.x) / (1.f - scale));
    // A start scale of 0 on x or a pressed scale of 1 leave no way to measure
    // the move: it happens at once.
    if (!std::isfinite(time)) time = 0.f;
    _motionHandle.Cancel();
    _motionHandle = engine::Motion::Create(current, _startScale * targetScale, time)
                        .Bind(t, [](engine::Transform& tr, const Vector3& v) { tr.SetLocalScale(v); });
}

void MotionButtonBase::OnPointerDown(PointerEventData& eventData) {
    if (Press() || !interactable) return;
    _pointerId = eventData.pointerId();
    MotionTo(scale);
}

void MotionButtonBase::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId() != _pointerId) return;
    if (interactable) {
        OnClickButton();
        AudioUtil::PlayOneShot(clickSound.empty() ? std::string("SFX_Btn") : clickSound, 0.15f);
    }
    // The click may have released the button already.
    if (Press()) {
        _pointerId = PointerEventData::kNoPointerId;
        MotionTo(1.f);
    }
}

void MotionButtonBase::OnPointerExit(PointerEventData& eventData) {
    if (!Press() || eventData.pointerId() != _pointerId) return;
    _pointerId = PointerEventData::kNoPointerId;
    MotionTo(1.f);
}

void MotionButtonBase::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    if (!value && Press()) {
        _pointerId = PointerEventData::kNoPointerId;
        MotionTo(1.f);
    }
}

void MotionButtonBase::Cancel() {
    if (!Press()) return;
    _pointerId = PointerEventData::kNoPointerId;
    MotionTo(1.f);
}

}  // namespace KorvoCommon
