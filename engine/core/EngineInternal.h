#pragma once
// Internal to engine/core (include it from engine/core/*.cpp only): the shared
// state and operations behind the public classes, reached through World, a
// friend of the object classes.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine::detail {

// Depth of hook calls in progress (Engine::Reset refuses to run inside one).
inline int hookDepth = 0;

void LogCurrentException() noexcept;

// Runs a hook; an exception that escapes it is logged.
template <class F>
void SafeCall(F&& call) noexcept {
    ++hookDepth;
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
    --hookDepth;
}

// Handles of the pseudo-scenes.
inline constexpr int32_t kLimbo = 0;           // objects being built by Instantiate
inline constexpr int32_t kTemplateSpace = -1;  // templates (prefabs)

struct World {
    struct Dispatch;     // World.cpp: the frame lists and pending Start calls
    struct Destruction;  // World.cpp: destroying objects and components
    struct Cloning;      // Instantiate.cpp: copying hierarchies

    // ---- objects ----
    static GameObject* CreateGameObject(std::string name, bool withRectTransform, int32_t sceneHandle);
    // Takes ownership of an object built outside CreateGameObject (in limbo, no scene).
    static GameObject* AdoptObject(std::unique_ptr<GameObject> go);
    static void Retire(std::unique_ptr<Object> object);
    static void FlushGraveyard();
    static bool IsDying(const GameObject* go) { return go->dying_ || go->dead_; }
    static int32_t SceneOf(const GameObject* go) { return go->sceneHandle_; }
    static void SetSceneOfSubtree(GameObject* go, int32_t sceneHandle);

    // ---- lifecycle ----
    // Delivers whatever Awake/OnEnable/OnDisable the component's state now calls for.
    static void Refresh(Component* component);
    // Recomputes activeInHierarchy below `go` and runs the hooks it calls for.
    static void UpdateActiveInHierarchy(GameObject* go);
    static void SendHierarchyMessage(GameObject* go, void (Component::*message)());

    // ---- destruction ----
    static void QueueDestroy(Object* object, float delay);
    static void DestroyNow(Object* object);
    static void RunDestroySweep();
    static void DestroyEverything();

    // ---- frame dispatch ----
    static void RunStartPass();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ResetDispatch();

    // ---- application messages ----
    static void CollectAwakeBehaviours(std::vector<MonoBehaviour*>& out);
    static bool IsReachable(const MonoBehaviour* b) {
        return !b->dead_ && !b->dying_ && b->awoken_ && b->gameObject_->activeInHierarchy_;
    }

    // ---- access for the other core sources ----
    static std::vector<std::unique_ptr<Component>>& ComponentsOf(GameObject* go) { return go->components_; }
    static uint32_t HooksOf(const GameObject* go) { return go->hooks_; }
    static int32_t& RoutineCount(MonoBehaviour* b) { return b->routineCount_; }
    static int32_t& InvokeCount(MonoBehaviour* b) { return b->invokeCount_; }
    static bool IsGone(const Component* c) { return c->dead_ || c->dying_; }
};

// Scenes (SceneManager.cpp).
struct Scenes {
    // The Scene value of a handle; the invalid scene for limbo, template space or an unloaded handle.
    static Scene MakeScene(int32_t handle);
    static int32_t TargetForNewObjects();
    static bool IsLive(int32_t handle);
    static void AddRoot(int32_t handle, GameObject* go);
    static void RemoveRoot(int32_t handle, GameObject* go);
    // The root list of a scene or of template space; null for limbo or an unknown handle.
    static std::vector<GameObject*>* Roots(int32_t handle);
    // Root lists of the live scenes in search order (loaded scenes, then DontDestroyOnLoad).
    static void LiveRootLists(std::vector<std::vector<GameObject*>*>& out);
    // Every root list, template space included (for Engine::Reset).
    static void AllRootLists(std::vector<std::vector<GameObject*>*>& out);
    static int32_t DontDestroyOnLoadHandle();
    static void Reset();
};

// Routines (Routine.cpp).
Coroutine StartRoutine(MonoBehaviour* host, Routine routine);
void StopRoutine(MonoBehaviour* host, const Coroutine& routine);
// Stops every routine of `host`; with hostGone the runners forget the host.
void StopRoutinesOf(MonoBehaviour* host, bool hostGone);
void ProcessRoutineFrameWaits();
void ProcessRoutineFixedWaits();
void ProcessRoutineEndOfFrame();
void ResetRoutines();

// Delayed calls (MonoBehaviour.cpp).
void ProcessInvokes();
void CancelInvokesOf(MonoBehaviour* host);
void ResetInvokes();

// Tasks (Task.cpp).
void ProcessTaskWaits();
void RunQueuedTaskContinuations();
void ResetTasks();

// Time (Time.cpp).
void ResetTime();

}  // namespace engine::detail
