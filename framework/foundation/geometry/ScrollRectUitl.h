#pragma once
// Scroll-view offsets. Written against any scroll view that exposes its content and
// viewport rectangles as content() and viewport() (RectTransform pointers), so it serves
// the engine's scroll rect and test stand-ins alike.

#include <algorithm>

namespace Korvo::Engine {

class ScrollRectUitl {
public:
    ScrollRectUitl() = delete;

    // How far the content can scroll: max(content height - viewport height, 0); 0 when
    // either rectangle is missing.
    template <class ScrollRect>
    static float GetMaxY(const ScrollRect& scrollRect) {
        const auto* content = scrollRect.content();
        const auto* viewport = scrollRect.viewport();
        if (!content || !viewport) return 0.0f;
        return std::max(content->rect().height() - viewport->rect().height(), 0.0f);
    }
    // (offsetY - content height * 0.5) / GetMaxY, changing nothing. When the content fits
    // the viewport (GetMaxY is 0) there is nothing to scroll and the offset is 0.
    template <class ScrollRect>
    static float SetOffsetY(const ScrollRect& scrollRect, float offsetY) {
        const float maxY = GetMaxY(scrollRect);
        if (maxY <= 0.0f) return 0.0f;
        return (offsetY - scrollRect.content()->rect().height() * 0.5f) / maxY;
    }
};

}  // namespace Korvo::Engine
