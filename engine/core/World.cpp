// The object world: creation, the lifecycle state machine of components,
// activation, the per-hook dispatch lists of the frame loop, and destruction.

#include <algorithm>
#include <cmath>

#include "engine/core/DestroyHooks.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {

// Called from Kill for MonoBehaviours only, once the component already reads as destroyed but
// before its frame lists, routines and delayed calls are cleaned up. Null means nobody is told.
ComponentDestroyedHook destroyedHook = nullptr;

// A list of behaviours dispatched for one frame hook. Removal leaves a hole
// (so a list being walked never shifts); holes are compacted once no walk runs.
struct DispatchList {
    // Null entries are holes. A behaviour's slots_[k] holds its index here, so it can leave
    // without a search.
    std::vector<MonoBehaviour*> items;
    int32_t holes = 0;
    // Depth of the walks now running over this list. While it is above zero CompactList does
    // nothing, because moving items would make a running walk skip some.
    int32_t walking = 0;
};

// These values index lists, kListHooks and each behaviour's slots_, so the three must keep the
// same order.
enum ListIndex { kUpdateList = 0, kLateUpdateList = 1, kFixedUpdateList = 2 };

// Holds an object from creation to release: `objects` owns it while it lives, the destroy queues
// only refer to it, and the graveyard owns it once dead until FlushGraveyard. Dead storage
// therefore stays readable for hooks and loops that still hold raw pointers.
struct WorldState {
    std::vector<std::unique_ptr<GameObject>> objects;  // ownership only; order never shows
    DispatchList lists[3];
    // Enabled behaviours whose Start has not run yet; startSlot_ is the index here, and dropped
    // entries become null.
    std::vector<MonoBehaviour*> pendingStart;
    std::vector<Ref<Object>> destroyQueue;
    // The part of the queue being worked on. It is swapped with destroyQueue, so requests made by
    // destroy hooks never grow the vector under iteration.
    std::vector<Ref<Object>> destroyBatch;
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::unique_ptr<Object>> graveyard;
};

WorldState& W() {
    static WorldState* state = new WorldState();  // never destroyed: objects may outlive static teardown
    return *state;
}

constexpr uint32_t kListHooks[3] = {kHookUpdate, kHookLateUpdate, kHookFixedUpdate};

}  // namespace

// Must be called from inside a catch block: the bare throw rethrows the exception being handled,
// and without one the program terminates.
void LogCurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("Unknown exception");
    }
}

// ---- dispatch lists ----

