#pragma once
// Run-time descriptions of classes, filled by explicit registration: a `Type` has a
// full name, the code module it belongs to, its base class, the interfaces it
// implements, an optional generic definition, and the fields, properties and
// methods its registration declares (public or non-public, instance or static).
// Only registered members exist for ReflectionUtils: nothing can be looked up or
// invoked by name unless a registration function put it here.
//
// Registration happens in registration functions that start-up (and each test
// fixture) call in a fixed order; `TypeRegistry::Clear()` forgets everything.
// A base class must be registered before the classes that derive from it.
//
//   TypeRegistry::Register<Enemy>("Game.Enemy", "Game")
//       .Base<Unit>()
//       .Field("hp", &Enemy::hp, MemberAccess::Public)
//       .Method("Hit", &Enemy::Hit, MemberAccess::NonPublic);
//
// Member values travel as std::any holding exactly the member's type.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "lang/Exceptions.h"

namespace EngineExtensions {

enum class MemberAccess { Public, NonPublic };

class Type;

// What fields, properties and methods have in common.
struct MemberInfo {
    std::string name;
    bool isPublic = true;
    bool isStatic = false;
    const Type* declaringType = nullptr;
};

// A field. `GetValue` / `SetValue` take the object as a pointer to the declaring
// class (ignored for a static field). A value of another type raises ArgumentException.
struct FieldInfo : MemberInfo {
    std::function<std::any(void*)> getter;
    std::function<void(void*, const std::any&)> setter;
    std::any GetValue(void* instance) const { return getter(instance); }
    void SetValue(void* instance, const std::any& value) const { setter(instance, value); }
};

// A property; one without a setter raises ArgumentException when written.
struct PropertyInfo : MemberInfo {
    std::function<std::any(void*)> getter;
    std::function<void(void*, const std::any&)> setter;
    bool CanWrite() const { return static_cast<bool>(setter); }
    std::any GetValue(void* instance) const { return getter(instance); }
    void SetValue(void* instance, const std::any& value) const {
        if (!setter) throw lang::ArgumentException("Property set method not found.", name);
        setter(instance, value);
    }
};

// A method; the result is an empty std::any for a method without one. A wrong
// number of arguments or an argument of another type raises ArgumentException.
struct MethodInfo : MemberInfo {
    int32_t parameterCount = 0;
    std::function<std::any(void*, const std::vector<std::any>&)> invoker;
    std::any Invoke(void* instance, const std::vector<std::any>& parameters) const {
        if (static_cast<int32_t>(parameters.size()) != parameterCount)
            throw lang::ArgumentException("Parameter count mismatch.", "parameters");
        return invoker(instance, parameters);
    }
};

class Type {
public:
    const std::string& FullName() const { return fullName_; }
    // The part after the last ".".
    std::string Name() const;
    // The code module ("assembly") the type was registered in.
    const std::string& Module() const { return module_; }
    const Type* BaseType() const { return base_; }
    bool IsInterface() const { return isInterface_; }
    const std::vector<const Type*>& Interfaces() const { return interfaces_; }
    // For a constructed generic type, its definition; otherwise null.
    const Type* GenericTypeDefinition() const { return genericDefinition_; }
    bool IsConstructedGenericType() const { return genericDefinition_ != nullptr; }

    // Whether `other` is a class derived (directly or not) from this one.
    bool IsSubclassOf(const Type* other) const;
    // Whether a value of `other` can be held as this type: the same type, a base
    // class of it, or an interface that it or one of its bases implements.
    bool IsAssignableFrom(const Type* other) const;

    // Members declared by this type itself, in registration order.
    const std::vector<FieldInfo>& DeclaredFields() const { return fields_; }
    const std::vector<PropertyInfo>& DeclaredProperties() const { return properties_; }
    const std::vector<MethodInfo>& DeclaredMethods() const { return methods_; }

