#pragma once
// Behaviour: a component that can be enabled and disabled. A disabled
// behaviour gets OnDisable and no frame hooks; it is still awake, still found
// by GetComponent, and still receives delayed calls.

#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Enabling an awake behaviour on an active object calls OnEnable (and Start
    // before its next Update if it never started); disabling calls OnDisable.
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy, and OnEnable delivered.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

}  // namespace engine