struct World::Dispatch {
    // Adds the behaviour to each list its hookMask_ names. A slot that is already set is skipped,
    // so joining twice has no effect.
    static void Join(MonoBehaviour* b) {
        auto& w = W();
        for (int k = 0; k < 3; ++k) {
            if (!(b->hookMask_ & kListHooks[k]) || b->slots_[k] >= 0) continue;
            b->slots_[k] = static_cast<int32_t>(w.lists[k].items.size());
            w.lists[k].items.push_back(b);
        }
    }
    // Leaves a null in place of the behaviour instead of erasing it, so the slots of the others
    // stay right and Leave can be called from inside a walk.
    static void Leave(MonoBehaviour* b) {
        auto& w = W();
        for (int k = 0; k < 3; ++k) {
            if (b->slots_[k] < 0) continue;
            w.lists[k].items[static_cast<size_t>(b->slots_[k])] = nullptr;
            ++w.lists[k].holes;
            b->slots_[k] = -1;
        }
    }
    static void DropPendingStart(MonoBehaviour* b) {
        if (b->startSlot_ < 0) return;
        W().pendingStart[static_cast<size_t>(b->startSlot_)] = nullptr;
        b->startSlot_ = -1;
    }
    // A behaviour that has started goes straight back to its frame lists when re-enabled; one that
    // has not waits for the start pass, which joins it after Start.
    static void ScheduleStartOrJoin(MonoBehaviour* b) {
        if (b->started_) {
            Join(b);
            return;
        }
        // Disabling does not remove the pending entry, so a behaviour switched on, off and on
        // again before the start pass is still queued here once.
        if (b->startSlot_ >= 0) return;
        auto& pending = W().pendingStart;
        b->startSlot_ = static_cast<int32_t>(pending.size());
        pending.push_back(b);
    }
    // Closes the holes in place, keeping order, and rewrites the slots. With [A, null, C], A keeps
    // slot 0, C moves from slot 2 to 1, and the size becomes 2.
    static void CompactList(int k) {
        auto& list = W().lists[k];
        if (list.holes == 0 || list.walking > 0) return;
        size_t j = 0;
        for (MonoBehaviour* b : list.items) {
            if (!b) continue;
            b->slots_[k] = static_cast<int32_t>(j);
            list.items[j++] = b;
        }
        list.items.resize(j);
        list.holes = 0;
    }
    template <class F>
    static void Walk(int k, F call) {
        auto& list = W().lists[k];
        ++list.walking;
        ++hookDepth;
        // The count is fixed up front, so a behaviour that joins during the walk is first called
        // in the next one. Items are read by index because a join may reallocate the vector.
        const size_t n = list.items.size();
        for (size_t i = 0; i < n; ++i) {
            MonoBehaviour* b = list.items[i];
            if (!b) continue;
            // Each call has its own try, so a hook that throws is logged and the remaining
            // behaviours still run.
            try {
                call(b);
            } catch (...) {
                LogCurrentException();
            }
        }
        --hookDepth;
        // Lowered before compacting, since CompactList refuses while a walk is counted. In a
        // nested walk the outer count remains and the outermost walk compacts.
        --list.walking;
        CompactList(k);
    }
    static void RunStartPass() {
        auto& pending = W().pendingStart;
        for (size_t i = 0; i < pending.size(); ++i) {  // grows while Start adds behaviours
            MonoBehaviour* b = pending[i];
            if (!b) continue;
            // The entry is released before Start runs, so a destruction inside Start finds no
            // pending slot to clear.
            pending[i] = nullptr;
            b->startSlot_ = -1;
            // A behaviour disabled before its turn is dropped with started_ still false, so its
            // next enable queues it again.
            if (!b->on_ || b->dead_) continue;
            // Set before the call: if Start disables and re-enables its own behaviour,
            // ScheduleStartOrJoin then joins the lists instead of queueing a second Start.
            b->started_ = true;
            if (b->hookMask_ & kHookStart) SafeCall([b] { b->Start(); });
            // Checked again because Start may have disabled or destroyed the behaviour.
            if (b->on_ && !b->dead_) Join(b);
        }
        pending.clear();
    }
    static void Forget(MonoBehaviour* b) {
        Leave(b);
        DropPendingStart(b);
    }
};

void World::RunStartPass() {
    Dispatch::RunStartPass();
}
void World::RunFixedUpdate() {
    Dispatch::Walk(kFixedUpdateList, [](MonoBehaviour* b) { b->FixedUpdate(); });
}
void World::RunUpdate() {
    Dispatch::Walk(kUpdateList, [](MonoBehaviour* b) { b->Update(); });
}
void World::RunLateUpdate() {
    Dispatch::Walk(kLateUpdateList, [](MonoBehaviour* b) { b->LateUpdate(); });
}

// Clears the lists and queues only. The slots_ and startSlot_ of behaviours keep their old
// indices, which is why DestroyEverything calls this after the object table is empty. The
// graveyard is left alone.
void World::ResetDispatch() {
    auto& w = W();
    for (auto& list : w.lists) {
        list.items.clear();
        list.holes = 0;
        list.walking = 0;
    }
    w.pendingStart.clear();
    w.destroyQueue.clear();
    w.destroyBatch.clear();
    w.delayedDestroys.clear();
}

// ---- objects ----

