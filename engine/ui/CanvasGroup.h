#pragma once
// CanvasGroup: alpha and input settings shared by a UI subtree.

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    // Multiplies the alpha of every graphic below (1 by default).
    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value; }
    // Whether the elements below accept input.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Whether the elements below can be hit by pointer ray casts.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
