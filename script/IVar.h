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
//   IFloat<T>         a plain variable for data type T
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
    using FloatDataType = T;  // void: every data type
    virtual ~IFloat() = default;
    virtual float GetFloat(typename VarData<T>::type t) = 0;
    virtual void SetFloat(typename VarData<T>::type t, float value) = 0;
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
