/*
 * Lays a mask with a hole over a target and passes presses on the hole to that target. OnOpen
 * resets everything and starts the search; a found target leads to Init after a short delay, which
 * measures it, places the hole and starts the click cool-down. From then on the touch handlers
 * forward down, up, click and exit for one pointer at a time, and a completed click closes the
 * page. The static conversion helpers also serve the drag page.
 */
#include "game/teach/UITeachMaskPage.h"

#include "engine/LogConsole.h"
#include "engine/core/Time.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/foundation/GameObjUitl.h"
#include "framework/foundation/geometry/RectTransformUtil.h"
#include "framework/runtime/redpoint/Cmpt_Show.h"
#include "framework/runtime/ui/UIModule.h"

namespace {

using engine::Vector2;

float CanvasScaleFactor() {
    UIModule* ui = UIModule::Instance();
    engine::Canvas* canvas = ui != nullptr ? ui->UICanvas() : nullptr;
    const float factor = canvas != nullptr ? canvas->scaleFactor() : 1.f;
    // Callers divide by this value, so a factor of 0 is replaced by 1.
    return factor != 0.f ? factor : 1.f;
}

Vector2 MainCameraScreenPoint(const engine::Vector3& world) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the point falls back to the screen origin.
    if (camera == nullptr) return Vector2::zero;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void SetActive(engine::Component* c, bool active) {
    if (c != nullptr) Korvo::Engine::GameObjUitl::SetObjActive(c->gameObject(), active);
}

}  // namespace

// Hooked up here and not in OnOpen, because the page can be opened repeatedly and each further
// registration would forward the same press again. The handlers read target and param when the
// touch comes, so they suit whichever opening is current.
void UITeachMaskPage::OnAwake() {
    if (UITouchListener* listener = fakeButton.Get()) {
        listener->OnTouchStart.Add(
            lang::Action<engine::PointerEventData&>(this, &UITeachMaskPage::OnTouchStart));
        listener->OnTouchEnd.Add(lang::Action<engine::PointerEventData&>(this, &UITeachMaskPage::OnTouchEnd));
        listener->OnTouchExit.Add(
            lang::Action<engine::PointerEventData&>(this, &UITeachMaskPage::OnTouchExit));
    }
}

void UITeachMaskPage::OnOpen(const InitParam& openParam) {
    // What the previous opening still had pending belongs to its target.
    StopCoroutine(search_);
    search_ = {};
    // An Init still pending from the previous opening would run with the new param before the new
    // target is found, and would close the page for a missing target.
    CancelInvoke(&UITeachMaskPage::Init);

    param = openParam;
    target = nullptr;
    // Keeps Counting false until Init sets the real time, so no touch is forwarded before the hole
    // is placed.
    clickTime = std::numeric_limits<float>::max();
    _pointerId = kNoPointer;

    // No hole until it is placed: the background blocks the whole screen.
    if (engine::Image* m = mask.Get())
        static_cast<engine::RectTransform*>(m->transform())->SetSizeDelta(Vector2::zero);
    if (engine::RectTransform* parent = maskParent.Get()) parent->SetSizeDelta(Vector2::zero);
    SetActive(finger.Get(), false);
    if (engine::Image* bg = block.Get()) bg->SetRaycastTarget(true);

    switch (param.type) {
        case Type::Path:
            search_ = StartCoroutine(Korvo::Engine::GameObjUitl::FindGameObject(
                param.path, lang::Action<engine::GameObject*>(this, &UITeachMaskPage::OnTargetFound),
                lang::Action<>(this, &UITeachMaskPage::OnTargetMissing), param.retryInterval,
                param.retryCount));
            break;
        case Type::Pos:
            Init();
            break;
        case Type::None:
            break;
    }
}

void UITeachMaskPage::OnTargetFound(engine::GameObject* found) {
    target = found;
    // The component is removed from the target for good, not just for the duration of the
    // tutorial. A target without it keeps its active state, except the one at kBuyBallPath, which
    // is switched on as well.
    if (auto* rules = found->GetComponent<Cmpt_Show>()) {
        engine::Object::Destroy(rules);
        found->SetActive(true);
    } else if (param.path == kBuyBallPath) {
        found->SetActive(true);
    }
    // Hidden until Init has measured the target 0.03 s later, so the hole does not show at its old
    // place.
    SetActive(maskParent.Get(), false);
    Invoke(&UITeachMaskPage::Init, 0.03f);
}

void UITeachMaskPage::OnTargetMissing() {
    // Closing also releases a blocking ShowMaskByPath, which waits for this page's close.
    CloseSelf();
}

