#include "extensions/EngineUtils.h"

#include <algorithm>

namespace EngineExtensions {

EngineUtils::FrameLists& EngineUtils::Lists() {
    static FrameLists lists;
    return lists;
}

FrameCallbackList* EngineUtils::ListOf(UpdateMode mode) {
    FrameLists& l = Lists();
    switch (mode) {
        case UpdateMode::Update: return &l.update;
        case UpdateMode::LateUpdate: return &l.lateUpdate;
        case UpdateMode::FixedUpdate: return &l.fixedUpdate;
        case UpdateMode::WaitForFixedUpdate: return &l.waitForFixedUpdate;
        case UpdateMode::WaitForEndOfFrame: return &l.waitForEndOfFrame;
    }
    return nullptr;
}

void EngineUtils::ClearUpdates() {
    FrameLists& l = Lists();
    for (FrameCallbackList* list : {&l.fixedUpdate, &l.waitForFixedUpdate, &l.update, &l.lateUpdate, &l.waitForEndOfFrame})
        list->Clear();
}

engine::Rect EngineUtils::Encapsulate(const engine::Rect& rect, const engine::Vector2& point) {
    float xMin = rect.x(), yMin = rect.y(), xMax = rect.xMax(), yMax = rect.yMax();
    if (point.x < xMin) xMin = point.x;
    if (point.x > xMax) xMax = point.x;
    if (point.y < yMin) yMin = point.y;
    if (point.y > yMax) yMax = point.y;
    return engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

engine::Rect EngineUtils::GetIntersection(const engine::Rect& rect, const engine::Rect& other) {
    const float x = std::max(rect.x(), other.x());
    const float y = std::max(rect.y(), other.y());
    return engine::Rect(x, y, std::min(rect.xMax(), other.xMax()) - x, std::min(rect.yMax(), other.yMax()) - y);
}

}  // namespace EngineExtensions
