/*
 * Drives the UI's input once per frame and decides which ray cast hit lies on top. Enabled event
 * systems share one list, and a single engine system ticks the one at its front. A tick updates
 * the modules, settles which is current and lets that one process the frame; RaycastAll collects
 * the raycasters' hits and sorts them with RaycastComparer. Switching modules, or disabling the
 * event system, deactivates the old module before the reference to it changes.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/ScratchVector.h"
#include "engine/input/BaseInputModule.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EnabledList.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Runs the current event system at frame start, after the input system (-900).
class EventSystemUpdater final : public EngineSystem {
public:
    static constexpr int kOrder = -800;
    void OnFrameStart() override {
        if (EventSystem* es = EventSystem::current()) es->Tick();
    }
};

}  // namespace

EventSystem* EventSystem::current() {
    // The list is in enabling order, so the longest enabled system wins and the next one takes
    // over when it is disabled.
    const auto& list = EnabledList<EventSystem>::Items();
    return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() {
    EnabledList<EventSystem>::Add(this);
    // The updater is added once and serves whichever system is current, so further event systems
    // add none.
    if (Engine::GetSystem<EventSystemUpdater>() == nullptr)
        Engine::AddSystem<EventSystemUpdater>(EventSystemUpdater::kOrder);
}

void EventSystem::OnDisable() {
    if (BaseInputModule* module = currentModule_.Get()) module->DeactivateModule();
    // With no current module, the first tick after enabling again sees a change and calls
    // ActivateModule anew.
    currentModule_ = nullptr;
    EnabledList<EventSystem>::Remove(this);
}

bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
    // A hit without a module is treated as coming from the same raycaster, which also keeps the
    // module calls below from dereferencing null.
    const bool sameModule = lhs.module == rhs.module || lhs.module == nullptr || rhs.module == nullptr;
    if (!sameModule) {
        const Camera* lc = lhs.module->eventCamera();
        const Camera* rc = rhs.module->eventCamera();
        // Camera depth decides only when both raycasters have a camera; an overlay has none and is
        // placed by its sort priority.
        if (lc != nullptr && rc != nullptr && lc->depth() != rc->depth()) return lc->depth() > rc->depth();
        if (lhs.module->sortOrderPriority() != rhs.module->sortOrderPriority())
            return lhs.module->sortOrderPriority() > rhs.module->sortOrderPriority();
    }
    if (lhs.sortingLayer != rhs.sortingLayer) return lhs.sortingLayer > rhs.sortingLayer;
    if (lhs.sortingOrder != rhs.sortingOrder) return lhs.sortingOrder > rhs.sortingOrder;
    if (!sameModule) {
        if (lhs.module->renderOrderPriority() != rhs.module->renderOrderPriority())
            return lhs.module->renderOrderPriority() > rhs.module->renderOrderPriority();
    } else if (lhs.depth != rhs.depth) {
        // Drawing depth is compared only within one raycaster; hits of different raycasters use
        // render priority in its place.
        return lhs.depth > rhs.depth;
    }
    if (lhs.distance != rhs.distance) return lhs.distance < rhs.distance;
    return lhs.index < rhs.index;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
    raycastResults.clear();
    // A copy: a raycaster's cast may enable or disable others.
    detail::ScratchVector<BaseRaycaster*> raycasters;
    raycasters->assign(BaseRaycaster::GetRaycasters().begin(), BaseRaycaster::GetRaycasters().end());
    // Checked right before each cast, because an earlier raycaster may have disabled this one
    // since the copy was taken.
    for (BaseRaycaster* r : *raycasters)
        if (r->isActiveAndEnabled()) r->Raycast(eventData, raycastResults);
    // A stable sort; a pointer finds a handful of hits, which an insertion sort orders
    // without the buffer std::stable_sort takes from the heap.
    constexpr std::size_t kInsertionSortMax = 32;
    if (raycastResults.size() > kInsertionSortMax) {
        std::stable_sort(raycastResults.begin(), raycastResults.end(), &RaycastComparer);
        return;
    }
    // Sorting orders 1, 3, 2 with all else equal become 3, 1, 2 and then 3, 2, 1. A hit moves only
    // past those it lies strictly above, so ties keep their order.
    for (std::size_t i = 1; i < raycastResults.size(); ++i) {
        std::size_t j = i;
        if (!RaycastComparer(raycastResults[j], raycastResults[j - 1])) continue;
        RaycastResult moving = std::move(raycastResults[i]);
        for (; j > 0 && RaycastComparer(moving, raycastResults[j - 1]); --j)
            raycastResults[j] = std::move(raycastResults[j - 1]);
        raycastResults[j] = std::move(moving);
    }
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    const BaseInputModule* module = currentModule_.Get();
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Tick() {
    detail::ScratchVector<BaseInputModule*> modules;
    gameObject()->GetComponents(*modules);
    detail::ScratchVector<Ref<BaseInputModule>> scratchRefs;
    std::vector<Ref<BaseInputModule>>& refs = *scratchRefs;
    // Weak handles, because a module's update may destroy another one; that one then reads as null
    // in the loops below.
    refs.assign(modules->begin(), modules->end());
    for (const auto& m : refs)
        if (BaseInputModule* module = m.Get(); module != nullptr && module->isActiveAndEnabled())
            module->UpdateModule();

    // The choice is made after every enabled module has updated, so ShouldActivateModule can rely
    // on this frame's state. The first match in component order wins.
    BaseInputModule* chosen = nullptr;
    for (const auto& m : refs) {
        BaseInputModule* module = m.Get();
        if (module != nullptr && module->isActiveAndEnabled() && module->IsModuleSupported() &&
            module->ShouldActivateModule()) {
            chosen = module;
            break;
        }
    }
    if (chosen != currentModule_.Get()) {
        if (BaseInputModule* old = currentModule_.Get()) old->DeactivateModule();
        currentModule_ = chosen;
        if (chosen != nullptr) chosen->ActivateModule();
    }
    // A module activated just above processes input in this same tick.
    if (chosen != nullptr) chosen->Process();
}

}  // namespace engine