void UITeachMaskPage::Init() {
    engine::RectTransform* parent = maskParent.Get();
    if (parent == nullptr) return;
    SetActive(parent, true);

    Vector2 position;
    Vector2 size(param.width, param.height);
    if (param.type == Type::Pos) {
        position = MainCameraScreenPoint(param.position);
    } else {
        engine::GameObject* found = target.Get();
        if (found == nullptr) {
            // Gone between the search and the placing: nothing could ever be forwarded.
            engine::Debug::LogWarning("UITeachMaskPage: the target of \"" + param.path +
                                      "\" is gone before its hole was placed; the mask closes");
            CloseSelf();
            return;
        }
        const bool isUI = found->transform()->root()->GetComponent<engine::Canvas>() != nullptr;
        const CanvasRect measured = GetCanvasPosByTransform(found->transform(), isUI);
        position = measured.position;
        // The measured size is used only when both values are 0 or less; a width of 120 with a
        // height of 0 is taken as given.
        if (param.width <= 0.f && param.height <= 0.f) size = measured.size;
    }
    parent->SetAnchoredPosition(position);
    parent->SetSizeDelta(size);

    if (engine::Image* hole = mask.Get())
        hole->SetSprite(param.shape == Shape::Circle ? circleSprite : nullptr);
    // The fake button catches touches only in blocking mode; otherwise they pass through it to
    // whatever lies below.
    if (UITouchListener* listener = fakeButton.Get())
        if (engine::Graphic* graphic = listener->Target()) graphic->SetRaycastTarget(param.block);
    if (engine::Image* bg = block.Get()) {
        engine::Color color = bg->color();
        // Turns the 0 to 255 opacity into the colour's 0 to 1 range: 153 gives 0.6.
        color.a = param.alpha / 255.f;
        bg->SetColor(color);
        // In blocking mode the background catches touches too, whatever bgBlock says.
        bg->SetRaycastTarget(param.block || param.bgBlock);
    }
    SetActive(finger.Get(), param.block);
    // Unscaled time lets the cool-down run out while the game is paused. A hole placed at 12.0
    // with a clickCD of 0.5 accepts touches from 12.5 on.
    clickTime = engine::Time::unscaledTime() + param.clickCD;
}

// At a scale factor of 2, a UI rectangle of 200 by 100 centred on (400, 300) becomes 100 by 50 at
// (200, 150). Other objects yield only a point and a zero size, so the size of their hole has to
// come from param.
UITeachMaskPage::CanvasRect UITeachMaskPage::GetCanvasPosByTransform(engine::Transform* target, bool isUI) {
    if (target == nullptr) return {};
    const float factor = CanvasScaleFactor();
    if (isUI && target->isRectTransform()) {
        const engine::Rect world =
            Korvo::Engine::RectTransformUtil::GetWorldRect(*static_cast<engine::RectTransform*>(target));
        const Vector2 centre = world.center();
        return {{centre.x / factor, centre.y / factor}, {world.width() / factor, world.height() / factor}};
    }
    return {ScreenToCanvas(MainCameraScreenPoint(target->position())), Vector2::zero};
}

Vector2 UITeachMaskPage::ScreenToCanvas(Vector2 screen) {
    const float factor = CanvasScaleFactor();
    return {screen.x / factor, screen.y / factor};
}

bool UITeachMaskPage::Counting() const {
    // A target destroyed while the mask is up makes this false, so the handlers never forward to a
    // missing object.
    return target.Get() != nullptr && engine::Time::unscaledTime() >= clickTime;
}

void UITeachMaskPage::OnTouchStart(engine::PointerEventData& eventData) {
    if (!Counting() || Press()) return;
    // Remembers which pointer began the press; up and exit from other pointers are ignored.
    _pointerId = eventData.pointerId();
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(target.Get(), eventData);
}

void UITeachMaskPage::OnTouchEnd(engine::PointerEventData& eventData) {
    // A press made during the cool-down stored no id, so its release is ignored even after the
    // cool-down: with touches accepted from 12.5, pressing at 12.4 and releasing at 12.6 does not
    // click.
    if (!Counting() || eventData.pointerId() != _pointerId) return;
    _pointerId = kNoPointer;
    // The target's handlers may destroy this page, so the reference is checked before the page is
    // touched again. The id is cleared first, so the press is already over if they call back in.
    engine::Ref<UITeachMaskPage> self(this);
    engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(target.Get(), eventData);
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(target.Get(), eventData);
    if (self) CloseSelf();
}

void UITeachMaskPage::OnTouchExit(engine::PointerEventData& eventData) {
    if (!Counting() || eventData.pointerId() != _pointerId) return;
    // Sliding off the hole ends the press: the later release no longer matches, no click is sent
    // and the mask stays open for another try.
    _pointerId = kNoPointer;
    engine::ExecuteEvents::Execute<engine::IPointerExitHandler>(target.Get(), eventData);
}