GameObject* World::CreateGameObject(std::string name, bool withRectTransform, int32_t sceneHandle) {
    // Builds the object with its transform as first component, enters it in the table and its
    // scene's roots, and only then refreshes the transform, since Refresh reads the owner and its
    // active state.
    auto& w = W();
    auto owned = std::make_unique<GameObject>(GameObject::PassKey{}, std::move(name));
    GameObject* go = owned.get();
    std::unique_ptr<Transform> t;
    if (withRectTransform)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    t->gameObject_ = go;
    t->cloneFunction_ = withRectTransform ? &CloneComponent<RectTransform> : &CloneComponent<Transform>;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    go->tableIndex_ = static_cast<int32_t>(w.objects.size());
    w.objects.push_back(std::move(owned));
    go->sceneHandle_ = sceneHandle;
    Scenes::AddRoot(sceneHandle, go);
    // A new object in a scene that is not live starts inactive in the hierarchy even when
    // activeSelf_ is set.
    go->activeInHierarchy_ = go->activeSelf_ && Scenes::IsLive(sceneHandle);
    Refresh(go->transform_);
    return go;
}

// Takes ownership of an object built elsewhere without adding it to a root list or running hooks.
// It stays inactive under kLimbo until other code places it; DestroyEverything can still find it
// through the table.
GameObject* World::AdoptObject(std::unique_ptr<GameObject> owned) {
    auto& w = W();
    GameObject* go = owned.get();
    go->tableIndex_ = static_cast<int32_t>(w.objects.size());
    go->sceneHandle_ = kLimbo;
    go->activeInHierarchy_ = false;
    w.objects.push_back(std::move(owned));
    return go;
}

void World::Retire(std::unique_ptr<Object> object) {
    if (object) W().graveyard.push_back(std::move(object));
}

void World::FlushGraveyard() {
    auto& w = W();
    // Destructors may retire further objects. Those land in the emptied graveyard, not in the
    // batch being released, and the loop repeats until nothing is left.
    while (!w.graveyard.empty()) {
        std::vector<std::unique_ptr<Object>> batch;
        batch.swap(w.graveyard);
        for (auto& o : batch)
            o.reset();  // in retirement order: components before their object
    }
}

// Changes the handles only; root lists and active states are left to the caller.
void World::SetSceneOfSubtree(GameObject* go, int32_t sceneHandle) {
    go->sceneHandle_ = sceneHandle;
    for (Transform* child : go->transform_->children_)
        SetSceneOfSubtree(child->gameObject_, sceneHandle);
}

// ---- lifecycle ----

void World::Refresh(Component* c) {
    // Brings one component in line with its enabled flag and its object's active state, running
    // the hooks for each step. It can be called at any change: when nothing differs, no hook runs.
    // A disabled component on an active object gets Awake but not OnEnable.
    if (c->dead_) return;
    GameObject* go = c->gameObject_;
    if (!c->awoken_ && go->activeInHierarchy_ && !c->dying_) {
        // Set before the call, so a Refresh triggered from within Awake cannot run it again.
        c->awoken_ = true;
        SafeCall([c] { c->Awake(); });
        if (c->dead_) return;
    }
    // Worked out after Awake, which may itself have changed the enabled flag, the active state or
    // dying_.
    const bool want = c->awoken_ && c->enabled_ && go->activeInHierarchy_ && !c->dying_;
    if (want && !c->on_) {
        c->on_ = true;
        SafeCall([c] { c->OnEnable(); });
        // OnEnable may have switched the component off again or destroyed it; then it must not be
        // scheduled.
        if (c->on_ && !c->dead_ && c->isMonoBehaviour_)
            Dispatch::ScheduleStartOrJoin(static_cast<MonoBehaviour*>(c));
    } else if (!want && c->on_) {
        c->on_ = false;
        // Leaves the frame lists before OnDisable runs, so even a throwing hook cannot keep it
        // dispatched.
        if (c->isMonoBehaviour_) Dispatch::Leave(static_cast<MonoBehaviour*>(c));
        SafeCall([c] { c->OnDisable(); });
    }
    // Routines stop when the object goes inactive; disabling just the component leaves them
    // running.
    if (c->isMonoBehaviour_ && !c->dead_ && !go->activeInHierarchy_) {
        auto* b = static_cast<MonoBehaviour*>(c);
        if (b->routineCount_ > 0) StopRoutinesOf(b, false);
    }
}

