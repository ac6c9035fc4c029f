#pragma once
// Animator state data: what an animator controller holds, built in code by
// content (there is no editor). A controller has parameters (triggers, bools,
// floats, ints) and layers; a layer has states, a default state and transitions.
// Names are hashed to ids with Animator::StringToHash (our stable hash), and a
// state's full path is "<layer name>.<state name>".
//
// Transitions switch at once (no blending is simulated): a transition fires when
// all its conditions hold and, with an exit time, once the current state's
// normalised time has reached it. Any-state transitions are tried first.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One condition on a parameter: If / IfNot for bools and triggers, the
// comparisons for floats and ints (against `threshold`).
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    // The state to go to (its name in the same layer).
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state at which the transition may fire.
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name;
    // Length of its clip in seconds (0: a state without motion).
    float length = 1.0f;
    float speed = 1.0f;
    bool loop = false;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    // The state the layer starts in (the first state when empty).
    std::string defaultState;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    float defaultWeight = 1.0f;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Builders for content code.
    AnimatorController& AddParameter(std::string parameterName, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string layerName);
};

}  // namespace engine
