/*
 * Takes a page from opening to closed, with the name of a stopped clip deciding the next step.
 * With a show or hide clip set, PlayAnimation starts a routine that waits for the clip to stop and
 * passes its name to AnimationFinished. Without one, OnShow or FinishClose runs at once in the
 * caller's stack. A close ends by handing the page back to UIModule.
 */
#include "framework/runtime/ui/UIPageBase.h"

#include <exception>

#include "engine/LogConsole.h"
#include "engine/platform/StackTrace.h"
#include "framework/runtime/ui/UIModule.h"

void UIPageBase<>::Awake() {
    // A failed look-up leaves the reference empty; Animation() then looks again and adds a
    // component when it is first called.
    if (!m_animation) m_animation = GetComponent<engine::Animation>();
    OnAwake();
}

engine::RectTransform* UIPageBase<>::RectTransform() {
    if (!m_rectTransform) {
        engine::Transform* t = transform();
        if (t != nullptr && t->isRectTransform()) m_rectTransform = static_cast<engine::RectTransform*>(t);
    }
    return m_rectTransform.Get();
}

engine::Animation* UIPageBase<>::Animation() {
    if (!m_animation) {
        engine::Animation* found = GetComponent<engine::Animation>();
        if (found == nullptr) {
            // The page requires one: a page object built without it gets an empty one.
            found = gameObject()->AddComponent<engine::Animation>();
            if (found != nullptr) found->playAutomatically = false;
        }
        m_animation = found;
    }
    return m_animation.Get();
}

void UIPageBase<>::OpenPage_CallByFramework() {
    try {
        OnOpen();
        ShowPage();
    } catch (const std::exception& e) {
        engine::Debug::Log("打开界面内部报错:");
        engine::Debug::LogException(e);
    }
}

void UIPageBase<>::ClosePage_CallByFramework() {
    try {
        OnHide();
        HidePage();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("关闭界面内部报错: ") + e.what() +
                                "堆栈:" + engine::StackTrace::Current());
    }
}

void UIPageBase<>::CloseSelf() {
    if (UIModule* module = UIModule::Instance()) module->ClosePage(this);
}

void UIPageBase<>::ShowPage() {
    if (m_animOnShow.empty()) {
        OnShow();
        return;
    }
    PlayAnimation(m_animOnShow);
}

void UIPageBase<>::HidePage() {
    if (!m_animOnHide.empty()) {
        PlayAnimation(m_animOnHide);
        return;
    }
    FinishClose();
}

void UIPageBase<>::FinishClose() {
    OnClose();
    if (UIModule* module = UIModule::Instance()) module->ClosePage_CallByFramework(this);
}

void UIPageBase<>::PlayAnimation(const std::string& clip) {
    engine::Animation* animation = Animation();
    if (clip == m_animOnHide && animation != nullptr) animation->Stop();
    StartCoroutine(PlayAnimationRoutine(clip));
}

// The name is taken by value so that the coroutine frame owns it: the caller's string may be gone
// by a later frame.
engine::Routine UIPageBase<>::PlayAnimationRoutine(std::string clip) {
    if (engine::Animation* animation = Animation()) animation->Play(clip);
    while (true) {
        // Read again on each pass because the component can be destroyed between frames; a missing
        // one counts as stopped, so a close still reaches FinishClose.
        engine::Animation* animation = m_animation.Get();
        if (animation == nullptr || !animation->IsPlaying(clip)) {
            AnimationFinished(clip);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void UIPageBase<>::AnimationFinished(const std::string& clip) {
    // The hide name is compared first, so the show and hide clips need different names: a shared
    // one would count as the hide clip.
    if (clip == m_animOnHide) {
        FinishClose();
    } else if (clip == m_animOnShow) {
        OnShow();
    } else {
        OnAnimationFinish(clip);
    }
}
