#include "extensions/ScriptableComponent.h"

namespace EngineExtensions {

void ConfigurableUpdateComponent::SetUpdateMode(UpdateMode value) {
    if (value == _updateMode) return;
    if (_registered) {
        EngineUtils::RemoveUpdate(_updateMode, Callback());
        EngineUtils::AddUpdate(value, Callback());
    }
    _updateMode = value;
}

void ConfigurableUpdateComponent::OnEnable() {
    EngineUtils::AddUpdate(_updateMode, Callback());
    _registered = true;
}

void ConfigurableUpdateComponent::OnDisable() {
    EngineUtils::RemoveUpdate(_updateMode, Callback());
    _registered = false;
}

}  // namespace EngineExtensions
