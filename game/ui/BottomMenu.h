#pragma once
// The main menu's bottom tab bar and its page (UI_MainBottomMenu, 11000), and two texture
// scrollers:
//   BottomMenu            the tabs: child 2i is tab i's selected look, child 2i + 1 its
//                         unselected look; a change animates the looks' widths and tells
//                         OnSelect at once;
//   UIMainBottomMenuPage  the page: each tab opens its page (pagePaths), the rewarded adverts
//                         seen while it is open are reported when it closes;
//   UVscroll              scrolls a scene renderer's main texture with game time;
//   UITillingTween        scrolls an interface image's "_OffsetUV" on its own material copy.
//
// The page subscribes to the bar at every open and unsubscribes at every close, and each open
// opens the page of the tab selected then (the default tab after the reset), so a cached
// page reopened on its default tab shows that tab's page, once.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/MotionHandle.h"
#include "engine/ui/Image.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "lang/Delegate.h"

class BottomMenu : public engine::MonoBehaviour {
public:
    static constexpr const char* kClickSound = "SFX_Btn";
    static constexpr float kClickSoundInterval = 0.15F;

    BottomMenu() = default;
    BottomMenu(const BottomMenu& other)
        : engine::MonoBehaviour(other), time(other.time), on(other.on), off(other.off), defaultIdx(other.defaultIdx) {}

    float time = 0.5F;
    float on = 320.F;
    float off = 256.F;
    int32_t defaultIdx = 2;
    std::vector<float> m_startX;
    lang::Event<int32_t> OnSelect;

    int32_t TabCount() const;
    int32_t Index() const { return m_index; }
    void ResetButton();
    void Select(int32_t i);
    void SelectAtOnce(int32_t i);
    void OnClickSelect(int32_t i) { Select(i); }
    void UpdateActive(int32_t i);
    engine::RectTransform* GetRect(int32_t i, bool selected) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static float Width(const engine::RectTransform* rect);
    static void SetWidth(engine::RectTransform* rect, float width);
    void ApplyBlend(float factor);

    int32_t m_index = -1;
    engine::MotionHandle motionHandle;
};

class UIMainBottomMenuPage : public UIPageBase<> {
public:
    UIMainBottomMenuPage() = default;
    UIMainBottomMenuPage(const UIMainBottomMenuPage& other)
        : UIPageBase<>(other), bottomMenu(other.bottomMenu), pagePaths(other.pagePaths) {}

    engine::Ref<BottomMenu> bottomMenu;
    std::vector<E_UIPageType> pagePaths;
    E_UIPageType curPage = E_UIPageType::None;
    int32_t SuccessNumber = 0;
    int32_t FailNumber = 0;

    E_UIPageType PageType() const override { return E_UIPageType::UI_MainBottomMenu; }
    void OnOpen() override;
    void OnShow() override {}
    void OnHide() override;
    void OnClose() override;

    void OnSelect(int32_t i);
    void OnAdShowSuccess(bool success);
    void SendHomeLevelADNumber();

protected:
    void OnDestroy() override;

private:
    void Listen(bool add);
    bool _listening = false;
};

class UVscroll : public engine::MonoBehaviour {
public:
    UVscroll() = default;
    UVscroll(const UVscroll& other)
        : engine::MonoBehaviour(other),
          materialId(other.materialId),
          scrollSpeedX(other.scrollSpeedX),
          scrollSpeedY(other.scrollSpeedY) {}

    int32_t materialId = 0;
    float scrollSpeedX = 0.5F;
    float scrollSpeedY = 0.5F;
    engine::Ref<engine::Renderer> rend;

protected:
    void Start() override;
    void Update() override;
};

class UITillingTween : public engine::MonoBehaviour {
public:
    static constexpr const char* kOffsetProperty = "_OffsetUV";

    UITillingTween() = default;
    UITillingTween(const UITillingTween& other) : engine::MonoBehaviour(other), x(other.x), y(other.y) {}

    float x = 1.F;
    float y = 0.F;
    engine::Ref<engine::Image> imgComp;
    engine::Vector4 m_OffsetUV{0.F, 0.F, 0.F, 0.F};

    engine::Material* OwnMaterial() const { return _material.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::Material> _material;
};
