#pragma once
// An intrusive ordered tree: a class derives from TreeNode<Self> and becomes a node
// with constant-time parent, sibling, first-child and last-child links. The first
// child's backward link holds the last child, so both ends are one step away.
//
// The links are plain pointers to nodes owned elsewhere. A node that is destroyed
// unlinks itself from its parent and lets its children go (each becomes a root),
// so no link is ever left dangling. Attaching a node beneath itself or beneath one
// of its own descendants is refused (InvalidOperationException) instead of making a
// cycle that every walk would loop on.
//
// Walks (`ancestors()`, `children()`, `descendants()`) are plain values with an
// Enumerator (MoveNext / Current / Reset) and also work in range-for loops; they
// follow the links live and allocate nothing.

#include <cstdint>
#include <iterator>

#include "lang/Exceptions.h"

namespace EngineExtensions {

namespace detail {
// Range-for support over an Enumerator with MoveNext() and Current().
template <class Enumerator, class T>
class TreeWalkIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = T**;
    using reference = T*;

    TreeWalkIterator() = default;
    explicit TreeWalkIterator(Enumerator e) : e_(e), done_(!e_.MoveNext()) {}
    T* operator*() const { return e_.Current(); }
    TreeWalkIterator& operator++() {
        done_ = !e_.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const TreeWalkIterator& o) const { return done_ && o.done_; }

private:
    Enumerator e_{nullptr};
    bool done_ = true;
};
}  // namespace detail

template <class T>
class TreeNode {
    using Node = TreeNode;

    // How each walk advances: First(start) is the first node visited, Next(start, current)
    // the one after `current`; null ends the walk.
    struct AncestorsStep {
        static Node* First(Node* start) { return start; }
        static Node* Next(Node*, Node* current) { return current->_parent; }
    };
    struct ChildrenStep {
        static Node* First(Node* start) { return start ? start->_firstChild : nullptr; }
        static Node* Next(Node*, Node* current) { return current->_nextSibling; }
    };
    struct DescendantsStep {
        static Node* First(Node* start) { return start; }
        static Node* Next(Node* start, Node* current) {
            if (current->_firstChild) return current->_firstChild;
            for (; current && current != start; current = current->_parent)
                if (current->_nextSibling) return current->_nextSibling;
            return nullptr;
        }
    };

public:
    // --- walks -------------------------------------------------------------------

    // A walk from one starting node, advanced by Step; a spent walk stays spent until Reset.
    template <class Step>
    class Walk {
    public:
        class Enumerator {
        public:
            explicit Enumerator(Node* node) : _node(node) {}
            T* Current() const { return Down(current_); }
            bool MoveNext() {
                current_ = current_ ? Step::Next(_node, current_) : (started_ ? nullptr : Step::First(_node));
                started_ = true;
                return current_ != nullptr;
            }
            void Reset() {
                current_ = nullptr;
                started_ = false;
            }

        private:
            Node* _node;
            Node* current_ = nullptr;
            bool started_ = false;
        };
        using iterator = detail::TreeWalkIterator<Enumerator, T>;
        Enumerator GetEnumerator() const { return Enumerator(_node); }
        iterator begin() const { return iterator(GetEnumerator()); }
        iterator end() const { return iterator(); }

    private:
        friend class TreeNode;
        explicit Walk(Node* node) : _node(node) {}
        Node* _node;
    };

    // The node itself, its parent, ..., the root.
    using AncestorsEnumerable = Walk<AncestorsStep>;
    // First child to last child.
    using ChildrenEnumerable = Walk<ChildrenStep>;
    // Depth first, parents before children, the starting node first; never leaves
    // the starting node's subtree.
    using DescendantsEnumerable = Walk<DescendantsStep>;

    // --- construction ------------------------------------------------------------

    TreeNode() = default;
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    ~TreeNode() {
        DetachParent();
        DetachChildren();
    }

    // --- links -------------------------------------------------------------------

    T* parent() const { return Down(_parent); }
    // Detaches from the current parent and, when `value` is not null, attaches as its
    // last child. Nothing when `value` already is the parent.
    void SetParent(T* value) {
        Node* v = value;
        if (v == _parent) return;
        if (v) CheckNoCycle(v);
        DetachParent();
        if (v) LinkAsLastChild(v);
    }
    T* nextSibling() const { return Down(_nextSibling); }
    // Null for a first child and for a root.
    T* previousSibling() const { return Down(PreviousSibling()); }
    T* firstChild() const { return Down(_firstChild); }
    T* lastChild() const { return Down(LastChild()); }
    bool isRoot() const { return _parent == nullptr; }
    bool isLeaf() const { return _firstChild == nullptr; }
    bool hasParent() const { return _parent != nullptr; }
    bool hasChild() const { return _firstChild != nullptr; }
    bool hasOnlyOneChild() const { return _firstChild && _firstChild->_prevSibling == _firstChild; }
    // Counted on each call.
    int32_t childCount() const {
        int32_t n = 0;
        for (Node* c = _firstChild; c; c = c->_nextSibling)
            ++n;
        return n;
    }
    // Steps up to the root (0 for a root), counted on each call.
    int32_t depth() const {
        int32_t d = 0;
        for (Node* p = _parent; p; p = p->_parent)
            ++d;
        return d;
    }
    T* root() const {
        const Node* n = this;
        while (n->_parent)
            n = n->_parent;
        return Down(const_cast<Node*>(n));
    }
    DescendantsEnumerable descendants() const { return DescendantsEnumerable(Mutable()); }
    AncestorsEnumerable ancestors() const { return AncestorsEnumerable(Mutable()); }
    ChildrenEnumerable children() const { return ChildrenEnumerable(Mutable()); }