// Works in two phases: first every changed object in the subtree gets its new flag, then the
// components are refreshed. Hooks thus see the whole subtree in its final state, not half
// switched.
void World::UpdateActiveInHierarchy(GameObject* go) {
    if (go->dead_) return;
    Transform* parent = go->transform_->parent_;
    const bool parentActive =
        parent ? parent->gameObject_->activeInHierarchy_ : Scenes::IsLive(go->sceneHandle_);
    const bool now = go->activeSelf_ && parentActive && !go->dying_;
    if (now == go->activeInHierarchy_) return;

    ScratchVector<Component*> touched;
    struct Marker {
        static void Mark(GameObject* g, bool active, std::vector<Component*>& out) {
            g->activeInHierarchy_ = active;
            for (auto& c : g->components_)
                out.push_back(c.get());
            for (Transform* child : g->transform_->children_) {
                GameObject* cg = child->gameObject_;
                const bool childNow = active && cg->activeSelf_ && !cg->dying_;
                // A child whose value does not change is skipped with everything below it.
                // Activating a parent whose child has activeSelf_ false leaves that child's whole
                // branch inactive.
                if (childNow != cg->activeInHierarchy_) Mark(cg, childNow, out);
            }
        }
    };
    Marker::Mark(go, now, *touched);
    // A hook may destroy components collected here. Their storage waits in the graveyard, and
    // Refresh returns at once for a dead one.
    for (Component* c : *touched)
        Refresh(c);
}

void World::SendHierarchyMessage(GameObject* go, void (Component::*message)()) {
    auto& list = go->components_;
    // Goes by index and rereads the size, because a message handler may add or remove components.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (c->on_ && !c->dead_) SafeCall([c, message] { (c->*message)(); });
    }
}

// Lists behaviours root by root, each parent before its children, and skips inactive branches.
// Disabled behaviours are included as long as they have awoken.
void World::CollectAwakeBehaviours(std::vector<MonoBehaviour*>& out) {
    std::vector<std::vector<GameObject*>*> roots;
    Scenes::LiveRootLists(roots);
    struct Walker {
        static void Walk(GameObject* g, std::vector<MonoBehaviour*>& out) {
            if (!g->activeInHierarchy_) return;
            for (auto& c : g->components_)
                if (c->isMonoBehaviour_ && c->awoken_ && !c->dead_)
                    out.push_back(static_cast<MonoBehaviour*>(c.get()));
            for (Transform* child : g->transform_->children_)
                Walk(child->gameObject_, out);
        }
    };
    for (auto* list : roots)
        for (GameObject* g : *list)
            Walker::Walk(g, out);
}

// ---- destruction ----

