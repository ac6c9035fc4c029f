/*
 * Scrolls the shaft background and passes every step on to whatever follows it. In the battle
 * phase each update either accelerates the scroll upwards or plays a jump, which moves everything
 * back down by a fixed distance. Steps reach plain followers through an indexed list and other
 * listeners through a handler chain. Phase and hurt events drive the state, and a single static
 * instance lets followers find the shaft.
 */
#include "game/modes/hole/HoleBackGround.h"

#include <algorithm>
#include <cmath>

#include "config/gen/Tables.h"
#include "framework/foundation/KorvoEventSystem.h"
#include "game/core/E_CustomEvent.h"
#include "game/modes/dragon/MapFollowers.h"
#include "game/modes/hole/HoleDiggingGameData.h"

// Followers, subscriptions and motion state are not copied: a follower stores one index, which is
// valid in one shaft's list only.
HoleBackGround::HoleBackGround(const HoleBackGround& other)
    : Actor(other),
      backTrans(other.backTrans),
      resetY(other.resetY),
      maxSpeed(other.maxSpeed),
      accel(other.accel),
      jumpDistance(other.jumpDistance),
      jumpDuration(other.jumpDuration) {}

HoleBackGround::~HoleBackGround() {
    StopListening();
    if (instance_ == this) instance_ = nullptr;
}

void HoleBackGround::OnInit() {
    Actor::OnInit();
    if (engine::Transform* back = backTrans.Get()) resetPosition_ = back->position();
    instance_ = this;
    // The flag keeps a repeated init from subscribing twice, and lets StopListening run from both
    // pre-release and the destructor.
    if (!listening_) {
        KorvoEventSystem::On(E_CustomEvent::HoleDigPhaseChange,
                             lang::Action<E_Phase, E_Phase>(this, &HoleBackGround::OnPhaseChange));
        KorvoEventSystem::On(E_CustomEvent::hurtEvent, lang::Action<>(this, &HoleBackGround::Hurt));
        listening_ = true;
    }
    moveAction_.Clear();
    const auto& hole = cfg::Tables::Instance().TblHoleDigGameConfig();
    // The table values replace whatever the template carried for these four; resetY still comes
    // from the template.
    maxSpeed = hole.DownSpeed();
    jumpDistance = hole.JumpDis();
    jumpDuration = hole.JumpTime();
    accel = hole.Accel();
    curSpeed_ = 0.0F;
    isStart_ = false;
    isJumping_ = false;
    curJumpTime_ = 0.0F;
}

void HoleBackGround::OnPreRelease() {
    Actor::OnPreRelease();
    StopListening();
    moveAction_.Clear();
    // Each follower forgets the shaft before the list is emptied, so its later disable makes no
    // call here and its index of -1 lets it join another shaft.
    for (MoveWithMap* follower : followers_)
        follower->ShaftGone();
    followers_.clear();
    if (instance_ == this) instance_ = nullptr;
}

void HoleBackGround::AddFollower(MoveWithMap* follower) {
    if (!follower || follower->followerIndex_ >= 0) return;
    follower->followerIndex_ = static_cast<int32_t>(followers_.size());
    followers_.push_back(follower);
}

// Constant-time removal that does not keep the order: the last follower fills the gap. With A, B,
// C, removing A gives C, B, and C's index becomes 0.
void HoleBackGround::RemoveFollower(MoveWithMap* follower) {
    if (!follower) return;
    const int32_t index = follower->followerIndex_;
    if (index < 0 || static_cast<std::size_t>(index) >= followers_.size() || followers_[static_cast<std::size_t>(index)] != follower)
        return;
    MoveWithMap* last = followers_.back();
    followers_[static_cast<std::size_t>(index)] = last;
    last->followerIndex_ = index;
    followers_.pop_back();
    // Must come after the swap: when the removed follower is itself the last, the swap has just
    // written its old index back.
    follower->followerIndex_ = -1;
}

// A follower's Move must not add or remove followers, since that would change the list during this
// loop.
void HoleBackGround::Move(const engine::Vector3& step) {
    for (MoveWithMap* follower : followers_)
        follower->Move(step);
    moveAction_.Invoke(step);
}

void HoleBackGround::StopListening() {
    if (!listening_) return;
    listening_ = false;
    KorvoEventSystem::Off(E_CustomEvent::HoleDigPhaseChange,
                          lang::Action<E_Phase, E_Phase>(this, &HoleBackGround::OnPhaseChange));
    KorvoEventSystem::Off(E_CustomEvent::hurtEvent, lang::Action<>(this, &HoleBackGround::Hurt));
}

void HoleBackGround::OnUpdate(float delta) {
    Actor::OnUpdate(delta);
    if (isStart_) {
        if (isJumping_)
            Jumping(delta);
        else
            UpDateBackMove(delta);
    }
    ResetBackGround();
}

void HoleBackGround::OnPhaseChange(E_Phase, E_Phase current) {
    // Leaving the battle only halts the motion; speed and jump progress are kept and resume with
    // the next battle phase.
    isStart_ = current == E_Phase::Battle;
}

void HoleBackGround::Jump() {
    const HoleDiggingGameData* data = HoleDiggingGameData::Current();
    if (isJumping_ || !data || !data->CanJump()) return;
    curSpeed_ = 0.0F;
    // Set before the event goes out, so a handler that calls Jump again returns at once.
    isJumping_ = true;
    KorvoEventSystem::Emit(E_CustomEvent::HoleJumpEvent);
}

// A forced jump: no CanJump check and no jump event. During a running jump the elapsed time is
// kept, so the hit does not lengthen it.
void HoleBackGround::Hurt() {
    curSpeed_ = 0.0F;
    isJumping_ = true;
}

// The cap is applied one call late: with a maximum of 5, 4.5 plus a gain of 1 gives 5.5, and the
// next call brings it back to 5.
void HoleBackGround::Accelerated(float dt) {
    if (curSpeed_ < maxSpeed)
        curSpeed_ += accel * dt;
    else
        curSpeed_ = maxSpeed;
}

void HoleBackGround::UpDateBackMove(float dt) {
    // Uses the speed from before this frame's acceleration, so the first step from rest is zero.
    const engine::Vector3 step(0.0F, curSpeed_ * dt, 0.0F);
    if (engine::Transform* back = backTrans.Get()) back->SetPosition(back->position() + step);
    Accelerated(dt);
    Move(step);
}

void HoleBackGround::Jumping(float dt) {
    if (curJumpTime_ < jumpDuration && jumpDuration > 0.0F) {
        // The last step is cut at the jump's end, so the distance does not depend on the
        // frame time.
        const float used = std::min(dt, jumpDuration - curJumpTime_);
        curJumpTime_ += used;
        // With distance 2, duration 0.5 and frames of 0.2, the steps are 0.8, 0.8 and 0.4 down, 2
        // in total. The frame after that moves nothing and ends the jump.
        const engine::Vector3 step(0.0F, -(jumpDistance / jumpDuration) * used, 0.0F);
        if (engine::Transform* back = backTrans.Get()) back->SetPosition(back->position() + step);
        Move(step);
        return;
    }
    curJumpTime_ = 0.0F;
    isJumping_ = false;
}

void HoleBackGround::ResetBackGround() {
    engine::Transform* back = backTrans.Get();
    if (!back) return;
    // The snap moves the background alone; followers get no step for it and keep their places.
    if (std::fabs(back->position().y - resetPosition_.y) >= resetY) back->SetPosition(resetPosition_);
}
