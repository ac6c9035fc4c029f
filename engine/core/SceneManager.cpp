/*
 * Keeps one process-wide table of scenes and answers every Scene and SceneManager call from it. A
 * Scene holds just an integer handle, so each query looks its record up again and a handle whose
 * record is gone reads as invalid. Scenes own their names and root lists but hold plain pointers
 * to objects; destroying those is left to detail::World. Loading and unloading first destroy
 * roots, then change the table, then raise events, so handlers see the finished state. Handler
 * exceptions are caught and logged so that they cannot cut an operation short. While a builder
 * runs, buildTarget steers new objects into its scene.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/EngineInternal.h"
#include "lang/Exceptions.h"

namespace engine {
namespace {

// Held through unique_ptr, so a pointer from Find survives growth of the loaded list, but not
// removal of that scene.
struct SceneRecord {
    int32_t handle = 0;
    std::string name;
    std::string path;
    int32_t buildIndex = -1;
    std::vector<GameObject*> roots;
};

struct SceneState {
    std::vector<std::unique_ptr<SceneRecord>> loaded;  // load order
    std::unique_ptr<SceneRecord> dontDestroyOnLoad;
    std::vector<GameObject*> templateRoots;
    int32_t active = 0;
    // Starts at 1 because 0 is the handle of a default Scene. The first Start gives "Main" 1 and
    // DontDestroyOnLoad 2; a Start right after that gives 3 and 4, so Scene values kept from
    // before a reset do not match the new scenes.
    int32_t nextHandle = 1;  // keeps counting across Engine::Reset
    // The handle of the scene being built, or 0 when no builder runs.
    int32_t buildTarget = 0;
    struct Builder {
        SceneManager::SceneBuilder build;
        int32_t index;
    };
    // The transparent comparator lets find and count take a string_view without building a string.
    std::map<std::string, Builder, std::less<>> builders;
    int32_t nextBuildIndex = 0;
    lang::Event<Scene, LoadSceneMode> loadedEvent;
    lang::Event<Scene> unloadedEvent;
    lang::Event<Scene, Scene> activeChangedEvent;

    SceneState() { Start(); }

    std::unique_ptr<SceneRecord> NewRecord(std::string name, std::string path = {}, int32_t buildIndex = -1) {
        auto r = std::make_unique<SceneRecord>();
        r->handle = nextHandle++;
        r->name = std::move(name);
        r->path = std::move(path);
        r->buildIndex = buildIndex;
        return r;
    }

    // The start-up scenes: an active "Main" and the DontDestroyOnLoad scene.
    void Start() {
        loaded.clear();
        loaded.push_back(NewRecord("Main"));
        active = loaded.front()->handle;
        dontDestroyOnLoad = NewRecord("DontDestroyOnLoad");
        templateRoots.clear();
        buildTarget = 0;
    }

    // Covers the loaded scenes and DontDestroyOnLoad, so callers that must refuse the latter
    // compare the result themselves. Template roots have no record and are not found here.
    SceneRecord* Find(int32_t handle) {
        if (handle <= 0) return nullptr;
        for (auto& r : loaded)
            if (r->handle == handle) return r.get();
        if (dontDestroyOnLoad && dontDestroyOnLoad->handle == handle) return dontDestroyOnLoad.get();
        return nullptr;
    }
};

SceneState& S() {
    static SceneState* state = new SceneState();  // never destroyed, like the objects it lists
    return *state;
}

const std::string kEmpty;

// Takes the part after the last slash and cuts the last extension: "levels/Forest.scene" gives
// "Forest", "a/b.c.d" gives "b.c". A name whose only dot comes first, such as ".hidden", stays
// whole.
std::string SceneNameOf(std::string_view address) {
    size_t slash = address.rfind('/');
    std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

void RaiseActiveChanged(Scene previous, Scene now) {
    try {
        S().activeChangedEvent.Invoke(previous, now);
    } catch (...) {
        detail::LogCurrentException();
    }
}

void DestroyRoots(SceneRecord& record) {
    // Works on a copy, because destroying an object runs hooks that may change the scene's root
    // list during the walk.
    std::vector<GameObject*> roots = record.roots;
    for (GameObject* go : roots)
        detail::World::DestroyNow(go);
}

}  // namespace

// ---- Scene ----

bool Scene::IsValid() const {
    return S().Find(handle_) != nullptr;
}
// The reference points into the record, so copy the string if it must outlive the scene.
const std::string& Scene::name() const {
    auto* r = S().Find(handle_);
    return r ? r->name : kEmpty;
}
const std::string& Scene::path() const {
    auto* r = S().Find(handle_);
    return r ? r->path : kEmpty;
}
bool Scene::isLoaded() const {
    return IsValid();
}
int32_t Scene::buildIndex() const {
    auto* r = S().Find(handle_);
    return r ? r->buildIndex : -1;
}
int32_t Scene::rootCount() const {
    auto* r = S().Find(handle_);
    return r ? static_cast<int32_t>(r->roots.size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    GetRootGameObjects(roots);
    return roots;
}
// Fills a copy, so the caller may destroy or reparent objects while walking it. Earlier contents
// of the vector are dropped even for an invalid scene.
void Scene::GetRootGameObjects(std::vector<GameObject*>& roots) const {
    roots.clear();
    if (auto* r = S().Find(handle_)) roots = r->roots;
}

// ---- SceneManager ----

Scene SceneManager::GetActiveScene() {
    return Scene(S().active);
}

bool SceneManager::SetActiveScene(Scene scene) {
    auto& s = S();
    SceneRecord* r = s.Find(scene.handle());
    if (!r || r == s.dontDestroyOnLoad.get()) return false;
    // Choosing the scene that is already active succeeds without raising an event.
    if (s.active == r->handle) return true;
    Scene previous(s.active);
    s.active = r->handle;
    RaiseActiveChanged(previous, scene);
    return true;
}

int32_t SceneManager::sceneCount() {
    return static_cast<int32_t>(S().loaded.size());
}

Scene SceneManager::GetSceneAt(int32_t index) {
    auto& s = S();
    if (index < 0 || index >= static_cast<int32_t>(s.loaded.size()))
        throw lang::ArgumentOutOfRangeException("index", "The scene index is out of range.");
    return Scene(s.loaded[static_cast<size_t>(index)]->handle);
}

// Additive loads do not check for duplicate names, so several scenes can match; the earliest
// loaded wins.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& r : S().loaded)
        if (r->name == name) return Scene(r->handle);
    return Scene();
}

Scene SceneManager::GetDontDestroyOnLoadScene() {
    return detail::Scenes::MakeScene(detail::Scenes::DontDestroyOnLoadHandle());
}

Scene SceneManager::CreateScene(std::string name) {
    auto& s = S();
    if (name.empty()) throw lang::ArgumentException("A scene needs a name.", "name");
    if (GetSceneByName(name).IsValid())
        throw lang::ArgumentException("A scene named '" + name + "' is already loaded.", "name");
    s.loaded.push_back(s.NewRecord(std::move(name)));
    return Scene(s.loaded.back()->handle);
}

bool SceneManager::UnloadScene(Scene scene) {
    auto& s = S();
    SceneRecord* r = s.Find(scene.handle());
    if (!r || r == s.dontDestroyOnLoad.get() || s.loaded.size() < 2) return false;
    DestroyRoots(*r);
    // Searches only after the hooks have run, since they may have altered the list. It compares r
    // as an address and does not read through it, as the record may be gone.
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](const auto& p) { return p.get() == r; });
    if (it == s.loaded.end()) return false;  // a hook unloaded it meanwhile
    s.loaded.erase(it);
    // The record is freed by now, so the handle comes from the parameter. Handlers of both events
    // below get a scene that is already invalid: its handle still compares, but its name is empty.
    if (s.active == scene.handle()) {
        s.active = s.loaded.front()->handle;
        RaiseActiveChanged(scene, Scene(s.active));
    }
    try {
        s.unloadedEvent.Invoke(scene);
    } catch (...) {
        detail::LogCurrentException();
    }
    return true;
}

void SceneManager::MoveGameObjectToScene(GameObject* gameObject, Scene scene) {
    if (!gameObject) throw lang::ArgumentNullException("gameObject");
    if (gameObject->transform()->parent())
        throw lang::ArgumentException("Only root objects can be moved to another scene.", "gameObject");
    if (!S().Find(scene.handle())) throw lang::ArgumentException("The scene is not loaded.", "scene");
    if (detail::World::IsDying(gameObject)) return;
    int32_t from = detail::World::SceneOf(gameObject);
    if (from == scene.handle()) return;
    // The object is appended to the target's list, so it becomes the last root there.
    detail::Scenes::RemoveRoot(from, gameObject);
    detail::Scenes::AddRoot(scene.handle(), gameObject);
    detail::World::SetSceneOfSubtree(gameObject, scene.handle());
    detail::World::UpdateActiveInHierarchy(gameObject);
}

void SceneManager::RegisterSceneBuilder(std::string address, SceneBuilder builder) {
    if (address.empty()) throw lang::ArgumentException("A scene address cannot be empty.", "address");
    if (!builder) throw lang::ArgumentNullException("builder");
    auto& s = S();
    auto it = s.builders.find(address);
    if (it != s.builders.end()) {
        // Replacing a builder keeps the address's build index; only a new address takes the next
        // one, counting from 0.
        it->second.build = std::move(builder);
        return;
    }
    s.builders.emplace(std::move(address), SceneState::Builder{std::move(builder), s.nextBuildIndex++});
}

bool SceneManager::HasSceneBuilder(std::string_view address) {
    return S().builders.count(address) > 0;
}

Scene SceneManager::LoadScene(std::string_view address, LoadSceneMode mode) {
    auto& s = S();
    auto it = s.builders.find(address);
    if (it == s.builders.end()) {
        Debug::LogError("Scene '" + std::string(address) +
                        "' couldn't be loaded because no scene is registered under that address.");
        return Scene();
    }
    // The copy also keeps the function alive if the builder replaces its own registration while
    // running.
    SceneBuilder build = it->second.build;  // the builder may register others
    const int32_t buildIndex = it->second.index;

    if (mode == LoadSceneMode::Single) {
        std::vector<Scene> unloaded;
        for (auto& r : s.loaded)
            unloaded.push_back(Scene(r->handle));
        // Looks each handle up again, since hooks run for one scene may unload another. The
        // records stay until all roots are destroyed, so hooks can still query their scene.
        for (Scene old : unloaded)
            if (SceneRecord* r = s.Find(old.handle())) DestroyRoots(*r);
        Scene previous(s.active);
        s.loaded.clear();
        s.loaded.push_back(s.NewRecord(SceneNameOf(address), std::string(address), buildIndex));
        s.active = s.loaded.back()->handle;
        for (Scene old : unloaded) {
            try {
                s.unloadedEvent.Invoke(old);
            } catch (...) {
                detail::LogCurrentException();
            }
        }
        RaiseActiveChanged(previous, Scene(s.active));
    } else {
        s.loaded.push_back(s.NewRecord(SceneNameOf(address), std::string(address), buildIndex));
    }
    Scene scene(s.loaded.back()->handle);

    // Saved for nested loads: if the builder of scene 5 loads scene 6, the target goes 5, 6, then
    // back to 5. Builder exceptions are caught below, so the restore is reached and sceneLoaded is
    // still raised for a partly built scene.
    const int32_t outer = s.buildTarget;
    s.buildTarget = scene.handle();
    try {
        build(scene);
    } catch (const std::exception& e) {
        Debug::LogError("Building scene '" + std::string(address) + "' failed: " + e.what());
    } catch (...) {
        Debug::LogError("Building scene '" + std::string(address) + "' failed.");
    }
    s.buildTarget = outer;
    if (!scene.IsValid()) return Scene();  // unloaded by its own builder
    try {
        s.loadedEvent.Invoke(scene, mode);
    } catch (...) {
        detail::LogCurrentException();
    }
    return scene;
}

lang::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return S().loadedEvent;
}
lang::Event<Scene>& SceneManager::sceneUnloaded() {
    return S().unloadedEvent;
}
lang::Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return S().activeChangedEvent;
}

// ---- internal ----

namespace detail {

// Turns a stale handle into the default Scene, so the result compares equal to Scene().
Scene Scenes::MakeScene(int32_t handle) {
    return S().Find(handle) ? Scene(handle) : Scene();
}

int32_t Scenes::TargetForNewObjects() {
    auto& s = S();
    // Falls back to the active scene when no builder runs or when the scene being built has been
    // unloaded.
    return s.buildTarget && s.Find(s.buildTarget) ? s.buildTarget : s.active;
}

bool Scenes::IsLive(int32_t handle) {
    return S().Find(handle) != nullptr;
}

// Null for an unknown handle, which makes AddRoot and RemoveRoot do nothing. The pointer lasts
// only as long as the scene's record.
std::vector<GameObject*>* Scenes::Roots(int32_t handle) {
    auto& s = S();
    if (handle == kTemplateSpace) return &s.templateRoots;
    SceneRecord* r = s.Find(handle);
    return r ? &r->roots : nullptr;
}

void Scenes::AddRoot(int32_t handle, GameObject* go) {
    if (auto* roots = Roots(handle)) roots->push_back(go);
}

void Scenes::RemoveRoot(int32_t handle, GameObject* go) {
    auto* roots = Roots(handle);
    if (!roots) return;
    // Searches from the back, so recently added roots are found soonest. For roots A, B, C and go
    // = B, next(it) stands on A and its base() is the forward iterator to B, which erase needs;
    // the others keep their order.
    auto it = std::find(roots->rbegin(), roots->rend(), go);
    if (it != roots->rend()) roots->erase(std::next(it).base());
}

// The lists are the live ones, not copies, so loading or unloading a scene can leave these
// pointers dangling.
void Scenes::LiveRootLists(std::vector<std::vector<GameObject*>*>& out) {
    auto& s = S();
    out.clear();
    for (auto& r : s.loaded)
        out.push_back(&r->roots);
    out.push_back(&s.dontDestroyOnLoad->roots);
}

void Scenes::AllRootLists(std::vector<std::vector<GameObject*>*>& out) {
    LiveRootLists(out);
    out.push_back(&S().templateRoots);
}

int32_t Scenes::DontDestroyOnLoadHandle() {
    return S().dontDestroyOnLoad->handle;
}

// Raises no scene events. Builders are forgotten too, so content must register its addresses
// again, with indices restarting at 0.
void Scenes::Reset() {
    auto& s = S();
    s.Start();
    s.builders.clear();
    s.nextBuildIndex = 0;
    s.loadedEvent.Clear();
    s.unloadedEvent.Clear();
    s.activeChangedEvent.Clear();
}

}  // namespace detail

}  // namespace engine
