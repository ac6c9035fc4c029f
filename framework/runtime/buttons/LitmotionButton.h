#pragma once
// LitmotionButton: a scale-press button (KorvoCommon::LitmotionButtonBase)
// whose click invokes its click event.

#include "framework/foundation/motion/MotionButtonBase.h"
#include "lang/Delegate.h"

class LitmotionButton : public KorvoCommon::LitmotionButtonBase {
public:
    LitmotionButton() = default;
    // A copy has no listeners.
    LitmotionButton(const LitmotionButton& other) : KorvoCommon::LitmotionButtonBase(other) {}

    // The click listeners, called in the order added.
    lang::Event<>& OnClick() { return _onClick; }
    void SetOnClick(lang::Event<> value) { _onClick = std::move(value); }

protected:
    void OnClickButton() override { _onClick.Invoke(); }

private:
    lang::Event<> _onClick;
};
