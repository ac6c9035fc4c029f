/*
 * Drives hover, press, click, drag and scroll events from the frame's touches or the mouse.
 * StandaloneInputModule::Process picks the source; each pointer's data is fetched or made, brought
 * up to date and ray cast, then handed to the Process* steps that send the events. The steps share
 * state through that data: ProcessPress sets pointerPress and pointerDrag, ProcessDrag may clear
 * the first, and ProcessRelease uses up both. The ray cast has to come first, since the steps take
 * the object under the pointer from it.
 */
#include "engine/input/PointerInputModule.h"

#include <algorithm>

#include "engine/core/ScratchVector.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"

namespace engine {

namespace {
// Presses of the same object closer together than this count as one multi-click.
constexpr float kMultiClickSeconds = 0.3f;
}  // namespace

// Answers from the hover state last recorded, without a new ray cast; an id with no data gives
// false.
bool PointerInputModule::IsPointerOverGameObject(int32_t pointerId) const {
    PointerEventData* data = GetLastPointerEventData(pointerId);
    return data != nullptr && data->pointerEnter.IsAlive();
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int32_t pointerId) const {
    for (const auto& d : m_PointerData)
        if (d->pointerId() == pointerId) return d.get();
    return nullptr;
}

PointerEventData* PointerInputModule::GetPointerData(int32_t id, bool create, bool& created) {
    created = false;
    if (PointerEventData* found = GetLastPointerEventData(id)) return found;
    if (!create) return nullptr;
    if (m_FreePointerData.empty()) {
        m_PointerData.push_back(std::make_unique<PointerEventData>(id));
    } else {
        std::unique_ptr<PointerEventData> data = std::move(m_FreePointerData.back());
        m_FreePointerData.pop_back();
        // Taken out before the whole object is overwritten, which would replace the list and lose
        // its storage.
        std::vector<Ref<GameObject>> hovered = std::move(data->hovered);
        hovered.clear();
        *data = PointerEventData(id);
        data->hovered = std::move(hovered);  // kept for its capacity
        m_PointerData.push_back(std::move(data));
    }
    created = true;
    return m_PointerData.back().get();
}

// Callers must drop their pointer afterwards: the data is either destroyed or waiting to be reused
// under another id.
void PointerInputModule::RemovePointerData(PointerEventData* data) {
    const auto it = std::find_if(m_PointerData.begin(), m_PointerData.end(),
                                 [data](const std::unique_ptr<PointerEventData>& d) { return d.get() == data; });
    if (it == m_PointerData.end()) return;
    constexpr std::size_t kFreeKept = 8;
    // Moving out leaves a null entry that the erase below removes at once, so searches never meet
    // one. With eight spares already kept, the erase destroys the data instead.
    if (m_FreePointerData.size() < kFreeKept) m_FreePointerData.push_back(std::move(*it));
    m_PointerData.erase(it);
}

void PointerInputModule::RaycastPointer(PointerEventData& eventData) {
    m_RaycastResultCache.clear();
    if (EventSystem* es = eventSystem()) es->RaycastAll(eventData, m_RaycastResultCache);
    // The chosen result is copied into the event, so the shared cache can be emptied for the next
    // pointer.
    eventData.pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
    m_RaycastResultCache.clear();
}

PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
    bool created = false;
    PointerEventData* data = GetPointerData(touch.fingerId, true, created);
    data->Reset();
    // A finger without data counts as pressed in whatever phase it is met, for instance one still
    // down after ClearSelection forgot it.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data->position = touch.position;
    // Must run before the position is overwritten: from (100, 200) to (103, 204) the delta is (3,
    // 4).
    data->delta = pressed ? Vector2::zero : touch.position - data->position;
    data->position = touch.position;
    data->button = PointerEventData::InputButton::Left;
    data->scrollDelta = Vector2::zero;
    RaycastPointer(*data);
    return data;
}

PointerEventData* PointerInputModule::GetMousePointerEventData() {
    bool created = false;
    // Neither a release nor the end of a frame removes the mouse's data, so lastPress, clickTime
    // and clickCount survive to the next press, as counting multi-clicks requires.
    PointerEventData* data = GetPointerData(kMouseLeftId, true, created);
    data->Reset();
    const Vector2 position = Input::mousePosition();
    if (created) data->position = position;
    data->delta = position - data->position;
    data->position = position;
    data->scrollDelta = Input::mouseScrollDelta();
    data->button = PointerEventData::InputButton::Left;
    RaycastPointer(*data);
    return data;
}

