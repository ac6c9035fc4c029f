#pragma once
// UIToggle: an on/off switch with the press animation of the tween buttons. A click flips
// it and tells the listeners of onValueChanged; SetIsOnWithoutNotify only shows a value.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/runtime/buttons/TweenButtonBase.h"
#include "lang/Delegate.h"

class UIToggle : public TweenButtonBase {
public:
    UIToggle() = default;
    // A copy has no listeners.
    UIToggle(const UIToggle& other)
        : TweenButtonBase(other), checkmark(other.checkmark), isOn_(other.isOn_) {}

    // Shown while the switch is on (optional).
    engine::Ref<engine::GameObject> checkmark;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) {
        if (value == isOn_) return;
        SetIsOnWithoutNotify(value);
        onValueChanged_.Invoke(value);
    }
    void SetIsOnWithoutNotify(bool value) {
        isOn_ = value;
        if (checkmark) checkmark->SetActive(value);
    }
    lang::Event<bool>& onValueChanged() { return onValueChanged_; }

protected:
    void Click() override { SetIsOn(!isOn_); }

private:
    bool isOn_ = true;
    lang::Event<bool> onValueChanged_;
};
