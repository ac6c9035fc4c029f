#pragma once
// RedPointNode: one node of the red-point tree. A node is lit (Active) when it
// is set itself or when any of its direct children is lit. Every change of a
// node's lit state is announced once with FrameEvent::RefreshRed and the
// node's key, and passed up to its parent as one more or one fewer lit child.
// Nodes are owned by RedPointSystem.

#include <cstdint>
#include <string>

class RedPointNode {
public:
    // Sets the key and parent, then SelfActive to `show` (announced when true).
    RedPointNode(std::string key, bool show, RedPointNode* parent);
    RedPointNode(const RedPointNode&) = delete;
    RedPointNode& operator=(const RedPointNode&) = delete;

    // The full path, for example "a.b".
    const std::string key;
    // The node one level up; null for a top node.
    RedPointNode* const parent;

    bool SelfActive() const { return _selfActive; }
    // Sets the node's own flag. A change announces the node and reports it up,
    // unless lit children keep the node lit anyway (then nothing is announced).
    void SetSelfActive(bool value);
    bool ChildActive() const { return _childrenActiveCount > 0; }
    bool Active() const { return _selfActive || ChildActive(); }
    // Direct children now lit (never below 0).
    int32_t ChildrenActiveCount() const { return _childrenActiveCount; }

    // Reports a child change to `node` and on up: `active` true for a child that
    // became lit. The walk stops at the first node whose lit state stays, and a
    // report that would take a count below 0 is dropped and stops it too.
    static void Report(RedPointNode* node, bool active);

    // key + ":" + the parent's key (nothing after the colon for a top node).
    std::string ToString() const;

private:
    // One more (add) or one fewer lit child; true when this node's lit state
    // flipped, with `add` set to whether it is lit now.
    bool ChildReport(bool& add);

    bool _selfActive = false;
    int32_t _childrenActiveCount = 0;
};
