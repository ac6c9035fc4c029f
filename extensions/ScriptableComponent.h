#pragma once
// The extension library's base of script components, and the base of components
// whose per-frame work runs on one of the five frame callback lists of EngineUtils,
// chosen by an update mode that can change while the component is enabled.

#include "engine/core/MonoBehaviour.h"
#include "extensions/EngineUtils.h"

namespace EngineExtensions {

class ScriptableComponent : public engine::MonoBehaviour {
public:
    ScriptableComponent() = default;
    ScriptableComponent(const ScriptableComponent&) = default;
};

class ConfigurableUpdateComponent : public ScriptableComponent {
public:
    UpdateMode updateMode() const { return _updateMode; }
    // Stores the mode; while subscribed, the component moves from the old list to the new.
    void SetUpdateMode(UpdateMode value);

protected:
    ConfigurableUpdateComponent() = default;
    ConfigurableUpdateComponent(const ConfigurableUpdateComponent& other)
        : ScriptableComponent(other), _updateMode(other._updateMode) {}

    // The per-frame work, called from the list of the current update mode.
    virtual void OnUpdate() = 0;

    // Subscribe on enable, unsubscribe on disable. An override calls these.
    void OnEnable() override;
    void OnDisable() override;

private:
    lang::Action<> Callback() { return lang::Action<>(this, &ConfigurableUpdateComponent::OnUpdate); }

    UpdateMode _updateMode = UpdateMode::Update;
    bool _registered = false;
};

}  // namespace EngineExtensions
