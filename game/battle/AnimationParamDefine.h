#pragma once
// AnimationParamDefine: animator parameter ids of the battle, hashed from their names.

#include <cstdint>

#include "engine/animation/Animator.h"

class AnimationParamDefine {
public:
    AnimationParamDefine() = delete;
    static inline const int32_t Anim_isAtk = engine::Animator::StringToHash("isAtk");
    static inline const int32_t Anim_isMove = engine::Animator::StringToHash("isMove");
    static inline const int32_t Trigger_Atk = engine::Animator::StringToHash("isAtk");
    static inline const int32_t Trigger_Attack = engine::Animator::StringToHash("attack");
};
