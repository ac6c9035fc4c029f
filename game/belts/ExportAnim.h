#pragma once
// The claw of an export (namespace TransmissionBelt::Export): a rod that extends down to a
// cargo, a two-part claw that closes on it, a lift, the claw opening, the rod retracting,
// then the spring's animation. The routine runs step by step on the frame time the belt
// passes (Tick); each step starts in the frame after the previous one ended.
//
//   extend (MoveToDuration) → grip (Clawduration) → lift (MoveBackDuration) → open
//   (Clawduration) → retract (returnOriSizeScale × MoveBackDuration) → spring
//   (SpringDuration) → idle
//
// The cargo is acted on only while it is alive (it exists and its object is active): the
// grip tells OnCatching, the opening moves it under the export, the retraction's end tells
// OnCatchEnd. A cargo gone meanwhile is skipped and the routine runs on to its end.

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "lang/Delegate.h"

namespace TransmissionBelt {

class Cargo;

// The claw timings of an export, seconds.
struct RodMoveData {
    float MoveToDuration = 0.0F;
    float MoveBackDuration = 0.0F;
    float Clawduration = 0.0F;
    float SpringDuration = 0.0F;

    float GetTotalTime() const {
        return MoveToDuration + MoveBackDuration + SpringDuration + 2.0F * Clawduration;
    }
    // All four durations become v / 5.
    void SetTotalTime(float v) {
        MoveToDuration = MoveBackDuration = Clawduration = SpringDuration = v / 5.0F;
    }
    float GetCatchTime() const { return MoveToDuration + Clawduration; }
};

namespace Export {

class ExportAnim;

class ClawRotate : public engine::MonoBehaviour {
public:
    ClawRotate() = default;
    ClawRotate(const ClawRotate& other)
        : engine::MonoBehaviour(other),
          catchParent(other.catchParent),
          leftTrans(other.leftTrans),
          rightTrans(other.rightTrans) {}

    engine::Ref<engine::Transform> catchParent;
    engine::Ref<engine::Transform> leftTrans;
    engine::Ref<engine::Transform> rightTrans;

    // Poses the halves at a share t in [0, 1] of an opening (true) or a closing (false).
    void Pose(float angle, bool opening, float t);
    // At once: the open pose (left at −angle, right at +angle about z).
    void Return(float angle);
};

class SpringTrigger : public engine::MonoBehaviour {
public:
    SpringTrigger() = default;
    SpringTrigger(const SpringTrigger& other)
        : engine::MonoBehaviour(other),
          sa(other.sa),
          StartOrder(other.StartOrder),
          EndOrder(other.EndOrder) {}

    engine::Ref<engine::SkeletonAnimation> sa;
    int StartOrder = 2;
    int EndOrder = 0;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void Start() override;
    // Drawing order StartOrder and "Attack" once, sped so that it lasts `duration`.
    void Play(float duration);
    // Back to the resting order.
    void Finish();
    void Clear() { Finish(); }
};

class RodMove : public engine::MonoBehaviour {
public:
    enum class Step { Idle, Extend, Grip, Lift, Open, Retract, Spring };

    RodMove() = default;
    RodMove(const RodMove& other)
        : engine::MonoBehaviour(other),
          OpenAngle(other.OpenAngle),
          returnOriSizeScale(other.returnOriSizeScale),
          relaseLength(other.relaseLength),
          clawRotate(other.clawRotate),
          sr(other.sr),
          springTrigger(other.springTrigger),
          exportAnim(other.exportAnim) {}

    float OpenAngle = 15.0F;
    float returnOriSizeScale = 0.2F;
    float relaseLength = 0.5F;
    lang::Event<engine::Transform*, Cargo*> OnCatching;
    lang::Event<Cargo*> OnCatchEnd;
    engine::Ref<ClawRotate> clawRotate;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Vector2 originSize;
    engine::Vector2 relaseSize;
    engine::Vector2 smallSize;
    engine::Ref<SpringTrigger> springTrigger;
    engine::Ref<ExportAnim> exportAnim;
    engine::Ref<Cargo> currentCargo;
    RodMoveData rodMoveData;

    void Init();
    void Catch(Cargo* cargo);
    // Stops the routine; the rod retracted, the claw at its tip and open.
    void Clear();
    void SetParam(const RodMoveData& data) { rodMoveData = data; }
    // Advances the running routine by dt seconds.
    void Tick(float dt);
    void OnSizeValueChange(const engine::Vector2& size);
    Step CurrentStep() const { return step_; }
    bool Working() const { return step_ != Step::Idle; }

private:
    bool CargoAlive() const;
    void Begin(Step step);
    // What happens when a step's animation has run out.
    void Finish(Step step);
    float DurationOf(Step step) const;

    Step step_ = Step::Idle;
    float elapsed_ = 0.0F;
};

class ExportAnim : public engine::MonoBehaviour {
public:
    ExportAnim() = default;
    ExportAnim(const ExportAnim& other)
        : engine::MonoBehaviour(other), springTrigger(other.springTrigger), rodMove(other.rodMove) {}

    engine::Ref<SpringTrigger> springTrigger;
    engine::Ref<RodMove> rodMove;
    bool End = true;

    // Adds (does not replace) the rod's catching and catch-end actions; the rod's Init.
    void Init(const lang::Action<engine::Transform*, Cargo*>& catching, const lang::Action<Cargo*>& catchEnd);
    void Export(Cargo* cargo);
    void Clear();
    void SetParam(const RodMoveData& data);
    void Tick(float dt);
};

}  // namespace Export
}  // namespace TransmissionBelt
