#pragma once
// The explicit type registry that stands in for run-time reflection: the types the
// game finds and instantiates by name (script instruction handlers, variable
// systems, ...) are registered here by registration functions that start-up and
// test fixtures call in a fixed order. Nothing registers itself.
//
// A registry holds modules (the stand-in for code modules); each module lists its
// types in registration order, which is what "declaration order" means for the
// type utilities. A registered type carries its names (namespace, name with the
// generic-arity suffix "`N", full name), its base type, its directly implemented
// interfaces, whether it is abstract, an interface or a generic definition, the
// identity of its generic definition, and a factory when it has a no-argument
// constructor.
//
// Generic definitions have no C++ type of their own; their closed forms (one C++
// template instance per type argument) are registered with AddClosed and are not
// listed in a module, as a code module lists only declared types.
//
// Bases and interfaces must be registered before the types that name them.
// Registration and lookups run on the main thread; the registry is reset between tests.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "lang/Exceptions.h"

namespace Korvo {

class TypeModule;
class TypeRegistry;
template <class T>
class TypeBuilder;
class GenericDefinitionBuilder;

// One registered type.
class TypeInfo {
public:
    // The name with its generic-arity suffix ("List`1" for a one-parameter generic).
    const std::string& Name() const { return name_; }
    const std::string& Namespace() const { return namespace_; }
    // Namespace and name joined by a dot (the name alone without a namespace).
    std::string FullName() const { return namespace_.empty() ? name_ : namespace_ + "." + name_; }
    // The module that declares the type (for a closed form, its definition's module).
    const TypeModule* Module() const { return module_; }

    const TypeInfo* BaseType() const { return base_; }
    // The interfaces named at registration, in order.
    const std::vector<const TypeInfo*>& DeclaredInterfaces() const { return interfaces_; }
    // The full set of implemented interfaces: declared ones, those of the base types
    // and those the interfaces extend, each once, in first-seen order.
    std::vector<const TypeInfo*> GetInterfaces() const;

    bool IsInterface() const { return isInterface_; }
    bool IsAbstract() const { return isAbstract_; }
    // A generic definition or a closed form of one.
    bool IsGenericType() const { return definition_ != nullptr; }
    // An open generic definition (it contains generic parameters).
    bool IsGenericTypeDefinition() const { return definition_ == this; }
    bool ContainsGenericParameters() const { return IsGenericTypeDefinition(); }
    // The definition of a generic type (itself for a definition); null otherwise.
    const TypeInfo* GetGenericTypeDefinition() const { return definition_; }
    // The identity of the type definition: equal for all closed forms of one generic
    // definition and the definition itself; the type itself for a non-generic type.
    const TypeInfo* DefinitionId() const { return definition_ ? definition_ : this; }
    // The type arguments of a closed form (their C++ types).
    const std::vector<std::type_index>& GenericArguments() const { return arguments_; }

    // Whether an object of `other` can be used as this type: the same type, a type
    // derived from it, or an implementer of it. Open generic definitions are assignable
    // only to themselves.
    bool IsAssignableFrom(const TypeInfo* other) const;

    // The closed form of this definition for the type argument; InvalidOperationException
    // when this is not a definition or that form was not registered.
    const TypeInfo* MakeGenericType(std::type_index argument) const;

    // The C++ type, for types that have one (not for generic definitions).
    std::optional<std::type_index> CppType() const { return cppType_; }
    // Whether CreateInstance can make an object.
    bool CanCreate() const { return static_cast<bool>(factory_) && !isAbstract_; }
    // A new object made with the no-argument constructor. An abstract type, or one
    // without that constructor, raises InvalidOperationException naming the type.
    std::shared_ptr<void> CreateInstance() const;
    // CreateInstance viewed as a T; null when the object is not a T.
    template <class T>
    std::shared_ptr<T> CreateInstanceAs() const;