struct World::Destruction {
    // Puts parents before children; the final pass of DestroyGameObject walks the result backwards
    // to finish children first.
    static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
        out.push_back(go);
        for (Transform* child : go->transform_->children_)
            CollectSubtree(child->gameObject_, out);
    }

    // Final step for one component: handles read null, frame lists forget it,
    // routines and delayed calls end, storage waits in the graveyard.
    static void Kill(Component* c) {
        c->dead_ = true;
        c->dying_ = true;
        c->on_ = false;
        c->MarkDestroyed();
        if (c->isMonoBehaviour_) {
            if (destroyedHook) destroyedHook(c);
            auto* b = static_cast<MonoBehaviour*>(c);
            Dispatch::Forget(b);
            if (b->routineCount_ > 0) StopRoutinesOf(b, true);
            if (b->invokeCount_ > 0) CancelInvokesOf(b);
        }
    }

    // Runs all OnDisable hooks of the subtree, then all OnDestroy hooks, and only then detaches
    // and retires it, so hooks still find the hierarchy and their sibling components in place.
    static void DestroyGameObject(GameObject* go) {
        if (go->dead_ || go->dying_) return;
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        // Marked before any hook runs, so a hook that destroys something inside this subtree
        // returns at once instead of starting a second destruction.
        for (GameObject* g : subtree)
            g->dying_ = true;
        // Disable: as a deactivation, parents before children.
        for (GameObject* g : subtree)
            g->activeInHierarchy_ = false;
        for (GameObject* g : subtree)
            for (size_t i = 0; i < g->components_.size(); ++i)
                World::Refresh(g->components_[i].get());
        if (go->dead_) return;  // a hook destroyed an ancestor: that destruction finished this one
        // Destroy hooks of every awake component.
        for (GameObject* g : subtree) {
            // The size is reread each round, since OnDestroy may add components to the object.
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                if (c->dead_) continue;
                c->dying_ = true;
                if (c->awoken_) SafeCall([c] { c->OnDestroy(); });
            }
        }
        if (go->dead_) return;
        // Children added by the hooks go too (they never woke: their parent is inactive).
        subtree.clear();
        CollectSubtree(go, subtree);
        // Read before detaching, which breaks the link needed to notify the parent below.
        GameObject* parentObject = go->transform_->parent_ ? go->transform_->parent_->gameObject_ : nullptr;
        go->transform_->DetachFromParentOrScene();
        auto& w = W();
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
            GameObject* g = *it;
            if (g->dead_) continue;
            // All components are killed before any is moved out, so the list holds no null entries
            // while Kill calls into other code. Reverse order retires the transform, the first
            // component, last.
            for (auto c = g->components_.rbegin(); c != g->components_.rend(); ++c)
                Kill(c->get());
            for (auto c = g->components_.rbegin(); c != g->components_.rend(); ++c)
                World::Retire(std::move(*c));
            g->components_.clear();
            g->dying_ = true;
            g->dead_ = true;
            g->MarkDestroyed();
            const auto index = static_cast<size_t>(g->tableIndex_);
            std::unique_ptr<GameObject> owned = std::move(w.objects[index]);
            // Fills the gap with the last object instead of shifting the table. With five objects
            // and index 1, the object at 4 moves to 1 and its tableIndex_ becomes 1. The last
            // object itself is simply popped.
            if (index + 1 != w.objects.size()) {
                w.objects[index] = std::move(w.objects.back());
                w.objects[index]->tableIndex_ = static_cast<int32_t>(index);
            }
            w.objects.pop_back();
            g->tableIndex_ = -1;
            World::Retire(std::move(owned));
        }
        if (parentObject && !parentObject->dying_)
            World::SendHierarchyMessage(parentObject, &Component::OnTransformChildrenChanged);
    }

    static void DestroyComponent(Component* c) {
        if (c->dead_ || c->dying_) return;
        GameObject* go = c->gameObject_;
        if (go->dying_ || go->dead_) return;  // it goes with its object
        // Makes Refresh want the component off whatever its enabled flag says, and turns a nested
        // destroy of it into a no-op.
        c->dying_ = true;
        World::Refresh(c);     // OnDisable when it was on
        if (c->dead_) return;  // a hook destroyed its object, and it with it
        if (c->isMonoBehaviour_) {
            auto* b = static_cast<MonoBehaviour*>(c);
            if (b->routineCount_ > 0) StopRoutinesOf(b, false);
        }
        if (c->awoken_) SafeCall([c] { c->OnDestroy(); });
        if (c->dead_) return;
        auto& list = go->components_;
        // The position is looked up only now, because the hooks above may have changed the
        // component list.
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() != c) continue;
            std::unique_ptr<Component> owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            Kill(c);
            World::Retire(std::move(owned));
            return;
        }
        Kill(c);
    }
};

