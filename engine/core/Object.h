#pragma once
// Object: the base of everything the engine owns and names (game objects,
// components, and later assets). Each has an instance id that is unique in the
// process, never 0 and never reused, and a name.
//
// Lifetime: game objects and their components belong to the engine. Destroy()
// is deferred to the destroy sweep at the end of the frame; from then on every
// Ref<T> to the object reads null. Keep Ref<T> across frames, never raw pointers.

#include <cstdint>
#include <string>
#include <type_traits>

#include "lang/Trackable.h"

namespace engine {

class Object;
class GameObject;
class Transform;
template <class T>
class Ref;
struct Vector3;
struct Quaternion;

namespace detail {
struct World;
Object* InstantiateObject(Object* original, Transform* parent, bool worldPositionStays);
Object* InstantiateObjectAt(Object* original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent);
}  // namespace detail

class Object : public lang::Trackable {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique in the process, never 0, never reused (not even after Engine::Reset).
    int32_t GetInstanceID() const { return instanceId_; }
    // A component's name is its game object's name; setting it renames the object.
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Destroys a game object (with its children and components) or a single
    // component at the end of the current frame, or `delay` seconds of scaled
    // time from now (then at the end of the frame in which the delay runs out).
    // Null is ignored. A Transform cannot be destroyed (logged). Any other object
    // reads as destroyed after the sweep; its storage stays with its owner.
    static void Destroy(Object* obj, float delay = 0.0f);
    template <class T>
    static void Destroy(const Ref<T>& obj, float delay = 0.0f) {
        Destroy(obj.GetObject(), delay);
    }
    // Destroys at once: disable and destroy hooks run now and every handle reads
    // null on return. The storage itself is released at the end of the frame, so
    // a hook that destroys its own object may still finish its call.
    static void DestroyImmediate(Object* obj);
    template <class T>
    static void DestroyImmediate(const Ref<T>& obj) {
        DestroyImmediate(obj.GetObject());
    }

    // Keeps a root game object (or a component's object) alive across single
    // scene loads by moving it to the "DontDestroyOnLoad" scene. A child is
    // not moved (logged): only roots can be kept.
    static void DontDestroyOnLoad(Object* target);

    // Clones a game object with its children and components, or the game
    // object of a component (then the matching component of the copy is
    // returned). The copy of the root is named "<name>(Clone)" and placed as a
    // root of the active scene with the original's world position and rotation.
    // Creation and enable hooks of the copy run before this returns when the
    // copy is active in the hierarchy. Throws lang::ArgumentException for null.
    template <class T>
    static T* Instantiate(T* original) {
        return Cast<T>(detail::InstantiateObject(original, nullptr, true));
    }
    // Clones under `parent`: with worldPositionStays false (the default) the
    // copy keeps the original's local values relative to the new parent; with
    // true it keeps the original's world position, rotation and scale.
    template <class T>
    static T* Instantiate(T* original, Transform* parent, bool worldPositionStays = false) {
        return Cast<T>(detail::InstantiateObject(original, parent, worldPositionStays));
    }
    // Clones and places the copy at a world position and rotation (under `parent` when given).
    template <class T>
    static T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr) {
        return Cast<T>(detail::InstantiateObjectAt(original, position, rotation, parent));
    }

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: a fresh instance id and life token, the same name.
    Object(const Object& other);

    // Marks the object destroyed: every Ref reads null from now on (engine use).
    void MarkDestroyed() { ExpireLifeToken(); }
    bool IsMarkedDestroyed() const { return !IsTrackedAlive(); }

private:
    friend struct detail::World;
    template <class T>
    static T* Cast(Object* copy) {
        static_assert(std::is_base_of_v<Object, T>, "Instantiate clones engine objects");
        return static_cast<T*>(copy);
    }

    int32_t instanceId_;
    std::string name_;
};

}  // namespace engine
