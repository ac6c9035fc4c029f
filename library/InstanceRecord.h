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

namespace Korvo {

template <class T>
class InstanceRecord {
public:
    // The current instance, or null (also when the registered record is not a T).
    static T* Instance() {
        if (!s_resolved) {
            s_typed = s_current ? dynamic_cast<T*>(s_current) : nullptr;
            s_resolved = true;
        }
        return s_typed;
    }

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
        if (s_current == this || (s_current != nullptr && s_current->Equals(this))) Assign(nullptr);
    }

    // A copy of this record; copying does not register the copy.
    virtual std::unique_ptr<InstanceRecord> Clone() const = 0;

    // A destroyed record never stays registered.
    virtual ~InstanceRecord() {
        if (s_current == this) Assign(nullptr);
    }

    // Empties the slot whatever it holds (between tests).
    static void ResetInstance() { Assign(nullptr); }

protected:
    InstanceRecord() { Assign(this); }
    // The copying constructor leaves Instance() alone.
    InstanceRecord(const InstanceRecord&) {}
    InstanceRecord& operator=(const InstanceRecord&) { return *this; }
    // Appends the members' text; a record without members prints nothing and answers false.
    virtual bool PrintMembers(std::string&) const { return false; }

private:
    static void Assign(InstanceRecord* record) {
        s_current = record;
        s_typed = nullptr;
        s_resolved = false;
    }

    static inline InstanceRecord* s_current = nullptr;
    static inline T* s_typed = nullptr;
    static inline bool s_resolved = true;
};

}  // namespace Korvo
