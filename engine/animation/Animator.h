#pragma once
// Animator: plays an animator controller on its game object. It holds state and
// time only (nothing is drawn): the current state of each layer, its normalised
// time and length, and the parameters, advanced by the frame's scaled time after
// the behaviours' Update (AnimatorSystem). Re-enabling an animator starts it
// over from its default states unless keepAnimatorStateOnDisable is set.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);

    // The id of a state, full path or parameter name.
    static int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // The controller played (shared between copies); null for none.
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const {
        return playback_.controller();
    }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    bool isInitialized() const { return playback_.controller() != nullptr; }

    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }
    bool keepAnimatorStateOnDisable = false;

    int32_t layerCount() const { return playback_.layerCount(); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layerIndex) const {
        return playback_.GetCurrentAnimatorStateInfo(layerIndex);
    }
    // The current state's name on a layer (empty when none).
    std::string CurrentStateName(int32_t layerIndex) const { return playback_.CurrentStateName(layerIndex); }

    void SetTrigger(std::string_view name) { playback_.SetTrigger(name); }
    void SetTrigger(int32_t id) { playback_.SetTrigger(id); }
    void ResetTrigger(std::string_view name) { playback_.ResetTrigger(name); }
    void ResetTrigger(int32_t id) { playback_.ResetTrigger(id); }
    void SetBool(std::string_view name, bool value) { playback_.SetBool(name, value); }
    void SetBool(int32_t id, bool value) { playback_.SetBool(id, value); }
    bool GetBool(std::string_view name) const { return playback_.GetBool(name); }
    bool GetBool(int32_t id) const { return playback_.GetBool(id); }
    void SetFloat(std::string_view name, float value) { playback_.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return playback_.GetFloat(name); }
    void SetInteger(std::string_view name, int32_t value) { playback_.SetInteger(name, value); }
    int32_t GetInteger(std::string_view name) const { return playback_.GetInteger(name); }

    // Jumps to a state (see AnimatorPlayback::Play); false for an unknown state.
    bool Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = 0.0f) {
        return playback_.Play(stateName, layer, normalizedTime);
    }
    bool Play(int32_t stateNameHash, int32_t layer = -1, float normalizedTime = 0.0f) {
        return playback_.Play(stateNameHash, layer, normalizedTime);
    }
    // Advances by `deltaTime` seconds now (times speed), as a frame does.
    void Update(float deltaTime) { playback_.Update(deltaTime, speed_); }
    void Rebind() { playback_.Rebind(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    AnimatorPlayback playback_;
    float speed_ = 1.0f;
};

}  // namespace engine
