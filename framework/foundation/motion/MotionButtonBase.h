#pragma once
// MotionButtonBase: the base of press-animated buttons. While a pointer holds
// the button its target shrinks to `scale` times its start scale; on release or
// exit it grows back. A release over the button (by the pointer that pressed
// it, while interactable) calls OnClickButton and then plays the click sound.
// Each scale motion replaces the previous one and lasts in proportion to the
// way still to go, so a full move takes `duration`. A second pointer is ignored
// while one holds the button.

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/tween/MotionHandle.h"

namespace KorvoCommon {

class MotionButtonBase : public engine::MonoBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
public:
    // What is scaled; when not set, the first child is taken at creation.
    engine::Ref<engine::Transform> target;
    // Clip played on click; empty means "SFX_Btn".
    std::string clickSound;
    // Scale factor while pressed, relative to the start scale.
    float scale = 0.85f;
    // Seconds for a full move between factor 1 and `scale`.
    float duration = 0.2f;

    bool Interactable() const { return interactable; }
    // Turning it off while pressed releases the button (it grows back, no click).
    void SetInteractable(bool value);
    // Whether a pointer holds the button.
    bool Press() const { return _pointerId != engine::PointerEventData::kNoPointerId; }
    // For the framework: false forgets the pointer without any motion; true does nothing.
    void SetPress(bool value) {
        if (!value) _pointerId = engine::PointerEventData::kNoPointerId;
    }
    // When pressed, forgets the pointer and grows the target back; otherwise nothing.
    void Cancel();

    const engine::Vector3& startScale() const { return _startScale; }

    void OnPointerDown(engine::PointerEventData& eventData) final;
    void OnPointerUp(engine::PointerEventData& eventData) final;
    void OnPointerExit(engine::PointerEventData& eventData) final;

    void Awake() override;
    void OnDestroy() override;

protected:
    MotionButtonBase() = default;
    MotionButtonBase(const MotionButtonBase& other);

    // The deriving button's click.
    virtual void OnClickButton() = 0;

    // Scales the target toward `targetScale` × the start scale.
    void MotionTo(float targetScale);

    bool interactable = true;

private:
    engine::Vector3 _startScale = engine::Vector3::one;
    engine::MotionHandle _motionHandle;
    int32_t _pointerId = engine::PointerEventData::kNoPointerId;
};

// The same class under the name other parts of the game know it by.
using LitmotionButtonBase = MotionButtonBase;

}  // namespace KorvoCommon
