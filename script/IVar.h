#pragma once
// The variable interfaces of scripts.
//
// A script variable is a small stateless class whose name is the variable's name;
// its operations reach into the game for the data object a script runs for (a
// tutorial module, a unit, a trigger record). Keys are positions in the
// variable-name list (VarUtil), the same for every data type.
//
//   IVar<>            what every data object offers scripts: its variables by key
//   IVar<T>           a variable system for data type T (NormalVarSystem<T>)
//   IFloat<T>         a plain variable for data type T (one that is just a float member
//                     of T says which: Field)
//   IArrayFloat<T>    an array variable for data type T
//   IFloat<>          a plain variable for every data type (it sees the data object
//   IArrayFloat<>     as IVar<>; most read only the game state)
//
// A class that is both a plain and an array variable has one name and one key.

#include <cstdint>

namespace Korvo::Script {

template <class T = void>
class IVar;

// The variables of one data object. Key and index are int32, values float.
template <>
class IVar<void> {
public:
    virtual ~IVar() = default;
    virtual float GetFloat(int32_t key) = 0;
    virtual void SetFloat(int32_t key, float value) = 0;
    virtual float GetArrFloat(int32_t key, int32_t index) = 0;
    virtual void SetArrFloat(int32_t key, int32_t index, float value) = 0;
};

// A variable system: the four operations with the data object passed first.
template <class T>
class IVar {
public:
    virtual ~IVar() = default;
    virtual float GetFloat(T& t, int32_t key) = 0;
    virtual void SetFloat(T& t, int32_t key, float value) = 0;
    virtual float GetArrFloat(T& t, int32_t key, int32_t index) = 0;
    virtual void SetArrFloat(T& t, int32_t key, int32_t index, float value) = 0;
};

// The data object a variable of every data type is given.
template <class T>
struct VarData {
    using type = T&;
};
template <>
struct VarData<void> {
    using type = IVar<>&;
};

template <class T = void>
class IFloat {
public:
    using FloatDataType = T;
    virtual ~IFloat() = default;
    virtual float GetFloat(T& t) = 0;
    virtual void SetFloat(T& t, float value) = 0;
    // The float member of T this variable is, when it is exactly one: GetFloat returns the
    // member as it stands and SetFloat stores the value in it, with nothing else done.
    // Compiled expressions then read the member straight instead of calling GetFloat.
    // Null (the default) for every other variable.
    virtual float T::*Field() const { return nullptr; }
};

// A plain variable of every data type (it sees the data object as IVar<>).
template <>
class IFloat<void> {
public:
    using FloatDataType = void;
    virtual ~IFloat() = default;
    virtual float GetFloat(IVar<>& t) = 0;
    virtual void SetFloat(IVar<>& t, float value) = 0;
};

template <class T = void>
class IArrayFloat {
public:
    using ArrayDataType = T;  // void: every data type
    virtual ~IArrayFloat() = default;
    virtual float GetArrFloat(typename VarData<T>::type t, int32_t index) = 0;
    virtual void SetArrFloat(typename VarData<T>::type t, int32_t index, float value) = 0;
};

}  // namespace Korvo::Script
