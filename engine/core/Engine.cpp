/*
 * Drives the frame and owns the registered engine systems. Step moves the clock, then runs start
 * hooks, fixed steps, updates, waits, late updates and destruction in a set order, with system
 * phases in between. Systems sit in a sorted list that must not change while a phase walks it:
 * additions are queued, removals are marked, and Settle applies both when the outermost walk ends.
 * Reset tears down objects first and systems after them, and refuses to run inside a frame or a
 * hook.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/MainThread.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/Time.h"
#include "lang/Exceptions.h"

namespace engine {
namespace {

struct SystemEntry {
    std::unique_ptr<EngineSystem> system;
    int order;
    bool removed;
};

struct EngineState {
    bool inStep = false;
    bool mainThreadPinned = false;     // the thread that steps the engine is the main thread
    std::vector<SystemEntry> systems;  // by order, then registration
    std::vector<SystemEntry> pendingAdds;
    int walking = 0;
    uint64_t systemsVersion = 1;  // see Engine::SystemsVersion
};

// The state is allocated once and never freed, so it can still be used by code that runs during
// static destruction.
EngineState& E() {
    static EngineState* state = new EngineState();
    return *state;
}

void Insert(SystemEntry entry) {
    ++E().systemsVersion;
    auto& list = E().systems;
    // upper_bound places a new entry behind those of equal order: adding order 0 to 0, 0, 5 puts
    // it at index 2, which keeps registration order among equals.
    auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](int order, const SystemEntry& e) { return order < e.order; });
    list.insert(at, std::move(entry));
}

// Applies removals and additions requested while a phase ran.
void Settle() {
    auto& e = E();
    // A nested walk leaves the work to the outermost one, whose index and system pointer would
    // otherwise go stale.
    if (e.walking > 0) return;
    ++e.systemsVersion;
    e.systems.erase(
        std::remove_if(e.systems.begin(), e.systems.end(), [](const SystemEntry& s) { return s.removed; }),
        e.systems.end());
    std::vector<SystemEntry> adds = std::move(e.pendingAdds);
    e.pendingAdds.clear();
    for (auto& add : adds)
        if (!add.removed) Insert(std::move(add));
}

template <class F>
void RunSystems(F phase) {
    auto& e = E();
    if (e.systems.empty()) return;
    // This is a depth rather than a flag, since a phase may start another walk.
    ++e.walking;
    ++detail::hookDepth;
    for (size_t i = 0; i < e.systems.size(); ++i) {
        if (e.systems[i].removed) continue;
        EngineSystem* system = e.systems[i].system.get();
        // Each system has its own try block, so one that throws does not keep the later ones from
        // their phase.
        try {
            phase(system);
        } catch (...) {
            detail::LogCurrentException();
        }
    }
    --detail::hookDepth;
    --e.walking;
    // Settling only when something is pending keeps systemsVersion from moving on every phase.
    if (e.walking == 0 && (!e.pendingAdds.empty() || std::any_of(e.systems.begin(), e.systems.end(),
                                                                 [](const auto& s) { return s.removed; })))
        Settle();
}

// Clears the flag even when an exception leaves Step; otherwise every later Step would throw.
struct StepGuard {
    StepGuard() { E().inStep = true; }
    ~StepGuard() { E().inStep = false; }
};

template <class F>
void DeliverToBehaviours(F call) {
    // Targets are gathered up front, then checked again before each call, because an earlier call
    // may have destroyed a later target.
    std::vector<MonoBehaviour*> targets;
    detail::World::CollectAwakeBehaviours(targets);
    for (MonoBehaviour* b : targets)
        if (detail::World::IsReachable(b)) detail::SafeCall([&] { call(b); });
}

}  // namespace

void Engine::Step(float deltaTime) {
    auto& e = E();
    if (e.inStep) throw lang::InvalidOperationException("Engine::Step cannot run inside a frame.");
    if (!std::isfinite(deltaTime) || deltaTime < 0.0F)
        throw lang::ArgumentOutOfRangeException("deltaTime",
                                                "The frame time must be finite and not negative.");
    if (!e.mainThreadPinned) {
        MainThread::SetMainThread(std::this_thread::get_id());
        e.mainThreadPinned = true;
    }
    StepGuard guard;
    auto& t = detail::timeState;

    ++t.frameCount;
    t.unscaledDeltaTime = deltaTime;
    // Only the scaled time is capped: with a maximum of 0.1 and a scale of 2, a frame of 0.5 gives
    // a deltaTime of 0.2, while the unscaled clocks move by 0.5.
    t.deltaTime = std::min(deltaTime, t.maximumDeltaTime) * t.timeScale;
    t.time += static_cast<double>(t.deltaTime);
    t.unscaledTime += static_cast<double>(deltaTime);
    t.realtime += static_cast<double>(deltaTime);

    MainThread::Drain();
    detail::RunQueuedTaskContinuations();
    RunSystems([](EngineSystem* s) { s->OnFrameStart(); });
    detail::World::RunStartPass();

    const double step = static_cast<double>(t.fixedDeltaTime);
    // Catches up in whole steps: with a step of 0.02 and fixedTime at 0, a time of 0.05 runs two
    // steps and leaves 0.01 for later frames.
    while (detail::Reached(t.time, t.fixedTime + step)) {
        t.fixedTime += step;
        t.inFixedStep = true;
        detail::World::RunFixedUpdate();
        RunSystems([](EngineSystem* s) { s->OnFixedStep(); });
        detail::ProcessRoutineFixedWaits();
        t.inFixedStep = false;
    }

    // A second start pass picks up behaviours that were added during the fixed steps, before their
    // first Update.
    detail::World::RunStartPass();
    detail::World::RunUpdate();
    detail::ProcessRoutineFrameWaits();
    detail::ProcessInvokes();
    detail::ProcessTaskWaits();
    RunSystems([](EngineSystem* s) { s->OnAfterUpdate(); });
    detail::World::RunLateUpdate();
    RunSystems([](EngineSystem* s) { s->OnLateUpdate(); });
    RunSystems([](EngineSystem* s) { s->OnEndOfFrame(); });
    detail::ProcessRoutineEndOfFrame();
    // Destruction comes last, so storage of objects destroyed during the frame outlives the phases
    // above.
    detail::World::RunDestroySweep();
    detail::World::FlushGraveyard();
}

bool Engine::IsInStep() {
    return E().inStep;
}

void Engine::Reset() {
    auto& e = E();
    // inStep alone is not enough, because hooks also run outside a frame, such as Awake inside
    // AddComponent.
    if (e.inStep || detail::hookDepth > 0 || e.walking > 0)
        throw lang::InvalidOperationException("Engine::Reset cannot run inside a frame or a hook.");
    // Objects go while the systems are still registered, so that their OnDisable can still find a
    // system to unregister from.
    detail::World::DestroyEverything();
    detail::ResetRoutines();
    detail::ResetInvokes();
    detail::ResetTasks();
    // The list is moved out first, so a system added from an OnEngineReset lands in the new list
    // and survives this reset.
    std::vector<SystemEntry> systems = std::move(e.systems);
    e.systems.clear();
    for (auto& add : e.pendingAdds)
        systems.push_back(std::move(add));
    e.pendingAdds.clear();
    ++e.systemsVersion;
    for (auto& s : systems)
        if (!s.removed) detail::SafeCall([&] { s.system->OnEngineReset(); });
    // Systems are destroyed only after each remaining one has had its OnEngineReset.
    systems.clear();
    MainThread::Clear();
    detail::World::ResetDispatch();
    detail::World::FlushGraveyard();
    detail::Scenes::Reset();
    detail::ResetTime();
    MainThread::SetMainThread(std::this_thread::get_id());
    e.mainThreadPinned = true;
}

EngineSystem* Engine::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
    if (!system) throw lang::ArgumentNullException("system");
    auto& e = E();
    EngineSystem* raw = system.get();
    SystemEntry entry{std::move(system), order, false};
    if (e.walking > 0) {
        // The version moves already here because VisitSystems shows queued systems too.
        ++e.systemsVersion;
        e.pendingAdds.push_back(std::move(entry));
    } else {
        Insert(std::move(entry));
    }
    // Still valid after the moves above: the entry changes place, the system itself does not.
    return raw;
}

bool Engine::RemoveSystem(EngineSystem* system) {
    auto& e = E();
    for (auto* list : {&e.systems, &e.pendingAdds}) {
        for (size_t i = 0; i < list->size(); ++i) {
            auto& entry = (*list)[i];
            if (entry.system.get() != system || entry.removed) continue;
            ++e.systemsVersion;
            // During a walk the entry is only marked, since erasing it would shift the walk's
            // index and could destroy the system that is running.
            if (e.walking > 0) {
                entry.removed = true;
            } else {
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
    }
    return false;
}

uint64_t Engine::SystemsVersion() {
    return E().systemsVersion;
}

// Walks active systems, then queued ones, and stops as soon as the visitor returns true.
void Engine::VisitSystems(bool (*visit)(EngineSystem*, void*), void* context) {
    auto& e = E();
    for (auto* list : {&e.systems, &e.pendingAdds})
        for (auto& entry : *list)
            if (!entry.removed && visit(entry.system.get(), context)) return;
}

void Engine::SendApplicationFocus(bool hasFocus) {
    DeliverToBehaviours([hasFocus](MonoBehaviour* b) { b->OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool pauseStatus) {
    DeliverToBehaviours([pauseStatus](MonoBehaviour* b) { b->OnApplicationPause(pauseStatus); });
}

void Engine::SendApplicationQuit() {
    DeliverToBehaviours([](MonoBehaviour* b) { b->OnApplicationQuit(); });
}

}  // namespace engine
