#pragma once
// A minimal singly linked list of open nodes. ListNode carries a value and a next
// link; ListNodeEnumerator walks a chain from a node; SimpleList is a chain with
// head, tail and count that serves above all as a free list of spare nodes; and
// ListNodeExtensions::AddNode keeps a multi-map from a key to a chain of values in
// any map of head nodes, taking its nodes from such a free list.
//
// Nodes are shared (std::shared_ptr): a node belongs to at most one chain at a
// time, and the code that moves it is responsible for that. One thread owns each
// list, chain and map.

#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "library/IOnRelease.h"

template <class TItem>
class ListNodeEnumerator;

template <class TItem>
class ListNode : public Korvo::IOnRelease, public std::enable_shared_from_this<ListNode<TItem>> {
public:
    using Ptr = std::shared_ptr<ListNode>;

    ListNode() = default;
    ListNode(TItem value, Ptr next) : value(std::move(value)), next(std::move(next)) {}
    // Unlinks the rest of a chain iteratively, so a long chain cannot exhaust the stack.
    ~ListNode() override {
        Ptr rest = std::move(next);
        while (rest && rest.use_count() == 1)
            rest = std::move(rest->next);
    }

    // A walk over this node's value and those of its successors.
    ListNodeEnumerator<TItem> GetEnumerator() const;

    // Clears both fields: the node is clean for reuse.
    void OnRelease() override {
        next = nullptr;
        value = TItem{};
    }

    TItem value{};
    Ptr next;
};

// A walk over a chain, starting at its root. An empty current node stands both for
// a walk not yet started and for one that has ended, so a step after the end starts
// again at the root.
template <class TItem>
class ListNodeEnumerator {
public:
    using Node = ListNode<TItem>;

    explicit ListNodeEnumerator(std::shared_ptr<const Node> root) : _root(std::move(root)) {}

    // Moves to the root, or to the next node; true when a node is reached.
    bool MoveNext() {
        _next = _next ? std::shared_ptr<const Node>(_next->next) : _root;
        return _next != nullptr;
    }
    // The current node's value; valid only after a step that returned true.
    const TItem& Current() const { return _next->value; }
    void Reset() { _next = nullptr; }
    void Dispose() {}
    // A copy of this enumerator in its present state.
    ListNodeEnumerator GetEnumerator() const { return *this; }

    class Iterator {
    public:
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(ListNodeEnumerator e) : _e(std::move(e)), _valid(_e.MoveNext()) {}
        const TItem& operator*() const { return _e.Current(); }
        Iterator& operator++() {
            _valid = _e.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it._valid; }

    private:
        ListNodeEnumerator _e{nullptr};
        bool _valid = false;
    };
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<const Node> _root;
    std::shared_ptr<const Node> _next;
};

template <class TItem>
ListNodeEnumerator<TItem> ListNode<TItem>::GetEnumerator() const {
    // The enumerator shares ownership of the chain it walks; a node not owned by a
    // shared_ptr is walked through a non-owning alias.
    std::shared_ptr<const ListNode> self = this->weak_from_this().lock();
    if (!self) self = std::shared_ptr<const ListNode>(std::shared_ptr<const ListNode>(), this);
    return ListNodeEnumerator<TItem>(std::move(self));
}

// A chain of nodes with head, tail and count. Invariant: following next from first
// passes exactly count nodes and ends at last, whose next is null.
template <class T>
class SimpleList {
public:
    using Node = ListNode<T>;
    using NodePtr = std::shared_ptr<Node>;

    SimpleList() = default;
    SimpleList(const SimpleList&) = delete;
    SimpleList& operator=(const SimpleList&) = delete;

    const NodePtr& First() const { return first; }
    const NodePtr& Last() const { return last; }
    int32_t Count() const { return count; }

    // Appends the chain that starts at node (counting each of its nodes); null changes nothing.
    void AddNode(NodePtr node) { Append(std::move(node), false); }
    // As AddNode, and resets each appended node's value to the default: hands a whole
    // chain of used nodes back to a spare list.
    void AddNodeWithClear(NodePtr node) { Append(std::move(node), true); }

    // Moves every node of list2 to the end of list1 in constant time; list2 ends empty.
    // Joining a list to itself does nothing.
    static void AddList(SimpleList& list1, SimpleList& list2) {
        if (&list1 == &list2) return;
        if (!list1.first) {
            list1.first = list2.first;
            list1.last = list2.last;
        } else {
            list1.last->next = list2.first;
            if (list2.first) list1.last = list2.last;
        }
        list1.count += list2.count;
        list2.first = nullptr;
        list2.last = nullptr;
        list2.count = 0;
    }

    // Detaches and returns the head (it keeps its next link; the caller overwrites
    // it), or null when the list is empty.
    NodePtr RemoveFirst() {
        if (!first) return nullptr;
        NodePtr head = first;
        first = head->next;
        --count;
        if (count <= 0 || !first) {
            last = nullptr;
            first = nullptr;
            count = 0;
        }
        return head;
    }

    // The values in chain order.
    ListNodeEnumerator<T> GetEnumerator() const { return ListNodeEnumerator<T>(first); }
    typename ListNodeEnumerator<T>::Iterator begin() const { return GetEnumerator().begin(); }
    std::default_sentinel_t end() const { return {}; }

protected:
    NodePtr first;
    NodePtr last;
    int32_t count = 0;

private:
    void Append(NodePtr node, bool clear) {
        if (!node) return;
        if (last)
            last->next = node;
        else
            first = node;
        for (NodePtr n = std::move(node); n; n = n->next) {
            if (clear) n->value = T{};
            last = n;
            ++count;
        }
    }
};

class ListNodeExtensions {
public:
    ListNodeExtensions() = delete;

    // Adds value under key in a map from keys to head nodes: the node comes from the
    // front of `pool` (a new one when the pool is null or empty); when the key has a
    // chain the node goes directly after its head, otherwise it becomes the head. A
    // key's chain thus reads: the first value added, then the others newest first.
    template <class Map>
    using ItemOf = std::remove_cvref_t<decltype(std::declval<typename Map::mapped_type&>()->value)>;

    template <class Map, class TKey, class V>
    static void AddNode(Map& map, const TKey& key, V&& value, SimpleList<ItemOf<Map>>* pool) {
        using TItem = ItemOf<Map>;
        std::shared_ptr<ListNode<TItem>> node;
        if (pool && pool->Count() > 0) node = pool->RemoveFirst();
        if (!node) node = std::make_shared<ListNode<TItem>>();
        node->value = std::forward<V>(value);
        auto it = map.find(key);
        if (it != map.end() && it->second) {
            auto& head = it->second;
            node->next = head->next;
            head->next = node;
        } else {
            node->next = nullptr;
            map[key] = node;
        }
    }
};
