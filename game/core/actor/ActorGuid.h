#pragma once
// ActorGuid<T>: the checked reference to a pooled world actor. Actors are pooled
// objects whose every lifetime gets a new id, so a plain pointer may name a later
// lifetime (or nothing). A guid pairs the actor with the id it had when the
// reference was taken; it is valid only while the current world still maps that
// id to that very actor. Once invalid it stays invalid, also when the pooled
// object comes back as a new actor.
//
// The check reads the actor's identity slot (Actor::Slot: which world maps the
// object and under which id, kept in step by the world) and its generation, which
// moves when the object dies and the slot passes to another: one load from a
// small table, and never a read of the actor itself.
//
// Equality and hashing use the id only.

#include <cstdint>
#include <functional>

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
    ActorGuid(T* target)  // NOLINT: implicit by design
        : guid(target ? target->GUID() : 0), actor_(target) {
        if (target) {
            slot_ = target->SlotIndex();
            generation_ = ::Actor::SlotAt(slot_).generation;
        }
    }

    // Still the same object, carrying the id, and mapped under it by the current world.
    bool IsValid() const {
        if (guid == 0) return false;
        const ::Actor::Slot& slot = ::Actor::SlotAt(slot_);
        return slot.generation == generation_ && slot.guid == guid && slot.world &&
               slot.world == World::CurrentAddress();
    }
    // The actor while valid, else null.
    T* Actor() const { return IsValid() ? actor_ : nullptr; }
    // The object the reference was taken from while that object exists, valid or
    // not (a pooled actor between lives, or in a later one); null once it is gone.
    T* Target() const {
        return actor_ && ::Actor::SlotAt(slot_).generation == generation_ ? actor_ : nullptr;
    }
    // The same reference to the object as a U (the id kept; no object when it is
    // gone or is no U).
    template <class U>
    ActorGuid<U> As() const {
        ActorGuid<U> other;
        other.guid = guid;
        other.actor_ = dynamic_cast<U*>(Target());
        other.slot_ = slot_;
        other.generation_ = generation_;
        return other;
    }
    operator T*() const { return Actor(); }  // NOLINT: implicit by design
    T* operator->() const { return Actor(); }

    friend bool operator==(const ActorGuid& a, const ActorGuid& b) { return a.guid == b.guid; }
    friend bool operator==(const ActorGuid& a, NotValid) { return !a.IsValid(); }

    uint64_t guid = 0;

private:
    template <class U>
    friend class ActorGuid;

    T* actor_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
struct std::hash<ActorGuid<T>> {
    std::size_t operator()(const ActorGuid<T>& g) const noexcept { return std::hash<uint64_t>{}(g.guid); }
};
