#pragma once
// A doubly linked list whose nodes exist on their own: a node holds a value and
// knows the list it is in, so it can be taken out, kept, pooled and put back.
// The list does not own its nodes; whoever holds a node owns it. A node that is
// destroyed leaves its list first, and a list that is destroyed lets go of its
// nodes, so no link ever dangles.

#include <cstdint>
#include <utility>

#include "lang/Exceptions.h"

namespace EngineExtensions {

template <class T>
class LinkedList;

template <class T>
class LinkedListNode {
public:
    LinkedListNode() = default;
    explicit LinkedListNode(T value) : value_(std::move(value)) {}
    LinkedListNode(const LinkedListNode&) = delete;
    LinkedListNode& operator=(const LinkedListNode&) = delete;
    ~LinkedListNode() {
        if (list_) list_->Remove(this);
    }

    T& Value() { return value_; }
    const T& Value() const { return value_; }
    void SetValue(T value) { value_ = std::move(value); }

    // The list the node is in, or null.
    LinkedList<T>* List() const { return list_; }
    // Neighbours within the list (null at the ends and outside a list).
    LinkedListNode* Next() const { return next_; }
    LinkedListNode* Previous() const { return prev_; }

private:
    friend class LinkedList<T>;
    T value_{};
    LinkedList<T>* list_ = nullptr;
    LinkedListNode* prev_ = nullptr;
    LinkedListNode* next_ = nullptr;
};

template <class T>
class LinkedList {
public:
    using Node = LinkedListNode<T>;

    LinkedList() = default;
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;
    ~LinkedList() { Clear(); }

    int32_t Count() const { return count_; }
    Node* First() const { return first_; }
    Node* Last() const { return last_; }

    // Links a node that is in no list at the end (or the front). A node already in a
    // list raises InvalidOperationException; null raises ArgumentNullException.
    void AddLast(Node* node) {
        Check(node);
        node->list_ = this;
        node->prev_ = last_;
        if (last_)
            last_->next_ = node;
        else
            first_ = node;
        last_ = node;
        ++count_;
    }
    void AddFirst(Node* node) {
        Check(node);
        node->list_ = this;
        node->next_ = first_;
        if (first_)
            first_->prev_ = node;
        else
            last_ = node;
        first_ = node;
        ++count_;
    }

    // Unlinks a node of this list; a node of another list raises InvalidOperationException.
    void Remove(Node* node) {
        if (!node) throw lang::ArgumentNullException("node");
        if (node->list_ != this)
            throw lang::InvalidOperationException("The node does not belong to this list.");
        if (node->prev_)
            node->prev_->next_ = node->next_;
        else
            first_ = node->next_;
        if (node->next_)
            node->next_->prev_ = node->prev_;
        else
            last_ = node->prev_;
        node->list_ = nullptr;
        node->prev_ = node->next_ = nullptr;
        --count_;
    }

    // Unlinks every node (the nodes themselves stay with their owners).
    void Clear() {
        while (first_)
            Remove(first_);
    }

private:
    static void Check(Node* node) {
        if (!node) throw lang::ArgumentNullException("node");
        if (node->list_) throw lang::InvalidOperationException("The node already belongs to a list.");
    }

    Node* first_ = nullptr;
    Node* last_ = nullptr;
    int32_t count_ = 0;
};

}  // namespace EngineExtensions
