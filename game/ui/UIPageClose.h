#pragma once
// UIPageClose: turns a button (its own object's when none is set) into the close button of the
// nearest page among its parents.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/runtime/ui/UIPageBase.h"

class UIPageClose : public engine::MonoBehaviour {
public:
    UIPageClose() = default;
    UIPageClose(const UIPageClose& other) : engine::MonoBehaviour(other), button(other.button) {}

    engine::Ref<engine::Button> button;

protected:
    void Start() override;

private:
    void CloseOwner();
    engine::Ref<UIPageBase<>> _page;
};
