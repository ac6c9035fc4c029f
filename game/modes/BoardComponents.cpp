/*
 * Implements the ice cover, the advert lock and the side picks of a board. Each keeps a small
 * state value and changes its visuals when that value changes: ice through Redraw, the lock
 * through its object's active flag and OnLockChange, picks through animations on one skeleton
 * track.
 */
#include "game/modes/BoardComponents.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/foundation/GameObjUitl.h"
#include "game/modes/BonusAdvert.h"

// ---- PickSpine ----

std::string PickSpine::GetSkinNameByLevel(int32_t level) {
    // Level 0 gives "Skin1" and level 7 gives "Skin4".
    return "Skin" + std::to_string(std::clamp(level, 1, 4));
}

// ---- Cmpt_Freeze ----

void Cmpt_Freeze::SetFreezeCount(int32_t value) {
    if (value == _freeze) return;
    // The comparison needs the old count, so it comes before the store. Reset takes this path too,
    // so clearing a frozen board also plays the crack.
    if (value < _freeze)
        if (engine::Animation* crack = animation.Get()) crack->Play();
    _freeze = value;
    Redraw();
}

void Cmpt_Freeze::Freeze(int32_t n) {
    if (n <= 0 || _freeze > 0) return;
    // The maximum must be set before the count, because SetFreezeCount redraws at once and Redraw
    // divides by it.
    _maxFreeze = n;
    SetFreezeCount(n);
}

void Cmpt_Freeze::ReduceFreeze() {
    if (_freeze > 0) SetFreezeCount(_freeze - 1);
}

void Cmpt_Freeze::Redraw() {
    engine::SpriteRenderer* ice = freezeSprite.Get();
    if (_freeze == 0 || _maxFreeze == 0) {
        shownIndex_ = -1;
        if (ice) ice->SetSprite(nullptr);
        return;
    }
    const auto count = static_cast<int64_t>(freezeSprites.size());
    // Scales the hits left to a picture, rounding down: with 5 pictures and a maximum of 3, counts
    // 3, 2 and 1 show indices 4, 2 and 1. The 64-bit type keeps the product from overflowing.
    const int64_t index = (count - 1) * _freeze / _maxFreeze;
    // An index outside the pictures leaves the picture as it is.
    if (index < 0 || index >= count) return;
    shownIndex_ = static_cast<int32_t>(index);
    if (ice) ice->SetSprite(freezeSprites[static_cast<std::size_t>(index)]);
}

// ---- Cmpt_AdLock ----

void Cmpt_AdLock::SetLocked(bool value) {
    if (value == _locked) return;
    _locked = value;
    Korvo::Engine::GameObjUitl::SetObjActive(gameObject(), value);
    if (OnLockChange) OnLockChange.Invoke(value);
}

void Cmpt_AdLock::Reset() {
    // The handler is cleared first, so the unlocking below does not call back into it.
    OnLockChange = {};
    SetLocked(false);
}

void Cmpt_AdLock::OnPointerClick(engine::PointerEventData&) {
    if (!_locked) return;
    // The lock stays closed while the advert is open; only the callback can release it.
    BonusAdvert::Open(kAdEvent, kAdId, lang::Action<bool>(this, &Cmpt_AdLock::OnSeeAdsCompleted));
}

void Cmpt_AdLock::OnSeeAdsCompleted(bool watched) {
    if (watched) SetLocked(false);
}

// ---- BonusPickCmpt ----

void BonusPickCmpt::SetType(PickType value) {
    const PickType from = _type;
    _type = value;
    // None is handled before the check for an equal value, so setting it again still makes sure
    // the object is hidden.
    if (value == PickType::None) {
        Korvo::Engine::GameObjUitl::SetObjActive(gameObject(), false);
        return;
    }
    if (value == from) return;
    // The object may have been switched off by None, so it is activated before an animation
    // starts.
    Korvo::Engine::GameObjUitl::SetObjActive(gameObject(), true);
    if (value == PickType::Enable) {
        // The one-shot animation replaces what runs on track 0, and the looping idle is queued
        // behind it on the same track.
        Play(PickSpine::Show, false);
        Queue(PickSpine::ShowIdle, true);
    } else if (from == PickType::Enable) {
        Play(PickSpine::Hide, false);
        Queue(PickSpine::HideIdle, true);
    } else {
        Play(PickSpine::HideIdle, true);
    }
}

void BonusPickCmpt::Init(int32_t level) {
    if (engine::SkeletonAnimation* spine = skeleton.Get())
        spine->skeleton().SetSkin(PickSpine::GetSkinNameByLevel(level));
}

void BonusPickCmpt::OnTouch() {
    if (_type != PickType::Enable) return;
    engine::SkeletonAnimation* spine = skeleton.Get();
    // Further balls are ignored while the charge plays, so quick touches do not restart it.
    if (!spine || spine->AnimationName() == PickSpine::Charge) return;
    Play(PickSpine::Charge, false);
    Queue(PickSpine::ShowIdle, true);
}

void BonusPickCmpt::Play(std::string_view animation, bool loop) {
    if (engine::SkeletonAnimation* spine = skeleton.Get()) spine->state().SetAnimation(0, animation, loop);
}

void BonusPickCmpt::Queue(std::string_view animation, bool loop) {
    if (engine::SkeletonAnimation* spine = skeleton.Get())
        spine->state().AddAnimation(0, animation, loop, 0.0F);
}
