#pragma once
// The untyped view of a plain pool, and the untyped object it trades in: a shared
// reference to the object together with the object's exact run-time type.

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace KorvoCommon {

class PoolObject {
public:
    // The null object.
    PoolObject() = default;

    // The object behind `p`, typed by its run-time type (the most derived type of a
    // polymorphic object). Null stays null.
    template <class T>
    static PoolObject Of(const std::shared_ptr<T>& p) {
        PoolObject o;
        if (!p) return o;
        if constexpr (std::is_polymorphic_v<T>) {
            o.ptr_ = std::shared_ptr<void>(p, const_cast<void*>(dynamic_cast<const void*>(p.get())));
            o.type_ = &typeid(*p);
        } else {
            o.ptr_ = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(p));
            o.type_ = &typeid(T);
        }
        return o;
    }

    explicit operator bool() const { return ptr_ != nullptr; }
    // The run-time type; only for a non-null object.
    const std::type_info& Type() const { return *type_; }
    bool Is(const std::type_info& t) const { return type_ && *type_ == t; }
    // The object as T when its run-time type is exactly T, else null.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!Is(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(ptr_);
    }
    const void* Address() const { return ptr_.get(); }

private:
    std::shared_ptr<void> ptr_;
    const std::type_info* type_ = nullptr;
};

class IObjectPoolBase {
public:
    virtual ~IObjectPoolBase() = default;
    // Takes an object (made when the pool is empty).
    virtual PoolObject GetObject() = 0;
    // Gives `instance` back. Null is refused with a log message; an object of
    // another type throws lang::InvalidCastException.
    virtual void Release(const PoolObject& instance) = 0;
    // Drops every available object.
    virtual void Clear() = 0;
};

}  // namespace KorvoCommon