    // --- moves -------------------------------------------------------------------

    // Moves the node to the front of `newParent`'s children. Null raises
    // ArgumentNullException "new parent is null"; nothing when already there.
    void AsFirstChild(T* newParent) {
        ValidateNewParent(newParent);
        Node* np = newParent;
        if (np->_firstChild == this) return;
        CheckNoCycle(np);
        DetachParent();
        _parent = np;
        if (Node* f = np->_firstChild) {
            _prevSibling = f->_prevSibling;
            _nextSibling = f;
            f->_prevSibling = this;
        } else {
            _prevSibling = this;
        }
        np->_firstChild = this;
    }

    // Moves the node to the end of `newParent`'s children (same checks).
    void AsLastChild(T* newParent) {
        ValidateNewParent(newParent);
        Node* np = newParent;
        if (np->LastChild() == this) return;
        CheckNoCycle(np);
        DetachParent();
        LinkAsLastChild(np);
    }

    // Moves the node directly before `newNext`, under its parent. Null raises
    // ArgumentNullException "new sibling is null", a root InvalidOperationException
    // "new sibling has no parent"; nothing when already there.
    void AsSiblingBefore(T* newNext) {
        ValidateNewSibling(newNext);
        Node* nn = newNext;
        if (nn == this || _nextSibling == nn) return;
        CheckNoCycle(nn->_parent);
        DetachParent();
        Node* p = nn->_parent;
        const bool wasFirst = p->_firstChild == nn;
        _parent = p;
        _prevSibling = nn->_prevSibling;
        _nextSibling = nn;
        nn->_prevSibling = this;
        if (wasFirst) {
            p->_firstChild = this;
        } else {
            _prevSibling->_nextSibling = this;
        }
    }

    // Moves the node directly after `newPrevious` (same checks).
    void AsSiblingAfter(T* newPrevious) {
        ValidateNewSibling(newPrevious);
        Node* np = newPrevious;
        if (np == this || PreviousSibling() == np) return;
        CheckNoCycle(np->_parent);
        DetachParent();
        Node* p = np->_parent;
        _parent = p;
        _prevSibling = np;
        _nextSibling = np->_nextSibling;
        np->_nextSibling = this;
        if (_nextSibling) {
            _nextSibling->_prevSibling = this;
        } else {
            p->_firstChild->_prevSibling = this;
        }
    }

    // Unlinks the node from its parent; it keeps its children and becomes a root.
    void DetachParent() {
        Node* p = _parent;
        if (!p) return;
        if (_nextSibling) {
            _nextSibling->_prevSibling = _prevSibling;
        } else {
            p->_firstChild->_prevSibling = _prevSibling;
        }
        if (p->_firstChild == this) {
            p->_firstChild = _nextSibling;
        } else {
            _prevSibling->_nextSibling = _nextSibling;
        }
        _parent = nullptr;
        _prevSibling = nullptr;
        _nextSibling = nullptr;
    }

    // Lets every child go; each becomes the root of its own subtree.
    void DetachChildren() {
        Node* c = _firstChild;
        while (c) {
            Node* next = c->_nextSibling;
            c->_parent = nullptr;
            c->_prevSibling = nullptr;
            c->_nextSibling = nullptr;
            c = next;
        }
        _firstChild = nullptr;
    }

    // True when `root` is this node or one of its ancestors. Null raises
    // ArgumentNullException "root is null".
    bool IsDescendantOf(const T* root) const {
        if (!root) throw lang::ArgumentNullException("root", "root is null");
        return IsAtOrBelow(root);
    }

private:
    Node* Mutable() const { return const_cast<Node*>(this); }
    static T* Down(Node* n) { return static_cast<T*>(n); }

    Node* PreviousSibling() const {
        if (!_parent || _parent->_firstChild == this) return nullptr;
        return _prevSibling;
    }
    Node* LastChild() const { return _firstChild ? _firstChild->_prevSibling : nullptr; }

    bool IsAtOrBelow(const Node* root) const {
        for (const Node* n = this; n; n = n->_parent)
            if (n == root) return true;
        return false;
    }

    void LinkAsLastChild(Node* newParent) {
        _parent = newParent;
        if (Node* f = newParent->_firstChild) {
            Node* l = f->_prevSibling;
            _prevSibling = l;
            l->_nextSibling = this;
            f->_prevSibling = this;
        } else {
            _prevSibling = this;
            newParent->_firstChild = this;
        }
    }

    void CheckNoCycle(const Node* newParent) const {
        if (newParent && newParent->IsAtOrBelow(this))
            throw lang::InvalidOperationException("new parent is this node or one of its descendants");
    }

    static void ValidateNewParent(const T* newParent) {
        if (!newParent) throw lang::ArgumentNullException("newParent", "new parent is null");
    }
    static void ValidateNewSibling(const T* newSibling) {
        if (!newSibling) throw lang::ArgumentNullException("newSibling", "new sibling is null");
        if (!static_cast<const Node*>(newSibling)->_parent)
            throw lang::InvalidOperationException("new sibling has no parent");
    }

    // Links are kept as base pointers so that a node being destroyed (whose derived
    // part is already gone) is never cast down; the public surface casts live nodes.
    Node* _parent = nullptr;
    Node* _prevSibling = nullptr;
    Node* _nextSibling = nullptr;
    Node* _firstChild = nullptr;
};

}  // namespace EngineExtensions
