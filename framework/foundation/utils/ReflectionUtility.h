#pragma once
// Finding and calling members of a type by name at run time, and classifying types by a
// bit set of features. Built on the registered run-time types of extensions/RuntimeType.h:
// only registered types and members exist here. What C++ cannot read from a registration
// (whether a type is public, abstract, sealed, a value type or nested; which static fields
// are compile-time constants; how to make a type's default value) comes from the small
// descriptions below, registered beside it.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "extensions/RuntimeType.h"
#include "framework/foundation/utils/EnumRegistry.h"

namespace KorvoCommon {

// Type features: each positive feature has a partner 65536 times larger.
enum class TypeFeatureEnum : std::int32_t {
    None = 0,
    Public = 1,
    Static = 2,
    Abstract = 4,
    Sealed = 8,
    Struct = 16,
    Class = 32,
    Interface = 64,
    Nested = 128,
    NonPublic = 65536,
    NonStatic = 131072,
    NonAbstract = 262144,
    NonSealed = 524288,
    NonStruct = 1048576,
    NonClass = 2097152,
    NonInterface = 4194304,
    NonNested = 8388608,
};
constexpr TypeFeatureEnum operator|(TypeFeatureEnum a, TypeFeatureEnum b) {
    return static_cast<TypeFeatureEnum>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TypeFeatureEnum operator&(TypeFeatureEnum a, TypeFeatureEnum b) {
    return static_cast<TypeFeatureEnum>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// What a registration cannot say about a type. A type without a description counts as a
// public, non-abstract, non-sealed, non-nested class (or interface, when registered as one).
struct TypeDescription {
    bool isPublic = true;
    bool isAbstract = false;
    bool isSealed = false;
    bool isValueType = false;
    bool isNested = false;
    // For a value type: makes its default value.
    std::function<std::any()> defaultValue;
};

class ReflectionUtility {
public:
    ReflectionUtility() = delete;

    static constexpr std::int32_t includeFeaturesMask = 65535;
    static constexpr std::int32_t excludeFeaturesMask = 2147418112;

    using Type = EngineExtensions::Type;
    using FieldInfo = EngineExtensions::FieldInfo;
    using MethodInfo = EngineExtensions::MethodInfo;

    // Descriptions beside the registrations; ClearDescriptions forgets them (tests).
    static void Describe(const Type* type, TypeDescription description);
    // Marks a registered static field as a compile-time constant.
    static void DeclareConstant(const FieldInfo* field);
    static void ClearDescriptions();

    // The static method `name`, public or not; null when not registered.
    static const MethodInfo* FindStaticMethod(const Type* type, std::string_view name);
    // The non-public instance method `name`; null when not registered.
    static const MethodInfo* FindPrivateMemberMethod(const Type* type, std::string_view name);
    // The value of the public instance property `name` of `obj` (an object of type `t`).
    // No such property: "Null PropertyInfo  <type> : <name>" to the engine's log; no value:
    // "Null Property" through DL.Info; both give an empty result. A null `obj` throws
    // lang::ArgumentNullException ("obj").
    static std::any FindPrivateProperties(std::string_view name, void* obj, const Type* t);
    // The value of the non-public / public instance field `name`. No such field:
    // "Null FiledInfo  <type> :: <name>" through DL.Info; no value: "Null Property".
    static std::any FindPrivateFiled(std::string_view name, void* obj, const Type* t);
    static std::any FindPublicFiled(std::string_view name, void* obj, const Type* t);
    // Calls the static method `name` (public or not) with `args`; "Null Method" through
    // DL.Info and an empty result when there is none. Failures of the method reach the caller.
    static std::any CallStaticMethod(const Type* t, std::string_view name, const std::vector<std::any>& args);
    // Calls the non-public instance method `name` of `obj`.
    static std::any CallPrivateMemberMethod(void* obj, const Type* t, std::string_view name,
                                            const std::vector<std::any>& args);
    template <class T>
    static std::any CallPrivateMemberMethod(T* obj, std::string_view name,
                                            const std::vector<std::any>& args) {
        auto [type, self] = EngineExtensions::TypeRegistry::Describe(obj);
        return CallPrivateMemberMethod(self, type, name, args);
    }
    // A default value for a described value type; nothing otherwise.
    static std::any GetDefaultValue(const Type* t);
    // Public, static and a declared constant.
    static bool IsPublicConstMember(const FieldInfo& fi);
    // True unless the field is static and a declared constant (the reverse of the test
    // inside IsPublicConstMember).
    static bool IsConstMember(const FieldInfo& fi);

    // For each feature pair the positive bit when the type has it, else its partner. Static
    // is abstract and sealed together; Abstract only when not sealed; Sealed only when not abstract.
    static TypeFeatureEnum GetTypeFeature(const Type* type);
    // Every bit of `features` is among the type's features.
    static bool FilterTypeFeature(const Type* type, TypeFeatureEnum features);
    // At least one bit of `features` is among them.
    static bool FilterIgnoreTypeFeature(const Type* type, TypeFeatureEnum features);

    // The first annotation of kind A on the registered enumeration value `e`, or null
    // (enumeration values inherit nothing, so `inherit` changes nothing).
    template <class A, class E>
    static const A* GetCustomAttribute(E e, bool inherit = false) {
        (void)inherit;
        const auto* info = EnumRegistry::Find(e);
        return info ? info->template Annotation<A>() : nullptr;
    }
    template <class A, class E>
    static const A* GetCustomAttributeEx(E e, bool inherit = false) {
        return GetCustomAttribute<A>(e, inherit);
    }
};

}  // namespace KorvoCommon
