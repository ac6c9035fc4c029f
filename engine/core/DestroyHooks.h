#pragma once
// The hook the engine calls for each script component as it is marked destroyed
// (its references read null from then on; its storage may live a little longer).
// One hook for the program; the actor layer uses it to retire actor identities at
// once.

namespace engine {
class Component;
namespace detail {
using ComponentDestroyedHook = void (*)(Component* component);
void SetComponentDestroyedHook(ComponentDestroyedHook hook);
}  // namespace detail
}  // namespace engine
