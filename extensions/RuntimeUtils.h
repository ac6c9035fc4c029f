#pragma once
// Numeric ids per type, checked conversions between generic types, a generic swap,
// and questions about type relations over the registered type descriptions.
//
// Type ids start at 1 and follow the order in which types are first asked about;
// they are not stable between runs and are never reset (they are cached where used).

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "extensions/RuntimeType.h"
#include "lang/Exceptions.h"

namespace EngineExtensions {

class RuntimeUtils {
public:
    RuntimeUtils() = delete;

    // The id of T, handed out on the first call for T (main thread).
    template <class T>
    static int32_t TypeID() {
        return TypeInfo<std::remove_cv_t<T>>::id();
    }
    // Whether T1 and T2 are the same type.
    template <class T1, class T2>
    static bool AreSame() {
        return TypeID<T1>() == TypeID<T2>();
    }

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    // `value` as a T2 when it is one (the same type, or a pointer to an object of
    // that class); a null pointer gives null for a pointer T2; anything else raises
    // InvalidCastException.
    template <class T1, class T2>
    static T2 Cast(const T1& value) {
        if constexpr (std::is_same_v<T1, T2>) {
            return value;
        } else if constexpr (IsPointerLike<T1>::value && IsPointerLike<T2>::value) {
            return CastClass<T1, T2>(value);
        } else if constexpr (IsPointerLike<T1>::value) {
            // A null or an object held by reference never is a plain value.
            throw lang::InvalidCastException();
        } else {
            throw lang::InvalidCastException();
        }
    }
    template <class T1, class T2>
    static void Cast(const T1& value, T2& result) {
        result = Cast<T1, T2>(value);
    }

    // Pointer (or shared_ptr) conversion: null gives null, an object of class T2
    // comes back as one, anything else raises InvalidCastException.
    template <class T1, class T2>
    static T2 CastClass(const T1& value) {
        static_assert(IsPointerLike<T2>::value, "CastClass converts to a pointer or shared_ptr");
        if (!value) return T2{};
        if constexpr (std::is_same_v<T1, T2>) {
            return value;
        } else if constexpr (std::is_pointer_v<T1>) {
            using Target = std::remove_pointer_t<T2>;
            using Source = std::remove_pointer_t<T1>;
            if constexpr (std::is_convertible_v<T1, T2>) {
                return value;
            } else if constexpr (std::is_polymorphic_v<Source>) {
                if (auto* p = dynamic_cast<Target*>(value)) return p;
            }
            throw lang::InvalidCastException();
        } else {
            using Target = typename T2::element_type;
            if constexpr (std::is_convertible_v<T1, T2>) {
                return value;
            } else if constexpr (std::is_polymorphic_v<typename T1::element_type>) {
                if (auto p = std::dynamic_pointer_cast<Target>(value)) return p;
            }
            throw lang::InvalidCastException();
        }
    }
    template <class T1, class T2>
    static void CastClass(const T1& value, T2& result) {
        result = CastClass<T1, T2>(value);
    }

    // Value conversion: a value of type T2 (or a non-null pointer to one) comes
    // back as a T2; anything else, null included, raises InvalidCastException
    // without a message.
    template <class T1, class T2>
    static T2 CastStruct(const T1& value) {
        if constexpr (std::is_same_v<T1, T2>) {
            return value;
        } else if constexpr (std::is_pointer_v<T1> &&
                             std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T1>>, T2>) {
            if (value) return *value;
            throw lang::InvalidCastException("");
        } else {
            throw lang::InvalidCastException("");
        }
    }
    template <class T1, class T2>
    static void CastStruct(const T1& value, T2& result) {
        result = CastStruct<T1, T2>(value);
    }

    // The generic definition of a constructed generic type; null for any other type.
    static const Type* GetGenericTypeDefinitionSafely(const Type* type) {
        return type ? type->GenericTypeDefinition() : nullptr;
    }

    // The nearest common base class: null when either is null or an interface; `a`
    // when it is `b` or a base of it; else the first of b, b's base, ... that `a`
    // derives from (null when none).
    static const Type* GetSameBaseType(const Type* a, const Type* b) {
        if (!a || !b || a->IsInterface() || b->IsInterface()) return nullptr;
        if (a == b || b->IsSubclassOf(a)) return a;
        for (const Type* t = b; t; t = t->BaseType())
            if (a->IsSubclassOf(t)) return t;
        return nullptr;
    }

    // Whether any type of the list accepts a value of `otherType`.
    static bool IsAnyAssignableFrom(const std::vector<const Type*>& types, const Type* otherType) {
        for (const Type* t : types)
            if (t && t->IsAssignableFrom(otherType)) return true;
        return false;
    }

private:
    static int32_t NextTypeID() {
        static int32_t lastTypeID = 0;
        return ++lastTypeID;
    }
    template <class T>
    struct TypeInfo {
        static int32_t id() {
            static const int32_t value = NextTypeID();
            return value;
        }
    };
    template <class T>
    struct IsPointerLike : std::is_pointer<T> {};
    template <class T>
    struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
};

}  // namespace EngineExtensions