    // Converts a pointer to an object of this type into a pointer to its
    // `ancestor` part (this type or one of its bases); null when it is neither.
    void* UpcastTo(void* object, const Type* ancestor) const;

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    std::string fullName_;
    std::string module_;
    std::type_index cppType_ = typeid(void);
    bool hasCppType_ = false;
    const Type* base_ = nullptr;
    void* (*toBase_)(void*) = nullptr;
    bool isInterface_ = false;
    std::vector<const Type*> interfaces_;
    const Type* genericDefinition_ = nullptr;
    std::vector<FieldInfo> fields_;
    std::vector<PropertyInfo> properties_;
    std::vector<MethodInfo> methods_;
};

namespace detail {
template <class V>
V AnyTo(const std::any& value, const std::string& member) {
    using D = std::remove_cvref_t<V>;
    if (const D* p = std::any_cast<D>(&value)) return *p;
    throw lang::ArgumentException("Object of the wrong type for member " + member + ".", member);
}
template <class R, class F>
std::any ResultOf(F&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
        return {};
    } else {
        return std::any(call());
    }
}
}  // namespace detail

// Fluent registration of one type's base, interfaces and members.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type* type) : type_(type) {}
    const Type* type() const { return type_; }

    // The base class, which must be registered already (InvalidOperationException otherwise).
    template <class B>
    TypeBuilder& Base();
    // An interface the type implements (registered already).
    template <class I>
    TypeBuilder& Implements();
    // Marks the type as an interface.
    TypeBuilder& Interface() {
        type_->isInterface_ = true;
        return *this;
    }
    // The generic definition this type is constructed from.
    TypeBuilder& GenericDefinition(const Type* definition) {
        type_->genericDefinition_ = definition;
        return *this;
    }

    template <class V>
    TypeBuilder& Field(std::string name, V T::*member, MemberAccess access = MemberAccess::Public) {
        FieldInfo f = Member<FieldInfo>(std::move(name), access, false);
        const std::string n = f.name;
        f.getter = [member](void* o) { return std::any(static_cast<T*>(o)->*member); };
        f.setter = [member, n](void* o, const std::any& v) {
            static_cast<T*>(o)->*member = detail::AnyTo<V>(v, n);
        };
        type_->fields_.push_back(std::move(f));
        return *this;
    }
    template <class V>
    TypeBuilder& StaticField(std::string name, V* variable, MemberAccess access = MemberAccess::Public) {
        FieldInfo f = Member<FieldInfo>(std::move(name), access, true);
        const std::string n = f.name;
        f.getter = [variable](void*) { return std::any(*variable); };
        f.setter = [variable, n](void*, const std::any& v) { *variable = detail::AnyTo<V>(v, n); };
        type_->fields_.push_back(std::move(f));
        return *this;
    }
    // getter: V(const T&); setter: void(T&, V), or nullptr for a read-only property.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(std::string name, Getter getter, Setter setter = nullptr,
                          MemberAccess access = MemberAccess::Public) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        PropertyInfo p = Member<PropertyInfo>(std::move(name), access, false);
        const std::string n = p.name;
        p.getter = [getter](void* o) { return std::any(V(getter(*static_cast<const T*>(o)))); };
        if constexpr (!std::is_null_pointer_v<Setter>)
            p.setter = [setter, n](void* o, const std::any& v) {
                setter(*static_cast<T*>(o), detail::AnyTo<V>(v, n));
            };
        type_->properties_.push_back(std::move(p));
        return *this;
    }
    // getter: V(); setter: void(V), or nullptr.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& StaticProperty(std::string name, Getter getter, Setter setter = nullptr,
                                MemberAccess access = MemberAccess::Public) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter>>;
        PropertyInfo p = Member<PropertyInfo>(std::move(name), access, true);
        const std::string n = p.name;
        p.getter = [getter](void*) { return std::any(V(getter())); };
        if constexpr (!std::is_null_pointer_v<Setter>)
            p.setter = [setter, n](void*, const std::any& v) { setter(detail::AnyTo<V>(v, n)); };
        type_->properties_.push_back(std::move(p));
        return *this;
    }
    template <class R, class... P>
    TypeBuilder& Method(std::string name, R (T::*method)(P...), MemberAccess access = MemberAccess::Public) {
        return AddMethod<R, P...>(std::move(name), access, false, [method](void* o, P... args) -> R {
            return (static_cast<T*>(o)->*method)(args...);
        });
    }
    template <class R, class... P>
    TypeBuilder& Method(std::string name, R (T::*method)(P...) const,
                        MemberAccess access = MemberAccess::Public) {
        return AddMethod<R, P...>(std::move(name), access, false, [method](void* o, P... args) -> R {
            return (static_cast<T*>(o)->*method)(args...);
        });
    }
    template <class R, class... P>
    TypeBuilder& StaticMethod(std::string name, R (*function)(P...),
                              MemberAccess access = MemberAccess::Public) {
        return AddMethod<R, P...>(std::move(name), access, true,
                                  [function](void*, P... args) -> R { return function(args...); });
    }

