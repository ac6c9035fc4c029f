#pragma once
// UITeachMaskPage (page type UI_TeachMask, 5000): the tutorial's mask. It darkens
// the screen, cuts a rectangular or circular hole over one target (a UI element or
// a scene object found by its hierarchy path) and, for a blocking step, points a
// finger at it and hands the touches on the hole to the target as if it had been
// touched itself: the press goes down to it, a touch leaving the hole exits it
// (the mask stays), and the release lets go of it, clicks it and closes the mask.
//
// Opening: until the hole is placed the whole screen is blocked. The target is
// searched `retryCount` times, `retryInterval` seconds of game time apart; the last
// failed search logs "can not find gameObject :::" and the path and closes the
// page (a script waiting for the mask's close then goes on). A found target loses
// its show-rule component (so its rules cannot hide it during the step) and is
// activated; the hole is placed 0.03 s later. Touches on the hole count from
// `clickCD` seconds of unscaled time after the hole is placed, so a cool-down runs
// also while the game's time scale is 0. One pointer at a time owns the hole; the
// others are ignored until it lets go or leaves.
//
// Template roles (content/TeachContent.cpp): `maskParent`, the rectangle moved and
// sized over the target, anchored at the page's lower left corner; `mask`, the
// hole's image filling `maskParent`, with a UIMask so that what lies below it
// catches touches only outside the hole; `block`, the full-screen dark background
// below `mask`; `fakeButton`, the listener on a clear graphic covering the hole;
// `finger`, the pointing finger; `circleSprite`, the round hole's sprite.
//
// Reopening the page (type 5000 is single) starts again from the first step: a
// search or a placement still pending from the previous opening is dropped.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/runtime/ui/UIPageBase.h"
#include "game/teach/UITouchListener.h"

// How the mask's target is given.
enum class UITeachMaskType : int32_t {
    None = 0,  // no target: the page blocks everything until it is closed
    Path = 1,  // found by its hierarchy path
    Pos = 2,   // a world position
};

// The hole's shape.
enum class UITeachMaskShape : int32_t {
    Rect = 0,
    Circle = 1,
};

struct UITeachMaskPageInitParam {
    UITeachMaskType type = UITeachMaskType::None;
    engine::Vector3 position;  // the target for Pos
    std::string path;          // the target for Path
    // The hole in canvas units; when both are <= 0 the target's measured size.
    float width = 0.f;
    float height = 0.f;
    bool block = false;  // the hole forwards touches and the finger shows
    UITeachMaskShape shape = UITeachMaskShape::Rect;
    float alpha = 0.f;  // the background's opacity, 0 to 255
    int32_t retryCount = 0;
    float retryInterval = 0.f;  // seconds between two searches
    float clickCD = 0.f;        // seconds after the placing during which the hole ignores touches
    bool bgBlock = false;       // the background catches touches also for a step that does not block
};

class UITeachMaskPage : public UIPageBase<UITeachMaskPageInitParam> {
public:
    using Type = UITeachMaskType;
    using Shape = UITeachMaskShape;
    using InitParam = UITeachMaskPageInitParam;

    // The path whose target is activated even without a show-rule component (the
    // bonus shop's ball button, hidden by its page until it is needed).
    static constexpr const char* kBuyBallPath =
        "MenuCanvas(Clone)/Content/BaseLayer/UI_BonusGameShopPage(Clone)/StoreOrAward/StoreContent/"
        "ButtonGroup/"
        "BtnBuyBall";

    UITeachMaskPage() = default;
    UITeachMaskPage(const UITeachMaskPage& other)
        : UIPageBase<InitParam>(other),
          maskParent(other.maskParent),
          fakeButton(other.fakeButton),
          mask(other.mask),
          block(other.block),
          finger(other.finger),
          circleSprite(other.circleSprite) {}

    // ---- set on the template ----
    engine::Ref<engine::RectTransform> maskParent;
    engine::Ref<UITouchListener> fakeButton;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Image> block;
    engine::Ref<engine::Graphic> finger;
    std::shared_ptr<engine::Sprite> circleSprite;

    E_UIPageType PageType() const override { return E_UIPageType::UI_TeachMask; }
    void OnOpen(const InitParam& param) override;
    void OnShow() override {}
    void OnHide() override {}
    void OnClose() override {}

    // Places the hole over the target (called 0.03 s after a found target, at once for Pos).
    void Init();

    // The centre and size of a target in canvas units: a UI element's world
    // rectangle (its bounds when rotated), or a scene object's screen point through
    // the main camera with size 0, divided by the UI canvas's scale factor.
    struct CanvasRect {
        engine::Vector2 position;
        engine::Vector2 size;
    };
    static CanvasRect GetCanvasPosByTransform(engine::Transform* target, bool isUI);
    // A screen point in canvas units (divided by the UI canvas's scale factor).
    static engine::Vector2 ScreenToCanvas(engine::Vector2 screen);

    // A pointer holds the hole.
    bool Press() const { return _pointerId != kNoPointer; }
    engine::GameObject* Target() const { return target.Get(); }
    const InitParam& Param() const { return param; }

protected:
    void OnAwake() override;

private:
    static constexpr int32_t kNoPointer = -2;

    void OnTargetFound(engine::GameObject* found);
    void OnTargetMissing();
    // The target exists and the cool-down after the placing has run out.
    bool Counting() const;
    void OnTouchStart(engine::PointerEventData& eventData);
    void OnTouchEnd(engine::PointerEventData& eventData);
    void OnTouchExit(engine::PointerEventData& eventData);

    InitParam param;
    engine::Ref<engine::GameObject> target;
    float clickTime = std::numeric_limits<float>::max();
    int32_t _pointerId = kNoPointer;
    engine::Coroutine search_;
};
