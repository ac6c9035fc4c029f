#pragma once
// Finding and instantiating types through the explicit type registry
// (TypeRegistry.h). Only registered types are ever seen or created: there is no
// other way to reach a type by name, so nothing outside the registration
// functions can make these operations build an object.
//
// "Module order" is registration order. Null types raise ArgumentNullException.

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "lang/Exceptions.h"
#include "library/MapListSet.h"
#include "library/TypeRegistry.h"

namespace Korvo {

class TypeUtil {
public:
    TypeUtil() = delete;
    using TypeList = std::vector<const TypeInfo*>;
    using ModuleList = std::vector<const TypeModule*>;

    // Every non-abstract type of the module that declares `type` whose objects can be
    // used as a `type` (type itself when not abstract, derived types, implementers).
    static TypeList SearchAllDerive(const TypeInfo* type);
    // The same test over every module, in order, appended to outList (not cleared).
    static TypeList& SearchAllDerive(const TypeInfo* type, const ModuleList& assemblies, TypeList& outList);
    static TypeList SearchAllDerive(const TypeInfo* type, const ModuleList& assemblies);

    // Every type (abstract ones included) of `module` whose implemented interfaces
    // include exactly `type`; without a module, the module that declares `type`.
    static TypeList SearchAllDeriveByInterface(const TypeInfo* type, const TypeModule* module = nullptr);

    // The type's name without its generic-arity suffix ("WaitTime`1" gives "WaitTime").
    static std::string GetName(const TypeInfo* type);
    // GetName of the registered type of T (KeyNotFoundException when unregistered).
    template <class T>
    static std::string GetName() {
        return GetName(TypeRegistry::Instance().Get<T>());
    }
    // GetName of the run-time type of obj (not of T); a null obj raises NullReferenceException.
    template <class T>
    static std::string GetName(const T* obj) {
        if (!obj) throw lang::NullReferenceException();
        const std::type_info& dynamic = [&]() -> const std::type_info& {
            if constexpr (std::is_polymorphic_v<T>)
                return typeid(*obj);
            else
                return typeid(T);
        }();
        const TypeInfo* type = TypeRegistry::Instance().Find(dynamic);
        if (!type) throw lang::KeyNotFoundException(std::string("unregistered type: ") + dynamic.name());
        return GetName(type);
    }
    template <class T>
    static std::string GetName(const std::shared_ptr<T>& obj) {
        return GetName(obj.get());
    }

    // When `type` is an open generic definition: for each module and each of its
    // types, in order, the GetName of every type implementing a form of that generic
    // interface is added to ret once (add-if-absent). Otherwise ret is unchanged.
    static MapListSet<std::string>& AddTypeNameList(const ModuleList& assemblies, const TypeInfo* type,
                                                    MapListSet<std::string>& ret);
    static MapListSet<std::string> AddTypeNameList(const ModuleList& assemblies, const TypeInfo* type);

    // One object of every suitable type of `assembly`, in order, appended to ret when it
    // is a TTarget: abstract types are skipped; an open generic definition implementing
    // a form of `genericType` is closed with TData (a form that was not registered
    // raises InvalidOperationException); another type qualifies when it implements
    // exactly TTarget. Objects come from the no-argument constructors.
    template <class TTarget, class TData>
    static std::vector<std::shared_ptr<TTarget>>& CreateInstances(const TypeModule& assembly,
                                                                  const TypeInfo* genericType,
                                                                  std::vector<std::shared_ptr<TTarget>>& ret);
    template <class TTarget, class TData>
    static std::vector<std::shared_ptr<TTarget>> CreateInstances(const TypeModule& assembly,
                                                                 const TypeInfo* genericType) {
        std::vector<std::shared_ptr<TTarget>> ret;
        CreateInstances<TTarget, TData>(assembly, genericType, ret);
        return ret;
    }

private:
    static void Require(const TypeInfo* type, const char* paramName) {
        if (!type) throw lang::ArgumentNullException(paramName);
    }
};

template <class TTarget, class TData>
std::vector<std::shared_ptr<TTarget>>& TypeUtil::CreateInstances(const TypeModule& assembly,
                                                                 const TypeInfo* genericType,
                                                                 std::vector<std::shared_ptr<TTarget>>& ret) {
    Require(genericType, "genericType");
    const TypeInfo* target = TypeRegistry::Instance().Get<TTarget>();
    for (const TypeInfo* type : assembly.Types()) {
        if (type->IsAbstract()) continue;
        const TypeInfo* make = nullptr;
        const auto interfaces = type->GetInterfaces();
        if (type->IsGenericTypeDefinition()) {
            for (const TypeInfo* iface : interfaces) {
                if (iface->IsGenericType() && iface->GetGenericTypeDefinition() == genericType) {
                    make = type->MakeGenericType(typeid(TData));
                    break;
                }
            }
        } else {
            for (const TypeInfo* iface : interfaces) {
                if (iface == target) {
                    make = type;
                    break;
                }
            }
        }
        if (!make) continue;
        std::shared_ptr<void> object = make->CreateInstance();
        if (void* part = make->Upcast(object.get(), target))
            ret.push_back(std::shared_ptr<TTarget>(object, static_cast<TTarget*>(part)));
    }
    return ret;
}

}  // namespace Korvo
