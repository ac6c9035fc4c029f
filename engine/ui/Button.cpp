/*
 * Holds click callbacks and runs them when a left click reaches an interactable button:
 * OnPointerClick is the gate, and Invoke calls the listeners from a snapshot.
 */
#include "engine/ui/Button.h"

#include <exception>

#include "engine/LogConsole.h"
#include "engine/core/ScratchVector.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void ButtonClickedEvent::AddListener(const lang::Action<>& listener) {
    if (!listener.IsEmpty()) listeners_.push_back(listener);
}

void ButtonClickedEvent::RemoveListener(const lang::Action<>& listener) {
    // Walks from the end: with A, B, A in the list, removing A leaves A, B. Testing before the
    // decrement ends the loop at 0 without wrapping.
    for (size_t i = listeners_.size(); i-- > 0;) {
        if (listeners_[i] == listener) {
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void ButtonClickedEvent::Invoke() const {
    // A copy: a listener may add or remove listeners.
    detail::ScratchVector<lang::Action<>> snapshot;
    snapshot->assign(listeners_.begin(), listeners_.end());
    for (const lang::Action<>& listener : *snapshot) {
        // Checked at each listener's turn, because an earlier one in the same walk may have ended
        // this one's target.
        if (!listener.IsTargetAlive()) continue;
        try {
            listener.Invoke();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace engine
