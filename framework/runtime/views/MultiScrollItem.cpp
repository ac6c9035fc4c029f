/*
 * Every handler finds its scroll view through Target, which reads the direction that OnBeginDrag
 * stores, so OnBeginDrag has to run before the other two. A step is dropped when the chosen
 * reference is null.
 */
#include "framework/runtime/views/MultiScrollItem.h"

#include <cmath>

#include "engine/input/PointerEventData.h"

engine::ScrollRect* MultiScrollItem::Target() const {
    return m_BeginDragDirection == ReleatedScrollDirection ? RelatedScrollRect.Get() : SupperScrollRect.Get();
}

void MultiScrollItem::OnBeginDrag(engine::PointerEventData& eventData) {
    // Strictly greater, so a tie counts as Vertical: a delta of (4, -4) compares 4 with 4.
    m_BeginDragDirection = std::fabs(eventData.delta.x) > std::fabs(eventData.delta.y) ? Direction::Horizontal
                                                                                       : Direction::Vertical;
    if (engine::ScrollRect* target = Target()) target->OnBeginDrag(eventData);
}

void MultiScrollItem::OnDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* target = Target()) target->OnDrag(eventData);
}

void MultiScrollItem::OnEndDrag(engine::PointerEventData& eventData) {
    if (engine::ScrollRect* target = Target()) target->OnEndDrag(eventData);
}
