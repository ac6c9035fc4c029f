#pragma once
// ExecuteEvents: delivers a pointer event to the components of an object that
// implement the handler interface. Only components that are active and enabled
// (a Behaviour enabled on an object active in the hierarchy; another component
// on an active object) receive it, in attach order. The receivers are listed
// before the first call, so a handler may add, remove or destroy components on
// the way; one destroyed before its turn is skipped. An exception from a handler
// is logged and the others still get the event. EventTrigger components of the
// object count as receivers too: their entries of the matching type run.
//
//   engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(button, eventData);

#include <exception>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/EventTrigger.h"

namespace engine {

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    // Delivers to `target`'s handlers of THandler; true when at least one got it.
    // A null target gives false.
    template <class THandler>
    static bool Execute(GameObject* target, PointerEventData& eventData) {
        if (target == nullptr) return false;
        detail::ScratchVector<Component*> components;
        target->GetComponents(*components);
        detail::ScratchVector<Ref<Component>> receivers;
        for (Component* c : *components) {
            if (IsHandler<THandler>(c) && IsReceiving(c)) receivers->emplace_back(c);
        }
        for (const Ref<Component>& r : *receivers) {
            Component* c = r.Get();
            if (c == nullptr || !IsReceiving(c)) continue;
            try {
                if (auto* handler = detail::ComponentCast<THandler>(c)) {
                    PointerEventFunction<THandler>::Call(*handler, eventData);
                } else if (auto* trigger = detail::ComponentCast<EventTrigger>(c)) {
                    trigger->Execute(PointerEventFunction<THandler>::kTrigger, &eventData);
                }
            } catch (const std::exception& e) {
                Debug::LogException(e);
            }
        }
        return !receivers->empty();
    }

    // The first object from `root` up through its parents that has a receiving
    // handler of THandler, or null.
    template <class THandler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (CanHandle<THandler>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Delivers to the object GetEventHandler finds and returns it (null when none).
    template <class THandler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& eventData) {
        GameObject* handler = GetEventHandler<THandler>(root);
        if (handler != nullptr) Execute<THandler>(handler, eventData);
        return handler;
    }

    // Whether `target` has a receiving handler of THandler.
    template <class THandler>
    static bool CanHandle(GameObject* target) {
        if (target == nullptr) return false;
        detail::ScratchVector<Component*> components;
        target->GetComponents(*components);
        for (Component* c : *components) {
            if (IsHandler<THandler>(c) && IsReceiving(c)) return true;
        }
        return false;
    }

private:
    template <class THandler>
    // The casts are remembered per type of component (ComponentCast): a walk up the
    // hierarchy asks every component of every object on the way.
    static bool IsHandler(Component* c) {
        return detail::ComponentCast<THandler>(c) != nullptr || detail::ComponentCast<EventTrigger>(c) != nullptr;
    }
    static bool IsReceiving(Component* c) {
        if (const auto* b = detail::ComponentCast<Behaviour>(c)) return b->isActiveAndEnabled();
        return c->gameObject() != nullptr && c->gameObject()->activeInHierarchy();
    }
};

}  // namespace engine
