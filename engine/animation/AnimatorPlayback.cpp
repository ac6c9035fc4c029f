/*
 * Runs an animator controller as one small state machine per layer. Rebind copies the parameter
 * defaults and makes a runtime layer for each controller layer, so an index means the same layer
 * in both; the controller itself is only read. The setters write parameters, and Update then moves
 * each layer's clock, tests transitions with Holds, looks up the destination and calls Consume.
 * States and parameters are matched by hash, and a layer state of -1 means no current state.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <cmath>

namespace engine {

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Rebind();
}

int32_t AnimatorPlayback::HashOf(std::string_view name) {
    return AnimatorStringToHash(name);
}

// Layers added to the controller later are not played until the next call, because layerCount
// counts the runtime layers. Without a controller both lists stay empty.
void AnimatorPlayback::Rebind() {
    layers_.clear();
    parameters_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        parameters_.push_back({HashOf(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (int32_t l = 0; l < static_cast<int32_t>(controller_->layers.size()); ++l) {
        const auto& layer = controller_->layers[static_cast<std::size_t>(l)];
        Layer state;
        // A layer without states gets -1, and so does a default name that matches none; such a
        // layer stands still until Play gives it a state.
        state.state = layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0)
                                                 : FindStateByName(l, layer.defaultState);
        layers_.push_back(state);
    }
}

// Checks both the index and the -1 state, so callers need only test for null. The pointer leads
// into the controller, not into a copy.
const AnimatorState* AnimatorPlayback::StateOf(int32_t layer) const {
    if (layer < 0 || layer >= layerCount()) return nullptr;
    const int32_t s = layers_[static_cast<std::size_t>(layer)].state;
    if (s < 0) return nullptr;
    return &controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s)];
}

AnimatorStateInfo AnimatorPlayback::GetCurrentAnimatorStateInfo(int32_t layerIndex) const {
    AnimatorStateInfo info;
    const AnimatorState* state = StateOf(layerIndex);
    if (!state) return info;
    const auto& layer = controller_->layers[static_cast<std::size_t>(layerIndex)];
    info.shortNameHash = HashOf(state->name);
    info.fullPathHash = HashOf(layer.name + "." + state->name);
    info.length = state->length;
    info.speed = state->speed;
    info.loop = state->loop;
    const float time = layers_[static_cast<std::size_t>(layerIndex)].time;
    // Not wrapped for loops: 5 seconds in a 2-second state gives 2.5. A state without length
    // counts as played through, which also avoids a division by zero.
    info.normalizedTime = state->length > 0.0f ? time / state->length : 1.0f;
    return info;
}

std::string AnimatorPlayback::CurrentStateName(int32_t layerIndex) const {
    const AnimatorState* state = StateOf(layerIndex);
    return state ? state->name : std::string();
}

// With two parameters of the same id the first one wins. The -1 result is what lets setters ignore
// an unknown id and getters return false or zero.
int32_t AnimatorPlayback::FindParameter(int32_t id) const {
    for (int32_t i = 0; i < static_cast<int32_t>(parameters_.size()); ++i)
        if (parameters_[static_cast<std::size_t>(i)].id == id) return i;
    return -1;
}

void AnimatorPlayback::SetTrigger(int32_t id) {
    int32_t i = FindParameter(id);
    if (i >= 0 && parameters_[static_cast<std::size_t>(i)].type == AnimatorControllerParameterType::Trigger)
        parameters_[static_cast<std::size_t>(i)].b = true;
}
void AnimatorPlayback::ResetTrigger(int32_t id) {
    int32_t i = FindParameter(id);
    if (i >= 0 && parameters_[static_cast<std::size_t>(i)].type == AnimatorControllerParameterType::Trigger)
        parameters_[static_cast<std::size_t>(i)].b = false;
}
// Unlike SetTrigger this has no type check: bools and triggers share the field, so it can also
// raise or lower a trigger.
void AnimatorPlayback::SetBool(int32_t id, bool value) {
    int32_t i = FindParameter(id);
    if (i >= 0) parameters_[static_cast<std::size_t>(i)].b = value;
}
bool AnimatorPlayback::GetBool(int32_t id) const {
    int32_t i = FindParameter(id);
    return i >= 0 && parameters_[static_cast<std::size_t>(i)].b;
}
void AnimatorPlayback::SetFloat(int32_t id, float value) {
    int32_t i = FindParameter(id);
    if (i >= 0) parameters_[static_cast<std::size_t>(i)].f = value;
}
float AnimatorPlayback::GetFloat(int32_t id) const {
    int32_t i = FindParameter(id);
    return i >= 0 ? parameters_[static_cast<std::size_t>(i)].f : 0.0f;
}
void AnimatorPlayback::SetInteger(int32_t id, int32_t value) {
    int32_t i = FindParameter(id);
    if (i >= 0) parameters_[static_cast<std::size_t>(i)].i = value;
}
int32_t AnimatorPlayback::GetInteger(int32_t id) const {
    int32_t i = FindParameter(id);
    return i >= 0 ? parameters_[static_cast<std::size_t>(i)].i : 0;
}

// Needs a controller and a valid layer index; neither is checked here. Both "Run" and "Base
// Layer.Run" find the state Run in the layer "Base Layer", and the first match wins.
int32_t AnimatorPlayback::FindState(int32_t layer, int32_t hash) const {
    const auto& l = controller_->layers[static_cast<std::size_t>(layer)];
    for (int32_t s = 0; s < static_cast<int32_t>(l.states.size()); ++s) {
        const auto& state = l.states[static_cast<std::size_t>(s)];
        if (HashOf(state.name) == hash || HashOf(l.name + "." + state.name) == hash) return s;
    }
    return -1;
}

int32_t AnimatorPlayback::FindStateByName(int32_t layer, std::string_view name) const {
    return FindState(layer, HashOf(name));
}

bool AnimatorPlayback::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    return Play(HashOf(stateName), layer, normalizedTime);
}

bool AnimatorPlayback::Play(int32_t stateNameHash, int32_t layer, float normalizedTime) {
    if (!controller_) return false;
    for (int32_t l = 0; l < layerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const int32_t s = FindState(l, stateNameHash);
        if (s < 0) continue;
        auto& current = layers_[static_cast<std::size_t>(l)];
        current.state = s;
        const float length =
            controller_->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].length;
        // The clock is kept in seconds: 0.25 of a 2-second state is stored as 0.5. A NaN or
        // infinite time becomes 0, as it would otherwise stay in the clock through later updates.
        current.time = std::isfinite(normalizedTime) ? normalizedTime * length : 0.0f;
        return true;
    }
    return false;
}

// Only tests and changes nothing, so Update can try several transitions before one is consumed.
// All conditions must hold, and an unknown parameter fails the transition. `layer` must be an
// element of layers_, since its index is worked out from its address.
bool AnimatorPlayback::Holds(const AnimatorStateTransition& t, const Layer& layer, bool anyState) const {
    if (!anyState && t.hasExitTime) {
        const AnimatorState& state = controller_->layers[static_cast<std::size_t>(&layer - layers_.data())]
                                         .states[static_cast<std::size_t>(layer.state)];
        // In a 2-second state with exit time 0.75, 1.4 seconds gives 0.7 and fails, while 1.5
        // gives 0.75 and passes. A state of length 0 counts as 1.
        const float normalized = state.length > 0.0f ? layer.time / state.length : 1.0f;
        if (normalized < t.exitTime) return false;
    }
    if (t.conditions.empty() && !t.hasExitTime) return false;  // would fire every step
    for (const auto& c : t.conditions) {
        const int32_t i = FindParameter(HashOf(c.parameter));
        if (i < 0) return false;
        const Parameter& p = parameters_[static_cast<std::size_t>(i)];
        // The comparisons work on one float: ints are converted, and bools and triggers read as 1
        // or 0.
        const float value = p.type == AnimatorControllerParameterType::Float ? p.f
                            : p.type == AnimatorControllerParameterType::Int ? static_cast<float>(p.i)
                                                                             : (p.b ? 1.0f : 0.0f);
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = value == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = value != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void AnimatorPlayback::Consume(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        const int32_t i = FindParameter(HashOf(c.parameter));
        if (i >= 0 &&
            parameters_[static_cast<std::size_t>(i)].type == AnimatorControllerParameterType::Trigger)
            parameters_[static_cast<std::size_t>(i)].b = false;
    }
}

void AnimatorPlayback::Update(float deltaTime, float speedScale) {
    // A negative or non-finite step is dropped before any layer's clock moves.
    if (!controller_ || !std::isfinite(deltaTime) || deltaTime < 0.0f) return;
    for (int32_t l = 0; l < layerCount(); ++l) {
        auto& layer = layers_[static_cast<std::size_t>(l)];
        const auto& data = controller_->layers[static_cast<std::size_t>(l)];
        if (layer.state < 0) continue;
        const AnimatorState& state = data.states[static_cast<std::size_t>(layer.state)];
        layer.time += deltaTime * state.speed * speedScale;

        const AnimatorStateTransition* fire = nullptr;
        for (const auto& t : data.anyStateTransitions) {
            if (Holds(t, layer, true)) {
                fire = &t;
                break;
            }
        }
        if (!fire) {
            for (const auto& t : state.transitions) {
                if (Holds(t, layer, false)) {
                    fire = &t;
                    break;
                }
            }
        }
        if (!fire) continue;
        // An unknown destination leaves the layer in its state and the triggers set, because
        // Consume runs only after the lookup succeeds.
        const int32_t next = FindStateByName(l, fire->destinationState);
        if (next < 0) continue;
        // Parameters are shared by the layers, so a trigger cleared here is already down when
        // later layers are tested in the same step.
        Consume(*fire);
        layer.state = next;
        layer.time = 0.0f;
    }
}

}  // namespace engine
