/*
 * Plays the lifting of a cargo by a rod and claw. RodMove is a state machine advanced by Tick:
 * extend, grip, lift, open, retract, spring, then idle; Begin enters a step and Finish does its
 * closing action and enters the next. ExportAnim is the front for callers: Init comes first,
 * Export lowers End and starts a run, and the last step raises End again. The cargo is handed to
 * the listeners twice, at the catch and after the rod has retracted.
 */
#include "game/belts/ExportAnim.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/belts/Cargo.h"

namespace TransmissionBelt::Export {

// ---- ClawRotate ----

void ClawRotate::Pose(float angle, bool opening, float t) {
    // With an angle of 30 and t = 0.25, opening puts the claws at 7.5 degrees and closing at 22.5,
    // mirrored left and right.
    const float share = opening ? t : 1.0F - t;
    if (engine::Transform* left = leftTrans.Get())
        left->SetLocalRotation(engine::Quaternion::Euler(0.0F, 0.0F, -angle * share));
    if (engine::Transform* right = rightTrans.Get())
        right->SetLocalRotation(engine::Quaternion::Euler(0.0F, 0.0F, angle * share));
}

void ClawRotate::Return(float angle) {
    // Snaps to fully open, which is the pose the claw rests in between runs.
    Pose(angle, true, 1.0F);
}

// ---- SpringTrigger ----

void SpringTrigger::Start() {
    meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
}

void SpringTrigger::Play(float duration) {
    // Set before the skeleton is checked, so the drawing order changes even when there is no
    // animation to play.
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSortingOrder(StartOrder);
    engine::SkeletonAnimation* anim = sa.Get();
    if (!anim || !anim->valid()) return;
    // Fits the clip to the step: a 2 second clip in a 0.5 second step plays at 4 times its speed.
    // A duration of zero leaves the time scale alone.
    if (engine::TrackEntry* entry = anim->state().SetAnimation(0, "Attack", false); entry && duration > 0.0F)
        entry->TimeScale = entry->AnimationEnd() / duration;
}

void SpringTrigger::Finish() {
    if (engine::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSortingOrder(EndOrder);
}

// ---- RodMove ----

void RodMove::Init() {
    // The size set in the scene is the rod's full reach. It must be read before the rod is shrunk
    // below; a second Init would read the shrunken rod and take a reach of zero.
    if (engine::SpriteRenderer* rod = sr.Get()) originSize = rod->size();
    smallSize = engine::Vector2(originSize.x, 0.0F);
    relaseSize = engine::Vector2(originSize.x, relaseLength);
    if (engine::SpriteRenderer* rod = sr.Get()) rod->SetSize(smallSize);
    if (ClawRotate* claw = clawRotate.Get()) claw->transform()->SetLocalPosition(engine::Vector3::zero);
}

void RodMove::Catch(Cargo* cargo) {
    currentCargo = engine::Ref<Cargo>(cargo);
    Begin(Step::Extend);
}

void RodMove::Clear() {
    // Goes to rest without passing through Finish, so an abandoned run calls no listener.
    step_ = Step::Idle;
    elapsed_ = 0.0F;
    if (engine::SpriteRenderer* rod = sr.Get()) rod->SetSize(smallSize);
    if (ClawRotate* claw = clawRotate.Get()) {
        claw->transform()->SetLocalPosition(engine::Vector3::zero);
        claw->Return(OpenAngle);
    }
}

void RodMove::OnSizeValueChange(const engine::Vector2& size) {
    engine::SpriteRenderer* rod = sr.Get();
    ClawRotate* claw = clawRotate.Get();
    if (!rod || !claw) return;
    rod->SetSize(size);
    // The claw hangs from the rod's end: at a length of 3 its local y is -3.
    claw->transform()->SetLocalPosition(engine::Vector3::down * size.y);
}

// The cargo can be destroyed or deactivated in the middle of a run. The steps then still play to
// the end, but the cargo is neither reparented nor passed to the listeners.
bool RodMove::CargoAlive() const {
    Cargo* cargo = currentCargo.Get();
    return cargo && cargo->gameObject()->activeInHierarchy();
}

float RodMove::DurationOf(Step step) const {
    switch (step) {
        case Step::Extend:
            return rodMoveData.MoveToDuration;
        case Step::Grip:
        case Step::Open:
            return rodMoveData.Clawduration;
        case Step::Lift:
            return rodMoveData.MoveBackDuration;
        case Step::Retract:
            // With a scale of 0.5 and a MoveBackDuration of 0.4, retracting takes 0.2 seconds.
            return returnOriSizeScale * rodMoveData.MoveBackDuration;
        case Step::Spring:
            return rodMoveData.SpringDuration;
        case Step::Idle:
            break;
    }
    return 0.0F;
}

void RodMove::Begin(Step step) {
    step_ = step;
    // Time left over from the previous step is dropped, and a Tick finishes at most one step, so a
    // full run takes at least six ticks however large dt is.
    elapsed_ = 0.0F;
    if (step == Step::Spring)
        if (SpringTrigger* spring = springTrigger.Get()) spring->Play(rodMoveData.SpringDuration);
}

void RodMove::Tick(float dt) {
    if (step_ == Step::Idle) return;
    elapsed_ += dt;
    // A duration of zero gives t = 1 on the first tick, so the division below is not reached.
    const float duration = DurationOf(step_);
    // A step counts as done within 1 µs of its duration, as the engine's deadlines do.
    const float t = elapsed_ + 1e-6F >= duration ? 1.0F : std::clamp(elapsed_ / duration, 0.0F, 1.0F);
    ClawRotate* claw = clawRotate.Get();
    switch (step_) {
        case Step::Extend:
            OnSizeValueChange(engine::Vector2::Lerp(smallSize, originSize, t));
            break;
        case Step::Grip:
            if (claw) claw->Pose(OpenAngle, false, t);
            break;
        case Step::Lift:
            // With a reach of 4 and a relaseLength of 1, the claw rises from 4 to 1 below the
            // rod's origin.
            OnSizeValueChange(engine::Vector2::Lerp(originSize, relaseSize, t));
            break;
        case Step::Open:
            if (claw) claw->Pose(OpenAngle, true, t);
            break;
        case Step::Retract:
            OnSizeValueChange(engine::Vector2::Lerp(relaseSize, smallSize, t));
            break;
        case Step::Spring:
        case Step::Idle:
            break;
    }
    // The step has been posed at exactly t = 1 by now, so the next one starts from its true end
    // pose.
    if (t >= 1.0F) Finish(step_);
}

void RodMove::Finish(Step step) {
    switch (step) {
        case Step::Extend:
            // Listeners get the cargo and the claw's catchParent at full reach, before the claw
            // closes.
            if (CargoAlive() && clawRotate.Get())
                OnCatching(clawRotate->catchParent.Get(), currentCargo.Get());
            Begin(Step::Grip);
            break;
        case Step::Grip:
            Begin(Step::Lift);
            break;
        case Step::Lift:
            Begin(Step::Open);
            break;
        case Step::Open:
            // Keeps the world pose, so the released cargo stays where it is while the rod goes on
            // retracting without it.
            if (CargoAlive())
                if (ExportAnim* owner = exportAnim.Get())
                    currentCargo->transform()->SetParent(owner->transform(), true);
            Begin(Step::Retract);
            break;
        case Step::Retract:
            // The cargo is given up only now, with the rod fully in, not when the claw opens.
            if (CargoAlive()) OnCatchEnd(currentCargo.Get());
            Begin(Step::Spring);
            break;
        case Step::Spring:
            if (SpringTrigger* spring = springTrigger.Get()) spring->Finish();
            step_ = Step::Idle;
            currentCargo = nullptr;
            // Raised last, once the rod is idle and has let go of its cargo, so a caller that
            // waits for End can export again at once.
            if (ExportAnim* owner = exportAnim.Get()) owner->End = true;
            break;
        case Step::Idle:
            break;
    }
}

// ---- ExportAnim ----

void ExportAnim::Init(const lang::Action<engine::Transform*, Cargo*>& catching,
                      const lang::Action<Cargo*>& catchEnd) {
    RodMove* rod = rodMove.Get();
    if (rod) {
        // The listeners are added to those already there, so a second Init would have each called
        // twice.
        rod->OnCatchEnd.Add(catchEnd);
        rod->OnCatching.Add(catching);
        rod->Init();
    }
    End = true;
}

void ExportAnim::Export(Cargo* cargo) {
    // Lowered before the rod starts. Without a rod no last step would raise it again, so the else
    // branch does that and the caller does not wait forever.
    End = false;
    if (RodMove* rod = rodMove.Get())
        rod->Catch(cargo);
    else
        End = true;
}

void ExportAnim::Clear() {
    if (RodMove* rod = rodMove.Get()) rod->Clear();
    if (SpringTrigger* spring = springTrigger.Get()) spring->Clear();
}

void ExportAnim::SetParam(const RodMoveData& data) {
    if (RodMove* rod = rodMove.Get()) rod->SetParam(data);
}

void ExportAnim::Tick(float dt) {
    if (RodMove* rod = rodMove.Get()) rod->Tick(dt);
}

}  // namespace TransmissionBelt::Export
