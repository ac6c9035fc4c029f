/*
 * Builds the tree of loading steps, runs it and sums its progress. StartStep hands a node to its
 * runner, the runner calls NextStep when the work is done, and NextStep starts the children, so
 * control alternates between tree and runner down to the leaves.
 */
#include "game/core/LoadNode.h"

#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"

LoadNode* LoadNode::Add(LoadStep step) {
    // Only direct children are compared, so the same step may occur again elsewhere in the tree.
    for (const auto& child : children_)
        if (child->step_ == step) return child.get();
    children_.push_back(std::make_unique<LoadNode>(step, runner_));
    return children_.back().get();
}

LoadNode* LoadNode::Find(LoadStep step) {
    if (step_ == step) return this;
    for (const auto& child : children_)
        if (LoadNode* found = child->Find(step)) return found;
    return nullptr;
}

int32_t LoadNode::LineCount() const {
    int32_t leaves = 0;
    // An explicit stack replaces recursion; a node without children counts itself, so the result
    // is at least 1.
    std::vector<const LoadNode*> stack{this};
    while (!stack.empty()) {
        const LoadNode* node = stack.back();
        stack.pop_back();
        if (node->children_.empty()) ++leaves;
        for (const auto& child : node->children_)
            stack.push_back(child.get());
    }
    return leaves;
}

void LoadNode::StartStep() {
    // Set before the runner is called, because a runner may complete the node, and so start its
    // children, before RunStep returns.
    _start = true;
    if (runner_) runner_->RunStep(*this);
}

void LoadNode::NextStep() {
    _progress = 1.0F;
    if (children_.empty()) {
        KorvoEventSystem::Emit(E_CustomEvent::LoadingLineComplete);
        return;
    }
    // A child may complete (and start its own children) while this walk goes on; the list
    // itself does not change once the tree is built.
    for (const auto& child : children_)
        child->StartStep();
}

float LoadNode::TotalProgress() const {
    float total = Progress();
    for (const auto& child : children_)
        if (child->_start) total += child->TotalProgress();
    return total;
}

float LoadNode::StartProgressMax() const {
    float total = _progressMax;
    for (const auto& child : children_)
        if (child->_start) total += child->StartProgressMax();
    return total;
}

float LoadNode::TotalProgressMax() const {
    float total = _progressMax;
    for (const auto& child : children_)
        total += child->TotalProgressMax();
    return total;
}
