/*
 * Runs the page of a drag tutorial: it places the two marks, switches the board map to teaching
 * and closes when the drag has succeeded. OnOpen hands the cells to the map and subscribes to the
 * drop events; OnHide undoes both. Between them, Update refreshes a static flag which the map
 * reads through a callback. The marks are placed with the coordinate helpers of UITeachMaskPage,
 * so both pages agree on canvas positions.
 */
#include "game/teach/UITeachDragPage.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/ui/UIModule.h"
#include "framework/runtime/ui/UITipsModule.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/BonusMap.h"
#include "game/teach/UITeachMaskPage.h"

namespace {

using engine::Vector2;

// The camera that sees the UI canvas (none for an overlay canvas).
const engine::Camera* UICamera() {
    UIModule* ui = UIModule::Instance();
    engine::Canvas* canvas = ui != nullptr ? ui->UICanvas() : nullptr;
    if (canvas == nullptr || canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera();
}

void SetMark(engine::RectTransform* mark, Vector2 position, Vector2 size) {
    if (mark == nullptr) return;
    mark->SetAnchoredPosition(position);
    mark->SetSizeDelta(size);
}

}  // namespace

void UITeachDragPage::OnOpen(const InitParam& param) {
    // An earlier opening may still be searching; its late result would move the start mark of this
    // one or close the page.
    StopCoroutine(search_);
    search_ = {};
    param_ = param;
    succeeded_ = false;
    mouseInTeachArea = false;
    Listen(true);

    if (BonusMap* map = BonusMap::Instance()) {
        map->isTeaching = true;
        map->_teachingStartLoc = param.startPos;
        map->_teachingEndLoc = param.endPos;
        // The callback captures nothing and reads a static, so it stays valid after this page is
        // gone.
        map->teachPointerInArea = [] { return UITeachDragPage::mouseInTeachArea; };
    }
    PlaceOverCell(end.Get(), param.endPos);
    if (param.startPath.empty()) {
        PlaceOverCell(start.Get(), param.startPos);
    } else {
        search_ = StartCoroutine(Korvo::Engine::GameObjUitl::FindGameObject(
            param.startPath, lang::Action<engine::GameObject*>(this, &UITeachDragPage::OnStartFound),
            lang::Action<>(this, &UITeachDragPage::OnStartMissing), kSearchInterval, kSearchTries));
    }
}

void UITeachDragPage::OnHide() {
    StopCoroutine(search_);
    search_ = {};
    Listen(false);
    // The flag is static and outlives the page; a last true would otherwise stay visible to the
    // map.
    mouseInTeachArea = false;
    // Closed without the tutorial's drop: no later drop may be held to it.
    if (!succeeded_)
        if (BonusMap* map = BonusMap::Instance()) map->isTeaching = false;
}

void UITeachDragPage::OnDestroy() {
    // Does nothing if OnHide has already unsubscribed; otherwise it keeps the event system from
    // calling into a destroyed page.
    Listen(false);
}

void UITeachDragPage::Listen(bool on) {
    // Makes repeated calls harmless: reopening without a hide does not subscribe twice, which
    // would show the failure tip twice for one drop.
    if (on == listening_) return;
    listening_ = on;
    const lang::Action<> success(this, &UITeachDragPage::OnTeachSuccess);
    const lang::Action<> fail(this, &UITeachDragPage::OnTeachFail);
    if (on) {
        KorvoEventSystem::On(E_CustomEvent::TeachSuccess, success);
        KorvoEventSystem::On(E_CustomEvent::TeachFail, fail);
    } else {
        KorvoEventSystem::Off(E_CustomEvent::TeachSuccess, success);
        KorvoEventSystem::Off(E_CustomEvent::TeachFail, fail);
    }
}

// Goes from cell to world, to screen pixels, to canvas units. At a canvas scale factor of 2, a
// cell at screen (600, 400) puts the mark at (300, 200). Without a map the mark stays where it
// was.
void UITeachDragPage::PlaceOverCell(engine::RectTransform* mark, engine::Vector2Int cell) {
    const BonusMap* map = BonusMap::Instance();
    if (mark == nullptr || map == nullptr) return;
    const Vector2 screen = BonusMap::WorldToScreen(map->LocToWorldPos(cell));
    SetMark(mark, UITeachMaskPage::ScreenToCanvas(screen), Vector2(kMarkSize, kMarkSize));
}

void UITeachDragPage::OnStartFound(engine::GameObject* found) {
    search_ = {};
    // A Canvas on the root object decides whether the target is measured as UI or projected
    // through the main camera.
    const bool isUI = found->transform()->root()->GetComponent<engine::Canvas>() != nullptr;
    const UITeachMaskPage::CanvasRect rect = UITeachMaskPage::GetCanvasPosByTransform(found->transform(), isUI);
    SetMark(start.Get(), rect.position, rect.size);
}

void UITeachDragPage::OnStartMissing() {
    search_ = {};
    // OnHide then turns the map's teaching off, since succeeded_ is still false.
    CloseSelf();
}

void UITeachDragPage::OnTeachSuccess() {
    // Must be set before CloseSelf, as OnHide uses it to tell a finished drag from an abandoned
    // one.
    succeeded_ = true;
    if (BonusMap* map = BonusMap::Instance()) map->isTeaching = false;
    CloseSelf();
}

void UITeachDragPage::OnTeachFail() {
    UITipsModule::ShowDictTips(kFailTipKey, kFailTipSeconds);
}

// Only the first touch counts, and the mouse is asked only when there is no touch. With a mark
// spanning 100 to 250 on screen, a pointer at x = 100 is inside and one at x = 250 is outside.
bool UITeachDragPage::PointerInEnd() const {
    const engine::RectTransform* mark = end.Get();
    if (mark == nullptr) return false;
    Vector2 pointer;
    if (engine::Input::touchCount() > 0)
        pointer = engine::Input::GetTouch(0).position;
    else if (engine::Input::mousePresent())
        pointer = engine::Input::mousePosition();
    else
        return false;
    // Minimum edges inside, maximum edges outside.
    return engine::RectTransformUtility::RectangleContainsScreenPoint(*mark, pointer, UICamera());
}

void UITeachDragPage::Update() {
    mouseInTeachArea = PointerInEnd();
}
