#pragma once
// LoadNode: one step of the loading sequence and the steps that follow it. A node moves
// from not started (StartStep marks it and asks its runner to do the step's work) to
// completed (NextStep: progress 1; a leaf announces the end of its line with
// E_CustomEvent::LoadingLineComplete, a node with children starts each of them in order).
// A node may complete more than once; each completion starts its children again.
//
// Progress weights: every node has a weight (1 unless SetProgress says otherwise).
//   TotalProgress     progress x weight of this node and of every started node below it
//                     reached through started nodes only;
//   StartProgressMax  the weights of this node and of those started nodes;
//   TotalProgressMax  the weights of this node and of every node below it.
// So TotalProgress / TotalProgressMax is the share completed and StartProgressMax /
// TotalProgressMax the share started.
//
// A node owns its children. The runner is not owned and must outlive the tree's steps.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/LoadStep.h"

class LoadNode;

// Does the work of a step; the step completes when the runner calls NextStep on the node.
class ILoadStepRunner {
public:
    virtual ~ILoadStepRunner() = default;
    virtual void RunStep(LoadNode& node) = 0;
};

class LoadNode {
public:
    explicit LoadNode(LoadStep step, ILoadStepRunner* runner = nullptr) : step_(step), runner_(runner) {}
    LoadNode(const LoadNode&) = delete;
    LoadNode& operator=(const LoadNode&) = delete;

    LoadStep step() const { return step_; }
    const std::vector<std::unique_ptr<LoadNode>>& children() const { return children_; }
    bool Started() const { return _start; }
    // True once NextStep has run.
    bool Completed() const { return _progress >= 1.0F; }

    // The direct child of that step, appended (with this node's runner) when there is none.
    LoadNode* Add(LoadStep step);
    // Depth first, this node first: the first node of that step, or null.
    LoadNode* Find(LoadStep step);
    // The number of leaves of this subtree.
    int32_t LineCount() const;
    // Sets the weight; returns this node.
    LoadNode* SetProgress(float weight) {
        _progressMax = weight;
        return this;
    }

    // Marks the node started and runs its step (nothing without a runner).
    void StartStep();
    // Completes the node (see the top of this file).
    void NextStep();
    // Does nothing: a failed load is handled by the runner.
    void OnGameLoadFailed(const std::string& resPath) { (void)resPath; }

    float Progress() const { return _progress * _progressMax; }
    float TotalProgress() const;
    float StartProgressMax() const;
    float TotalProgressMax() const;

private:
    LoadStep step_;
    ILoadStepRunner* runner_;
    std::vector<std::unique_ptr<LoadNode>> children_;
    float _progress = 0.0F;
    float _progressMax = 1.0F;
    bool _start = false;
};
