/*
 * Queries walk the types of the given modules in nested loops and append matches, so results
 * follow module order, then each module's own order. The overloads that return by value start from
 * an empty container and hand it to the ones that fill a caller's container. A null type throws
 * before anything is added, while null modules are passed over.
 */
#include "library/TypeUtil.h"

namespace Korvo {

TypeUtil::TypeList TypeUtil::SearchAllDerive(const TypeInfo* type) {
    Require(type, "type");
    TypeList out;
    if (!type->Module()) return out;
    // The callee returns a reference to the local out, but this function returns by value, so the
    // caller gets a copy.
    return SearchAllDerive(type, ModuleList{type->Module()}, out);
}

TypeUtil::TypeList& TypeUtil::SearchAllDerive(const TypeInfo* type, const ModuleList& assemblies,
                                              TypeList& outList) {
    Require(type, "type");
    // Nothing removes duplicates: a module listed twice appends its matches twice.
    for (const TypeModule* module : assemblies) {
        if (!module) continue;
        for (const TypeInfo* candidate : module->Types())
            if (!candidate->IsAbstract() && type->IsAssignableFrom(candidate)) outList.push_back(candidate);
    }
    return outList;
}

TypeUtil::TypeList TypeUtil::SearchAllDerive(const TypeInfo* type, const ModuleList& assemblies) {
    TypeList out;
    SearchAllDerive(type, assemblies, out);
    return out;
}

TypeUtil::TypeList TypeUtil::SearchAllDeriveByInterface(const TypeInfo* type, const TypeModule* module) {
    Require(type, "type");
    TypeList out;
    if (!module) module = type->Module();
    if (!module) return out;
    for (const TypeInfo* candidate : module->Types()) {
        for (const TypeInfo* iface : candidate->GetInterfaces()) {
            // Compares descriptor addresses, whereas AddTypeNameList matches any form sharing a
            // definition id.
            if (iface == type) {
                out.push_back(candidate);
                break;
            }
        }
    }
    return out;
}

std::string TypeUtil::GetName(const TypeInfo* type) {
    Require(type, "type");
    const std::string& name = type->Name();
    if (!type->IsGenericType()) return name;
    // For "Pair`2" the tick is at index 4, leaving "Pair"; a generic name without a tick is
    // returned whole.
    const auto tick = name.rfind('`');
    return tick == std::string::npos ? name : name.substr(0, tick);
}

MapListSet<std::string>& TypeUtil::AddTypeNameList(const ModuleList& assemblies, const TypeInfo* type,
                                                   MapListSet<std::string>& ret) {
    Require(type, "type");
    if (!type->IsGenericType() || !type->ContainsGenericParameters() || !type->GetGenericTypeDefinition())
        return ret;
    for (const TypeModule* module : assemblies) {
        if (!module) continue;
        for (const TypeInfo* candidate : module->Types()) {
            for (const TypeInfo* iface : candidate->GetInterfaces()) {
                if (iface->IsGenericType() && iface->DefinitionId() == type->DefinitionId()) {
                    // Names lose their arity first, so "Pair`1" and "Pair`2" share one entry.
                    ret.TryAdd(GetName(candidate));
                    break;
                }
            }
        }
    }
    return ret;
}

MapListSet<std::string> TypeUtil::AddTypeNameList(const ModuleList& assemblies, const TypeInfo* type) {
    MapListSet<std::string> ret;
    AddTypeNameList(assemblies, type, ret);
    return ret;
}

}  // namespace Korvo
