#pragma once
// ScriptDataByValue<T>: whether script runners copy a data object of type T in
// (value records such as the trigger record) rather than refer to it by address.
// A type that wants copies specialises it to true beside its own declaration, so
// that every runner of the type sees the same answer:
//
//   template <> inline constexpr bool Korvo::Script::ScriptDataByValue<TriggerInfo> = true;

namespace Korvo::Script {

template <class T>
inline constexpr bool ScriptDataByValue = false;

}  // namespace Korvo::Script
