/*
 * Implements the static-member operations, the module queries and the stepping of the lazy field
 * enumeration. Static access looks the member up on the type, turns a missing one into an
 * exception and then calls the stored accessor with a null instance. The enumeration keeps its
 * position between calls, so each step resumes where the last one stopped.
 */
#include "extensions/ReflectionUtils.h"

namespace EngineExtensions {

// Names are unique across the whole registry, so one lookup is enough; a match that belongs to
// another module counts as not found.
const Type* ReflectionUtils::GetOtherTypeInSameAssembly(const Type* type, std::string_view fullName) {
    if (!type) return nullptr;
    const Type* other = TypeRegistry::FindByName(fullName);
    return other && other->Module() == type->Module() ? other : nullptr;
}

// An exception becomes an empty list, so callers cannot tell a failure from a module without
// types.
std::vector<const Type*> ReflectionUtils::GetTypesSafely(std::string_view module) {
    try {
        return TypeRegistry::TypesOf(module);
    } catch (...) {
        return {};
    }
}

namespace {
// Lets callers pass a failed lookup straight in: null raises the exception, anything else becomes
// a reference to the registered member.
template <class Info>
const Info& Required(const Info* info) {
    if (!info) throw lang::NullReferenceException();
    return *info;
}
}  // namespace

void ReflectionUtils::SetFieldValue(const Type* type, std::string_view fieldName, const std::any& value) {
    Required(type ? GetStaticField(type, fieldName) : nullptr).SetValue(nullptr, value);
}
std::any ReflectionUtils::GetFieldValue(const Type* type, std::string_view fieldName) {
    return Required(type ? GetStaticField(type, fieldName) : nullptr).GetValue(nullptr);
}
void ReflectionUtils::SetPropertyValue(const Type* type, std::string_view propertyName,
                                       const std::any& value) {
    Required(type ? GetStaticProperty(type, propertyName) : nullptr).SetValue(nullptr, value);
}
std::any ReflectionUtils::GetPropertyValue(const Type* type, std::string_view propertyName) {
    return Required(type ? GetStaticProperty(type, propertyName) : nullptr).GetValue(nullptr);
}
std::any ReflectionUtils::InvokeMethod(const Type* type, std::string_view methodName,
                                       const std::vector<std::any>& parameters) {
    return Required(type ? GetStaticMethod(type, methodName) : nullptr).Invoke(nullptr, parameters);
}

// Pushing from the derived class upwards leaves the most basic class on top. For C derived from B
// derived from A, with A as the stop, C and B are pushed and B's fields come out first. A stop
// type outside the chain excludes nothing.
bool ReflectionUtils::InstanceFieldsEnumerable::Enumerator::MoveNext() {
    if (!started_) {
        started_ = true;
        stack_ = StackPool<const Type*>::global().Spawn();
        for (const Type* t = type_; t && t != stop_; t = t->BaseType())
            stack_->push(t);
    }
    while (true) {
        if (declaring_) {
            const auto& fields = declaring_->DeclaredFields();
            while (next_ < fields.size()) {
                const FieldInfo& f = fields[next_++];
                if (!f.isStatic) {
                    current_ = &f;
                    return true;
                }
            }
            declaring_ = nullptr;
        }
        // Reached again by calls made after the end, which therefore keep returning false.
        if (!stack_ || stack_->empty()) {
            current_ = nullptr;
            Dispose();
            return false;
        }
        declaring_ = stack_->top();
        stack_->pop();
        next_ = 0;
    }
}

}  // namespace EngineExtensions
