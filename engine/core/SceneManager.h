#pragma once
// Scenes. The engine starts with one active scene, "Main", and the
// "DontDestroyOnLoad" scene (kept out of sceneCount, as loaded scenes are
// counted). New objects go to the active scene, or to the scene a builder is
// filling.
//
// Loading by address: content registers a builder per address; LoadScene
// creates a scene under that name and lets the builder fill it. A single load
// first unloads every loaded scene (its objects are destroyed with their
// hooks, objects kept with DontDestroyOnLoad survive) and makes the new scene
// active; an additive load only adds it. sceneLoaded and sceneUnloaded follow.
// Asynchronous loading, when it comes, builds on these calls.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "lang/Delegate.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene)>;

    static Scene GetActiveScene();
    // Makes a loaded scene active; false (nothing changes) for an invalid,
    // unloaded or the DontDestroyOnLoad scene.
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, in load order, without the DontDestroyOnLoad scene.
    static int32_t sceneCount();
    // Throws lang::ArgumentOutOfRangeException outside [0, sceneCount).
    static Scene GetSceneAt(int32_t index);
    // The first loaded scene of that name, or the invalid scene.
    static Scene GetSceneByName(std::string_view name);
    // The DontDestroyOnLoad scene (its roots are the objects kept across loads).
    static Scene GetDontDestroyOnLoadScene();

    // Creates an empty loaded scene (not active). Throws lang::ArgumentException
    // when a loaded scene already has the name.
    static Scene CreateScene(std::string name);
    // Destroys every object of the scene now (disable and destroy hooks run)
    // and removes it; raises sceneUnloaded. False for an invalid scene, the
    // DontDestroyOnLoad scene, or the last loaded scene. When the active scene
    // goes, the first remaining one becomes active.
    static bool UnloadScene(Scene scene);
    // Moves a root object (with its children) to another loaded scene.
    // Throws lang::ArgumentException for a child object or an invalid scene.
    static void MoveGameObjectToScene(GameObject* gameObject, Scene scene);

    // Registers (or replaces) the builder of a scene address.
    static void RegisterSceneBuilder(std::string address, SceneBuilder builder);
    static bool HasSceneBuilder(std::string_view address);
    // Loads the scene registered under `address` (see the top of this file) and
    // returns it. An unknown address loads nothing, logs an error and returns
    // the invalid scene. An exception from the builder is logged; the scene stays.
    static Scene LoadScene(std::string_view address, LoadSceneMode mode = LoadSceneMode::Single);

    // Raised after a scene has been built, after one was unloaded, and when the
    // active scene changes (previous, new). Engine::Reset clears the handlers.
    static lang::Event<Scene, LoadSceneMode>& sceneLoaded();
    static lang::Event<Scene>& sceneUnloaded();
    static lang::Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace engine