private:
    template <class Info>
    Info Member(std::string name, MemberAccess access, bool isStatic) const {
        Info info;
        info.name = std::move(name);
        info.isPublic = access == MemberAccess::Public;
        info.isStatic = isStatic;
        info.declaringType = type_;
        return info;
    }

    template <class R, class... P, class Call>
    TypeBuilder& AddMethod(std::string name, MemberAccess access, bool isStatic, Call call) {
        MethodInfo m = Member<MethodInfo>(std::move(name), access, isStatic);
        m.parameterCount = static_cast<int32_t>(sizeof...(P));
        const std::string n = m.name;
        m.invoker = [call, n](void* o, const std::vector<std::any>& args) {
            return Unpack<R, P...>(call, o, args, n, std::index_sequence_for<P...>{});
        };
        type_->methods_.push_back(std::move(m));
        return *this;
    }

    template <class R, class... P, class Call, std::size_t... I>
    static std::any Unpack(const Call& call, void* o, const std::vector<std::any>& args, const std::string& n,
                           std::index_sequence<I...>) {
        return detail::ResultOf<R>([&]() -> R { return call(o, detail::AnyTo<P>(args[I], n)...); });
    }

    Type* type_;
};

class TypeRegistry {
public:
    TypeRegistry() = delete;

    // Registers (or returns the registration of) the C++ type T under `fullName` in
    // `module`. Registering another type under a taken name raises InvalidOperationException.
    template <class T>
    static TypeBuilder<T> Register(std::string fullName, std::string module) {
        return TypeBuilder<T>(Add(std::move(fullName), std::move(module), typeid(T), true));
    }
    // Registers a generic definition ("Game.Holder`1"), which has no C++ type of its own.
    static const Type* RegisterGenericDefinition(std::string fullName, std::string module);

    // The registration of T, or null.
    template <class T>
    static const Type* Get() {
        return Find(typeid(T));
    }
    static const Type* Find(std::type_index cppType);
    static const Type* FindByName(std::string_view fullName);
    // The types of a module in registration order.
    static std::vector<const Type*> TypesOf(std::string_view module);

    // The registration of an object's run-time class (its most-derived type for a
    // polymorphic class, falling back to the static type) and a pointer to it as
    // that class. Null type when neither is registered.
    template <class T>
    static std::pair<const Type*, void*> Describe(T* object) {
        using V = std::remove_cv_t<T>;
        void* raw = const_cast<V*>(object);
        if (!object) return {Find(typeid(V)), nullptr};
        if constexpr (std::is_polymorphic_v<V>) {
            if (const Type* dynamic = Find(typeid(*object)))
                return {dynamic, dynamic_cast<void*>(const_cast<V*>(object))};
        }
        return {Find(typeid(V)), raw};
    }

    // Forgets every registration (test fixtures). Earlier `Type` pointers dangle.
    static void Clear();

private:
    static Type* Add(std::string fullName, std::string module, std::type_index cppType, bool hasCppType);
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "Base<B>() needs a base class of T");
    const Type* base = TypeRegistry::Get<B>();
    if (!base)
        throw lang::InvalidOperationException("base type is not registered: " +
                                              std::string(typeid(B).name()));
    type_->base_ = base;
    type_->toBase_ = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
}

template <class T>
template <class I>
TypeBuilder<T>& TypeBuilder<T>::Implements() {
    static_assert(std::is_base_of_v<I, T>, "Implements<I>() needs an interface of T");
    const Type* i = TypeRegistry::Get<I>();
    if (!i)
        throw lang::InvalidOperationException("interface is not registered: " +
                                              std::string(typeid(I).name()));
    type_->interfaces_.push_back(i);
    return *this;
}

}  // namespace EngineExtensions
