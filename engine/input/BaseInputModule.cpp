/*
 * Finds the object a pointer rests on and keeps enter and exit events paired as the pointer
 * travels the hierarchy. FindFirstRaycast picks the hit to use, and HandlePointerExitAndEnter
 * moves the hover there, using FindCommonRoot to spare ancestors the old and new objects share.
 * The state carried between calls lives in the PointerEventData: pointerEnter is the innermost
 * entered object, and hovered lists the objects still owed an exit.
 */
#include "engine/input/BaseInputModule.h"

#include <algorithm>

#include "engine/core/ScratchVector.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"

namespace engine {

EventSystem* BaseInputModule::eventSystem() const {
    return GetComponent<EventSystem>();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    // Takes the candidates in the order given, so the result is the topmost hit only if the list
    // was sorted first, as EventSystem::RaycastAll does.
    for (const RaycastResult& r : candidates)
        if (r.gameObject.IsAlive()) return r;
    return {};
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (a == nullptr || b == nullptr) return nullptr;
    for (Transform* ta = a->transform(); ta != nullptr; ta = ta->parent())
        for (Transform* tb = b->transform(); tb != nullptr; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget) {
    GameObject* current = eventData.pointerEnter.Get();
    if (newEnterTarget == nullptr || current == nullptr) {
        // Exit everything hovered, from the entered object outwards (a copy:
        // handlers may change the list), then whatever else is left.
        detail::ScratchVector<Ref<GameObject>> scratch;
        std::vector<Ref<GameObject>>& hovered = *scratch;
        hovered.assign(eventData.hovered.begin(), eventData.hovered.end());
        eventData.hovered.clear();
        for (Transform* t = current ? current->transform() : nullptr; t != nullptr; t = t->parent()) {
            GameObject* go = t->gameObject();
            auto it = std::find_if(hovered.begin(), hovered.end(),
                                   [go](const Ref<GameObject>& h) { return h.Get() == go; });
            if (it == hovered.end()) continue;
            // Taken off the copy so that the loop over the leftovers does not send this object a
            // second exit.
            hovered.erase(it);
            ExecuteEvents::Execute<IPointerExitHandler>(go, eventData);
        }
        for (const Ref<GameObject>& h : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), eventData);
        if (newEnterTarget == nullptr) {
            eventData.pointerEnter = nullptr;
            return;
        }
    }
    if (current == newEnterTarget && current != nullptr) return;

    // With A and B both children of R, moving from A to B exits A and enters B; R stays hovered
    // and hears nothing.
    GameObject* commonRoot = FindCommonRoot(current, newEnterTarget);
    if (current != nullptr) {
        for (Transform* t = current->transform(); t != nullptr; t = t->parent()) {
            if (commonRoot != nullptr && t->gameObject() == commonRoot) break;
            GameObject* left = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(left, eventData);
            std::erase_if(eventData.hovered, [left](const Ref<GameObject>& h) { return h.Get() == left; });
        }
    }
    // Set between the two walks: exit handlers still read the old object here, enter handlers the
    // new one.
    eventData.pointerEnter = newEnterTarget;
    for (Transform* t = newEnterTarget->transform(); t != nullptr; t = t->parent()) {
        if (t->gameObject() == commonRoot) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(t->gameObject(), eventData);
        eventData.hovered.emplace_back(t->gameObject());
    }
}

}  // namespace engine
