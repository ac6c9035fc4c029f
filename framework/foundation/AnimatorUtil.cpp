/*
 * Polls playback state between suspensions; parameters are taken by value, so the coroutine keeps
 * its own copies while suspended.
 */
#include "framework/foundation/AnimatorUtil.h"

namespace Korvo::Engine {

::engine::Routine AnimatorUtil::WaitForPlaying(::engine::Ref<::engine::Animator> anim, std::string name,
                                               int32_t index) {
    co_await ::engine::NextFrame{};
    for (;;) {
        ::engine::Animator* animator = anim.Get();
        if (!animator) co_return;
        const ::engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(index);
        if (!info.IsName(name) || info.normalizedTime >= 1.0f) co_return;
        // With length 2 and normalised time 0.25 this waits 1.5 seconds. The loop then fetches
        // animator and state afresh, since either may have changed meanwhile.
        co_await ::engine::WaitForSeconds(info.length * (1.0f - info.normalizedTime));
    }
}

::engine::Routine AnimatorUtil::WaitForPlaying(::engine::Ref<::engine::Animation> anim) {
    co_await ::engine::NextFrame{};
    while (anim && anim->isPlaying())
        co_await ::engine::NextFrame{};
}

}  // namespace Korvo::Engine
