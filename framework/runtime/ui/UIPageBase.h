#pragma once
// UIPageBase<>: the base of every page, the component on the root of a page's
// object template. It gives the UI module one way to open, show, hide and
// close any page, plays the page's show and hide clips by name on the page's
// Animation component, and keeps failures of page code away from the module's
// callers. UIPageBase<A>, ..., UIPageBase<A, B, C, D, E> carry a page's open
// arguments from UIModule::OpenPage to the page's OnOpen(a, ...).
//
// Life of a page: created (Awake: the animation component is found, then
// OnAwake; a page that overrides Awake takes the place of this creation hook)
// -> opening (OnOpen, show clip) -> open (OnShow has run) -> closing (OnHide,
// hide clip) -> closed (OnClose has run; the module keeps it inactive or
// destroys it). Clip routines run on the page's object and end when it is
// deactivated or destroyed.

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/runtime/E_UIPageType.h"

template <class... Ts>
class UIPageBase;

template <>
class UIPageBase<> : public engine::MonoBehaviour {
public:
    // The clip played when the page is shown (empty: none); set on the template.
    std::string m_animOnShow;
    // The clip played when the page hides (empty: none); set on the template.
    std::string m_animOnHide;

    // The page's type; every page supplies it.
    virtual E_UIPageType PageType() const = 0;
    // Once, when the page object is created.
    virtual void OnAwake() {}
    // The open step of an open without arguments.
    virtual void OnOpen() = 0;
    // The page has been shown (after its show clip, if any).
    virtual void OnShow() = 0;
    // First step of every close.
    virtual void OnHide() = 0;
    // Last step of a close, just before the module keeps or destroys the page.
    virtual void OnClose() = 0;
    // A clip other than the show and hide clips, started with PlayAnimation, has stopped.
    virtual void OnAnimationFinish(const std::string& clip) { (void)clip; }

    // The module's open step without arguments: OnOpen, then the show step. A
    // failure of either is logged ("打开界面内部报错:" and the exception); the
    // page stays open.
    void OpenPage_CallByFramework();
    // The module's close step: OnHide, then the hide step. A failure is logged
    // as the error "关闭界面内部报错: <what>堆栈:<stack>" and ends the close there.
    void ClosePage_CallByFramework();
    // Asks the UI module to close this page.
    void CloseSelf();

    // Raised by the module's layer closing: the page is destroyed at the end of
    // its close even when its type is cached. Writing false leaves it raised.
    bool DestroyOnClose() const { return _destroyOnClose; }
    void SetDestroyOnClose(bool value) { _destroyOnClose = _destroyOnClose || value; }

    // The page's own transform as a UI rectangle, remembered after the first look-up.
    engine::RectTransform* RectTransform();
    // The page's animation component, found (or added) when missing.
    engine::Animation* Animation();
    const std::string& AnimaOnShow() const { return m_animOnShow; }
    void SetAnimaOnShow(const std::string& clip) {
        if (clip != m_animOnShow) m_animOnShow = clip;
    }

    // Show step: OnShow now without a show clip, else after the show clip has stopped.
    void ShowPage();
    // Hide step: with a hide clip, the rest follows when it has stopped;
    // without one, OnClose and the module's finishing step now.
    void HidePage();
    // Plays a clip by name on the page's object and runs the finish step when it
    // has stopped (checked in the same frame and each later one). Playing the
    // hide clip first stops every clip, which ends a show clip still running.
    void PlayAnimation(const std::string& clip);

protected:
    UIPageBase() = default;
    UIPageBase(const UIPageBase& other)
        : engine::MonoBehaviour(other), m_animOnShow(other.m_animOnShow), m_animOnHide(other.m_animOnHide) {}

    // The creation hook (see the top of this file).
    void Awake() override;

private:
    engine::Routine PlayAnimationRoutine(std::string clip);
    // The finish step: the hide clip closes, the show clip shows, another clip is reported.
    void AnimationFinished(const std::string& clip);
    void FinishClose();

    bool _destroyOnClose = false;
    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::RectTransform> m_rectTransform;
};

// The argument-taking forms: one to five open arguments, passed in order.
template <class... Ts>
class UIPageBase : public UIPageBase<> {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 5, "a page takes one to five open arguments");

public:
    using UIPageBase<>::OnOpen;
    using UIPageBase<>::OpenPage_CallByFramework;

    // The open callback with the arguments; every such page supplies it.
    virtual void OnOpen(const Ts&... args) = 0;
    // The argument-less open does nothing in the argument-taking pages.
    void OnOpen() override {}

    // The module's open step with arguments: OnOpen(args...), then the show
    // step. Failures pass to the caller (the module's OpenPage logs them).
    void OpenPage_CallByFramework(const Ts&... args) {
        OnOpen(args...);
        ShowPage();
    }

protected:
    UIPageBase() = default;
    UIPageBase(const UIPageBase& other) : UIPageBase<>(other) {}
};