    // The address of the `target` part of an object of this type given by its own
    // address, or null when the object is not a `target`.
    void* Upcast(void* object, const TypeInfo* target) const;

private:
    friend class TypeModule;
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;
    friend class GenericDefinitionBuilder;

    struct Supertype {
        const TypeInfo* type;
        void* (*cast)(void*);  // this type's address -> the supertype part's address
    };

    std::string namespace_;
    std::string name_;
    const TypeModule* module_ = nullptr;
    const TypeInfo* base_ = nullptr;
    std::vector<const TypeInfo*> interfaces_;
    std::vector<Supertype> supertypes_;  // base first, then the interfaces
    bool isInterface_ = false;
    bool isAbstract_ = false;
    const TypeInfo* definition_ = nullptr;
    std::vector<std::type_index> arguments_;
    std::unordered_map<std::type_index, const TypeInfo*> closedForms_;
    std::optional<std::type_index> cppType_;
    std::function<std::shared_ptr<void>()> factory_;
};

// A code module: its types in registration order.
class TypeModule {
public:
    const std::string& Name() const { return name_; }
    const std::vector<const TypeInfo*>& Types() const { return types_; }

    // Registers the class or interface T under `ns` and `name` (an empty name
    // raises ArgumentException("name")); the builder declares its base and interfaces.
    template <class T>
    TypeBuilder<T> Add(std::string ns, std::string name);
    // Registers an open generic definition; `name` carries its arity suffix ("WaitTime`1").
    GenericDefinitionBuilder AddGenericDefinition(std::string ns, std::string name);

private:
    friend class TypeRegistry;
    explicit TypeModule(TypeRegistry& registry, std::string name)
        : registry_(registry), name_(std::move(name)) {}

    TypeRegistry& registry_;
    std::string name_;
    std::vector<const TypeInfo*> types_;
};

// The process-wide registry.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // The module of that name, created (after the existing ones) on first use.
    TypeModule& Module(const std::string& name);
    // The module of that name, or null.
    const TypeModule* FindModule(const std::string& name) const;
    // All modules in creation order.
    std::vector<const TypeModule*> Modules() const;

    // Registers the closed form T of `definition` for the type argument `Argument`;
    // the builder declares its base and interfaces (the closed interfaces it implements).
    template <class T, class Argument>
    TypeBuilder<T> AddClosed(const TypeInfo* definition);

    // The registered type of a C++ type, or null.
    const TypeInfo* Find(std::type_index type) const;
    // The registered type of T; an unregistered T raises KeyNotFoundException naming it.
    template <class T>
    const TypeInfo* Get() const;
    // The registered type of that full name ("Namespace.Name`1"), or null.
    const TypeInfo* FindByFullName(const std::string& fullName) const;

    // Forgets every module and type (between tests; start-up registers again).
    void Reset();

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeModule;
    friend class GenericDefinitionBuilder;

    TypeRegistry() = default;
    TypeInfo& NewType(TypeModule* module, std::string ns, std::string name);
    void RegisterCpp(TypeInfo& info, std::type_index type);
    void CheckUnregistered(std::type_index type) const;
    const TypeInfo& Require(std::type_index type, const char* what) const;

    std::deque<std::unique_ptr<TypeModule>> modules_;
    std::deque<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, const TypeInfo*> byCpp_;
    std::unordered_map<std::string, const TypeInfo*> byFullName_;
};

// Declares what a registered C++ type derives from and implements.
template <class T>
class TypeBuilder {
public:
    // The base class B (registered earlier).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>, "T does not derive from B");
        const TypeInfo& base = registry_.Require(typeid(B), "base type");
        info_.base_ = &base;
        info_.supertypes_.insert(info_.supertypes_.begin(), {&base, &CastTo<B>});
        return *this;
    }
    // Interfaces implemented directly (registered earlier).
    template <class... I>
    TypeBuilder& Implements() {
        (AddInterface<I>(), ...);
        return *this;
    }
    // Marks the type as an interface (interfaces are abstract).
    TypeBuilder& Interface() {
        info_.isInterface_ = true;
        info_.isAbstract_ = true;
        info_.factory_ = nullptr;
        return *this;
    }
    // Marks the type abstract although its C++ class could be made.
    TypeBuilder& Abstract() {
        info_.isAbstract_ = true;
        return *this;
    }
    const TypeInfo* Info() const { return &info_; }
    operator const TypeInfo*() const { return &info_; }  // NOLINT: a builder reads as its type

