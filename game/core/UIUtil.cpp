/*
 * Converts positions between the spaces the interface uses: a rectangle's own, its parent's, the
 * world's and the screen's. Centring a scroll view builds on the pivot-free centres of viewport
 * and target, and placing an element at a world point builds on the function that converts that
 * point. Nothing is kept between calls: cameras and canvas are looked up each time.
 */
#include "game/core/UIUtil.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "framework/runtime/ui/UIModule.h"

using engine::Vector2;
using engine::Vector3;

Vector3 UIUtil::Clear_Pivot_Offset(const engine::RectTransform& rect) {
    const engine::Rect local = rect.rect();
    // localPosition is where the pivot sits. With width 200 and pivot x 0 the centre lies (0.5 -
    // 0) x 200 = 100 further along x.
    Vector3 centre = rect.localPosition();
    centre.x += (0.5F - rect.pivot().x) * local.width();
    centre.y += (0.5F - rect.pivot().y) * local.height();
    const engine::Transform* parent = rect.parent();
    return parent ? parent->TransformPoint(centre) : centre;
}

Vector2 UIUtil::CenterPoint(const engine::RectTransform& target, engine::ScrollRect& scroll,
                            const engine::RectTransform& content) {
    const engine::RectTransform* viewport =
        scroll.viewport ? scroll.viewport.Get()
                        : static_cast<const engine::RectTransform*>(scroll.transform());
    const Vector2 position = scroll.normalizedPosition();
    if (!viewport) return position;
    // Both centres go into the scroll view's local space, so their difference does not depend on
    // where the canvas stands or how it is scaled.
    const Vector3 viewCentre = scroll.transform()->InverseTransformPoint(Clear_Pivot_Offset(*viewport));
    const Vector3 targetCentre = scroll.transform()->InverseTransformPoint(Clear_Pivot_Offset(target));
    const engine::Rect contentRect = content.rect();
    const engine::Rect viewRect = viewport->rect();
    // room is the distance the content can travel. A target 100 to the right of the view centre
    // gives offset -100; with room 400 and current 0.5 the result is 0.5 + 0.25 = 0.75.
    auto axis = [](float current, float offset, float room) {
        if (!(room > 0.0F)) return current;
        return std::clamp(current - offset / room, 0.0F, 1.0F);
    };
    return {axis(position.x, viewCentre.x - targetCentre.x, contentRect.width() - viewRect.width()),
            axis(position.y, viewCentre.y - targetCentre.y, contentRect.height() - viewRect.height())};
}

Vector2 UIUtil::GetUIPositionBy3D(const engine::RectTransform* parent, const Vector3& worldPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!parent || !camera) return Vector2::zero;
    const Vector3 screen = camera->WorldToScreenPoint(worldPos);
    UIModule* ui = UIModule::Instance();
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parent, Vector2(screen.x, screen.y), ui ? ui->UICamera() : nullptr, local))
        return Vector2::zero;
    return local;
}

void UIUtil::SetUIPositionBy3D(const Vector3& worldPos, engine::RectTransform* ui,
                               const engine::RectTransform* parent) {
    if (ui) ui->SetAnchoredPosition(GetUIPositionBy3D(parent, worldPos));
}

void UIUtil::ClampInScreen(engine::RectTransform& rect) {
    UIModule* ui = UIModule::Instance();
    engine::Canvas* canvas = ui ? ui->UICanvas() : nullptr;
    if (!canvas || !canvas->transform()->isRectTransform()) return;
    const engine::Rect screen = static_cast<engine::RectTransform*>(canvas->transform())->rect();
    const engine::Rect own = rect.rect();
    // A canvas 1920 wide and a rectangle 400 wide allow 760 either side of zero, which presumes
    // centred anchors and pivot. For a rectangle wider than the canvas the limit becomes 0, since
    // std::clamp needs a low bound no higher than the high one.
    const float maxX = std::max(0.0F, (screen.width() - own.width()) / 2.0F);
    const float maxY = std::max(0.0F, (screen.height() - own.height()) / 2.0F);
    const Vector2 at = rect.anchoredPosition();
    rect.SetAnchoredPosition(Vector2(std::clamp(at.x, -maxX, maxX), std::clamp(at.y, -maxY, maxY)));
}

int32_t UIUtil::GetPropertySpriteIdx(cfg::E_PropertyType property) {
    switch (property) {
        case cfg::E_PropertyType::HP_MAX:
            return 1;
        case cfg::E_PropertyType::ATK_SPE:
            return 2;
        case cfg::E_PropertyType::CRIT:
            return 3;
        default:
            return 0;
    }
}
