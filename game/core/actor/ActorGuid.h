#pragma once
// ActorGuid<T>: the checked reference to a pooled world actor. Actors are pooled
// objects whose every lifetime gets a new id, so a plain pointer may name a later
// lifetime (or nothing). A guid pairs the actor with the id it had when the
// reference was taken; it is valid only while the current world still maps that
// id to that very actor. Once invalid it stays invalid, also when the pooled
// object comes back as a new actor.
//
// Equality and hashing use the id only.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "framework/runtime/Actor.h"
#include "framework/runtime/World.h"

template <class T>
class ActorGuid {
public:
    // The value that equals every invalid reference (for RemoveAllMatch).
    struct NotValid {};
    static NotValid NotValidSelector() { return NotValid{}; }

    ActorGuid() = default;
    // Takes the actor's current id (0 for none).
    ActorGuid(T* target) : guid(target ? target->GUID() : 0), actor(target) {}  // NOLINT: implicit by design

    // Present, still carrying the id, and mapped under it by the current world.
    bool IsValid() const {
        if (guid == 0) return false;
        T* a = actor.Get();
        if (!a || a->GUID() != guid) return false;
        World* world = World::Current();
        return world && world->GetActor(guid) == static_cast<const ::Actor*>(a);
    }
    // The actor while valid, else null.
    T* Actor() const { return IsValid() ? actor.Get() : nullptr; }
    operator T*() const { return Actor(); }  // NOLINT: implicit by design
    T* operator->() const { return Actor(); }

    friend bool operator==(const ActorGuid& a, const ActorGuid& b) { return a.guid == b.guid; }
    friend bool operator==(const ActorGuid& a, NotValid) { return !a.IsValid(); }

    uint64_t guid = 0;
    engine::Ref<T> actor;
};

template <class T>
struct std::hash<ActorGuid<T>> {
    std::size_t operator()(const ActorGuid<T>& g) const noexcept { return std::hash<uint64_t>{}(g.guid); }
};
