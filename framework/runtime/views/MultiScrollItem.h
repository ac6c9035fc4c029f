#pragma once
// MultiScrollItem: for an element inside two nested scroll views. It takes the
// element's drags and hands each one, from its start to its end, to the inner
// (related) scroll view when the drag's first step runs in the inner view's
// direction, otherwise to the outer one; the choice holds for the whole drag.

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"

class MultiScrollItem : public engine::MonoBehaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };

    MultiScrollItem() = default;
    MultiScrollItem(const MultiScrollItem&) = default;

    // The direction that belongs to the inner scroll view.
    Direction ReleatedScrollDirection = Direction::Horizontal;
    // The current drag's direction, fixed at its start.
    Direction m_BeginDragDirection = Direction::Horizontal;
    engine::Ref<engine::ScrollRect> SupperScrollRect;
    engine::Ref<engine::ScrollRect> RelatedScrollRect;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    engine::ScrollRect* Target() const;
};
