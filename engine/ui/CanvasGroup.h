#pragma once
// CanvasGroup: alpha and input settings shared by a UI subtree. As a raycast
// filter it lets ray casts hit the graphics below it only while blocksRaycasts
// (a disabled group filters nothing; one with ignoreParentGroups hides the
// groups above it from the graphics below).

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class Transform;

class CanvasGroup final : public Behaviour, public ICanvasRaycastFilter {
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

    bool IsRaycastLocationValid(const Vector2& screenPoint, Camera* eventCamera) const override {
        (void)screenPoint;
        (void)eventCamera;
        return blocksRaycasts_;
    }

    // Whether the enabled groups at and above `t` allow interaction (up to and
    // including the first group with ignoreParentGroups).
    static bool AllowsInteraction(const Transform* t);
    // The product of the enabled groups' alpha at and above `t` (same rule).
    static float InheritedAlpha(const Transform* t);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
