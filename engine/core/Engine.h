#pragma once
// Engine: the process-wide frame loop. Headless and deterministic: nothing
// happens between calls to Step, and time advances only through it.
//
// One Step(dt):
//   1. time advances (frameCount, deltaTime, time, unscaled and real time);
//   2. work posted with MainThread::Post runs, then task continuations
//      completed outside a Step;
//   3. systems: OnFrameStart (queued input);
//   4. pending Start calls;
//   5. fixed steps: scaled time is accumulated and 0..n steps of
//      fixedDeltaTime run, each: FixedUpdate of behaviours, systems'
//      OnFixedStep (physics and its callbacks), routines waiting for the fixed step;
//   6. pending Start calls (behaviours enabled during 3 to 5);
//   7. Update of behaviours;
//   8. routines (next frame, seconds, until/while, tasks), then delayed calls
//      (Invoke), then task delays and wait-untils;
//   9. systems: OnAfterUpdate;
//  10. LateUpdate of behaviours; systems: OnLateUpdate;
//  11. systems: OnEndOfFrame; routines waiting for the end of the frame;
//  12. the destroy sweep: due delayed destroys join the queue; each destroyed
//      object gets OnDisable then OnDestroy (children with their parent), and
//      every handle to it reads null afterwards.
// An exception escaping a hook, routine step, delayed call or system phase is
// logged (Debug::LogException) and the frame goes on.
//
// Main thread only: the thread that first steps (or resets) the engine becomes
// MainThread's main thread; other threads hand work over with MainThread::Post.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine {
public:
    // Runs one frame of `deltaTime` seconds (unscaled). Throws
    // lang::ArgumentOutOfRangeException for a negative or non-finite time and
    // lang::InvalidOperationException when called from inside a Step.
    static void Step(float deltaTime);
    // True while a Step runs.
    static bool IsInStep();

    // Returns the engine to its start-up state, for tests: destroys every
    // object (with their disable and destroy hooks) and every scene, stops
    // routines, delayed calls and waiting tasks, removes every system, clears
    // scene builders and handlers, restores time settings and the unobserved
    // task handler, and creates a fresh active scene. Instance ids keep
    // counting (they are never reused). Throws lang::InvalidOperationException
    // inside a Step or a hook.
    static void Reset();

    // Registers a system (owned by the engine from now on) and returns it.
    static EngineSystem* AddSystem(std::unique_ptr<EngineSystem> system, int order = 0);
    template <class T, class... Args>
    static T* AddSystem(int order, Args&&... args) {
        static_assert(std::is_base_of_v<EngineSystem, T>);
        return static_cast<T*>(AddSystem(std::make_unique<T>(std::forward<Args>(args)...), order));
    }
    // Removes and deletes a system (later, if one of its phases is running). False if unknown.
    static bool RemoveSystem(EngineSystem* system);
    // The first registered system of type T, or null. The answer is kept per type
    // until the systems change (main thread, as every system call).
    template <class T>
    static T* GetSystem() {
        struct Cache {
            uint64_t version = 0;
            T* found = nullptr;
        };
        static Cache cache;
        const uint64_t version = SystemsVersion();
        if (cache.version == version) return cache.found;
        T* found = nullptr;
        VisitSystems(
            [](EngineSystem* s, void* out) {
                if (auto* t = dynamic_cast<T*>(s)) {
                    *static_cast<T**>(out) = t;
                    return true;
                }
                return false;
            },
            &found);
        cache = {version, found};
        return found;
    }
    static void VisitSystems(bool (*visit)(EngineSystem*, void*), void* context);
    // Changes whenever a system is added or removed, or the lists settle (never 0).
    static uint64_t SystemsVersion();

    // Application messages from the host, delivered to the awake behaviours of
    // active objects (enabled or not), scenes in order, depth-first.
    static void SendApplicationFocus(bool hasFocus);
    static void SendApplicationPause(bool pauseStatus);
    static void SendApplicationQuit();
};

}  // namespace engine
