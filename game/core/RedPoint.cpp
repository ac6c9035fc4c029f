/*
 * Keeps a tree of badge nodes in which a change at one node is folded upward into its ancestors
 * and reported to callbacks. SetState searches downward for the target, then SetTreeState climbs
 * the m_Parent links, so those links must agree with the m_Children lists that own the nodes.
 */
#include "game/core/RedPoint.h"

bool RedPoint::AddChild(std::unique_ptr<RedPoint>& node, E_RedPoint parentKey) {
    if (!node) return false;
    if (m_nodeKey == parentKey) {
        node->m_Parent = this;
        node->m_Eparent = m_nodeKey;
        m_Children.push_back(std::move(node));
        return true;
    }
    for (const auto& child : m_Children)
        if (child->AddChild(node, parentKey)) return true;
    return false;
}

RedPoint* RedPoint::GetChild(E_RedPoint nodeKey, int32_t childKey) {
    if (m_nodeKey == nodeKey && m_childKey == childKey) return this;
    for (const auto& child : m_Children)
        if (RedPoint* found = child->GetChild(nodeKey, childKey)) return found;
    return nullptr;
}

void RedPoint::SetState(E_RedPoint nodeKey, int32_t childKey, ERedPointState state, int32_t data) {
    RedPoint* target = GetChild(nodeKey, childKey);
    if (!target) return;
    target->SetTreeState(true, state, data);
    // Counts hidden children too, unlike SetTreeState. For a root whose children hold Show 2 and
    // Hide 3, callbacks get 2 first and 5 from the Notify below.
    int32_t sum = 0;
    for (const auto& child : m_Children)
        sum += child->m_Data;
    m_Data = sum;
    Notify();
}

void RedPoint::SetTreeState(bool isTarget, ERedPointState state, int32_t data) {
    m_State = state;
    if (isTarget) {
        m_Data = data;
    } else {
        // Rebuilt from the children on each pass: hiding one child while its sibling shows with
        // data 4 leaves this node at Show with 4.
        m_Data = 0;
        for (const auto& child : m_Children) {
            if (child->m_State != ERedPointState::Show) continue;
            m_State = ERedPointState::Show;
            m_Data += child->m_Data;
        }
    }
    // Climbing before Notify means the whole path holds its new values when the first callback
    // runs.
    if (m_Parent) m_Parent->SetTreeState(false, state, data);
    Notify();
}

std::unique_ptr<RedPoint> RedPoint::Detach() {
    if (!m_Parent) return nullptr;
    auto& siblings = m_Parent->m_Children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != this) continue;
        // Takes ownership before the erase, which would otherwise destroy this node while its own
        // method runs.
        std::unique_ptr<RedPoint> self = std::move(*it);
        siblings.erase(it);
        m_Parent = nullptr;
        return self;
    }
    return nullptr;
}

void RedPoint::RemoveChild(E_RedPoint nodeKey, int32_t childKey) {
    // What is removed is destroyed once this call has finished with it.
    std::unique_ptr<RedPoint> removed;
    if (m_nodeKey == nodeKey && m_childKey == childKey) removed = Detach();
    // Walk a copy: removals below change the lists.
    std::vector<RedPoint*> children;
    for (const auto& child : m_Children)
        children.push_back(child.get());
    for (RedPoint* child : children) {
        // A match lies within this child's subtree, so destroying it leaves the later pointers in
        // the copy valid.
        if (RedPoint* match = child->GetChild(nodeKey, childKey)) {
            std::unique_ptr<RedPoint> gone = match->Detach();
            (void)gone;
        }
    }
}

void RedPoint::Dispose() {
    for (const auto& child : m_Children)
        child->Dispose();
    m_Children.clear();
    m_Children.shrink_to_fit();
    m_Parent = nullptr;
    m_ShowEvent.Clear();
    m_nodeKey = E_RedPoint::None;
    m_childKey = -1;
    m_State = ERedPointState::None;
}

// Changes only the state: callbacks get Hide with the data last set, and ancestors are not
// recalculated.
void RedPoint::HideChildren() {
    m_State = ERedPointState::Hide;
    for (const auto& child : m_Children)
        child->HideChildren();
    Notify();
}
