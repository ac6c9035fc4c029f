/*
 * Builds a graph of type records linked by raw pointers and answers questions by walking it.
 * Registration goes through a module or AddClosed into NewType, which makes the registry the owner
 * of the record; the builders then add its links upward. Assignability, interface lists and
 * upcasts follow those links recursively, while the lookup maps lead to a starting record. The
 * records stay at fixed addresses until Reset, which is what lets the maps, modules and records
 * point at one another.
 */
#include "library/TypeRegistry.h"

#include <algorithm>

namespace Korvo {

namespace {

void AddOnce(std::vector<const TypeInfo*>& list, const TypeInfo* type) {
    if (std::find(list.begin(), list.end(), type) == list.end()) list.push_back(type);
}

// Depth first: an interface, then what it extends, then the base type's. If a type declares A, A
// extends B, and the base declares C and A, the result is A, B, C; the second A is dropped by
// AddOnce.
void CollectInterfaces(const TypeInfo* type, std::vector<const TypeInfo*>& out) {
    for (const TypeInfo* iface : type->DeclaredInterfaces()) {
        AddOnce(out, iface);
        CollectInterfaces(iface, out);
    }
    if (type->BaseType()) CollectInterfaces(type->BaseType(), out);
}

}  // namespace

// ---- TypeInfo -----------------------------------------------------------------------

std::vector<const TypeInfo*> TypeInfo::GetInterfaces() const {
    std::vector<const TypeInfo*> out;
    CollectInterfaces(this, out);
    return out;
}

bool TypeInfo::IsAssignableFrom(const TypeInfo* other) const {
    if (!other) return false;
    if (other == this) return true;
    // Checked after identity, so a definition still matches itself. A closed form is therefore not
    // assignable to its own definition; compare DefinitionId for that.
    if (IsGenericTypeDefinition() || other->IsGenericTypeDefinition()) return false;
    for (const auto& super : other->supertypes_)
        if (IsAssignableFrom(super.type)) return true;
    return false;
}

const TypeInfo* TypeInfo::MakeGenericType(std::type_index argument) const {
    if (!IsGenericTypeDefinition())
        throw lang::InvalidOperationException(FullName() + " is not a generic type definition");
    // Only looks up forms that AddClosed stored; nothing is instantiated here.
    auto it = closedForms_.find(argument);
    if (it == closedForms_.end())
        throw lang::InvalidOperationException(FullName() + " has no registered form for the type argument " +
                                              argument.name());
    return it->second;
}

std::shared_ptr<void> TypeInfo::CreateInstance() const {
    // Tested before the factory because TypeBuilder::Abstract leaves a factory in place; this flag
    // alone stops such a type from being created.
    if (isAbstract_)
        throw lang::InvalidOperationException("Cannot create an abstract class or interface: " + FullName());
    if (!factory_)
        throw lang::InvalidOperationException("No parameterless constructor defined for type " + FullName());
    return factory_();
}

void* TypeInfo::Upcast(void* object, const TypeInfo* target) const {
    if (!object || !target) return nullptr;
    if (target == this) return object;
    // Each step converts the address as well as the type, since a supertype's part may lie at an
    // offset: with a part 16 bytes in, 1000 becomes 1016. The first path that reaches the target
    // wins, the base being tried before the interfaces.
    for (const auto& super : supertypes_) {
        if (void* part = super.type->Upcast(super.cast(object), target)) return part;
    }
    return nullptr;
}

// ---- TypeModule ---------------------------------------------------------------------

GenericDefinitionBuilder TypeModule::AddGenericDefinition(std::string ns, std::string name) {
    if (name.find('`') == std::string::npos)
        throw lang::ArgumentException("a generic definition's name carries its arity (\"Name`1\"): " + name,
                                      "name");
    TypeInfo& info = registry_.NewType(this, std::move(ns), std::move(name));
    // Pointing at itself is what marks the record as an open definition. It gets no C++ type, so
    // only its full name or a kept pointer finds it.
    info.definition_ = &info;
    types_.push_back(&info);
    return GenericDefinitionBuilder(info);
}

// ---- GenericDefinitionBuilder -------------------------------------------------------

namespace {
// Fills the cast slot for definitions; the null it returns ends an Upcast along that link.
void* NoCast(void*) {
    return nullptr;
}  // definitions make no objects
}  // namespace

GenericDefinitionBuilder& GenericDefinitionBuilder::Base(const TypeInfo* base) {
    if (!base) throw lang::ArgumentNullException("base");
    info_.base_ = base;
    // Inserted at the front so that the base stays first even when Implements was called earlier.
    info_.supertypes_.insert(info_.supertypes_.begin(), {base, &NoCast});
    return *this;
}

GenericDefinitionBuilder& GenericDefinitionBuilder::Implements(const TypeInfo* interfaceType) {
    if (!interfaceType) throw lang::ArgumentNullException("interfaceType");
    info_.interfaces_.push_back(interfaceType);
    info_.supertypes_.push_back({interfaceType, &NoCast});
    return *this;
}

// Call this before AddClosed, which copies the interface flag at that moment; forms added earlier
// would not receive it.
GenericDefinitionBuilder& GenericDefinitionBuilder::Interface() {
    info_.isInterface_ = true;
    info_.isAbstract_ = true;
    return *this;
}

// Applies to the definition only: a closed form takes its abstractness from its own C++ class.
GenericDefinitionBuilder& GenericDefinitionBuilder::Abstract() {
    info_.isAbstract_ = true;
    return *this;
}

// ---- TypeRegistry -------------------------------------------------------------------

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeModule& TypeRegistry::Module(const std::string& name) {
    for (auto& module : modules_)
        if (module->Name() == name) return *module;
    // Held by pointer, so references returned earlier survive the adding of more modules. The
    // constructor is private, which rules out make_unique.
    modules_.push_back(std::unique_ptr<TypeModule>(new TypeModule(*this, name)));
    return *modules_.back();
}

const TypeModule* TypeRegistry::FindModule(const std::string& name) const {
    for (const auto& module : modules_)
        if (module->Name() == name) return module.get();
    return nullptr;
}

std::vector<const TypeModule*> TypeRegistry::Modules() const {
    std::vector<const TypeModule*> out;
    for (const auto& module : modules_)
        out.push_back(module.get());
    return out;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byCpp_.find(type);
    return it == byCpp_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByFullName(const std::string& fullName) const {
    auto it = byFullName_.find(fullName);
    return it == byFullName_.end() ? nullptr : it->second;
}

// Destroys the records, so TypeInfo pointers, module references and builders obtained before this
// call dangle afterwards.
void TypeRegistry::Reset() {
    byCpp_.clear();
    byFullName_.clear();
    types_.clear();
    modules_.clear();
}

TypeInfo& TypeRegistry::NewType(TypeModule* module, std::string ns, std::string name) {
    if (name.empty()) throw lang::ArgumentException("a registered type needs a name", "name");
    auto info = std::make_unique<TypeInfo>();
    info->namespace_ = std::move(ns);
    info->name_ = std::move(name);
    info->module_ = module;
    if (module) {
        // Declared types are unique by full name; closed forms share their definition's.
        const std::string fullName = info->FullName();
        if (byFullName_.count(fullName) > 0)
            throw lang::InvalidOperationException("type registered twice: " + fullName);
        // The map keeps the raw address, which stays valid when ownership moves into types_ below.
        byFullName_.emplace(fullName, info.get());
    }
    types_.push_back(std::move(info));
    return *types_.back();
}

// Add and AddClosed call this before NewType, so a duplicate throws before any record is stored.
// RegisterCpp relies on it, as its emplace would silently keep the older entry.
void TypeRegistry::CheckUnregistered(std::type_index type) const {
    if (auto it = byCpp_.find(type); it != byCpp_.end())
        throw lang::InvalidOperationException("C++ type registered twice: " + it->second->FullName());
}

void TypeRegistry::RegisterCpp(TypeInfo& info, std::type_index type) {
    info.cppType_ = type;
    byCpp_.emplace(type, &info);
}

// The throwing counterpart of Find, which lets the builders and Get return a reference or pointer
// that is never null; `what` only words the message.
const TypeInfo& TypeRegistry::Require(std::type_index type, const char* what) const {
    const TypeInfo* info = Find(type);
    if (!info)
        throw lang::KeyNotFoundException(std::string("unregistered ") + what + ": " + type.name() +
                                         " (register it before the types that name it)");
    return *info;
}

}  // namespace Korvo
