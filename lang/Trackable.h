#pragma once
// Lifetime tokens: a Trackable object owns a token that weak observers
// (delegates, TrackedRef handles) test before they touch the object, so a
// callback or handle whose object is gone reads as dead instead of dangling.

#include <memory>
#include <type_traits>

namespace lang {

class Trackable {
public:
    Trackable() : life_(std::make_shared<char>(0)) {}
    // A copy is a different object with its own token.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() = default;

    // The token observers keep; it expires when the object dies or is marked dead.
    std::weak_ptr<const void> LifeToken() const { return life_; }
    bool IsTrackedAlive() const { return life_ != nullptr; }

protected:
    // Marks the object dead before its storage goes away (an engine object at
    // destruction). Every observer reads it as gone from this call on.
    void ExpireLifeToken() { life_.reset(); }

private:
    std::shared_ptr<const void> life_;
};

// A non-owning handle to a Trackable object that reads as null once the object
// is dead. Copyable, comparable by the object it was made from.
template <class T>
class TrackedRef {
public:
    TrackedRef() = default;
    TrackedRef(std::nullptr_t) {}
    TrackedRef(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Trackable*>(object)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TrackedRef(const TrackedRef<U>& other) : ptr_(other.RawPointer()), life_(other.LifeToken()) {}

    // The object, or nullptr when it never was or is now dead.
    T* Get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    // The address the handle was made from, alive or not (for identity only).
    T* RawPointer() const { return ptr_; }
    const std::weak_ptr<const void>& LifeToken() const { return life_; }

    friend bool operator==(const TrackedRef& a, const TrackedRef& b) { return a.ptr_ == b.ptr_; }
    friend bool operator==(const TrackedRef& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace lang
