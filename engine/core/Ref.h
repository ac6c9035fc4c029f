#pragma once
// Ref<T>: the weak handle that engine code and game code keep to an engine
// object across frames. It reads as null once the object is destroyed (after
// the destroy sweep of the frame in which Destroy was called, or at once for
// DestroyImmediate); it never dangles. A raw pointer from GetComponent and the
// like is valid for the current call only.

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "lang/Exceptions.h"

namespace engine {

class RefBase;

namespace detail {
class CloneRecorder;
// Non-null while Instantiate copies components: every Ref built, assigned or
// destroyed in that window reports its address, so that references to objects
// of the copied hierarchy can be pointed at their copies afterwards.
inline CloneRecorder* activeCloneRecorder = nullptr;
void RecordRef(RefBase* ref);
void ForgetRef(RefBase* ref);
[[noreturn]] void ThrowDestroyedAccess();
}  // namespace detail

// The untyped part of every Ref: the object and its life token.
class RefBase {
public:
    // The object as an engine Object, or nullptr when none or destroyed.
    Object* GetObject() const { return obj_ && !life_.expired() ? obj_ : nullptr; }
    bool IsAlive() const { return GetObject() != nullptr; }
    // The address the handle was made from, alive or not (identity only; never dereference).
    const Object* RawAddress() const { return obj_; }

protected:
    RefBase() = default;
    explicit RefBase(Object* object) : obj_(object) {
        if (object) life_ = object->LifeToken();
    }
    RefBase(const RefBase& other) : obj_(other.obj_), life_(other.life_) {
        if (detail::activeCloneRecorder) detail::RecordRef(this);
    }
    RefBase(RefBase&& other) noexcept : obj_(other.obj_), life_(std::move(other.life_)) {
        other.obj_ = nullptr;
        if (detail::activeCloneRecorder) detail::RecordRef(this);
    }
    RefBase& operator=(const RefBase& other) {
        obj_ = other.obj_;
        life_ = other.life_;
        if (detail::activeCloneRecorder) detail::RecordRef(this);
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        obj_ = other.obj_;
        life_ = std::move(other.life_);
        other.obj_ = nullptr;
        if (detail::activeCloneRecorder) detail::RecordRef(this);
        return *this;
    }
    ~RefBase() {
        if (detail::activeCloneRecorder) detail::ForgetRef(this);
    }

    // Re-points the handle (used by Instantiate to map a reference onto the copy).
    void Rebind(Object* object) {
        obj_ = object;
        life_ = object ? object->LifeToken() : std::weak_ptr<const void>();
    }

private:
    friend class detail::CloneRecorder;
    Object* obj_ = nullptr;
    std::weak_ptr<const void> life_;
};

// A weak handle to an engine object of type T (T derives engine::Object).
// Copyable; equal when both read null or both name the same live object.
// `->` and `*` on a handle that reads null throw lang::NullReferenceException.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(const_cast<Object*>(static_cast<const Object*>(object))) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(other) {}

    // The object, or nullptr when it never was or is now destroyed.
    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const {
        T* p = Get();
        if (!p) detail::ThrowDestroyedAccess();
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return GetObject() != nullptr; }

    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        return a.GetObject() == b.GetObject();
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.GetObject() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine
