#pragma once
// The current-instance pattern as an immutable record type with value equality by
// concrete type: constructing a record makes it T's Instance(); OnRelease of any
// record of the same concrete type as the registered one empties the slot.
// Main thread only.

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "library/CurrentInstanceSlot.h"

namespace Korvo {

template <class T>
class InstanceRecord {
public:
    // The current instance, or null (also when the registered record is not a T).
    static T* Instance() { return Slot::Typed(); }

    // The record's equality type: its own concrete type.
    const std::type_info& EqualityContract() const { return typeid(*this); }

    // Records are equal when both exist and have the same concrete type (there are
    // no members to compare); two empty references are equal.
    virtual bool Equals(const InstanceRecord* other) const {
        return other != nullptr && (this == other || EqualityContract() == other->EqualityContract());
    }
    static bool Equals(const InstanceRecord* a, const InstanceRecord* b) {
        if (a == b) return true;
        if (!a || !b) return false;
        return a->Equals(b);
    }
    friend bool operator==(const InstanceRecord& a, const InstanceRecord& b) { return a.Equals(&b); }

    // The hash of the concrete type.
    std::size_t GetHashCode() const { return std::type_index(EqualityContract()).hash_code(); }
    // "InstanceRecord { }".
    virtual std::string ToString() const {
        std::string text = "InstanceRecord";
        text += " { ";
        PrintMembers(text);
        text += "}";
        return text;
    }

    // Empties the slot when this record, or a record equal to it, is registered.
    virtual void OnRelease() {
        const InstanceRecord* current = Slot::Current();
        if (current == this || (current != nullptr && current->Equals(this))) Slot::Assign(nullptr);
    }

    // A copy of this record; copying does not register the copy.
    virtual std::unique_ptr<InstanceRecord> Clone() const = 0;

    // A destroyed record never stays registered.
    virtual ~InstanceRecord() { Slot::ClearIf(this); }

    // Empties the slot whatever it holds (between tests).
    static void ResetInstance() { Slot::Assign(nullptr); }

protected:
    InstanceRecord() { Slot::Assign(this); }
    // The copying constructor leaves Instance() alone.
    InstanceRecord(const InstanceRecord&) {}
    InstanceRecord& operator=(const InstanceRecord&) { return *this; }
    // Appends the members' text; a record without members prints nothing and answers false.
    virtual bool PrintMembers(std::string&) const { return false; }

private:
    using Slot = detail::CurrentInstanceSlot<T, InstanceRecord>;
};

}  // namespace Korvo
