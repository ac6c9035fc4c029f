#pragma once
// Shared pools of default-constructible objects and of the common containers.
// Callers use `X::global().Spawn()`, `X::global().Spawn(item)` (a scope) and
// `X::global().Despawn(std::move(handle))`; the container pools empty what comes back.

#include <deque>
#include <memory>
#include <queue>
#include <stack>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/gui/GUIContent.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "extensions/ObjectPool.h"

namespace EngineExtensions {

// `CommonPool<TObject, TPool>`: a shared pool of `TObject` made with its parameterless
// constructor. `CommonPool<T>` (TPool left out) is the ready-made pool of plain `T`
// objects, which are not reset when they come back.
template <class TObject, class TPool = void>
class CommonPool : public ObjectPool<TObject, TPool> {
protected:
    CommonPool() = default;
    std::unique_ptr<TObject> Create() override { return std::make_unique<TObject>(); }
};

template <class T>
class CommonPool<T, void> final : public CommonPool<T, CommonPool<T, void>> {
public:
    CommonPool() = default;
};

namespace detail {
// A typed pool: `Reset` empties the object before it is stored again.
template <class TObject, class TPool, class Reset>
class ResettingPool : public CommonPool<TObject, TPool> {
public:
    void Despawn(std::unique_ptr<TObject>&& item) override {
        if (item) Reset{}(*item);
        CommonPool<TObject, TPool>::Despawn(std::move(item));
    }
};
struct ClearReset {
    template <class C>
    void operator()(C& c) const {
        if constexpr (requires { c.clear(); }) {
            c.clear();
        } else {
            c.Clear();
        }
    }
};
struct AssignEmptyReset {
    template <class C>
    void operator()(C& c) const {
        c = C();
    }
};
}  // namespace detail

// Growable lists, emptied on return.
template <class T>
class ListPool final : public detail::ResettingPool<std::vector<T>, ListPool<T>, detail::ClearReset> {};

// Hash sets, emptied on return.
template <class T>
class HashSetPool final
    : public detail::ResettingPool<std::unordered_set<T>, HashSetPool<T>, detail::ClearReset> {};

// First-in-first-out queues, emptied on return.
template <class T>
class QueuePool final : public detail::ResettingPool<std::queue<T>, QueuePool<T>, detail::AssignEmptyReset> {
};

// Last-in-first-out stacks, emptied on return.
template <class T>
class StackPool final : public detail::ResettingPool<std::stack<T>, StackPool<T>, detail::AssignEmptyReset> {
};

// Hash maps, emptied on return.
template <class TKey, class TValue>
class DictionaryPool final : public detail::ResettingPool<std::unordered_map<TKey, TValue>,
                                                          DictionaryPool<TKey, TValue>, detail::ClearReset> {
};

// String builders (UTF-8 text), emptied (length 0) on return.
class StringBuilderPool final
    : public detail::ResettingPool<std::string, StringBuilderPool, detail::ClearReset> {};

// The engine's material property blocks, cleared on return.
class MaterialPropertyBlockPool final
    : public detail::ResettingPool<engine::MaterialPropertyBlock, MaterialPropertyBlockPool,
                                   detail::ClearReset> {};

namespace detail {
struct GUIContentReset {
    void operator()(engine::GUIContent& c) const {
        c.image = nullptr;
        c.text.clear();
        c.tooltip.clear();
    }
};
}  // namespace detail

// The GUI's content records; image, text and tooltip all emptied on return.
class GUIContentPool final
    : public detail::ResettingPool<engine::GUIContent, GUIContentPool, detail::GUIContentReset> {};

}  // namespace EngineExtensions
