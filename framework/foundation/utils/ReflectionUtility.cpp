#include "framework/foundation/utils/ReflectionUtility.h"

#include <map>
#include <set>

#include "engine/LogConsole.h"
#include "extensions/ReflectionUtils.h"
#include "framework/foundation/logging/DL.h"
#include "lang/Exceptions.h"

namespace KorvoCommon {

using EngineExtensions::ReflectionUtils;

namespace {

struct Descriptions {
    std::map<const EngineExtensions::Type*, TypeDescription> types;
    std::set<const EngineExtensions::FieldInfo*> constants;
};

Descriptions& Table() {
    static Descriptions table;
    return table;
}

TypeDescription DescriptionOf(const EngineExtensions::Type* type) {
    const auto it = Table().types.find(type);
    return it == Table().types.end() ? TypeDescription{} : it->second;
}

std::any ReadField(const EngineExtensions::FieldInfo* field, std::string_view name, void* obj,
                   const EngineExtensions::Type* t) {
    if (!field) {
        DL::Info("Null FiledInfo  " + (t ? t->Name() : std::string()) + " :: " + std::string(name));
        return {};
    }
    std::any value = field->GetValue(t->UpcastTo(obj, field->declaringType));
    if (!value.has_value()) DL::Info("Null Property");
    return value;
}

}  // namespace

void ReflectionUtility::Describe(const Type* type, TypeDescription description) {
    if (!type) throw lang::ArgumentNullException("type");
    Table().types[type] = std::move(description);
}

void ReflectionUtility::DeclareConstant(const FieldInfo* field) {
    if (!field) throw lang::ArgumentNullException("field");
    Table().constants.insert(field);
}

void ReflectionUtility::ClearDescriptions() {
    Table().types.clear();
    Table().constants.clear();
}

const EngineExtensions::MethodInfo* ReflectionUtility::FindStaticMethod(const Type* type,
                                                                        std::string_view name) {
    return type ? ReflectionUtils::GetStaticMethod(type, name) : nullptr;
}

const EngineExtensions::MethodInfo* ReflectionUtility::FindPrivateMemberMethod(const Type* type,
                                                                               std::string_view name) {
    return type ? ReflectionUtils::GetNonPublicInstanceMethod(type, name) : nullptr;
}

std::any ReflectionUtility::FindPrivateProperties(std::string_view name, void* obj, const Type* t) {
    if (!obj) throw lang::ArgumentNullException("obj");
    const EngineExtensions::PropertyInfo* property =
        t ? ReflectionUtils::GetPublicInstanceProperty(t, name) : nullptr;
    if (!property) {
        engine::Debug::Log("Null PropertyInfo  " + (t ? t->Name() : std::string()) + " : " +
                           std::string(name));
        return {};
    }
    std::any value = property->GetValue(t->UpcastTo(obj, property->declaringType));
    if (!value.has_value()) DL::Info("Null Property");
    return value;
}

std::any ReflectionUtility::FindPrivateFiled(std::string_view name, void* obj, const Type* t) {
    if (!obj) throw lang::ArgumentNullException("obj");
    return ReadField(t ? ReflectionUtils::GetNonPublicInstanceField(t, name) : nullptr, name, obj, t);
}

std::any ReflectionUtility::FindPublicFiled(std::string_view name, void* obj, const Type* t) {
    if (!obj) throw lang::ArgumentNullException("obj");
    return ReadField(t ? ReflectionUtils::GetPublicInstanceField(t, name) : nullptr, name, obj, t);
}

std::any ReflectionUtility::CallStaticMethod(const Type* t, std::string_view name,
                                             const std::vector<std::any>& args) {
    const MethodInfo* method = FindStaticMethod(t, name);
    if (!method) {
        DL::Info("Null Method");
        return {};
    }
    return method->Invoke(nullptr, args);
}

std::any ReflectionUtility::CallPrivateMemberMethod(void* obj, const Type* t, std::string_view name,
                                                    const std::vector<std::any>& args) {
    const MethodInfo* method = FindPrivateMemberMethod(t, name);
    if (!method) {
        DL::Info("Null Method");
        return {};
    }
    if (!obj) throw lang::ArgumentNullException("obj");
    return method->Invoke(t->UpcastTo(obj, method->declaringType), args);
}

std::any ReflectionUtility::GetDefaultValue(const Type* t) {
    const TypeDescription d = DescriptionOf(t);
    if (!d.isValueType || !d.defaultValue) return {};
    return d.defaultValue();
}

bool ReflectionUtility::IsPublicConstMember(const FieldInfo& fi) {
    return fi.isPublic && fi.isStatic && Table().constants.count(&fi) > 0;
}

bool ReflectionUtility::IsConstMember(const FieldInfo& fi) {
    return !(fi.isStatic && Table().constants.count(&fi) > 0);
}

TypeFeatureEnum ReflectionUtility::GetTypeFeature(const Type* type) {
    if (!type) return TypeFeatureEnum::None;
    const TypeDescription d = DescriptionOf(type);
    const bool isInterface = type->IsInterface();
    const bool isStruct = d.isValueType && !isInterface;
    const bool isClass = !d.isValueType && !isInterface;
    auto pick = [](bool has, TypeFeatureEnum yes, TypeFeatureEnum no) { return has ? yes : no; };
    using F = TypeFeatureEnum;
    return pick(d.isPublic, F::Public, F::NonPublic) |
           pick(d.isAbstract && d.isSealed, F::Static, F::NonStatic) |
           pick(d.isAbstract && !d.isSealed, F::Abstract, F::NonAbstract) |
           pick(d.isSealed && !d.isAbstract, F::Sealed, F::NonSealed) |
           pick(isStruct, F::Struct, F::NonStruct) | pick(isClass, F::Class, F::NonClass) |
           pick(isInterface, F::Interface, F::NonInterface) | pick(d.isNested, F::Nested, F::NonNested);
}

bool ReflectionUtility::FilterTypeFeature(const Type* type, TypeFeatureEnum features) {
    return (GetTypeFeature(type) & features) == features;
}

bool ReflectionUtility::FilterIgnoreTypeFeature(const Type* type, TypeFeatureEnum features) {
    return (GetTypeFeature(type) & features) != TypeFeatureEnum::None;
}

}  // namespace KorvoCommon
