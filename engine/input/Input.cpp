/*
 * Buffers simulated touch, mouse and key changes and turns them into the state that the getters
 * report for a frame. The Simulate calls only append to a queue; BeginFrame, run by an engine
 * system at frame start, replays it in order into one shared InputState, so what the getters
 * report of these devices holds still between frame starts. A press and a release queued together
 * are spread over successive frames, so that neither is lost to code that polls once per frame.
 * Resetting the engine drops both the state and the queue.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/ScratchVector.h"
#include "lang/Exceptions.h"

namespace engine {

namespace {

enum class ChangeKind : uint8_t {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseMove,
    MouseButton,
    Scroll,
    Key
};

// For a Key change, id holds the key code. The value is a position for touches and mouse moves but
// an amount for Scroll, and down matters only to MouseButton and Key.
struct Change {
    ChangeKind kind;
    int32_t id = 0;  // finger or mouse button
    Vector2 value;
    bool down = false;
};

// The held and keyHeld flags last until a change flips them, while the went and keyDown or keyUp
// flags mark a flip and live for one frame. Touches stay in the order they went down.
struct InputState {
    std::vector<Touch> touches;
    std::deque<Change> pending;
    std::deque<Change> deferred;  // the frame's deferred changes; swapped with pending (no allocation)
    bool multiTouch = true;
    bool mousePresent = false;
    Vector2 mousePosition;
    Vector2 scroll;
    std::array<bool, 3> held{};
    std::array<bool, 3> wentDown{};
    std::array<bool, 3> wentUp{};
    std::bitset<kKeyCodeLimit> keyHeld;
    std::bitset<kKeyCodeLimit> keyDown;
    std::bitset<kKeyCodeLimit> keyUp;
};

InputState& State() {
    static InputState state;
    return state;
}

// Applies the queued changes at frame start (before the UI event system, -800).
class InputSystem final : public EngineSystem {
public:
    static constexpr int kOrder = -900;
    void OnFrameStart() override { Input::BeginFrame(); }
    void OnEngineReset() override { Input::Reset(); }
};

// Reached from every queued change, so the system that applies the queue exists as soon as there
// is something to apply.
void EnsureSystem() {
    if (Engine::GetSystem<InputSystem>() == nullptr) Engine::AddSystem<InputSystem>(InputSystem::kOrder);
}

void Queue(Change change) {
    State().pending.push_back(change);
    EnsureSystem();
}

// The pointer leads into the touches vector and goes stale once a touch is added or removed.
Touch* FindTouch(int32_t fingerId) {
    for (Touch& t : State().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool ValidButton(int32_t button) {
    return button >= 0 && button < 3;
}

// Code 0 is refused, and the exclusive upper limit equals the size of the key bitsets, so an
// accepted code is a valid bit index.
bool ValidKey(KeyCode key) {
    const auto code = static_cast<int32_t>(key);
    return code > 0 && code < kKeyCodeLimit;
}

}  // namespace

int32_t Input::touchCount() {
    return static_cast<int32_t>(State().touches.size());
}

// Returns a copy for the current frame. An index is no lasting identity: when an ended touch is
// removed, those behind it move down, so follow a finger by its fingerId.
Touch Input::GetTouch(int32_t index) {
    const auto& t = State().touches;
    if (index < 0 || index >= static_cast<int32_t>(t.size()))
        throw lang::ArgumentOutOfRangeException("index", "Index out of bounds.");
    return t[static_cast<size_t>(index)];
}

// Refers to the live list, whose contents change at the next BeginFrame.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool value) {
    // Applies at once, not through the queue. Touches already down stay; the flag is read only
    // when a new finger goes down.
    State().multiTouch = value;
    EnsureSystem();  // so that Engine::Reset restores the default
}

bool Input::mousePresent() {
    return State().mousePresent;
}

Vector2 Input::mousePosition() {
    return State().mousePosition;
}

Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

// An invalid button reads as not held, whereas SimulateMouseButton throws for it.
bool Input::GetMouseButton(int32_t button) {
    return ValidButton(button) && State().held[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int32_t button) {
    return ValidButton(button) && State().wentDown[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int32_t button) {
    return ValidButton(button) && State().wentUp[static_cast<size_t>(button)];
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().keyHeld.test(static_cast<size_t>(key));
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().keyDown.test(static_cast<size_t>(key));
}

bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().keyUp.test(static_cast<size_t>(key));
}

void Input::SimulateTouchDown(int32_t fingerId, const Vector2& position) {
    Queue({ChangeKind::TouchDown, fingerId, position});
}

void Input::SimulateTouchMove(int32_t fingerId, const Vector2& position) {
    Queue({ChangeKind::TouchMove, fingerId, position});
}

void Input::SimulateTouchUp(int32_t fingerId) {
    Queue({ChangeKind::TouchUp, fingerId, {}});
}

void Input::SimulateTouchCancel(int32_t fingerId) {
    Queue({ChangeKind::TouchCancel, fingerId, {}});
}

void Input::SimulateMouseMove(const Vector2& position) {
    Queue({ChangeKind::MouseMove, 0, position});
}

void Input::SimulateMouseButton(int32_t button, bool down) {
    // Checked here because BeginFrame uses the number as an array index without testing it again.
    if (!ValidButton(button))
        throw lang::ArgumentOutOfRangeException("button", "Mouse buttons are 0, 1 and 2.");
    Queue({ChangeKind::MouseButton, button, {}, down});
}

void Input::SimulateMouseScroll(const Vector2& delta) {
    Queue({ChangeKind::Scroll, 0, delta});
}

void Input::SimulateKey(KeyCode key, bool down) {
    if (!ValidKey(key)) throw lang::ArgumentOutOfRangeException("key", "Not a key code.");
    Queue({ChangeKind::Key, static_cast<int32_t>(key), {}, down});
}

// Includes changes that the last BeginFrame held over, so it can be above zero right after a frame
// started.
int32_t Input::PendingCount() {
    return static_cast<int32_t>(State().pending.size());
}

// Ages last frame's state, then replays the queue. If finger 1 goes down and up between two
// frames, the first frame shows it as Began and holds the up back, the second shows Ended, and the
// third no longer lists it.
void Input::BeginFrame() {
    InputState& s = State();
    // Touches that went away last frame are gone; the others stand still until moved.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
    }
    s.scroll = Vector2::zero;
    s.wentDown.fill(false);
    s.wentUp.fill(false);
    s.keyDown.reset();
    s.keyUp.reset();

    // One change of phase per finger (or mouse button) and frame: a later change
    // of the same finger, and everything queued after it for that finger, waits.
    detail::ScratchVector<int32_t> scratchChanged;
    detail::ScratchVector<int32_t> scratchBlocked;
    std::vector<int32_t>& changedFingers = *scratchChanged;
    std::array<bool, 3> changedButtons{};
    std::array<bool, 3> blockedButtons{};
    std::bitset<kKeyCodeLimit> changedKeys;
    std::bitset<kKeyCodeLimit> blockedKeys;
    std::vector<int32_t>& blockedFingers = *scratchBlocked;
    std::deque<Change>& deferred = s.deferred;
    deferred.clear();
    const auto isIn = [](const std::vector<int32_t>& v, int32_t id) {
        return std::find(v.begin(), v.end(), id) != v.end();
    };
    // Held-over changes go to the other deque, so the queue is not altered while it is walked.
    for (const Change& c : s.pending) {
        const bool touch = c.kind == ChangeKind::TouchDown || c.kind == ChangeKind::TouchMove ||
                           c.kind == ChangeKind::TouchUp || c.kind == ChangeKind::TouchCancel;
        // Once one change of a finger waits, its later ones must too, or a move could overtake the
        // touch it belongs to.
        if (touch && isIn(blockedFingers, c.id)) {
            deferred.push_back(c);
            continue;
        }
        switch (c.kind) {
            case ChangeKind::TouchDown: {
                // A second down for a finger that has rested since an earlier frame is dropped. If
                // the finger began or lifted in this frame, the down waits instead.
                if (Touch* existing = FindTouch(c.id)) {
                    // Already down (or lifting this frame): try again next frame.
                    if (existing->phase == TouchPhase::Ended || existing->phase == TouchPhase::Canceled ||
                        isIn(changedFingers, c.id)) {
                        blockedFingers.push_back(c.id);
                        deferred.push_back(c);
                    }
                    break;
                }
                if (!s.multiTouch && !s.touches.empty()) break;  // ignored, as its later changes are
                Touch t;
                t.fingerId = c.id;
                t.position = c.value;
                t.rawPosition = c.value;
                t.phase = TouchPhase::Began;
                s.touches.push_back(t);
                changedFingers.push_back(c.id);
                break;
            }
            case ChangeKind::TouchMove: {
                Touch* t = FindTouch(c.id);
                if (t == nullptr || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) break;
                // Sums all moves of the frame: from x 10 to 14 and then 20 gives 4 + 6 = 10, since
                // position advances with each step.
                t->deltaPosition = t->deltaPosition + (c.value - t->position);
                t->position = c.value;
                // A touch that began this frame stays Began even when moved. Moves are not
                // recorded as a phase change, so an up may follow one in the same frame.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            }
            case ChangeKind::TouchUp:
            case ChangeKind::TouchCancel: {
                Touch* t = FindTouch(c.id);
                if (t == nullptr) break;
                // The finger already changed phase in this frame; ending it now would overwrite a
                // Began that nobody has read yet.
                if (isIn(changedFingers, c.id)) {
                    blockedFingers.push_back(c.id);
                    deferred.push_back(c);
                    break;
                }
                t->phase = c.kind == ChangeKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                changedFingers.push_back(c.id);
                break;
            }
            case ChangeKind::MouseMove:
                s.mousePresent = true;
                s.mousePosition = c.value;
                break;
            case ChangeKind::MouseButton: {
                const auto b = static_cast<size_t>(c.id);
                s.mousePresent = true;
                // Press, release, press in one batch takes three frames: the release conflicts
                // with the first press and waits, and the block makes the last press wait behind
                // it.
                if (blockedButtons[b] || (changedButtons[b] && s.held[b] != c.down)) {
                    blockedButtons[b] = true;
                    deferred.push_back(c);
                    break;
                }
                // Repeating the current state is no flip, so it sets no down or up flag.
                if (s.held[b] == c.down) break;
                s.held[b] = c.down;
                (c.down ? s.wentDown : s.wentUp)[b] = true;
                changedButtons[b] = true;
                break;
            }
            case ChangeKind::Scroll:
                s.mousePresent = true;
                // Several scrolls in one frame add up, and the sum starts from zero at each
                // BeginFrame.
                s.scroll = s.scroll + c.value;
                break;
            case ChangeKind::Key: {
                const auto k = static_cast<size_t>(c.id);
                // Same rule as for mouse buttons, tracked per key code, so one waiting key does
                // not delay the others.
                if (blockedKeys.test(k) || (changedKeys.test(k) && s.keyHeld.test(k) != c.down)) {
                    blockedKeys.set(k);
                    deferred.push_back(c);
                    break;
                }
                // A repeated down of a held key ends here, so GetKeyDown reports only the first
                // press.
                if (s.keyHeld.test(k) == c.down) break;
                s.keyHeld.set(k, c.down);
                (c.down ? s.keyDown : s.keyUp).set(k);
                changedKeys.set(k);
                break;
            }
        }
    }
    // The waiting changes become the queue, ahead of whatever is simulated next. The processed
    // ones end up in deferred, which the next call clears before use.
    std::swap(s.pending, s.deferred);
}

void Input::Reset() {
    // Also forgets queued changes and turns multi-touch back on, as the defaults of InputState
    // say.
    State() = InputState{};
}

}  // namespace engine
