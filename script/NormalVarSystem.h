#pragma once
// NormalVarSystem<T>: the variable system of data type T: one slot per variable
// key, holding the plain and the array variable classes that serve T (or every
// data type). A data object implements IVar<> by handing its calls to a system
// with itself as the data object.
//
// A slot without a variable reads 0 and ignores writes: a name that serves another
// data type only (a trigger variable read by a tutorial), or a plain variable read
// through the array operations and the reverse. A key outside the variable-name
// list raises IndexOutOfRangeException.
//
// The variable objects are made on first use, from the script modules, and again
// after the modules were reset (tests). They hold no state of their own, and the
// slots depend on T alone, so every system of T shares one table.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "lang/Exceptions.h"
#include "script/IVar.h"
#include "script/ScriptModule.h"

namespace Korvo::Script {

template <class T>
class NormalVarSystem : public IVar<T> {
public:
    using DataType = T;
    // A plain variable of T as its slot holds it: the variable class for T, else the one
    // for every data type, else none (it reads 0).
    struct FloatVariable {
        IFloat<T>* typed = nullptr;
        IFloat<>* any = nullptr;
    };
    // The slot of `key` as the current script modules fill it (see ModulesGeneration);
    // false for a key outside the variable-name list (reading it raises).
    static bool FindFloatVariable(int32_t key, FloatVariable& out) {
        const Built& b = Slots();
        if (key < 0 || static_cast<std::size_t>(key) >= b.floatArray.size()) return false;
        const FloatSlot& s = b.floatArray[static_cast<std::size_t>(key)];
        out = {s.typed, s.any};
        return true;
    }
    // Changes when the script modules are set up again, and with them the slots.
    static uint32_t ModulesGeneration() { return ScriptModules::Generation(); }

    float GetFloat(T& t, int32_t key) final {
        const Built& b = Slots();
        const FloatSlot& s = b.floatArray[Check(b, key)];
        if (s.typed) return s.typed->GetFloat(t);
        if (s.any) return s.any->GetFloat(t);
        return 0.0F;
    }
    void SetFloat(T& t, int32_t key, float value) final {
        const Built& b = Slots();
        const FloatSlot& s = b.floatArray[Check(b, key)];
        if (s.typed)
            s.typed->SetFloat(t, value);
        else if (s.any)
            s.any->SetFloat(t, value);
    }
    float GetArrFloat(T& t, int32_t key, int32_t index) final {
        const Built& b = Slots();
        const ArraySlot& s = b.arrFloatArray[Check(b, key)];
        if (s.typed) return s.typed->GetArrFloat(t, index);
        if (s.any) return s.any->GetArrFloat(t, index);
        return 0.0F;
    }
    void SetArrFloat(T& t, int32_t key, int32_t index, float value) final {
        const Built& b = Slots();
        const ArraySlot& s = b.arrFloatArray[Check(b, key)];
        if (s.typed)
            s.typed->SetArrFloat(t, index, value);
        else if (s.any)
            s.any->SetArrFloat(t, index, value);
    }

private:
    struct FloatSlot {
        IFloat<T>* typed = nullptr;
        IFloat<>* any = nullptr;
    };
    struct ArraySlot {
        IArrayFloat<T>* typed = nullptr;
        IArrayFloat<>* any = nullptr;
    };
    struct Built {
        uint32_t generation = 0;
        std::vector<FloatSlot> floatArray;
        std::vector<ArraySlot> arrFloatArray;
        std::vector<std::shared_ptr<void>> owned;
    };

    // The slots depend on T alone: one table serves every system of T.
    static const Built& Slots() {
        if (built_.generation != ScriptModules::Generation()) Build();
        return built_;
    }
    static std::size_t Check(const Built& b, int32_t key) {
        if (key < 0 || static_cast<std::size_t>(key) >= b.floatArray.size())
            throw lang::IndexOutOfRangeException();
        return static_cast<std::size_t>(key);
    }
    static void Build() {
        // Checked here rather than on the class: a data object holds its own system as a member.
        static_assert(std::is_base_of_v<IVar<>, T>, "a script data object implements IVar<>");
        Built b;
        const std::size_t count = ScriptModules::VariableNames().Count();
        b.floatArray.resize(count);
        b.arrFloatArray.resize(count);
        for (const auto& m : ScriptModules::MakeAll(ScriptModules::Role::Plain, typeid(T), b.owned)) {
            FloatSlot& s = b.floatArray[static_cast<std::size_t>(m.key)];
            s = m.forEveryType ? FloatSlot{nullptr, static_cast<IFloat<>*>(m.object)}
                               : FloatSlot{static_cast<IFloat<T>*>(m.object), nullptr};
        }
        for (const auto& m : ScriptModules::MakeAll(ScriptModules::Role::Array, typeid(T), b.owned)) {
            ArraySlot& s = b.arrFloatArray[static_cast<std::size_t>(m.key)];
            s = m.forEveryType ? ArraySlot{nullptr, static_cast<IArrayFloat<>*>(m.object)}
                               : ArraySlot{static_cast<IArrayFloat<T>*>(m.object), nullptr};
        }
        b.generation = ScriptModules::Generation();
        built_ = std::move(b);
    }

    static inline Built built_;
};

// A data type that takes its variables from one system shared by every object of the type.
// Its plain reads are final: compiled expressions read the system's variables straight
// (DirectScriptVariables, ParseResultExtension.h).
template <class T>
class ISimpleVar : public IVar<> {
public:
    using DirectScriptVariables = NormalVarSystem<T>;

    float GetFloat(int32_t key) final { return _system().GetFloat(Self(), key); }
    void SetFloat(int32_t key, float value) override { _system().SetFloat(Self(), key, value); }
    float GetArrFloat(int32_t key, int32_t index) override {
        return _system().GetArrFloat(Self(), key, index);
    }
    void SetArrFloat(int32_t key, int32_t index, float value) override {
        _system().SetArrFloat(Self(), key, index, value);
    }
    static NormalVarSystem<T>& _system() {
        static NormalVarSystem<T> system;
        return system;
    }

private:
    T& Self() { return static_cast<T&>(*this); }
};

}  // namespace Korvo::Script
