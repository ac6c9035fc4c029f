#pragma once
// The running state of an animator controller without any scene object: current
// state and time per layer, parameter values, and the transition rules. The
// Animator component drives one of these with the frame time; tests and tools
// may drive one directly.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class AnimatorPlayback {
public:
    AnimatorPlayback() = default;
    // Starts every layer in its default state at time 0 with default parameter values.
    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    int32_t layerCount() const { return static_cast<int32_t>(layers_.size()); }

    // The state of a layer; the empty info for a layer that does not exist.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layerIndex) const;
    // The current state's name on a layer (empty when none).
    std::string CurrentStateName(int32_t layerIndex) const;

    // Parameters by name or hashed id. Unknown names are ignored (and read as
    // the default value).
    void SetTrigger(std::string_view name) { SetTrigger(HashOf(name)); }
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(HashOf(name)); }
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value) { SetBool(HashOf(name), value); }
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(HashOf(name)); }
    bool GetBool(int32_t id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(HashOf(name), value); }
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(HashOf(name)); }
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value) { SetInteger(HashOf(name), value); }
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const { return GetInteger(HashOf(name)); }
    int32_t GetInteger(int32_t id) const;
    bool HasParameter(int32_t id) const { return FindParameter(id) >= 0; }

    // Jumps to a state of a layer (by name, short or full path) at a normalised
    // time. A layer of -1 means the first layer that has the state. Unknown
    // states are ignored and return false.
    bool Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = 0.0f);
    bool Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = 0.0f);

    // Advances every layer by `deltaTime` seconds (times each state's speed and
    // `speedScale`), then fires the transitions that hold (at most one per layer
    // and step). Triggers used by a transition are consumed.
    void Update(float deltaTime, float speedScale = 1.0f);

    // Puts every layer back to its default state at time 0 and parameters back to
    // their defaults.
    void Rebind();

private:
    struct Layer {
        int32_t state = -1;
        float time = 0.0f;  // seconds in the current state
    };
    struct Parameter {
        int32_t id;
        AnimatorControllerParameterType type;
        float f;
        int32_t i;
        bool b;
    };

    static int32_t HashOf(std::string_view name);
    int32_t FindParameter(int32_t id) const;
    int32_t FindState(int32_t layer, int32_t hash) const;
    int32_t FindStateByName(int32_t layer, std::string_view name) const;
    bool Holds(const AnimatorStateTransition& t, const Layer& layer, bool anyState) const;
    void Consume(const AnimatorStateTransition& t);
    const AnimatorState* StateOf(int32_t layer) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
