#pragma once
// UITweenButton: a tween-animated button whose click invokes its click event.

#include "framework/runtime/buttons/TweenButtonBase.h"
#include "lang/Delegate.h"

class UITweenButton : public TweenButtonBase {
public:
    UITweenButton() = default;
    // A copy has no listeners.
    UITweenButton(const UITweenButton& other) : TweenButtonBase(other) {}

    // The click listeners, called in the order added.
    lang::Event<>& onClick() { return m_OnClick; }
    void SetOnClick(lang::Event<> value) { m_OnClick = std::move(value); }

protected:
    void Click() override { m_OnClick.Invoke(); }

private:
    lang::Event<> m_OnClick;
};