private:
    friend class TypeModule;
    friend class TypeRegistry;
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {
        info_.isAbstract_ = std::is_abstract_v<T>;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info_.factory_ = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }

    template <class I>
    void AddInterface() {
        static_assert(std::is_base_of_v<I, T>, "T does not implement I");
        const TypeInfo& iface = registry_.Require(typeid(I), "interface");
        info_.interfaces_.push_back(&iface);
        info_.supertypes_.push_back({&iface, &CastTo<I>});
    }
    template <class S>
    static void* CastTo(void* object) {
        return static_cast<void*>(static_cast<S*>(static_cast<T*>(object)));
    }

    TypeRegistry& registry_;
    TypeInfo& info_;
};

// Declares what an open generic definition derives from and implements (other
// definitions, or registered types).
class GenericDefinitionBuilder {
public:
    GenericDefinitionBuilder& Base(const TypeInfo* base);
    GenericDefinitionBuilder& Implements(const TypeInfo* interfaceType);
    GenericDefinitionBuilder& Interface();
    GenericDefinitionBuilder& Abstract();
    const TypeInfo* Info() const { return &info_; }
    operator const TypeInfo*() const { return &info_; }  // NOLINT: a builder reads as its type

private:
    friend class TypeModule;
    explicit GenericDefinitionBuilder(TypeInfo& info) : info_(info) {}
    TypeInfo& info_;
};

// ---- Template definitions -----------------------------------------------------------

template <class T>
std::shared_ptr<T> TypeInfo::CreateInstanceAs() const {
    std::shared_ptr<void> object = CreateInstance();
    const TypeInfo* target = TypeRegistry::Instance().Find(typeid(T));
    if (!target) return nullptr;
    void* part = Upcast(object.get(), target);
    if (!part) return nullptr;
    return std::shared_ptr<T>(object, static_cast<T*>(part));
}

template <class T>
TypeBuilder<T> TypeModule::Add(std::string ns, std::string name) {
    registry_.CheckUnregistered(typeid(T));
    TypeInfo& info = registry_.NewType(this, std::move(ns), std::move(name));
    registry_.RegisterCpp(info, typeid(T));
    types_.push_back(&info);
    return TypeBuilder<T>(registry_, info);
}

template <class T, class Argument>
TypeBuilder<T> TypeRegistry::AddClosed(const TypeInfo* definition) {
    if (!definition) throw lang::ArgumentNullException("definition");
    if (!definition->IsGenericTypeDefinition())
        throw lang::ArgumentException(definition->FullName() + " is not a generic definition", "definition");
    auto& def = const_cast<TypeInfo&>(*definition);
    CheckUnregistered(typeid(T));
    if (def.closedForms_.count(typeid(Argument)) > 0)
        throw lang::InvalidOperationException(def.FullName() + " already has a form for this type argument");
    TypeInfo& info = NewType(nullptr, def.namespace_, def.name_);
    info.module_ = def.module_;
    info.definition_ = &def;
    info.arguments_.push_back(typeid(Argument));
    info.isInterface_ = def.isInterface_;
    RegisterCpp(info, typeid(T));
    def.closedForms_.emplace(typeid(Argument), &info);
    TypeBuilder<T> builder(*this, info);
    if (def.isInterface_) builder.Interface();
    return builder;
}

template <class T>
const TypeInfo* TypeRegistry::Get() const {
    return &Require(typeid(T), "type");
}

}  // namespace Korvo
