#include "game/modes/dragon/MapFollowers.h"

#include <cmath>

#include "config/gen/Tables.h"
#include "engine/core/Transform.h"
#include "game/modes/hole/HoleBackGround.h"

namespace {

template <class C>
HoleBackGround* Register(C* follower) {
    HoleBackGround* back = HoleBackGround::Instance();
    if (back) back->RegisterMapMove(lang::Action<engine::Vector3>(follower, &C::Move));
    return back;
}

template <class C>
void Cancel(C* follower, HoleBackGround*& back) {
    // The shaft may be gone already (the mode ended first): only a live one is told.
    if (back && back == HoleBackGround::Instance())
        back->CancelMapMove(lang::Action<engine::Vector3>(follower, &C::Move));
    back = nullptr;
}

}  // namespace

// ---- MoveWithMap ----

void MoveWithMap::OnEnable() {
    registeredWith_ = HoleBackGround::Instance();
    if (registeredWith_) registeredWith_->AddFollower(this);
}

void MoveWithMap::OnDisable() {
    // The shaft may be gone already (the mode ended first): only a live one is told.
    if (registeredWith_ && registeredWith_ == HoleBackGround::Instance()) registeredWith_->RemoveFollower(this);
    registeredWith_ = nullptr;
    followerIndex_ = -1;
}

void MoveWithMap::Move(engine::Vector3 step) {
    transform()->SetPosition(transform()->position() + step);
}

// ---- UIMoveWithMap ----

void UIMoveWithMap::OnEnable() {
    registeredWith_ = Register(this);
    speed = cfg::Tables::Instance().TblHoleDigGameConfig().BackGroundFountSpeed();
}

void UIMoveWithMap::OnDisable() {
    Cancel(this, registeredWith_);
}

void UIMoveWithMap::Move(engine::Vector3 step) {
    transform()->SetPosition(transform()->position() + step * static_cast<float>(speed));
}

// ---- TransformReset ----

void TransformReset::OnEnable() {
    resPosition_ = transform()->position();
}

void TransformReset::CheckReset() {
    if (std::fabs(transform()->position().y - resPosition_.y) >= resetValue) transform()->SetPosition(resPosition_);
}
