#pragma once
// RedPoint: one node of a red-point tree, addressed by its node key and its child key
// (many nodes share a node key, one per task or card, told apart by the child key; -1 for
// singular nodes). A node owns its children; parents are found by key, so a key used as a
// parent must be unique within its tree.
//
// Setting a state (SetState on a tree's root) updates the target node and then each
// ancestor: the target takes the state and data given; an ancestor takes the state given,
// turns Show when any child shows, and carries the sum of the data of its showing children.
// Callbacks then fire from the root down to the target, and the root's once more with the
// sum of the data of all its direct children.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/E_RedPoint.h"
#include "lang/Delegate.h"

class RedPoint {
public:
    using Callback = lang::Action<ERedPointState, int32_t>;

    explicit RedPoint(E_RedPoint nodeKey, int32_t childKey = -1) : m_nodeKey(nodeKey), m_childKey(childKey) {}
    RedPoint(const RedPoint&) = delete;
    RedPoint& operator=(const RedPoint&) = delete;

    E_RedPoint NodeKey() const { return m_nodeKey; }
    int32_t ChildKey() const { return m_childKey; }
    // True for every node the game makes (nothing reads it).
    bool isRoot() const { return m_IsRoot; }
    ERedPointState state() const { return m_State; }
    int32_t data() const { return m_Data; }
    RedPoint* parent() const { return m_Parent; }
    E_RedPoint Eparent() const { return m_Eparent; }
    const std::vector<std::unique_ptr<RedPoint>>& children() const { return m_Children; }
    void SetParent(RedPoint* node) { m_Parent = node; }

    // Offers a new node to this subtree: the first node (this one, then each child's subtree
    // in order) whose key is `parentKey` adopts it. False, and the node dropped, when none is.
    bool AddChild(std::unique_ptr<RedPoint>& node, E_RedPoint parentKey);
    // Depth first, parent before children: the first node with both keys, or null.
    RedPoint* GetChild(E_RedPoint nodeKey, int32_t childKey);
    // See the top of this file; a missing target changes nothing.
    void SetState(E_RedPoint nodeKey, int32_t childKey, ERedPointState state, int32_t data);
    // Removes the first node matching both keys in this subtree (this node itself is removed
    // from its parent when it matches), then the first match below each of its children.
    void RemoveChild(E_RedPoint nodeKey, int32_t childKey);
    // Children first, depth first: everything dropped, keys and state reset (None, -1, None).
    void Dispose();
    // Hide on this node and every descendant, each calling back after its children.
    void HideChildren();

    void AddCallback(const Callback& callback) { m_ShowEvent.Add(callback); }
    bool RemoveCallback(const Callback& callback) { return m_ShowEvent.Remove(callback); }
    // Calls every callback with the current state and data.
    void Notify() const { m_ShowEvent.Invoke(m_State, m_Data); }
    int CallbackCount() const { return m_ShowEvent.Count(); }

private:
    void SetTreeState(bool isTarget, ERedPointState state, int32_t data);
    // Detaches this node from its parent's list and returns it (null without a parent).
    std::unique_ptr<RedPoint> Detach();

    E_RedPoint m_nodeKey;
    int32_t m_childKey;
    bool m_IsRoot = true;
    int32_t m_Data = 0;
    ERedPointState m_State = ERedPointState::Hide;
    lang::Event<ERedPointState, int32_t> m_ShowEvent;
    RedPoint* m_Parent = nullptr;
    E_RedPoint m_Eparent = E_RedPoint::None;
    std::vector<std::unique_ptr<RedPoint>> m_Children;
};
