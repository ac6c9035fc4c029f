#pragma once
// A shared pool of linked-list nodes. A node that comes back drops its value and
// leaves the list it is still in.

#include <memory>
#include <utility>

#include "extensions/LinkedList.h"
#include "extensions/ObjectPool.h"

namespace EngineExtensions {

template <class T>
class LinkedListNodePool final : public ObjectPool<LinkedListNode<T>, LinkedListNodePool<T>> {
    using Base = ObjectPool<LinkedListNode<T>, LinkedListNodePool<T>>;

public:
    using Node = LinkedListNode<T>;

    // A node (reused or new) holding `value`, in no list.
    std::unique_ptr<Node> Spawn(T value) {
        auto node = Base::Spawn();
        node->SetValue(std::move(value));
        return node;
    }
    using Base::Spawn;

    // Resets the value to `T{}`, removes the node from its list, then stores it.
    void Despawn(std::unique_ptr<Node>&& node) override {
        if (!node) return;
        node->SetValue(T{});
        if (node->List()) node->List()->Remove(node.get());
        Base::Despawn(std::move(node));
    }

protected:
    std::unique_ptr<Node> Create() override { return std::make_unique<Node>(); }
};

}  // namespace EngineExtensions
