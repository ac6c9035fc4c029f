#pragma once
// UITouchListener: turns the pointer events on a UI graphic into three events
// (press, release, leaving the graphic), for a page that handles touches on a part
// of itself in code. It sits on the graphic's own object; the graphic is taken
// when the component is created. The tutorial mask forwards its hole's touches
// through one.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"
#include "lang/Delegate.h"

class UITouchListener : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler {
public:
    UITouchListener() = default;
    // A copy has no subscribers; it takes its own object's graphic when created.
    UITouchListener(const UITouchListener& other) : engine::MonoBehaviour(other) {}

    lang::Event<engine::PointerEventData&> OnTouchStart;  // pointer down
    lang::Event<engine::PointerEventData&> OnTouchEnd;    // pointer up
    lang::Event<engine::PointerEventData&> OnTouchExit;   // a pointer left the graphic

    // The graphic on this object (null when it has none).
    engine::Graphic* Target() const { return target.Get(); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Graphic> target;
};
