/*
 * Works out a limit for each edge as a screen fraction and writes them as anchors. Anchors are
 * relative to the parent, so the result matches the screen only where the parent covers it.
 */
#include "framework/runtime/ui/SaveArea.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "framework/runtime/ui/PlatformSafeArea.h"

void SaveArea::Fit() {
    engine::Transform* t = transform();
    if (t == nullptr || !t->isRectTransform()) return;
    auto* rt = static_cast<engine::RectTransform*>(t);
    const PlatformSafeArea areas = PlatformSafeArea::Read();
    const engine::Rect& safe = areas.safeArea;
    const engine::Rect& button = areas.menuButton;
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());

    const float leftLimit = std::max(safe.xMin(), minLeft / w);
    const float bottomLimit = std::max(safe.yMin(), minBottom / h);
    const float rightLine = 1.f - minRight / w;
    // A button beyond the margin line is pulled back onto it, so the edge never passes the margin.
    const float buttonX = std::min(button.xMin(), rightLine);
    // With no margin, the button at 0.8 and an offset of 0.5, the edge is 0.8 + 0.2 * 0.5 = 0.9,
    // or the safe area's edge if smaller.
    const float rightLimit =
        std::min(safe.xMax(), buttonX + (rightLine - buttonX) * engine::Mathf::Clamp01(menuButtonOffset.x));
    const float topLine = 1.f - minTop / h;
    const float buttonY = std::min(button.yMin(), topLine);
    const float topLimit =
        std::min(safe.yMax(), buttonY + (topLine - buttonY) * engine::Mathf::Clamp01(menuButtonOffset.y));

    rt->SetAnchorMin(engine::Vector2(left ? leftLimit : 0.f, bottom ? bottomLimit : 0.f));
    rt->SetAnchorMax(engine::Vector2(right ? rightLimit : 1.f, top ? topLimit : 1.f));
}
