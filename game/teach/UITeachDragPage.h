#pragma once
// UITeachDragPage (page type UI_TeachDrag, 5500): the drag tutorial's page, opened by
// ShowTeachDrag with the drag's start (a scene object's path, or a board cell) and end
// (a board cell). It marks both and tells the board map (BonusMap) that a tutorial drag
// runs: while it does, the map lets a board go only from the start cell to the end cell,
// and a drop with the pointer over the end mark lands on the end cell.
//
// Opening: the map's isTeaching goes on with the two cells, and the map reads whether the
// pointer is over the end mark (mouseInTeachArea, refreshed every frame from the first
// touch, else the mouse) when a board is dropped. The end mark is placed over the end
// cell, 150 × 150 canvas units; the start mark over the start cell the same way, or, for
// a path, over the object found at it (searched kSearchTries times, kSearchInterval
// seconds apart), at its canvas rectangle. A path that finds nothing closes the page.
//
// A failed drop (TeachFail) shows "Teach_Tip" for 1.5 s and the page stays; a successful
// one (TeachSuccess) ends the teaching and closes the page. A page that closes in any
// other way (its path not found, a script's ClosePage) also turns the map's teaching off,
// so that later drops are not held to a tutorial nobody shows.
//
// Template roles (content/TeachContent.cpp): `start` and `end`, the two marks, anchored at
// the page's lower left corner so that their anchored positions are canvas positions.

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "framework/runtime/ui/UIPageBase.h"

struct UITeachDragPageInitParam {
    std::string startPath;        // the scene object the drag starts on; empty: startPos
    engine::Vector2Int startPos;  // board cells
    engine::Vector2Int endPos;
};

class UITeachDragPage : public UIPageBase<UITeachDragPageInitParam> {
public:
    using InitParam = UITeachDragPageInitParam;

    static constexpr float kMarkSize = 150.f;
    static constexpr float kSearchInterval = 0.3f;
    static constexpr int32_t kSearchTries = 5;
    static constexpr float kFailTipSeconds = 1.5f;
    static constexpr const char* kFailTipKey = "Teach_Tip";

    // The pointer lies over the end mark of the open page (false without one).
    static inline bool mouseInTeachArea = false;

    UITeachDragPage() = default;
    UITeachDragPage(const UITeachDragPage& other)
        : UIPageBase<InitParam>(other), start(other.start), end(other.end) {}

    // ---- set on the template ----
    engine::Ref<engine::RectTransform> start;
    engine::Ref<engine::RectTransform> end;

    E_UIPageType PageType() const override { return E_UIPageType::UI_TeachDrag; }
    void OnOpen(const InitParam& param) override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override {}

    void OnTeachSuccess();
    void OnTeachFail();

    const InitParam& Param() const { return param_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void PlaceOverCell(engine::RectTransform* mark, engine::Vector2Int cell);
    void OnStartFound(engine::GameObject* found);
    void OnStartMissing();
    bool PointerInEnd() const;

    InitParam param_;
    engine::Coroutine search_;
    bool listening_ = false;
    bool succeeded_ = false;
};
