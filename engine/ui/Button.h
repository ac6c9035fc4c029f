#pragma once
// Button: a clickable UI element. A click of the pointer (down and up over it,
// see the input modules) calls its listeners in the order added, while the
// button is interactable, enabled and not under a canvas group that forbids
// interaction. A listener that throws is logged; the others still run.

#include <cstdint>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/PointerHandlers.h"
#include "lang/Delegate.h"

namespace engine {

// The listeners of a click (a list of callbacks without arguments).
class ButtonClickedEvent {
public:
    // Appends a listener (an empty one is ignored; the same one may be added twice).
    void AddListener(const lang::Action<>& listener);
    // Removes the last occurrence of an equal listener.
    void RemoveListener(const lang::Action<>& listener);
    void RemoveAllListeners() { listeners_.clear(); }
    int32_t ListenerCount() const { return static_cast<int32_t>(listeners_.size()); }
    // Calls the listeners as they were when the call began, in order; a throwing
    // one is logged and the walk goes on; one whose target is gone is skipped.
    void Invoke() const;

private:
    std::vector<lang::Action<>> listeners_;
};

class Button : public MonoBehaviour, public IPointerClickHandler {
public:
    Button() = default;
    Button(const Button&) = default;

    ButtonClickedEvent& onClick() { return onClick_; }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Whether a click would go through now (interactable, enabled, groups allowing).
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    ButtonClickedEvent onClick_;
    bool interactable_ = true;
};

}  // namespace engine