void World::QueueDestroy(Object* object, float delay) {
    if (!object || object->IsMarkedDestroyed()) return;
    auto& w = W();
    if (auto* t = dynamic_cast<Transform*>(object)) {
        Debug::LogError("Can't destroy the Transform component of '" + t->name() +
                        "'. Destroy the game object instead; destroying a transform is not allowed.");
        return;
    }
    // Zero, negative, infinite and NaN delays all fall through to the plain queue. At time 10 a
    // delay of 2.5 gives a due time of 12.5. A delayed request does not set destroyQueued_, so a
    // later one without delay still takes effect.
    if (std::isfinite(delay) && delay > 0.0F) {
        w.delayedDestroys.push_back({Ref<Object>(object), Time::timeAsDouble() + static_cast<double>(delay)});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    w.destroyQueue.push_back(Ref<Object>(object));
}

void SetComponentDestroyedHook(ComponentDestroyedHook hook) {
    destroyedHook = hook;
}

// Destroys at once, hooks included, without waiting for the sweep. Transform is tested before
// Component because it is one, and would otherwise be removed from its object.
void World::DestroyNow(Object* object) {
    if (!object || object->IsMarkedDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Destruction::DestroyGameObject(go);
    } else if (auto* t = dynamic_cast<Transform*>(object)) {
        Debug::LogError("Can't destroy the Transform component of '" + t->name() +
                        "'. Destroy the game object instead; destroying a transform is not allowed.");
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Destruction::DestroyComponent(c);
    } else {
        object->MarkDestroyed();  // owned elsewhere: it only reads as destroyed from now on
    }
}

void World::RunDestroySweep() {
    auto& w = W();
    if (!w.delayedDestroys.empty()) {
        const double now = Time::timeAsDouble();
        std::vector<Object*> due;
        auto keep = std::remove_if(w.delayedDestroys.begin(), w.delayedDestroys.end(), [&](const auto& d) {
            Object* o = d.target.GetObject();
            // The target is already gone, so its entry is dropped.
            if (!o) return true;
            if (Reached(now, d.due)) {
                due.push_back(o);
                return true;
            }
            return false;
        });
        w.delayedDestroys.erase(keep, w.delayedDestroys.end());
        // An object with two delayed requests due together appears twice; for game objects and
        // components destroyQueued_ drops the second.
        for (Object* o : due)
            QueueDestroy(o, 0.0F);
    }
    // Repeats until the queue stays empty, so objects queued by destroy hooks go in the same
    // sweep. Each target is resolved just before its turn: if a parent and its child are both
    // queued, destroying the parent leaves the child's reference null and it is skipped.
    while (!w.destroyQueue.empty()) {
        w.destroyBatch.swap(w.destroyQueue);
        for (auto& target : w.destroyBatch)
            if (Object* o = target.GetObject()) DestroyNow(o);
        w.destroyBatch.clear();
    }
}

void World::DestroyEverything() {
    std::vector<std::vector<GameObject*>*> lists;
    Scenes::AllRootLists(lists);
    for (auto* list : lists) {
        // A copy, because destroying a root takes it out of the list being walked. A root that a
        // hook destroyed earlier is recognised by DestroyNow and skipped.
        std::vector<GameObject*> roots = *list;
        for (GameObject* g : roots)
            DestroyNow(g);
    }
    // Objects outside every root list (an Instantiate that failed half-way).
    auto& w = W();
    while (!w.objects.empty()) {
        GameObject* g = w.objects.back().get();
        // Climbs to the topmost ancestor so the whole tree goes in one destruction, with the usual
        // order of hooks.
        while (g->transform_->parent_)
            g = g->transform_->parent_->gameObject_;
        DestroyNow(g);
    }
    ResetDispatch();
}

}  // namespace engine::detail
