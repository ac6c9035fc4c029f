/*
 * Keeps the lit state of a node and carries its changes up the tree. The node's own flag and its
 * count of lit children both feed that state; a flip emits the event first and then changes the
 * parent's count.
 */
#include "framework/runtime/redpoint/RedPointNode.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "framework/runtime/FrameEvent.h"

RedPointNode::RedPointNode(std::string key_, bool show, RedPointNode* parent_)
    : key(std::move(key_)), parent(parent_) {
    SetSelfActive(show);
}

void RedPointNode::SetSelfActive(bool value) {
    if (value == _selfActive) return;
    _selfActive = value;
    if (_childrenActiveCount > 0) return;
    KorvoEventSystem::Emit(FrameEvent::RefreshRed, key);
    if (parent) Report(parent, value);
}

void RedPointNode::Report(RedPointNode* node, bool active) {
    bool add = active;
    for (RedPointNode* n = node; n != nullptr && n->ChildReport(add); n = n->parent) {
    }
}

bool RedPointNode::ChildReport(bool& add) {
    const int32_t next = _childrenActiveCount + (add ? 1 : -1);
    if (next < 0) return false;
    const int32_t old = _childrenActiveCount;
    _childrenActiveCount = next;
    // The new count is already stored, so it is right when the own flag is cleared later.
    if (_selfActive) return false;
    // Going from 1 lit child to 2 stops here; going from 1 to 0 continues upward with add false.
    if ((old > 0) == (next > 0)) return false;
    KorvoEventSystem::Emit(FrameEvent::RefreshRed, key);
    add = next > 0;
    return true;
}

std::string RedPointNode::ToString() const {
    return key + ":" + (parent ? parent->key : std::string());
}