void PointerInputModule::ProcessPress(PointerEventData& data) {
    GameObject* currentOverGo = data.pointerCurrentRaycastObject();
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Hover is updated before the down is sent, so a new touch enters the object before pressing
    // it.
    if (data.pointerEnter.Get() != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(currentOverGo, data);
    // An object that handles only clicks gets no down, but is still recorded as pressed so that
    // ProcessRelease can click it.
    if (newPressed == nullptr)
        newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

    const float time = Time::unscaledTime();
    // Time runs from the previous press, not the first: presses of one object at 1.0, 1.2 and 1.4
    // s count 1, 2, 3, while one at 1.8 s starts again at 1.
    if (newPressed != nullptr && newPressed == data.lastPress.Get() &&
        time - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = time;
    data.pointerPress = newPressed;
    data.rawPointerPress = currentOverGo;

    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data);
}

void PointerInputModule::ProcessRelease(PointerEventData& data) {
    GameObject* currentOverGo = data.pointerCurrentRaycastObject();
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data);

    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    GameObject* pressed = data.pointerPress.Get();
    // A drag whose target is the pressed object itself leaves eligibleForClick set, so releasing
    // over that object still clicks it.
    if (pressed != nullptr && pressed == upHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data);

    data.eligibleForClick = false;
    // Saved before pointerPress is cleared, because the next ProcessPress compares against it.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;

    // pointerDrag is set at the press already, so `dragging` tells whether a begin was sent that
    // needs its end.
    if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycastObject());
}

bool PointerInputModule::ShouldStartDrag(const Vector2& pressPos, const Vector2& currentPos, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Comparing squares avoids a root. With a threshold of 10, a move of (6, 8) gives 100 and
    // starts the drag; (6, 7) gives 85 and does not.
    return (pressPos - currentPos).sqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!data.IsPointerMoving() || drag == nullptr) return;
    const EventSystem* es = eventSystem();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.f;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data);
        // Set after the begin event, so its handler still sees `dragging` as false. The first drag
        // event follows in the same call.
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag ends the press: the pressed object hears its up now and no click follows.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again instead of using `drag`, as the handlers called above receive the data and may
    // have changed the target.
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data);
}

void PointerInputModule::ProcessScroll(PointerEventData& data) {
    if (data.scrollDelta.sqrMagnitude() <= 0.f) return;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycastObject(), data);
}

void PointerInputModule::ClearSelection() {
    // Exits go out while the data still exists, since they need its record of hovered objects.
    for (const auto& d : m_PointerData)
        HandlePointerExitAndEnter(*d, nullptr);
    m_PointerData.clear();
}

void PointerInputModule::OnDisable() {
    ClearSelection();
}

// ---- StandaloneInputModule ----

void StandaloneInputModule::Process() {
    if (eventSystem() == nullptr) return;
    if (!ProcessTouchEvents() && Input::mousePresent()) ProcessMouseEvent();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    // A copy: handlers may feed input while the touches are processed.
    detail::ScratchVector<Touch> scratch;
    const std::vector<Touch>& touches = *scratch;
    scratch->assign(Input::touches().begin(), Input::touches().end());
    for (const Touch& touch : touches) {
        bool pressed = false;
        bool released = false;
        PointerEventData* data = GetTouchPointerEventData(touch, pressed, released);
        // Press and release come before move and drag, and a released touch skips both, so its
        // last movement sends no drag event.
        ProcessTouchPress(*data, pressed, released);
        if (!released) {
            ProcessMove(*data);
            ProcessDrag(*data);
        } else {
            // Comes last because the release events still use the data; the next touch with this
            // finger id starts fresh.
            RemovePointerData(data);
        }
    }
    // A touch in its Ended frame still counts, so the mouse is not processed until the frame
    // after.
    return !touches.empty();
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    // Both flags can be set at once, as when a finger is first met in its Ended phase; it then
    // gets a full press and release.
    if (pressed) ProcessPress(data);
    if (released) {
        ProcessRelease(data);
        // A lifted finger hovers nothing.
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void StandaloneInputModule::ProcessMouseEvent() {
    PointerEventData* data = GetMousePointerEventData();
    if (Input::GetMouseButtonDown(0)) ProcessPress(*data);
    if (Input::GetMouseButtonUp(0)) {
        ProcessRelease(*data);
        // The mouse stays where it is: it enters what it is over now.
        if (data->pointerCurrentRaycastObject() != data->pointerEnter.Get())
            HandlePointerExitAndEnter(*data, data->pointerCurrentRaycastObject());
    }
    ProcessMove(*data);
    // Does nothing in a frame with a press, which zeroed the delta, or with a release, which
    // cleared pointerDrag.
    ProcessDrag(*data);
    ProcessScroll(*data);
}

}  // namespace engine
