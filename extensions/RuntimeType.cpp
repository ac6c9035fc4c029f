/*
 * Stores the registered types and answers questions about their inheritance. A single registry
 * owns the Type objects in registration order, and two maps index them by C++ type and by full
 * name. Relationship queries follow the base and interface pointers held in each Type, without
 * touching the maps.
 */
#include "extensions/RuntimeType.h"

#include <unordered_map>

namespace EngineExtensions {

namespace {

struct Registry {
    std::vector<std::unique_ptr<Type>> types;  // registration order
    std::unordered_map<std::type_index, Type*> byCppType;
    std::unordered_map<std::string, Type*> byName;
};

// Built on first use, so registration does not depend on the order in which static objects are
// initialised.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string Type::Name() const {
    const auto dot = fullName_.rfind('.');
    return dot == std::string::npos ? fullName_ : fullName_.substr(dot + 1);
}

// Starts at the base, so a type is not a subclass of itself.
bool Type::IsSubclassOf(const Type* other) const {
    if (!other) return false;
    for (const Type* t = base_; t; t = t->base_)
        if (t == other) return true;
    return false;
}

// At each class on the way up, the interfaces are searched recursively, so an interface reached
// through another interface counts too.
bool Type::IsAssignableFrom(const Type* other) const {
    if (!other) return false;
    for (const Type* t = other; t; t = t->base_) {
        if (t == this) return true;
        for (const Type* i : t->interfaces_)
            if (i == this || IsAssignableFrom(i)) return true;
    }
    return false;
}

// Each stored conversion covers one step to the direct base, so the pointer is adjusted step by
// step. If this type is the ancestor, the object comes back unchanged.
void* Type::UpcastTo(void* object, const Type* ancestor) const {
    const Type* t = this;
    while (t && t != ancestor) {
        if (!t->toBase_) return nullptr;
        object = t->toBase_(object);
        t = t->base_;
    }
    return t ? object : nullptr;
}

Type* TypeRegistry::Add(std::string fullName, std::string module, std::type_index cppType, bool hasCppType) {
    Registry& r = TheRegistry();
    if (hasCppType) {
        // Registering the same C++ type under the same name again returns the existing entry; the
        // new module argument is ignored.
        if (auto it = r.byCppType.find(cppType); it != r.byCppType.end()) {
            if (it->second->fullName_ != fullName)
                throw lang::InvalidOperationException("type registered twice under different names: " +
                                                      fullName);
            return it->second;
        }
    }
    // Checked before anything is inserted, so a refused name leaves the registry as it was.
    if (r.byName.count(fullName))
        throw lang::InvalidOperationException("type name already registered: " + fullName);
    auto type = std::make_unique<Type>();
    type->fullName_ = fullName;
    type->module_ = std::move(module);
    type->cppType_ = cppType;
    type->hasCppType_ = hasCppType;
    Type* raw = type.get();
    r.types.push_back(std::move(type));
    r.byName.emplace(std::move(fullName), raw);
    if (hasCppType) r.byCppType.emplace(cppType, raw);
    return raw;
}

const Type* TypeRegistry::RegisterGenericDefinition(std::string fullName, std::string module) {
    if (const Type* existing = FindByName(fullName)) return existing;
    // The void type is only a filler; the false flag keeps it out of the C++ type index.
    return Add(std::move(fullName), std::move(module), typeid(void), false);
}

const Type* TypeRegistry::Find(std::type_index cppType) {
    const Registry& r = TheRegistry();
    auto it = r.byCppType.find(cppType);
    return it == r.byCppType.end() ? nullptr : it->second;
}

const Type* TypeRegistry::FindByName(std::string_view fullName) {
    const Registry& r = TheRegistry();
    auto it = r.byName.find(std::string(fullName));
    return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const Type*> TypeRegistry::TypesOf(std::string_view module) {
    std::vector<const Type*> out;
    for (const auto& t : TheRegistry().types)
        if (t->Module() == module) out.push_back(t.get());
    return out;
}

void TypeRegistry::Clear() {
    Registry& r = TheRegistry();
    // The maps hold plain pointers, so they are emptied before the vector destroys the types.
    r.byCppType.clear();
    r.byName.clear();
    r.types.clear();
}

}  // namespace EngineExtensions
