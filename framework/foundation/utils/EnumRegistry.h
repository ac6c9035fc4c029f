#pragma once
// Enumeration values known by name at run time: C++ has no reflection of enumerations,
// so a registration function lists each value with its name and its annotations (such as
// a DisplayLabel) in declaration order. Only registered enumerations can be listed or
// asked for annotations. Clear() forgets every registration (test fixtures).

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/platform/StackTrace.h"

namespace KorvoCommon {

// The display-label annotation of an enumeration value (what an editor shows for it).
struct DisplayLabel {
    std::string text;
};

template <class E>
struct EnumValueInfo {
    E value{};
    std::string name;
    std::vector<std::any> annotations;  // in declaration order
    std::int64_t number = static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));

    EnumValueInfo(E v, std::string n, std::vector<std::any> a = {})
        : value(v),
          name(std::move(n)),
          annotations(std::move(a)),
          number(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(v))) {}

    // The first annotation of kind A, or nullptr.
    template <class A>
    const A* Annotation() const {
        for (const auto& a : annotations) {
            if (const A* p = std::any_cast<A>(&a)) return p;
        }
        return nullptr;
    }
};

class EnumRegistry {
public:
    EnumRegistry() = delete;

    // Registers (replacing any earlier registration) the values of E, in declaration order.
    template <class E>
    static void Register(std::string typeName, std::vector<EnumValueInfo<E>> values) {
        static_assert(std::is_enum_v<E>, "EnumRegistry registers enumerations");
        Slot<E>& s = Storage<E>();
        s.typeName = std::move(typeName);
        s.values = std::move(values);
        s.generation = Generation();
    }
    // The registered values of E in declaration order, or nullptr.
    template <class E>
    static const std::vector<EnumValueInfo<E>>* ValuesOf() {
        const Slot<E>& s = Storage<E>();
        return s.generation == Generation() ? &s.values : nullptr;
    }
    // The registration of one value, or nullptr.
    template <class E>
    static const EnumValueInfo<E>* Find(E value) {
        const auto* values = ValuesOf<E>();
        if (!values) return nullptr;
        for (const auto& v : *values) {
            if (v.value == value) return &v;
        }
        return nullptr;
    }
    // The registered name of T, or its C++ name.
    template <class T>
    static std::string TypeName() {
        if constexpr (std::is_enum_v<T>) {
            const Slot<T>& s = Storage<T>();
            if (s.generation == Generation()) return s.typeName;
        }
        return engine::StackTrace::Demangle(typeid(T).name());
    }
    static void Clear() { ++Generation(); }

private:
    template <class E>
    struct Slot {
        std::string typeName;
        std::vector<EnumValueInfo<E>> values;
        std::uint64_t generation = 0;
    };
    template <class E>
    static Slot<E>& Storage() {
        static Slot<E> slot;
        return slot;
    }
    static std::uint64_t& Generation() {
        static std::uint64_t generation = 1;
        return generation;
    }
};

}  // namespace KorvoCommon
