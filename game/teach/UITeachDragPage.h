#pragma once
// UITeachDragPage (page type UI_TeachDrag, 5500): the drag tutorial's page, opened by
// ShowTeachDrag with the drag's start (a UI path, or a board location) and end board
// location. It belongs to the game interface, which gives it its markers and closes
// it on a successful drag; until then it is an empty page of its type that keeps
// its argument and is closed by whoever closes page type 5500.

#include <string>

#include "engine/math/Vector2Int.h"
#include "framework/runtime/ui/UIPageBase.h"

struct UITeachDragPageInitParam {
    std::string startPath;        // the UI element the drag starts on; empty: startPos
    engine::Vector2Int startPos;  // board locations
    engine::Vector2Int endPos;
};

class UITeachDragPage : public UIPageBase<UITeachDragPageInitParam> {
public:
    using InitParam = UITeachDragPageInitParam;

    UITeachDragPage() = default;
    UITeachDragPage(const UITeachDragPage& other) : UIPageBase<InitParam>(other) {}

    E_UIPageType PageType() const override { return E_UIPageType::UI_TeachDrag; }
    void OnOpen(const InitParam& param) override { param_ = param; }
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    const InitParam& Param() const { return param_; }

private:
    InitParam param_;
};
