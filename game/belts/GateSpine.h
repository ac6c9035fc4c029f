#pragma once
// GateSpine: the animated picture of a gate standing on a belt cell (a component of the
// gate's template). Play runs its "animation" once.

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace TransmissionBelt::Gate {

class GateSpine : public engine::MonoBehaviour {
public:
    GateSpine() = default;
    GateSpine(const GateSpine& other) : engine::MonoBehaviour(other), sa(other.sa) {}

    engine::Ref<engine::SkeletonAnimation> sa;

    void Play();
};

}  // namespace TransmissionBelt::Gate
