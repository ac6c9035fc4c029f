#pragma once
// For the physics layer, which delivers the contact stay hooks to many objects every
// step: the hook bits an object has had, and a count that moves whenever some object
// gains a stay hook, so that a caller that noted "no stay hook here" knows when to look
// again. Main thread only.

#include <cstdint>

namespace engine {

class GameObject;

namespace detail {

// Bumped whenever an object's hook bits gain kHookTriggerStay2D or kHookCollisionStay2D
// (the bits only ever grow: see GameObject::hooks_).
inline uint64_t stayHookGrowth = 0;

// The hook bits (detail::HookBits) of every component `go` has had.
uint32_t HookBitsOf(const GameObject* go);

}  // namespace detail
}  // namespace engine
